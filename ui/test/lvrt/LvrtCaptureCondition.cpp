#include "ui/test/lvrt/LvrtCaptureCondition.h"

#include "platform/Registry.h"

#include <QCoreApplication>

namespace {

const QString kRegistryName = QStringLiteral("LVRTEvents");

QString number(double v, int decimals)
{
    // QString::number is locale-independent: "." as decimal point, no grouping.
    return QString::number(v, 'f', decimals);
}

double fieldNumber(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0.0;
}

bool fieldFlag(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok && v != 0;
}

} // namespace

QString LvrtCaptureCondition::formatList(const QList<LvrtCaptureCondition>& conditions)
{
    QStringList items;
    items.reserve(conditions.size());
    for (const LvrtCaptureCondition& c : conditions) {
        QString name = c.name;
        name.replace(QLatin1Char('|'), QLatin1Char('_')).replace(QLatin1Char(';'), QLatin1Char('_'));
        const QStringList fields{number(c.Edy, 1), number(c.Eu, 1),       number(c.Edl, 1),
                                 number(c.Ep, 1),  number(c.Ef, 2),       number(c.minDurMs, 1),
                                 QString::number(c.enabled ? 1 : 0)};
        items.append(name + QLatin1Char('|') + fields.join(QLatin1Char(',')));
    }
    return items.join(QLatin1Char(';'));
}

QList<LvrtCaptureCondition> LvrtCaptureCondition::parseList(const QString& text)
{
    QList<LvrtCaptureCondition> out;
    const QStringList items = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        QString name;
        QStringList fields;
        const int bar = item.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            name = item.left(bar);
            fields = item.mid(bar + 1).split(QLatin1Char(','), Qt::KeepEmptyParts);
        } else {
            // Older values carry no name: the first field is both the name and Edy.
            fields = item.split(QLatin1Char(','), Qt::KeepEmptyParts);
            name = fields.value(0);
        }
        if (fields.size() < 7 || name.isEmpty())
            continue;
        LvrtCaptureCondition c;
        c.name = name;
        c.Edy = fieldNumber(fields[0]);
        c.Eu = fieldNumber(fields[1]);
        c.Edl = fieldNumber(fields[2]);
        c.Ep = fieldNumber(fields[3]);
        c.Ef = fieldNumber(fields[4]);
        c.minDurMs = fieldNumber(fields[5]);
        c.enabled = fieldFlag(fields[6]);
        out.append(c);
    }
    return out;
}

bool LvrtCaptureCondition::load(QList<LvrtCaptureCondition>& conditions)
{
    const QString text = Registry::value(kRegistryName, QString()).toString();
    if (text.isEmpty())
        return false;
    conditions = parseList(text);
    return true;
}

void LvrtCaptureCondition::save(const QList<LvrtCaptureCondition>& conditions)
{
    Registry::setValue(kRegistryName, formatList(conditions));
}

QString LvrtCaptureCondition::displayName(const QString& name)
{
    static const QString prefix = QStringLiteral("Condition ");
    if (!name.startsWith(prefix))
        return name;
    bool ok = false;
    const int n = name.mid(prefix.size()).trimmed().toInt(&ok, 10);
    if (!ok)
        return name;
    return QCoreApplication::translate("LVRT", "Condition %1").arg(n);
}
