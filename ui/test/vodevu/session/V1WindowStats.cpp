/*
 * Examines one window of points for non-finite values, zeros, runs of equal values and departures
 * from a 50 Hz sine. The first pass sets the threshold from the finite values; the second tracks
 * both kinds of run and the largest residual, around which an excerpt is kept.
 */
#include "ui/test/vodevu/session/V1WindowStats.h"

#include <algorithm>
#include <cmath>

namespace {
// 2 cos(2 pi 50 / 1280): the level-1 points of a pure 50 Hz sine leave no residual.
constexpr double kTwoCos = 1.940062506389088;
// Residuals up to this many volts pass for noise whatever the amplitude.
constexpr double kMinThreshold = 60.0;
}

V1WindowStats checkV1Window(const QVector<double>& x)
{
    V1WindowStats s;
    const qsizetype n = x.size();
    if (n <= 7)
        return s;

    double largest = -1e300;
    double smallest = 1e300;
    for (double v : x) {
        if (!std::isfinite(v)) {
            ++s.nonFiniteCount;
            continue;
        }
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    const double half = (largest - smallest) * 0.5;
    // Half the range of 1000 gives 150; 300 would give 45 and is raised to 60. Without finite
    // values the half is negative and the minimum applies.
    s.threshold = half > 1.0 ? std::max(0.15 * half, kMinThreshold) : kMinThreshold;

    int flat = 0;
    int anomaly = 0;
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const double p = x[i - 1];
        const double v = x[i];
        const double q = x[i + 1];
        // A non-finite point ends both runs, so no run spans a gap.
        if (!std::isfinite(v)) {
            flat = 0;
            anomaly = 0;
            continue;
        }
        if (v == 0.0)
            ++s.zeroCount;
        // Counts repeats, not points: equal values at 5 to 8 give length 3 and start 8 - 3 = 5.
        if (v == p) {
            ++flat;
            if (flat > s.flatRunLength) {
                s.flatRunLength = flat;
                s.flatRunStart = int(i - flat);
            }
        } else {
            flat = 0;
        }
        const double r = std::abs(q - kTwoCos * v + p);
        if (r <= s.threshold) {
            anomaly = 0;
            continue;
        }
        ++anomaly;
        if (anomaly > s.anomalyRun) {
            s.anomalyRun = anomaly;
            s.anomalyRunStart = int(i - anomaly);
        }
        if (r > s.maxRes) {
            s.maxRes = r;
            s.maxResIndex = i;
        }
    }
    if (s.flatRunStart >= 0)
        s.flatRunValue = x[s.flatRunStart];
    if (s.maxResIndex >= 0) {
        // Up to 33 points, clipped at the ends: index 5 keeps 0 to 21.
        const qsizetype from = std::max<qsizetype>(0, s.maxResIndex - 16);
        const qsizetype to = std::min<qsizetype>(n - 1, s.maxResIndex + 16);
        for (qsizetype i = from; i <= to; ++i)
            s.v1Samples.append(float(x[i]));
    }
    return s;
}
