#pragma once

#include "ui/test/ridethrough/session/RideThroughEvent.h"

// One dip event of the LVRT page: t0 the lowest watched voltage at or below Edy, t1 reactive
// current of unit 1 at or above Edl, t2 every watched voltage back at or above 0.9 Eu, t3 besides
// the voltages P1 at or above 0.9 Ep; droppedMask bit u: voltage channel u + 1 fell to or below Edy.
using LvrtEvent = RideThroughEvent;
