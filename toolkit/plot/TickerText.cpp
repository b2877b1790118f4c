/*
 * Builds the label texts for the axis tickers, choosing the unit by size and the date layout in
 * local time.
 */
#include "toolkit/plot/TickerText.h"

#include <QDateTime>

namespace TickerText {

char formatOf(QChar formatChar)
{
    return formatChar.toLatin1();
}

QString msOrSeconds(float v, QChar formatChar, int precision)
{
    const char format = formatOf(formatChar);
    // The test is signed, so 2500 reads as 2.5 s but -2500 stays in ms.
    if (v < 1000)
        return QString("%1ms").arg(double(v), 9, format, precision);
    return QString("%1s").arg(double(v / 1000.0f), 9, format, precision);
}

QString dateTime(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString("yyyy-MM-dd\nhh:mm:ss:zzz");
}

}
