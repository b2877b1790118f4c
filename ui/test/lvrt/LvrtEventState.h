#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"
#include "ui/test/lvrt/RideThroughEventState.h"

// The dip events of an LVRT session with its capture conditions ("LVRTEvents").
struct LvrtEventState : RideThroughEventState
{
    QList<LvrtCaptureCondition> conditions;
};
