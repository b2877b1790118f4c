/*
 * Derives new sample lists from existing ones and leaves its inputs unchanged. The two-list
 * operations differ just in the lambda they pass to one shared loop, while integral and derivative
 * walk a single list with the sample interval dt.
 */
#include "analysis/SampleArithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Op>
QList<double> elementWise(const QList<double>& a, const QList<double>& b, Op op)
{
    const qsizetype n = std::min(a.size(), b.size());
    QList<double> result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        result.append(op(a[i], b[i]));
    return result;
}

} // namespace

QList<double> runningIntegral(const QList<double>& samples, double dt)
{
    QList<double> result;
    result.reserve(samples.size());
    double sum = 0.0;
    // An entry already includes its own sample: {1, 2, 3} with dt 0.5 gives {0.5, 1.5, 3.0}.
    for (double x : samples) {
        sum += x * dt;
        result.append(sum);
    }
    return result;
}

QList<double> differentiate(const QList<double>& samples, double dt)
{
    QList<double> result;
    result.reserve(std::max<qsizetype>(samples.size(), 1));
    result.append(0.0);
    // Backward difference, so {1, 4} with dt 0.5 gives {0, 6}; a dt of 0 would put infinities or
    // NaN in the list.
    for (qsizetype i = 1; i < samples.size(); ++i)
        result.append((samples[i] - samples[i - 1]) / dt);
    return result;
}

QList<double> addSamples(const QList<double>& a, const QList<double>& b)
{
    return elementWise(a, b, [](double x, double y) { return x + y; });
}

QList<double> subtractSamples(const QList<double>& a, const QList<double>& b)
{
    return elementWise(a, b, [](double x, double y) { return x - y; });
}

QList<double> multiplySamples(const QList<double>& a, const QList<double>& b)
{
    return elementWise(a, b, [](double x, double y) { return x * y; });
}

QList<double> divideSamples(const QList<double>& a, const QList<double>& b)
{
    return elementWise(a, b, [](double x, double y) { return std::abs(y) <= 1e-12 ? 0.0 : x / y; });
}
