#pragma once

// What the instants of a dip answered by the equipment are judged against.
struct ResponseThresholds
{
    double reactiveThreshold = 0.0;  // A: 0.9 x the injection current
    double dropTo = 0.0;             // V
    double ratedVoltage = 0.0;       // V
    double ratedPower = 0.0;         // kW
};
