#include "viewers/MyTickerLerp.h"

#include "viewers/data/TableTimeLerp.h"

#include <QTableWidget>

#include <cmath>

MyTickerLerp::MyTickerLerp(QTableWidget* table, int mode)
    : MyTicker(table, nullptr, mode)
{
}

QString MyTickerLerp::getTickLabel(double tick, const QLocale&, QChar, int)
{
    if (!m_table || m_table->rowCount() <= 9)
        return {};
    const QTableWidgetItem* item = m_table->item(int(std::floor(tick)), 0);
    if (!item)
        return {};
    const QString label = labelOf(item->text());
    if (m_mode != 1)
        return label;
    const QString spaced = QString(label).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QTableWidgetItem* first = m_table->item(0, 0);
    QString seconds;
    if (first && TableTimeLerp::secondsSinceFirst(spaced, first->text(), &seconds))
        return seconds;
    return spaced;
}
