/*
 * Picks the suffix by the tick's size without its sign, so -2500 reads -2.500K and 999 stays 999.
 */
#include "toolkit/plot/KMThemeTicker.h"

QString KMThemeTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    const double size = qAbs(tick);
    if (size >= 1e9)
        return QString("%1G").arg(tick / 1e9, 0, 'f', 3);
    if (size >= 1e6)
        return QString("%1M").arg(tick / 1e6, 0, 'f', 3);
    if (size >= 1e3)
        return QString("%1K").arg(tick / 1e3, 0, 'f', 3);
    return QString::number(tick, 'g', 6);
}
