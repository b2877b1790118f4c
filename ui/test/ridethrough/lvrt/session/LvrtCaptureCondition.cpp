/*
 * Converts the LVRT capture conditions to and from their registry text and supplies the names
 * shown for them. Everything goes through the shared RideThroughConditionText: save formats the
 * list before storing it, and load fetches the text before parsing it, so both directions share
 * one format.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"

#include "ui/test/ridethrough/session/RideThroughConditionText.h"

namespace {

const QString kRegistryName = QStringLiteral("LVRTEvents");

} // namespace

// defaultCondition in LvrtScanParameters lists its numbers in this same order, so a reordering
// here has to be matched there and changes how stored texts are read.
const std::array<double LvrtCaptureCondition::*, 6> LvrtCaptureCondition::kNumberFields = {
    &LvrtCaptureCondition::Edy, &LvrtCaptureCondition::Eu, &LvrtCaptureCondition::Edl,
    &LvrtCaptureCondition::Ep,  &LvrtCaptureCondition::Ef, &LvrtCaptureCondition::minDurMs};

QString LvrtCaptureCondition::formatList(const QList<LvrtCaptureCondition>& conditions)
{
    return RideThroughConditionText::format(RideThroughConditionText::toItems(conditions));
}

QList<LvrtCaptureCondition> LvrtCaptureCondition::parseList(const QString& text)
{
    return RideThroughConditionText::fromItems<LvrtCaptureCondition>(RideThroughConditionText::parse(text));
}

bool LvrtCaptureCondition::load(QList<LvrtCaptureCondition>& conditions)
{
    QString text;
    if (!RideThroughConditionText::load(kRegistryName, &text))
        return false;
    // A stored text with no valid item still counts as loaded: the caller's list becomes empty and
    // the result is true.
    conditions = parseList(text);
    return true;
}

void LvrtCaptureCondition::save(const QList<LvrtCaptureCondition>& conditions)
{
    RideThroughConditionText::save(kRegistryName, formatList(conditions));
}

QString LvrtCaptureCondition::displayName(const QString& name)
{
    return RideThroughConditionText::displayName(name, "LVRT");
}
