/*
 * Reads a row's time text and works out the time at a fractional row key. dateMsecs decides the
 * form for the other functions; the two date forms are interpolated between neighbouring rows, and
 * other text is scaled as a number. Texts without a zone are read and printed as local time.
 */
#include "viewers/data/TableTimeLerp.h"

#include <QDateTime>

#include <cmath>

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz");

QString oneLine(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString general(double value)
{
    return QStringLiteral("%0").arg(value, 0, 'g', 6);
}

// Rounds down to whole milliseconds, so 1234.567 is shown as 1234 ms after the epoch.
QString dateText(double ms)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(ms))).toString(kFormat);
}

// The microsecond digits of ms: the three decimals of its fraction.
QString microDigits(double ms)
{
    return QString::number(ms, 'f', 3).right(3);
}
} // namespace

bool TableTimeLerp::dateMsecs(const QString& text, double* ms, bool* withMicros)
{
    const QString line = oneLine(text).trimmed();
    const QDateTime plain = QDateTime::fromString(line, kFormat);
    if (plain.isValid()) {
        *ms = double(plain.toMSecsSinceEpoch());
        if (withMicros)
            *withMicros = false;
        return true;
    }
    // chopped(3) needs at least three characters.
    if (line.size() <= 3)
        return false;
    // The last three digits are split off as microseconds: a text ending in 123456 gives 123 ms
    // plus 0.456. A double resolves about 0.0002 ms at present-day epoch values, enough for these
    // decimals.
    const QDateTime micro = QDateTime::fromString(line.chopped(3), kFormat);
    bool ok = false;
    const int micros = line.right(3).toInt(&ok);
    if (!micro.isValid() || !ok)
        return false;
    *ms = double(micro.toMSecsSinceEpoch()) + micros / 1000.0;
    if (withMicros)
        *withMicros = true;
    return true;
}

QString TableTimeLerp::cursorLabel(const QString& rowText, bool hasNext, const QString& nextText, double key)
{
    const int row = int(std::floor(key));
    const double f = key - row;
    double t0 = 0;
    bool micros = false;
    if (dateMsecs(rowText, &t0, &micros)) {
        double t1 = 0;
        bool nextMicros = false;
        // A next row in another form (or none) gives no time between the two rows.
        if (!hasNext || !dateMsecs(nextText, &t1, &nextMicros) || nextMicros != micros)
            return {};
        // Key 4.25 lies a quarter of the way from row 4 to row 5: times 1000 and 1010 give 1002.5,
        // shown as 1002 in the form without microseconds.
        const double t = t0 + (t1 - t0) * f;
        if (!micros)
            return dateText(std::trunc(t));
        return dateText(t) + microDigits(t);
    }
    // The row's own number gives the step: "40" at row 4 is 10 per row, so key 4.25 shows 42.5.
    // Row 0 cannot be divided by, so there the key itself is shown.
    const double scale = row >= 1 ? oneLine(rowText).trimmed().toDouble() / row : 1.0;
    return QStringLiteral("%1").arg(scale * key);
}

TableTimeLerp::Edge TableTimeLerp::edgeAt(const QString& rowText, bool hasNext, const QString& nextText, int row, double key)
{
    Edge edge;
    edge.cell = rowText;
    // Date and time go on separate lines; this label stays when there is no usable next row. In
    // the date forms the cell keeps the row's text even when ms lies between rows.
    edge.label = QString(rowText).replace(QLatin1Char(' '), QLatin1Char('\n'));
    const double f = key - std::floor(key);
    double t0 = 0;
    bool micros = false;
    if (dateMsecs(rowText, &t0, &micros)) {
        edge.ms = t0;
        double t1 = 0;
        bool nextMicros = false;
        // Beyond the last row, or before a row whose time reads otherwise, the row's own time holds.
        if (!hasNext || !dateMsecs(nextText, &t1, &nextMicros) || nextMicros != micros)
            return edge;
        edge.ms = t0 + (t1 - t0) * f;
        edge.label = micros ? dateText(edge.ms) + microDigits(edge.ms) : dateText(edge.ms);
        return edge;
    }
    Q_UNUSED(row);
    const int n = int(std::floor(key));
    // Same scaling as in cursorLabel: "40" at row 4 makes key 4.5 read "45", with "45ms" in the
    // cell.
    const double factor = n >= 1 ? rowText.trimmed().toDouble() / n : 1.0;
    edge.ms = key * factor;
    edge.label = general(edge.ms);
    edge.cell = general(edge.ms) + QStringLiteral("ms");
    return edge;
}

// Both times are floored before subtracting, so microseconds do not count: 1500.9 and 1000.2 give
// "0.500s". On false the label is left untouched.
bool TableTimeLerp::secondsSinceFirst(const QString& text, const QString& firstText, QString* label)
{
    double m = 0;
    double m0 = 0;
    bool micros = false;
    bool firstMicros = false;
    if (!dateMsecs(text, &m, &micros) || !dateMsecs(firstText, &m0, &firstMicros) || micros != firstMicros)
        return false;
    *label = QString::number((std::floor(m) - std::floor(m0)) / 1000.0, 'f', 3) + QLatin1Char('s');
    return true;
}
