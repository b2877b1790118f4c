/*
 * Instantiates the shared live scan for the LVRT traits.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtLiveEventScan.h"

#include "ui/test/ridethrough/session/RideThroughLiveScanSteps.h"

template class RideThroughLiveScan<LvrtScanTraits>;
