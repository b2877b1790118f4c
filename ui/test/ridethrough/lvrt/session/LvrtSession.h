#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtEventState.h"
#include "ui/test/ridethrough/lvrt/session/LvrtLiveEventScan.h"
#include "ui/test/ridethrough/lvrt/session/LvrtRecalculation.h"
#include "ui/test/ridethrough/session/RideThroughSessionOf.h"

// The LVRT page's session: a ride-through session on the LVRT stream thread recording "LVRT.h5",
// with the dip events of the test and their capture conditions (registry value "LVRTEvents").
class LvrtSession : public RideThroughSessionOf<LvrtScanTraits, LvrtLiveEventScan, LvrtRecalculation, LvrtEventState>
{
public:
    static RecordingSessionSettings lvrtSettings();

    explicit LvrtSession(QObject* parent = nullptr, const RecordingSessionSettings& settings = lvrtSettings());
};
