/*
 * Slides a window over the channel samples and keeps running sums of squares and products, so the
 * work per sample does not grow with the window. The length comes from windowLength and is handed
 * to compute by the caller. compute asks value for samples in ascending order from first and looks
 * at nothing before it.
 */
#include "ui/test/shared/session/DerivedCurve.h"

#include <cmath>
#include <limits>
#include <vector>

namespace DerivedCurve {

int windowLength(double& refFrequency)
{
    if (refFrequency <= 0) {
        refFrequency = 50;
        return 256;
    }
    // One period at 50 Hz is 256 samples; 60 Hz gives 213.33, taken up to 214. The negated test
    // below also sends NaN to 256.
    const double n = std::ceil(50.0 / refFrequency * 256.0);
    if (!(n > 9) || n > 1e8)
        return 256;
    return int(n);
}

QList<double> compute(int m, const std::function<double(int, qint64)>& value, qint64 first, qint64 count, int window)
{
    QList<double> out;
    if (count <= 0 || window <= 0)
        return out;
    out.reserve(count);
    if (m >= 38 || m < 13) {
        out.fill(0.0, count);
        return out;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const bool pair = m >= 25;
    const int a = m < 25 ? m - 13 : (m < 32 ? m - 25 : m - 32);
    const int b = a + 1;
    // Ring buffers of the window, zero at the start so the sums only grow while they fill.
    std::vector<double> bufA(size_t(window), 0.0);
    std::vector<double> bufB(size_t(window), 0.0);
    double sumA = 0.0;
    double sumB = 0.0;
    double sumAB = 0.0;
    size_t slot = 0;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 v = first + i;
        const double x = value(a, v);
        // The slot still holds the sample from window steps ago: its square and product leave the
        // sums as the new ones enter.
        const double oldA = bufA[slot];
        bufA[slot] = x;
        sumA += x * x - oldA * oldA;
        if (pair) {
            const double y = value(b, v);
            const double oldB = bufB[slot];
            bufB[slot] = y;
            sumB += y * y - oldB * oldB;
            sumAB += std::abs(x * y) - std::abs(oldA * oldB);
        }
        slot = (slot + 1) % size_t(window);
        // With a window of 256 the first real value stands at i = 255.
        if (i < window - 1) {
            out.append(nan);
            continue;
        }
        const double rmsA = std::sqrt(sumA / window);
        const double meanAB = sumAB / window;
        if (m < 25)
            out.append(rmsA);
        else if (m < 32)
            out.append(std::sqrt(meanAB));
        else
            out.append((rmsA * std::sqrt(sumB / window) - meanAB) / rmsA);
    }
    return out;
}

}
