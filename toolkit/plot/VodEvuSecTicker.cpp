/*
 * Scales a sample index to milliseconds and lets TickerText choose the unit: 12800 samples make
 * 1000 ms, labelled 1 s.
 */
#include "toolkit/plot/VodEvuSecTicker.h"

#include "toolkit/plot/TickerText.h"

QString VodEvuSecTicker::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    return TickerText::msOrSeconds(float(tick * TickerText::kMsPerSample), formatChar, precision);
}
