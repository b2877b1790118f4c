/*
 * Instantiates the shared live scan's members for the LVRT traits here.
 */
#include "ui/test/lvrt/LvrtLiveEventScan.h"

#include "ui/test/lvrt/RideThroughLiveScanSteps.h"

template class RideThroughLiveScan<LvrtScanTraits>;
