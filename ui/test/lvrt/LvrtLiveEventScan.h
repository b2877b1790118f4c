#pragma once

#include "ui/test/lvrt/LvrtScanTraits.h"
#include "ui/test/lvrt/RideThroughLiveScan.h"

// Finds dips while a recording runs (see RideThroughLiveScan): deepest drop-to level first; a
// finished dip of a deeper condition replaces a listed one over the same span.
class LvrtLiveEventScan : public RideThroughLiveScan<LvrtScanTraits>
{
public:
    using RideThroughLiveScan::RideThroughLiveScan;
};
