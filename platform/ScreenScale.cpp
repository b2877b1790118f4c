/*
 * Turns screen heights into a factor list: 1080, 1440 and 2160 give "1.0;1.3;2.0".
 */
#include "platform/ScreenScale.h"

#include <QStringList>

QString screenScaleFactorText(const QList<int>& physicalHeights)
{
    QStringList factors;
    for (int h : physicalHeights) {
        const double factor = h > 1080 ? h / 1080.0 : 1.0;
        factors.append(QString::number(factor, 'f', 1));
    }
    return factors.join(QLatin1Char(';'));
}
