#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughLiveScan.h"

// Finds dips while a recording runs (see RideThroughLiveScan): deepest drop-to level first; a
// finished dip of a deeper condition replaces a listed one over the same span.
class LvrtLiveEventScan : public RideThroughLiveScan<LvrtScanTraits>
{
public:
    using RideThroughLiveScan::RideThroughLiveScan;
};
