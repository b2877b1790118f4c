/*
 * Converts capture conditions to and from one registry string and moves that string in and out of
 * the registry. format and parse mirror each other, so a change to the separators or the field
 * order has to be made in both. load and save handle the raw text and leave the parsing to the
 * caller.
 */
#include "ui/test/ridethrough/session/RideThroughConditionText.h"

#include "platform/Registry.h"
#include "ui/test/shared/session/PageText.h"

#include <QCoreApplication>

namespace {

// Saved numbers are rounded to these places, so 0.26 in the first field comes back as 0.3.
constexpr int kDecimals[6] = {1, 1, 1, 1, 2, 1};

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

QString RideThroughConditionText::format(const QList<Item>& items)
{
    QStringList out;
    out.reserve(items.size());
    for (const Item& item : items) {
        QString name = item.name;
        // A bar or semicolon left in the name would make parse cut the item at the wrong place.
        name.replace(QLatin1Char('|'), QLatin1Char('_')).replace(QLatin1Char(';'), QLatin1Char('_'));
        QStringList fields;
        // QString::number is locale-independent: "." as decimal point, no grouping.
        for (int k = 0; k < 6; ++k)
            fields << QString::number(item.values[k], 'f', kDecimals[k]);
        fields << QString::number(item.enabled ? 1 : 0);
        out.append(name + QLatin1Char('|') + fields.join(QLatin1Char(',')));
    }
    return out.join(QLatin1Char(';'));
}

QList<RideThroughConditionText::Item> RideThroughConditionText::parse(const QString& text)
{
    QList<Item> out;
    const QStringList items = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : items) {
        Item item;
        QStringList fields;
        const int bar = entry.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            item.name = entry.left(bar);
            fields = entry.mid(bar + 1).split(QLatin1Char(','), Qt::KeepEmptyParts);
        } else {
            // Without a bar the first field is read twice, as the name here and as values[0]
            // below.
            fields = entry.split(QLatin1Char(','), Qt::KeepEmptyParts);
            item.name = fields.value(0);
        }
        // Fields after the seventh are ignored.
        if (fields.size() < 7 || item.name.isEmpty())
            continue;
        for (int k = 0; k < 6; ++k)
            item.values[k] = fieldNumber(fields[k]);
        item.enabled = fieldFlag(fields[6]);
        out.append(item);
    }
    return out;
}

bool RideThroughConditionText::load(const QString& registryName, QString* text)
{
    const QString value = Registry::value(registryName, QString()).toString();
    if (text)
        *text = value;
    return !value.isEmpty();
}

void RideThroughConditionText::save(const QString& registryName, const QString& text)
{
    Registry::setValue(registryName, text);
}

QString RideThroughConditionText::displayName(const QString& name, const char* context)
{
    static const QString prefix = QStringLiteral("Condition ");
    if (!name.startsWith(prefix))
        return name;
    // "Condition 3" gives 3 and is translated; "Condition A" has no number after the prefix and is
    // returned unchanged.
    bool ok = false;
    const int n = name.mid(prefix.size()).trimmed().toInt(&ok, 10);
    if (!ok)
        return name;
    return pageText(context, "RideThroughPage", QT_TRANSLATE_NOOP("RideThroughPage", "Condition %1")).arg(n);
}
