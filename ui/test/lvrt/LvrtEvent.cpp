/*
 * Takes the largest mark, so marks left at 0 drop out.
 */
#include "ui/test/lvrt/LvrtEvent.h"

#include <algorithm>

double LvrtEvent::lastMark() const
{
    return std::max({t0, t1, t2, t3});
}
