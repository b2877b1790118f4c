/*
 * Gives the largest of four marks, whatever order they stand in.
 */
#include "ui/test/lvrt/RideThroughMarks.h"

#include <algorithm>

double RideThroughMarks::lastMark() const
{
    return std::max({t0, t1, t2, t3});
}
