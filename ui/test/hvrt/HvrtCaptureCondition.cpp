/*
 * Converts HVRT capture conditions to and from the text that RideThroughConditionText formats,
 * parses and stores under the registry name. Saving runs the list through formatList; loading runs
 * the stored text through parseList, which rebuilds each condition with fromItem.
 */
#include "ui/test/hvrt/HvrtCaptureCondition.h"

#include "ui/test/lvrt/RideThroughConditionText.h"

namespace {

const QString kRegistryName = QStringLiteral("HVRTEvents");

HvrtCaptureCondition fromItem(const RideThroughConditionText::Item& item)
{
    HvrtCaptureCondition c;
    c.name = item.name;
    // The order of these fields must match the value list in formatList. Swapping two on one side
    // only would load, say, a rated voltage as a reactive current without any error.
    double* const fields[6] = {&c.riseTo, &c.ratedU, &c.reactiveI, &c.ratedP, &c.freq, &c.minDurMs};
    for (int k = 0; k < 6; ++k)
        *fields[k] = item.values[k];
    c.enabled = item.enabled;
    return c;
}

} // namespace

QString HvrtCaptureCondition::formatList(const QList<HvrtCaptureCondition>& conditions)
{
    QList<RideThroughConditionText::Item> items;
    for (const HvrtCaptureCondition& c : conditions)
        items.append({c.name, {c.riseTo, c.ratedU, c.reactiveI, c.ratedP, c.freq, c.minDurMs}, c.enabled});
    return RideThroughConditionText::format(items);
}

QList<HvrtCaptureCondition> HvrtCaptureCondition::parseList(const QString& text)
{
    QList<HvrtCaptureCondition> out;
    for (const RideThroughConditionText::Item& item : RideThroughConditionText::parse(text))
        out.append(fromItem(item));
    return out;
}

bool HvrtCaptureCondition::load(QList<HvrtCaptureCondition>& conditions)
{
    QString text;
    if (!RideThroughConditionText::load(kRegistryName, &text))
        return false;
    // The caller's list is replaced, not extended, and it keeps its old content when loading
    // fails.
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
