/*
 * Ranks values by their distance from the healthy band and folds channel extremes into span
 * summaries, treating NaN as no reading.
 */
#include "ui/test/ridethrough/session/RideThroughDirection.h"

#include <cmath>
#include <limits>

double RideThroughDirection::worse(double a, double b) const
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return passes(b, a) ? b : a;
}

double RideThroughDirection::better(double a, double b) const
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return inside(b, a) ? b : a;
}

double RideThroughDirection::nothing() const
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    return isRise() ? -inf : inf;
}

RideThroughDirection::Summary RideThroughDirection::startSummary() const
{
    // worse() replaces NaN with the first reading; a span without readings stays NaN and fails
    // every comparison.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

void RideThroughDirection::addToSummary(Summary& s, double minimum, double maximum) const
{
    // For a dip, channel maxima of 95 and 60 give a recovered of 60.
    const double out = isRise() ? maximum : minimum;
    const double back = isRise() ? minimum : maximum;
    s.worst = worse(s.worst, out);
    // Of the channels' values nearest the band, the one farthest out: every channel reaches it.
    s.recovered = worse(s.recovered, back);
}
