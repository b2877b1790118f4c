#pragma once

// A time span held by an event of the live list; a later finished event over it must be of a lower
// level to replace it.
struct RideThroughLiveMark
{
    double t0 = 0.0;
    double tEnd = 0.0;  // included
    double level = 0.0; // the level of the event's condition (drop-to or rise-to)
    int conditionIndex = -1;
    int eventIndex = -1;
};
