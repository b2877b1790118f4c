/*
 * Generates signals that depend only on quantity, channel and sample index, so a test can
 * recompute the value it expects at any sample. feed() turns them into pyramid rows and file
 * batches, and appendCacheIncrement() then writes the pyramid levels grown since its last success,
 * tracked in CacheMarks. writeRecording() runs the whole sequence on one file, from empty pyramids
 * to the closed writer. Pyramids must be initialised before feeding, and fed ranges must follow on
 * from each other, because rows are appended without an index.
 */
#include "SyntheticRecording.h"

#include "store/Hdf5Writer.h"
#include "store/PqEvent.h"
#include "store/SamplePyramid.h"

#include <cmath>
#include <limits>

namespace SyntheticRecording {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

float raw(int q, int c, qint64 k)
{
    // At 50 Hz and 12800 samples per second a cycle takes 256 samples. Channels lie a third of a
    // turn apart, so 3 to 5 repeat the phases of 0 to 2 and the offset in c tells them apart.
    const double phase = kTwoPi * 50.0 * double(k) / 12800.0 + c * 2.0943951;
    return q == 0 ? float(325.2691 * std::sin(phase) + c) : float(14.1421 * std::sin(phase - 0.3) - c * 0.5);
}

float rms(int q, int c, qint64 k)
{
    if (k < 255)
        return kNaN;
    if (q == 3 && k >= 5120 && k < 5200)
        return kNaN;
    const double drift = std::sin(double(k) / 3000.0 + c);
    switch (q) {
    case 0: return float(230.0 + 5.0 * drift + c);
    case 1: return float(10.0 + drift);
    case 2: return float(2300.0 + 50.0 * drift);
    default: return float(-3.0 + drift);
    }
}

float frequency(qint64 k)
{
    return float(50.0 + 0.01 * std::sin(double(k) / 12800.0));
}

double tolerance(int q)
{
    // Half a unit of the last kept digit, plus float rounding of values in the thousands.
    static const double digits[4] = {4, 4, 2, 3};
    // For q = 2 this gives 0.005 + 0.0003 = 0.0053. q indexes the table unchecked, so it must be 0
    // to 3.
    return 0.5 * std::pow(10.0, -digits[q]) + 3e-4;
}

void initPyramids(SamplePyramid& rawPyr, SamplePyramid& rmsPyr)
{
    rawPyr.init(SamplePyramid::Raw, 12800, 12, 10);
    rmsPyr.init(SamplePyramid::Rms, 12800, 24, 128);
}

void feed(Hdf5Writer* writer, SamplePyramid& rawPyr, SamplePyramid& rmsPyr, qint64 from, qint64 count)
{
    const int batch = 640;
    QList<float> u(6 * batch), i(6 * batch), ur(6 * batch), ir(6 * batch), p(6 * batch), iq(6 * batch);
    QList<qint64> stamps(batch);
    QList<float> freq;
    float rawRow[12];
    float rmsRow[24];
    for (qint64 start = from; start < from + count; start += batch) {
        const int n = int(std::min<qint64>(batch, from + count - start));
        freq.clear();
        {
            QMutexLocker rawLock(&rawPyr.mutex());
            for (int s = 0; s < n; ++s) {
                for (int c = 0; c < 6; ++c) {
                    // Pyramid rows interleave voltage and current per channel; the RMS row below
                    // continues with six powers from 12 and six reactive currents from 18.
                    rawRow[2 * c] = raw(0, c, start + s);
                    rawRow[2 * c + 1] = raw(1, c, start + s);
                }
                rawPyr.appendRow(rawRow);
            }
        }
        {
            QMutexLocker rmsLock(&rmsPyr.mutex());
            for (int s = 0; s < n; ++s) {
                for (int c = 0; c < 6; ++c) {
                    rmsRow[2 * c] = rms(0, c, start + s);
                    rmsRow[2 * c + 1] = rms(1, c, start + s);
                    rmsRow[12 + c] = rms(2, c, start + s);
                    rmsRow[18 + c] = rms(3, c, start + s);
                }
                rmsPyr.appendRow(rmsRow);
            }
        }
        if (!writer)
            continue;
        for (int s = 0; s < n; ++s) {
            const qint64 k = start + s;
            for (int c = 0; c < 6; ++c) {
                // The writer gets one run per channel instead. The stride is n, not batch, so a
                // short last batch stays packed: with n = 128, channel 1 starts at 128.
                u[c * n + s] = raw(0, c, k);
                i[c * n + s] = raw(1, c, k);
                ur[c * n + s] = rms(0, c, k);
                ir[c * n + s] = rms(1, c, k);
                p[c * n + s] = rms(2, c, k);
                iq[c * n + s] = rms(3, c, k);
            }
            // A sample lasts 5/64 ms, rounded down here: k = 63 gives 4 ms, k = 64 gives 5 ms.
            stamps[s] = 1700000000000LL + k * 5 / 64;
            // Tested on the absolute index, so the spacing holds across batches: samples 0 to 639
            // give three points, 640 to 1279 two.
            if (k % 256 == 0)
                freq.append(frequency(k));
        }
        writer->appendFrequency(freq.constData(), int(freq.size()));
        writer->appendRaw(u.constData(), i.constData(), n);
        writer->appendRms(ur.constData(), ir.constData(), p.constData(), iq.constData(), n);
        writer->appendTimestamps(stamps.constData(), n);
    }
}

bool appendCacheIncrement(Hdf5Writer& writer, const SamplePyramid& rawPyr, const SamplePyramid& rmsPyr, CacheMarks& marks)
{
    const CacheMarks now{rawPyr.l1Count(), rawPyr.l2Count(), rmsPyr.l1Count(), rmsPyr.l2Count()};
    const bool ok = writer.appendPyramidCache(&rawPyr, &rmsPyr, marks.rawL1, now.rawL1, marks.rawL2, now.rawL2,
                                              marks.rmsL1, now.rmsL1, marks.rmsL2, now.rmsL2);
    // After a failure the marks stay put, so the next call covers the same rows again along with
    // the new ones.
    if (ok)
        marks = now;
    return ok;
}

QList<PqEvent> sampleEvents()
{
    PqEvent dip;
    dip.type = 1;
    dip.channelMask = 0b11;
    dip.startEpochMs = 1700000000123LL;
    dip.startMs = 78.125;
    dip.startSample = 1000;
    dip.endSample = 3000;
    dip.durationMs = 156.25;
    dip.magnitude = 60.5;
    dip.deviationPct = 39.5;
    dip.reserved = 0.25;
    dip.severity = 2;
    // Copying dip means that fields not set again, such as startMs and durationMs, keep its
    // values.
    PqEvent swell = dip;
    swell.type = 2;
    swell.channelMask = 1 << 8;
    swell.startEpochMs = 0;
    swell.startSample = 40000;
    swell.endSample = 40500;
    swell.severity = -1;
    PqEvent transient = dip;
    transient.type = 5;
    transient.channelMask = -7;
    transient.startSample = 6000000000LL;  // past 2^32: positions are 64-bit
    transient.endSample = 6000000064LL;
    transient.severity = 0;
    return {dip, swell, transient};
}

bool writeRecording(const QString& path, qint64 samples, SamplePyramid& rawPyr, SamplePyramid& rmsPyr)
{
    Hdf5Writer writer;
    initPyramids(rawPyr, rmsPyr);
    if (!writer.create(path, 6, 12800))
        return false;
    writer.writeStartAttributes("2026-12-17T10:20:30", "LVRT_20261217102030");
    CacheMarks marks;
    bool ok = true;
    // Two cache increments while recording, one at the stop, as the store does.
    const qint64 step = (samples / 3 / 640) * 640;
    qint64 done = 0;
    while (done < samples) {
        // Below 1920 samples step is 0 and one pass takes everything; without that test n would be
        // 0 and the loop endless.
        const qint64 n = (step > 0 && samples - done > step) ? step : samples - done;
        feed(&writer, rawPyr, rmsPyr, done, n);
        done += n;
        // The call stands left of && so that it still runs after an earlier failure.
        ok = appendCacheIncrement(writer, rawPyr, rmsPyr, marks) && ok;
        writer.flush();
    }
    ok = writer.writeEvents(sampleEvents()) && ok;
    writer.close();
    return ok;
}

} // namespace SyntheticRecording
