/*
 * Labels a tick as wall-clock time by adding it to startTime, or as an offset in ms or s.
 */
#include "toolkit/plot/TickerZ512Fixed.h"

#include "toolkit/plot/TickerText.h"

QString TickerZ512Fixed::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    if (timeMode != 0)
        return TickerText::dateTime(qint64(double(startTime.toMSecsSinceEpoch()) + tick));
    const float v = float(tick);
    if (v < 1000)
        return QString("%1ms").arg(double(v), 9, TickerText::formatOf(formatChar), precision);
    // Seconds ignore the requested format and width: 1500 gives "1.500s".
    return QString("%1s").arg(double(v / 1000.0f), 0, 'f', 3);
}
