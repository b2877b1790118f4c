/*
 * Turns an axis position into the text of a row's first cell and breaks it into lines for the
 * tick; the storage is read when there is one, the table otherwise.
 */
#include "viewers/MyTicker.h"

#include "viewers/data/DataStorage.h"
#include "viewers/data/ShownText.h"

#include <QTableWidget>

#include <cmath>

MyTicker::MyTicker(QTableWidget* table, DataStorage* storage, int mode)
    : m_table(table)
    , m_storage(storage)
    , m_mode(mode)
{
}

QString MyTicker::labelOf(const QString& time)
{
    // A time is a few dozen characters; anything longer is shown by its start, never laid out whole.
    const QString text = shownText(time.trimmed(), kLabelChars);
    const QStringList parts = text.split(QLatin1Char(' '));
    // "a b c" becomes "a" over "b.c"; a fourth part and later ones are dropped.
    if (parts.size() > 2)
        return parts[0] + QLatin1Char('\n') + parts[1] + QLatin1Char('.') + parts[2];
    return QString(text).replace(QLatin1Char(' '), QLatin1Char('\n'));
}

QString MyTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    // floor and not a plain cast: -0.5 gives row -1, where a cast would give row 0.
    const int row = int(std::floor(tick));
    QString text;
    if (m_storage) {
        text = m_storage->cell(row, 0);
    } else if (m_table && m_table->rowCount() > 9) {
        if (const QTableWidgetItem* item = m_table->item(row, 0))
            text = item->text();
    }
    return labelOf(text);
}
