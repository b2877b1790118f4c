/*
 * Turns a list of scripted dips into sample values that depend only on the sample index, so a test
 * can work out the expected value of a row on its own. The per-channel voltage level feeds both
 * the RMS rows and the amplitude of the raw voltage sinusoids. From those, fillBlock builds
 * 64-sample blocks for the store worker, while fillPyramid appends RMS rows straight to a pyramid.
 * The public fields must be set before data is produced, because the values are computed from them
 * on every call.
 */
#include "DipScript.h"

#include "stream/PowerResult.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;
}

double DipScript::urms(int channel, qint64 k) const
{
    if (k < nanRows)
        return kNaN;
    for (const ScriptedDip& d : dips) {
        if (channel > 2 || !(d.phases & (1 << channel)))
            continue;
        const qint64 back = (channel == 0 || d.lateBack < 0) ? d.t2 : d.lateBack;
        // Half-open range: with t0 = 60000 and t2 = 90000, sample 59999 is nominal, 60000 is
        // dipped and 90000 is nominal again.
        if (k >= d.t0 && k < back)
            return d.residual;
    }
    return nominal;
}

double DipScript::rms(int column, qint64 k) const
{
    if (k < nanRows || column < 0 || column >= 24)
        return kNaN;
    if (column < 12)
        return column % 2 == 0 ? urms(column / 2, k) : 10.0;
    if (column == 12) {
        for (const ScriptedDip& d : dips)
            if (k >= d.t0 && k < d.t3)
                return pDip;
        return pNormal;
    }
    if (column < 18)
        return pNormal;
    // The reactive current holds until the last dipped phase is back, whereas the power above
    // returns at t3.
    if (column == 18) {
        for (const ScriptedDip& d : dips)
            if (k >= d.t1 && k < d.allBack())
                return iqResponse;
        return iqIdle;
    }
    return 0.5 * column;  // Iq2..Iq6: 9.5 .. 11.5, told apart in the tests
}

void DipScript::rmsRow(qint64 k, float* row) const
{
    for (int c = 0; c < 24; ++c)
        row[c] = float(rms(c, k));
}

double DipScript::rawU(int channel, qint64 k) const
{
    // The index is clamped because the RMS level is NaN below nanRows, while the raw voltage has
    // to be finite from row 0.
    const double u = urms(channel, std::max<qint64>(k, nanRows));
    // 12800 / 50 gives 256 samples per cycle; channels 3 to 5 take the same angles as 0 to 2.
    const double phase = 2.0 * kPi * 50.0 * double(k) / 12800.0 - (channel % 3) * 2.0 * kPi / 3.0;
    return std::sqrt(2.0) * u * std::cos(phase);
}

double DipScript::rawI(int channel, qint64 k) const
{
    const double phase = 2.0 * kPi * 50.0 * double(k) / 12800.0 - (channel % 3) * 2.0 * kPi / 3.0 - 0.3;
    return std::sqrt(2.0) * 10.0 * std::cos(phase);
}

void DipScript::fillBlock(PowerResult& r, qint64 block) const
{
    std::memset(&r, 0, sizeof r);
    for (int j = 0; j < 64; ++j) {
        const qint64 k = block * 64 + j;
        for (int c = 0; c < 6; ++c) {
            r.u[c][j] = rawU(c, k);
            r.i[c][j] = rawI(c, k);
            r.urms[c][j] = rms(2 * c, k);
            r.irms[c][j] = rms(2 * c + 1, k);
            r.p[c][j] = rms(12 + c, k);
            r.iq[c][j] = rms(18 + c, k);
            r.freq[c][j] = 50.0;
        }
    }
}

void DipScript::fillPyramid(SamplePyramid& pyramid, qint64 rows) const
{
    pyramid.init(SamplePyramid::Rms, 12800, 24, 128);
    std::vector<float> chunk(24 * 6400);
    for (qint64 from = 0; from < rows; from += 6400) {
        const qint64 n = std::min<qint64>(6400, rows - from);
        for (qint64 r = 0; r < n; ++r)
            rmsRow(from + r, chunk.data() + r * 24);
        pyramid.appendRows(chunk.data(), n);
    }
}

bool DipScript::record(LvrtStoreWorker& worker, const QString& path, qint64 rows) const
{
    PqCaptureConfig config = worker.captureConfig();
    config.enabled = false;  // the store's own event pass is not under test here
    worker.setCaptureConfig(config);
    if (!worker.StoreInit(path, 6, 12800))
        return false;
    auto block = std::make_unique<PowerResult>();
    // Integer division: rows beyond the last full block of 64 are not written.
    for (qint64 b = 0; b < rows / 64; ++b) {
        fillBlock(*block, b);
        worker.onStoreBlock(*block);
    }
    worker.stopRecording();
    return true;
}
