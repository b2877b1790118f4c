#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtEvent.h"
#include "ui/test/ridethrough/session/RideThroughCandidate.h"

// What a rise detector hands out: the event and the rise-to level (edy) of the condition that found it.
using HvrtEventCandidate = RideThroughCandidate;
