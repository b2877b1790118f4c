/*
 * Labels ticks as seconds from a reference that is looked up lazily, because the curve may still
 * be empty when the first labels are drawn. The first sample at or after start fixes origin; until
 * then start itself serves, and without one the labels stay blank.
 */
#include "toolkit/plot/PlotSecTicker.h"

#include "toolkit/plot/TickerText.h"

bool PlotSecTicker::reference(double* value)
{
    if (!originFound && graph && !graph->data()->isEmpty()) {
        const auto data = graph->data();
        const auto it = data->findBegin(hasStart ? start : -1e18, false);
        if (it != data->constEnd()) {
            origin = it->key;
            originFound = true;
            setTickOrigin(origin);
        }
    }
    if (originFound) {
        *value = origin;
        return true;
    }
    if (hasStart) {
        *value = start;
        return true;
    }
    return false;
}

QString PlotSecTicker::getTickLabel(double tick, const QLocale&, QChar formatChar, int precision)
{
    double ref = 0;
    if (!reference(&ref))
        return QString();
    return QString("%1s").arg(tick - ref, 0, TickerText::formatOf(formatChar), precision);
}
