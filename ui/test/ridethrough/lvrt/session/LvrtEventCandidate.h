#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/session/RideThroughCandidate.h"

// What a dip detector hands out: the event and the drop-to level (Edy) of the condition that found it.
using LvrtEventCandidate = RideThroughCandidate;
