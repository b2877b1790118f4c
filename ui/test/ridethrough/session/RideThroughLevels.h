#pragma once

#include "ui/test/ridethrough/session/RideThroughDirection.h"

// The levels one ride-through detector decides on.
struct RideThroughLevels
{
    RideThroughDirection direction;
    double event = 0.0;          // V, the event starts when the watched voltage reaches it
    double recovery = 0.0;       // V, voltage back
    double rearm = 0.0;          // V, a new event may start once the voltage was back here
    double response = 0.0;       // A, reactive-current response; <= 0: none required
    double power = 0.0;          // kW, active power back
    double minDurSamples = 0.0;  // events ending sooner after their onset are dropped
    // A new event while waiting for the power: at the event level (true) or only past it.
    bool restartAtLevel = false;
};
