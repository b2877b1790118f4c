/*
 * Generates the shared live scan's members for the HVRT traits.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtLiveEventScan.h"

#include "ui/test/ridethrough/session/RideThroughLiveScanSteps.h"

template class RideThroughLiveScan<HvrtScanTraits>;
