/*
 * Works out where an event and its record end, from marks that may not have been reached.
 */
#include "ui/test/ridethrough/session/RideThroughMarks.h"

#include <algorithm>

double RideThroughMarks::lastMark() const
{
    return std::max({t0, t1, t2, t3});
}

double RideThroughMarks::recordEnd(double t0, double t1, double t2, double t3)
{
    const double last = std::max({t1, t2, t3});
    if (last > t0)
        return last;
    // An onset at 1000 without later marks gives 26600.
    return t0 > 0 ? t0 + kRecordWithoutMarks : 0.0;
}
