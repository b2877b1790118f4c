/*
 * Labels ticks from stored rows, reusing labelOf() and, in mode 1, turning its result into the
 * time elapsed since row 0.
 */
#include "viewers/MyTickerLerp.h"

#include "viewers/data/DataStorage.h"
#include "viewers/data/TableTimeLerp.h"

#include <cmath>

MyTickerLerp::MyTickerLerp(DataStorage* storage, int mode)
    : MyTicker(nullptr, storage, mode)
{
}

QString MyTickerLerp::getTickLabel(double tick, const QLocale&, QChar, int)
{
    if (!m_storage || m_storage->rowCount() <= 9)
        return {};
    const QString time = m_storage->cell(int(std::floor(tick)), 0);
    if (time.isNull())
        return {};
    const QString label = labelOf(time);
    if (m_mode != 1)
        return label;
    // labelOf() has turned "a b c" into "a" over "b.c"; the seconds are worked out from "a b.c",
    // which also serves as the label when that fails.
    const QString spaced = QString(label).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString seconds;
    if (TableTimeLerp::secondsSinceFirst(spaced, m_storage->cell(0, 0), &seconds))
        return seconds;
    return spaced;
}
