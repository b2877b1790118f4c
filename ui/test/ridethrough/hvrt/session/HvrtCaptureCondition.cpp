/*
 * Converts rise conditions to and from their registry text, leaving the text format itself to the
 * shared RideThroughConditionText code.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"

#include "ui/test/ridethrough/session/RideThroughConditionText.h"

namespace {

const QString kRegistryName = QStringLiteral("HVRTEvents");

} // namespace

// The order is part of the stored format: index 0 is riseTo, index 5 minDurMs. Reordering would
// put saved numbers into the wrong fields.
const std::array<double HvrtCaptureCondition::*, 6> HvrtCaptureCondition::kNumberFields = {
    &HvrtCaptureCondition::riseTo, &HvrtCaptureCondition::ratedU, &HvrtCaptureCondition::reactiveI,
    &HvrtCaptureCondition::ratedP, &HvrtCaptureCondition::freq,   &HvrtCaptureCondition::minDurMs};

QString HvrtCaptureCondition::formatList(const QList<HvrtCaptureCondition>& conditions)
{
    return RideThroughConditionText::format(RideThroughConditionText::toItems(conditions));
}

QList<HvrtCaptureCondition> HvrtCaptureCondition::parseList(const QString& text)
{
    return RideThroughConditionText::fromItems<HvrtCaptureCondition>(RideThroughConditionText::parse(text));
}

bool HvrtCaptureCondition::load(QList<HvrtCaptureCondition>& conditions)
{
    QString text;
    if (!RideThroughConditionText::load(kRegistryName, &text))
        return false;
    // Whatever was parsed replaces the list, even if it is empty, and still counts as loaded.
    conditions = parseList(text);
    return true;
}

void HvrtCaptureCondition::save(const QList<HvrtCaptureCondition>& conditions)
{
    RideThroughConditionText::save(kRegistryName, formatList(conditions));
}

QString HvrtCaptureCondition::displayName(const QString& name)
{
    return RideThroughConditionText::displayName(name, "HVRT");
}
