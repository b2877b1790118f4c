#pragma once

#include "ui/test/ridethrough/session/RideThroughEvent.h"

// What a detector hands out: the event and the level of the condition that found it (the LVRT
// drop-to level Edy, the HVRT rise-to level edy).
struct RideThroughCandidate : RideThroughEvent
{
    union {
        double level = 0.0;
        double Edy;
        double edy;
    };
};
