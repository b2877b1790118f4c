#pragma once

#include "ui/test/lvrt/LvrtEventState.h"
#include "ui/test/lvrt/LvrtLiveEventScan.h"
#include "ui/test/lvrt/LvrtRecalculation.h"
#include "ui/test/lvrt/RideThroughSessionOf.h"

// The LVRT page's session: a ride-through session on the LVRT stream thread recording "LVRT.h5",
// with the dip events of the test and their capture conditions (registry value "LVRTEvents").
class LvrtSession : public RideThroughSessionOf<LvrtScanTraits, LvrtLiveEventScan, LvrtRecalculation, LvrtEventState>
{
public:
    static RecordingSessionSettings lvrtSettings();

    explicit LvrtSession(QObject* parent = nullptr, const RecordingSessionSettings& settings = lvrtSettings());
};
