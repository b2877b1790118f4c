/*
 * Scales the tick by kMsPerSample to milliseconds, then has msOrSeconds() write the label.
 */
#include "toolkit/plot/MyTickerFixed.h"

#include "toolkit/plot/TickerText.h"

QString MyTickerFixed::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    return TickerText::msOrSeconds(float(tick * TickerText::kMsPerSample), formatChar, precision);
}
