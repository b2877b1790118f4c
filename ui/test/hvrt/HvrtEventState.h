#pragma once

#include "ui/test/hvrt/HvrtCaptureCondition.h"
#include "ui/test/hvrt/HvrtEvent.h"
#include "ui/test/lvrt/RideThroughEventState.h"

// The rise events of an HVRT session with its capture conditions ("HVRTEvents").
struct HvrtEventState : RideThroughEventState
{
    QList<HvrtCaptureCondition> conditions;
};
