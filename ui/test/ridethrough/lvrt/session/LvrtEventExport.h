#pragma once

#include "ui/test/ridethrough/session/RideThroughEventExport.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"

// The event exports of the LVRT page: "Lvrt_..." files of its dips and its capture conditions.
class LvrtEventExport : public RideThroughEventExport
{
public:
    LvrtEventExport() : RideThroughEventExport(QStringLiteral("LVRT")) {}

    QList<LvrtCaptureCondition> conditions;

    QList<RideThroughConditionText::Item> conditionItems() const override
    {
        return RideThroughConditionText::toItems(conditions);
    }
};
