/*
 * Builds the conditions and scripted rises that tests feed in, and prints detected events as
 * one-line strings that can be compared whole.
 */
#include "HvrtTestEvents.h"

#include "ui/test/ridethrough/session/RideThroughConditionText.h"

namespace HvrtTestEvents {

QString text(const HvrtEvent& e, bool withName)
{
    QStringList marks;
    // Twelve significant digits keep long marks exact; the default six would print 1234567 as
    // 1.23457e+06.
    for (double t : {e.t0, e.t1, e.t2, e.t3})
        marks << QString::number(t, 'g', 12);
    marks << QString::number(e.complete ? 1 : 0);
    QString out = marks.join(QLatin1Char(':')) + QStringLiteral(" cond=") + QString::number(e.conditionIndex);
    if (withName)
        out += QLatin1Char(' ') + e.conditionName;
    return out + QStringLiteral(" mask=") + QString::number(e.risenMask);
}

QStringList texts(const QList<HvrtEvent>& events, bool withName)
{
    QStringList out;
    for (const HvrtEvent& e : events)
        out << text(e, withName);
    return out;
}

HvrtCaptureCondition condition(const QString& name, double riseTo, double reactiveI, double minDurMs)
{
    return RideThroughConditionText::fromItem<HvrtCaptureCondition>(
        {name, {riseTo, 230.0, reactiveI, 25.0, 50.0, minDurMs}, true});
}

ScriptedDip rise(qint64 t0, qint64 t1, qint64 t2, qint64 t3, double volts, int mask)
{
    return ScriptedDip{t0, t1, t2, t3, volts, mask};
}

DipScript script(const QList<ScriptedDip>& rises)
{
    DipScript s;
    // Watts, while condition() gives 25 in kW: the dip's 5000 stays under 0.9 x 25000 = 22500, so
    // the power counts as back only from t3.
    s.pNormal = 25000.0;
    s.pDip = 5000.0;
    s.dips = rises;
    return s;
}

} // namespace HvrtTestEvents
