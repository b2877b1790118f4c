/*
 * Instantiates the shared live scan steps for the HVRT traits.
 */
#include "ui/test/hvrt/HvrtLiveEventScan.h"

#include "ui/test/lvrt/RideThroughLiveScanSteps.h"

template class RideThroughLiveScan<HvrtScanTraits>;
