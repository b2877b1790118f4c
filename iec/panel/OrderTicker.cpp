/*
 * Chooses tick steps for an axis whose values are whole numbers, falling back on the QCPAxisTicker
 * base for sub-ticks of wider steps.
 */
#include "iec/panel/OrderTicker.h"

#include <cmath>

double OrderTicker::getTickStep(const QCPRange& range)
{
    const double w = range.upper - range.lower;
    // Written as a negation so that NaN is caught too.
    if (!(w > 0) || !std::isfinite(w))
        return 1.0;
    const double x = w / (double(tickCount()) + 1e-10);
    double magnitude = 1.0;
    const double m = getMantissa(x, &magnitude);
    double clean = 1.0;
    if (m > 7)
        clean = 10.0;
    else if (m > 3.5)
        clean = 5.0;
    else if (m > 1.5)
        clean = 2.0;
    // With 5 ticks wanted, a range of 40 gives 8 and so a step of 10; a range of 3 gives 0.6, then
    // 0.5, raised to 1.
    return qMax(clean * magnitude, 1.0);
}

int OrderTicker::getSubTickCount(double tickStep)
{
    if (tickStep <= 1.000000001)
        return 0;
    return QCPAxisTicker::getSubTickCount(tickStep);
}
