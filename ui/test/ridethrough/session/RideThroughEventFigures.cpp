#include "ui/test/ridethrough/session/RideThroughEventFigures.h"

#include "ui/test/ridethrough/session/LvrtRecordingReads.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSampleRate = 12800.0;
// Cycles between the two reference windows that measure the frequency before the onset.
constexpr int kFrequencyCycles = 5;

double wrap(double radians)
{
    while (radians > kPi)
        radians -= 2 * kPi;
    while (radians <= -kPi)
        radians += 2 * kPi;
    return radians;
}

// The components of the cycle of n rows starting at first (readRawAroundSample takes its last row).
bool readCycle(const LvrtRecordingReads& reads, qint64 first, qint64 n, double refFrequency, LvrtSequenceValues& out)
{
    return first >= 0 && reads.readRawAroundSample(first + n - 1, out, 0, refFrequency) && out.u1 > 1e-6;
}

} // namespace

qint64 RideThroughEventFigures::settledCycleStart(double t0, double t2, qint64 cycle, qint64 totalRows)
{
    const qint64 onset = qint64(t0);
    qint64 start = onset + 2 * cycle;
    if (t2 > t0) {
        const qint64 recovery = qint64(t2);
        if (start + cycle > recovery - cycle)
            start = std::max(onset, (onset + recovery) / 2 - cycle / 2);
    }
    if (totalRows > 0 && start + cycle > totalRows)
        start = std::max<qint64>(onset, totalRows - cycle);
    return start;
}

RideThroughEventFigures RideThroughEventFigures::compute(const LvrtRecordingReads& reads, double t0, double t2,
                                                         qint64 totalRows, double refFrequency)
{
    RideThroughEventFigures figures;
    figures.frequency = refFrequency > 0 ? refFrequency : 50.0;
    if (!(t0 > 0))
        return figures;
    const qint64 n = LvrtSequenceValues::windowLength(refFrequency);
    figures.duringStart = settledCycleStart(t0, t2, n, totalRows);
    if (!readCycle(reads, figures.duringStart, n, refFrequency, figures.during)) {
        figures.during.clear();
        return figures;
    }

    // The reference cycle ends two cycles before the onset; a second one kFrequencyCycles earlier
    // measures how fast the fundamental turns there.
    const qint64 reference = qint64(t0) - 3 * n;
    LvrtSequenceValues ref;
    if (!readCycle(reads, reference, n, refFrequency, ref))
        return figures;
    const double nominal = 2 * kPi * figures.frequency / kSampleRate;  // radians per sample
    double perSample = nominal;
    const qint64 earlier = reference - kFrequencyCycles * n;
    LvrtSequenceValues early;
    if (readCycle(reads, earlier, n, refFrequency, early)) {
        const double span = double(reference - earlier);
        perSample = nominal + wrap(ref.u1Angle - early.u1Angle - nominal * span) / span;
        figures.frequency = perSample * kSampleRate / (2 * kPi);
    }
    const double carried = perSample * double(figures.duringStart - reference);
    figures.phaseJumpDeg = wrap(figures.during.u1Angle - ref.u1Angle - carried) * 180.0 / kPi;
    figures.jumpValid = true;
    return figures;
}
