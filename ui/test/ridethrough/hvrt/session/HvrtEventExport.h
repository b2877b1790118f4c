#pragma once

#include "ui/test/ridethrough/session/RideThroughEventExport.h"
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"

// The event exports of the HVRT page: "Hvrt_..." files of its rises and its capture conditions
// (the settings lines name the rise-to level Edy, as the other tools read them).
class HvrtEventExport : public RideThroughEventExport
{
public:
    HvrtEventExport() : RideThroughEventExport(QStringLiteral("HVRT")) {}

    QList<HvrtCaptureCondition> conditions;

    QList<RideThroughConditionText::Item> conditionItems() const override
    {
        return RideThroughConditionText::toItems(conditions);
    }
};
