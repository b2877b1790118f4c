/*
 * Formats the rows, headers and record lines of a recording as text. A row is built from a time
 * text that already ends in a comma, and its fields add their own, so recordLine() can turn a
 * stored row into a file line by cutting one character.
 */
#include "ui/test/fast/session/Z512RowText.h"

#include "ui/test/fast/session/LocalTimeText.h"
#include "ui/test/fast/session/Z512Channels.h"

#include <QStringList>

namespace Z512RowText {

QString timeText(LocalTimeText& clock, qint64 startMs, qint64 ms)
{
    char out[LocalTimeText::kLength + 1];
    clock.write(startMs + ms, out);
    out[LocalTimeText::kLength] = ',';
    return QString::fromLatin1(out, LocalTimeText::kLength + 1);
}

QString field(float value)
{
    return QString::number(double(value), 'f', 3);
}

double fieldValue(float value)
{
    // Reading the text back gives the chart the rounded number that is stored: 1.23456 becomes
    // 1.235.
    return field(value).toDouble();
}

QString sampleRow(const QString& time, const float* row, int columns)
{
    QString text = time;
    // A frame with four columns fills the last four fields with "0", so a row has eight fields
    // whatever the frame holds.
    for (int c = 0; c < Z512Channels::kWaveColumns; ++c) {
        text += c < columns ? field(row[c]) : QStringLiteral("0");
        text += QLatin1Char(',');
    }
    return text;
}

QString rmsRow(const QString& time, const QVector<float>& values, const QList<int>& selection)
{
    QString text = time;
    for (const int k : selection) {
        text += field(k >= 0 && k < values.size() ? values.at(k) : 0.0f);
        text += QLatin1Char(',');
    }
    return text;
}

QString rmsHeader(const QList<int>& selection)
{
    QStringList parts;
    for (const int k : selection)
        parts << QString::number(k);
    // Stored as an empty text, not as NULL.
    return selection.isEmpty() ? QStringLiteral("") : parts.join(QLatin1Char(','));
}

QString recordHeader()
{
    // The lines hold the time and the eight recorded columns, and so does the header.
    QStringList names = Z512Channels::rawNames();
    // The list is a copy, so the shared names keep "Time(ms)".
    names[0] = QStringLiteral("Time");
    return names.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString recordLine(const QString& sampleRow)
{
    return sampleRow.left(sampleRow.size() - 1) + QLatin1Char('\n');
}

} // namespace Z512RowText
