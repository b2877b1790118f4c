/*
 * Divides by baseValue: 345 on a base of 690 reads "0.500 p.u.".
 */
#include "toolkit/plot/PuTicker.h"

QString PuTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString("%1").arg(tick / baseValue, 0, 'f', 3) + " p.u.";
}
