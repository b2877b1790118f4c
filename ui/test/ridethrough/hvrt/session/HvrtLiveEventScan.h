#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughLiveScan.h"

// Finds rises while a recording runs (see RideThroughLiveScan): highest rise-to level first; a
// provisional event moves to a condition of a higher level, while a finished event of a lower
// level replaces a listed one over the same span.
class HvrtLiveEventScan : public RideThroughLiveScan<HvrtScanTraits>
{
public:
    using RideThroughLiveScan::RideThroughLiveScan;
};
