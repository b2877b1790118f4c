/*
 * Adds the tick, converted to milliseconds, to startTime's epoch milliseconds.
 */
#include "toolkit/plot/x1Ticker.h"

#include "toolkit/plot/TickerText.h"

QString x1Ticker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return TickerText::dateTime(qint64(double(startTime.toMSecsSinceEpoch()) + tick * TickerText::kMsPerSample));
}
