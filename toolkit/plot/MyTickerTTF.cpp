/*
 * Writes a tick as milliseconds padded to nine characters or, for a nonzero labelMode, as the
 * unscaled number.
 */
#include "toolkit/plot/MyTickerTTF.h"

#include "toolkit/plot/TickerText.h"

QString MyTickerTTF::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    if (labelMode != 0)
        return QString("%1.").arg(tick, 0, 'g');
    return QString("%1ms").arg(double(float(tick * TickerText::kMsPerSample)), 9, TickerText::formatOf(formatChar), precision);
}
