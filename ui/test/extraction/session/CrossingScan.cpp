/*
 * Measures a cycle's length by running a small state machine over cycleSnapshot, which has to be
 * filled first, by fillDemoCycle() or from outside. The state restarts with each scan while the
 * phase carries over, so the result can depend on the scan before.
 */
#include "ui/test/extraction/session/CrossingScan.h"

#include "ui/test/extraction/session/ExtractionParameters.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdlib>

namespace CrossingScan {

QList<double> cycleSnapshot;
int crossingState = 0;
int crossingPhase = 0;

double crossingScan()
{
    const double thr = ExtractionParameters::crossingThreshold;
    const QList<double>& v = cycleSnapshot;
    const int n = int(qMin<qsizetype>(ExtractionParameters::samplesPerCycle, v.size()));
    int k1 = 0;
    int k2 = 0;
    // A crossing is recorded only from state 1 or 2, which is reached at sample 1 at the earliest,
    // so 0 in k1 or k2 can stand for "not seen".
    crossingState = 0;
    for (int i = 0; i < n; ++i) {
        // The state of the step's start decides; a change takes effect at the next sample.
        switch (crossingState) {
        case 0:
            if (i == 0)
                break;
            if (v[i] < -thr) {
                crossingState = 2;
                crossingPhase = 2;
            }
            // Entering the positive half wave here needs a negative one before it, possibly from
            // the previous scan; this rise is not recorded in k2.
            if (v[i] > thr && crossingPhase == 2) {
                crossingState = 1;
                crossingPhase = 1;
            }
            break;
        case 1:
            if (v[i] < -thr && crossingPhase == 1) {
                crossingPhase = 2;
                crossingState = 2;
                if (k1 == 0)
                    k1 = i;
            }
            break;
        case 2:
            if (v[i] > thr && crossingPhase == 2) {
                crossingPhase = 1;
                crossingState = 1;
                if (k2 == 0)
                    k2 = i;
            }
            break;
        default:
            break;
        }
    }
    spdlog::info("num:{0} k1:{1} k2:{2}", v.size(), k1, k2);
    // A cycle that starts negative, rises at 100 and falls at 228 gives 2 x |228 - 100| = 256
    // samples.
    if (k1 > 0 && k2 > 0)
        return 2.0 * std::abs(k1 - k2);
    if (k1 == 0 && k2 == 0)
        return 0.0;
    return -1.0;
}

void fillDemoCycle()
{
    const int n = ExtractionParameters::samplesPerCycle;
    constexpr double kTwoPi = 6.283185307179586;
    cycleSnapshot.resize(n);
    for (int i = 0; i < n; ++i) {
        const double wave = std::sqrt(2.0) * ExtractionParameters::nominalVoltage
                            * std::sin(kTwoPi * ExtractionParameters::nominalFrequency * i / 12800.0);
        const double ripple = 20.0 * std::cos(kTwoPi * 5000.0 * i / 12800.0);
        cycleSnapshot[i] = std::round(wave) + std::round(ripple);
    }
}

}
