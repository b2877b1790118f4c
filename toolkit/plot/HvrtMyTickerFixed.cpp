/*
 * Converts a sample-index tick to milliseconds and leaves the label's unit to TickerText.
 */
#include "toolkit/plot/HvrtMyTickerFixed.h"

#include "toolkit/plot/TickerText.h"

QString HvrtMyTickerFixed::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    return TickerText::msOrSeconds(float(tick * TickerText::kMsPerSample), formatChar, precision);
}
