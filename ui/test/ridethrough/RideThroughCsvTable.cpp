/*
 * Parses CSV lines into numbers and a sample key, and packs them into gapless rows of 12 floats.
 * put() takes the key and values that parseLine() yields. A row's key is firstKey plus its row
 * index, so gaps have to be filled and repeated keys dropped.
 */
#include "ui/test/ridethrough/RideThroughCsvTable.h"

#include "ui/test/shared/session/CsvTimeKey.h"

#include <QStringList>

#include <cmath>
#include <limits>

RideThroughCsvTable::Line RideThroughCsvTable::parseLine(const QString& line, double* values, int* key)
{
    const QStringList fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.size() < kFields)
        return Line::Short;
    for (int i = 0; i < kFields; ++i) {
        bool ok = false;
        values[i] = fields.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return Line::Short;
    }
    qint64 k = 0;
    if (!CsvTimeKey::keyOfMs(values[0], &k, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        return Line::BadTime;
    *key = int(k);
    return Line::Ok;
}

void RideThroughCsvTable::put(int key, const double* values)
{
    if (ended)
        return;
    if (firstKey < 0)
        firstKey = key;
    const qint64 next = firstKey + rows.size() / 12;
    if (key < next)
        return;  // a key seen before keeps its first values
    // key - firstKey is the index the new row would get, so it must stay below m_maxRows.
    if (key - next > kMaxGap || qint64(key) - firstKey >= m_maxRows) {
        ended = true;
        return;
    }
    QList<float> row(12);
    for (int c = 0; c < 12; ++c)
        row[c] = float(values[c + 1]);
    // With next = 5 and key = 8, the last row is repeated for keys 5, 6 and 7 before the new one
    // is added.
    const QList<float> held = rows.isEmpty() ? row : rows.mid(rows.size() - 12, 12);
    for (qint64 k = next; k < key; ++k)
        rows.append(held);
    rows.append(row);
}
