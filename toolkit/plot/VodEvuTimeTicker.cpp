/*
 * Adds the tick's offset to startTime; the 0.5 rounds before the cast truncates, so tick 10 (0.78
 * ms) adds 1 ms.
 */
#include "toolkit/plot/VodEvuTimeTicker.h"

#include "toolkit/plot/TickerText.h"

QString VodEvuTimeTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return TickerText::dateTime(startTime.toMSecsSinceEpoch() + qint64(tick * TickerText::kMsPerSample + 0.5));
}
