#pragma once

// One detector of the live scan and the condition (index into the scan's copies) it follows.
template <class Detector>
struct RideThroughLiveSlot
{
    int conditionIndex = -1;
    Detector detector;
};
