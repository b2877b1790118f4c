#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEvent.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"

// The rise events of an HVRT session with its capture conditions ("HVRTEvents").
struct HvrtEventState : RideThroughEventState
{
    QList<HvrtCaptureCondition> conditions;
};
