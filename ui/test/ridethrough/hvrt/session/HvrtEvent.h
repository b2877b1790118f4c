#pragma once

#include "ui/test/ridethrough/session/RideThroughEvent.h"

// One rise (swell) event of the HVRT page: t0 the highest watched voltage reaches the condition's
// rise-to level, t1 reactive current of unit 1 at or above its threshold, t2 every watched voltage
// back at or below 1.1 x rated voltage, t3 besides the voltages P1 at or above 0.9 x rated power;
// risenMask bit k: watched voltage U(k+1) reached the rise-to level between t0 and the end
// ("tEnd", lastMark()).
using HvrtEvent = RideThroughEvent;
