#include "tests/support/FakePqDisturbances.h"

#include "tests/support/FakeFrameBuilder.h"

#include <cmath>

QList<FakePqDisturbance> scriptPqDisturbances(FakeFrameBuilder& frames, double firstSeconds, double spacingSeconds,
                                              qint64 firstRecordedRow)
{
    constexpr double Rate = 12800.0;
    constexpr qint64 Rows = qint64(0.2 * Rate);
    // The raw peaks are judged per bucket of 1280 rows: the spike begins a bucket, so the event's start
    // is the spike's own. A bucket start (a multiple of 256 samples after the first recorded row) is a
    // peak of the 50 Hz sine.
    constexpr qint64 Bucket = 1280;

    // Headroom: the largest values are the overcurrent's 2.5 x and the spike on top of the sine.
    for (int c = 0; c < frames.channels(); ++c) {
        const double amplitude = c % 2 == 0 ? 325.0 : 10.0;
        frames.setChannel(c, amplitude, 50.0, c % 2 == 0 ? 0.0 : -30.0, float(3.2 * amplitude / 30000.0));
    }

    QList<FakePqDisturbance> out;
    auto at = [&](int k) { return qint64(std::llround((firstSeconds + k * spacingSeconds) * Rate)); };
    out.append({1, at(0), Rows, 1u << 0});
    out.append({2, at(1), Rows, 1u << 1});
    out.append({3, at(2), Rows, 1u << 2});
    out.append({4, at(3), Rows, 1u << 6});
    const qint64 spike = (at(4) + Bucket - 1) / Bucket * Bucket;
    out.append({5, spike, 4, 1u << 0});

    // Frame channel index: 2k voltage k+1, 2k+1 current k+1.
    const qint64 r = firstRecordedRow;
    frames.addDip(r + out[0].startRow, r + out[0].startRow + Rows, 0.5, 1u << 0);
    frames.addDip(r + out[1].startRow, r + out[1].startRow + Rows, 1.25, 1u << 2);
    frames.addDip(r + out[2].startRow, r + out[2].startRow + Rows, 0.02, 1u << 4);
    frames.addDip(r + out[3].startRow, r + out[3].startRow + Rows, 2.5, 1u << 1);
    // Four samples 400 V above the sine's peak: far above 1.5 x the peak, too short to lift the RMS of
    // the cycle into a swell.
    frames.addSpike(r + spike, 4, 400.0, 1u << 0);
    return out;
}
