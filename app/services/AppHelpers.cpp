#include "app/services/AppHelpers.h"

#include <QUuid>
#include <QVariant>

QList<int> toIntList(const QString& text)
{
    QList<int> result;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        result.append(QVariant(part).toInt());
    return result;
}

QString compactUuid()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}
