/*
 * Converts LVRT capture conditions to and from the text that RideThroughConditionText formats,
 * parses and stores under this page's own registry name. Saving goes through formatList and
 * loading through parseList, so the two must agree on the order of the values.
 */
#include "ui/test/lvrt/LvrtCaptureCondition.h"

#include "ui/test/lvrt/RideThroughConditionText.h"

namespace {

const QString kRegistryName = QStringLiteral("LVRTEvents");

} // namespace

QString LvrtCaptureCondition::formatList(const QList<LvrtCaptureCondition>& conditions)
{
    QList<RideThroughConditionText::Item> items;
    for (const LvrtCaptureCondition& c : conditions)
        items.append({c.name, {c.Edy, c.Eu, c.Edl, c.Ep, c.Ef, c.minDurMs}, c.enabled});
    return RideThroughConditionText::format(items);
}

QList<LvrtCaptureCondition> LvrtCaptureCondition::parseList(const QString& text)
{
    QList<LvrtCaptureCondition> out;
    for (const RideThroughConditionText::Item& item : RideThroughConditionText::parse(text)) {
        LvrtCaptureCondition c;
        c.name = item.name;
        // The indexes follow the value list in formatList: Edy, Eu, Edl, Ep, Ef, minDurMs. A
        // change there has to be made here as well.
        c.Edy = item.values[0];
        c.Eu = item.values[1];
        c.Edl = item.values[2];
        c.Ep = item.values[3];
        c.Ef = item.values[4];
        c.minDurMs = item.values[5];
        c.enabled = item.enabled;
        out.append(c);
    }
    return out;
}

bool LvrtCaptureCondition::load(QList<LvrtCaptureCondition>& conditions)
{
    QString text;
    if (!RideThroughConditionText::load(kRegistryName, &text))
        return false;
    // Reached only after a successful load, so a failed one leaves the caller's list as it was.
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
