/*
 * Chooses the round values that label a value axis and the pixel rows they sit on.
 * computeAxisTicks fixes the axis extent, turns it back into a value range and passes that to
 * niceTicks, whose values it maps to rows in two parallel lists. Such lists can then go through
 * spreadLabels, which reorders both by row, while labelDecimals reads the spacing from the first
 * and last value. No function keeps state between calls.
 */
#include "analysis/AxisTicks.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/WaveScene.h"

#include <algorithm>
#include <cmath>

namespace AxisTicks {

namespace {

QList<double> fallback(double lo, double hi)
{
    QList<double> ticks{lo};
    // The strict comparisons keep 0 from appearing twice: -3..5 gives -3, 0, 5, but 0..5 gives 0,
    // 5.
    if (lo < 0 && 0 < hi)
        ticks.append(0);
    ticks.append(hi);
    return ticks;
}

} // namespace

QList<double> niceTicks(double lo, double hi, double px)
{
    // Written as a negation so that NaN takes the fallback too.
    if (!(px > 0))
        return fallback(lo, hi);
    const int q = int(std::min(px / 19, 1e6));
    const int maxTicks = std::min(9, q + 1);
    if (q + 1 <= 9 && q < 2)
        return fallback(lo, hi);
    if (!(hi > lo))
        return fallback(lo, hi);

    // The step starts at the power of ten at or below the ideal spacing. For 0..10 on 100 pixels
    // maxTicks is 6 and the base is 1; step 1 gives 11 ticks, step 2 gives 6, so 2 is taken.
    const double base = std::pow(10.0, std::floor(std::log10((hi - lo) / maxTicks)));
    if (!std::isfinite(base) || base <= 0)
        return fallback(lo, hi);
    double chosenStep = 10 * base;
    double chosenFirst = 0;
    bool found = false;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        const double step = m * base;
        const double eps = step * 1e-9;
        // The small tolerance keeps a limit that is a multiple of the step from losing its tick to
        // rounding.
        const double first = std::ceil(lo / step - 1e-9) * step;
        if (first > hi + eps)
            return fallback(lo, hi);
        int count = 0;
        for (int i = 0; first + i * step <= hi + eps && count <= maxTicks; ++i)
            if (first + i * step >= lo - eps)
                ++count;
        if (count <= maxTicks) {
            chosenStep = step;
            chosenFirst = first;
            found = true;
            break;
        }
    }
    if (!found)
        chosenFirst = std::ceil(lo / chosenStep - 1e-9) * chosenStep;

    QList<double> ticks;
    const double eps = chosenStep * 1e-9;
    for (int i = 0; chosenFirst + i * chosenStep <= hi + eps && i < 1000; ++i) {
        const double v = chosenFirst + i * chosenStep;
        if (v >= lo - eps)
            ticks.append(v);
    }
    if (ticks.size() > 1)
        return ticks;
    return fallback(lo, hi);
}

void spreadLabels(QList<double>& values, QList<int>& ys)
{
    const int n = int(std::min(values.size(), ys.size()));
    if (n < 2)
        return;
    // Stable insertion sort of the pairs by row.
    for (int i = 1; i < n; ++i) {
        const double v = values[i];
        const int y = ys[i];
        int j = i - 1;
        while (j >= 0 && ys[j] > y) {
            values[j + 1] = values[j];
            ys[j + 1] = ys[j];
            --j;
        }
        values[j + 1] = v;
        ys[j + 1] = y;
    }
    // The old outer rows fix the centre: 100, 104, 108 spread to 100, 114, 128, and a shift of -10
    // makes them 90, 104, 118.
    const int first = ys[0];
    const int last = ys[n - 1];
    for (int i = 1; i < n; ++i)
        if (ys[i] < ys[i - 1] + 14)
            ys[i] = ys[i - 1] + 14;
    const int shift = ((first + last) - (ys[0] + ys[n - 1])) / 2;
    for (int i = 0; i < n; ++i)
        ys[i] += shift;
}

void computeAxisTicks(const WaveScene& scene, const WaveChannel& ch, double lo, double hi,
                      int top, int bottom, QList<double>& values, QList<int>& ys, int& yTop,
                      int& yBottom)
{
    values.clear();
    ys.clear();
    const QRect plot = scene.plotRect();
    const bool normalised = scene.normalized && !ch.isDigital;
    const double d = normalised ? scene.normDivisor(ch) : 1.0;
    const ValueMap map = scene.valueMap(ch);

    const int yHi = std::clamp(truncToInt(map(hi) + 0.5), plot.top(), plot.bottom());
    const int yLo = std::clamp(truncToInt(map(lo) + 0.5), plot.top(), plot.bottom());
    yTop = std::min({yHi, yLo, top});
    yBottom = std::max({yHi, yLo, bottom});
    if (yBottom - yTop < 4) {
        yTop = top;
        yBottom = bottom;
    }
    double upper = std::min(hi, scene.yToValue(ch, yTop) * d);
    double lower = std::max(lo, scene.yToValue(ch, yBottom) * d);
    if (!(upper > lower)) {
        upper = hi;
        lower = lo;
    }
    if (normalised) {
        upper /= d;
        lower /= d;
    }
    const QList<double> ticks = niceTicks(lower, upper, std::max(1, yBottom - yTop));
    for (double v : ticks) {
        // niceTicks worked in divided units, but map takes raw values, so a normalised tick is
        // multiplied back by d first.
        const double raw = normalised ? v * d : v;
        const int y = std::clamp(truncToInt(map(raw) + 0.5), yTop, yBottom);
        values.append(v);
        ys.append(y);
    }
}

int labelDecimals(const QList<double>& ticks)
{
    if (ticks.size() < 2)
        return 0;
    // Ticks are taken as evenly spaced: 0 to 0.2 in five ticks is a step of 0.05 and needs 2
    // decimals.
    const double step = std::abs(ticks.last() - ticks.first()) / (ticks.size() - 1);
    if (step <= 0 || step >= 1)
        return 0;
    if (step >= 0.1)
        return 1;
    if (step >= 0.01)
        return 2;
    if (step >= 0.001)
        return 3;
    return 4;
}

} // namespace AxisTicks
