/*
 * Converts the tick to milliseconds and leaves unit and formatting to TickerText.
 */
#include "toolkit/plot/x2Ticker.h"

#include "toolkit/plot/TickerText.h"

QString x2Ticker::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    return TickerText::msOrSeconds(float(tick * TickerText::kMsPerSample), formatChar, precision);
}
