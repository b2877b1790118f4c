#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"

// The dip events of an LVRT session with its capture conditions ("LVRTEvents").
struct LvrtEventState : RideThroughEventState
{
    QList<LvrtCaptureCondition> conditions;
};
