/*
 * Writes keys as time texts with microseconds and reads such lines back into keys. exportedRow()
 * relies on exportedTime() for the time field and reports each rejected line to the log.
 */
#include "ui/test/extraction/session/ExtractionCsv.h"

#include "ui/test/shared/session/CsvImportLog.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

#include <cmath>

namespace ExtractionCsv {

QString timeText(const QDateTime& start, double key)
{
    const double ms = key * kMsPerKey;
    const QDateTime at = start.addMSecs(qint64(std::floor(ms)));
    // The milliseconds come from the date and the microseconds from the decimals: 12.345 ms after
    // a whole second ends in "012" and "345", written together as 012345.
    return at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QString::number(ms, 'f', 3).right(3);
}

bool exportedTime(const QString& field, qint64& microseconds)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}):(\\d{3})(\\d{3})$"));
    const QRegularExpressionMatch m = form.match(field.trimmed());
    if (!m.hasMatch())
        return false;
    QDateTime at = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!at.isValid())
        return false;
    at = at.addMSecs(m.captured(2).toInt());
    // The date type holds whole milliseconds only, so the last three digits are added after the
    // change to microseconds.
    microseconds = at.toMSecsSinceEpoch() * 1000 + m.captured(3).toInt();
    return true;
}

bool isExportedLine(const QByteArray& line, qint64& microseconds)
{
    const qsizetype comma = line.indexOf(',');
    return exportedTime(QString::fromLocal8Bit(comma < 0 ? line : line.left(comma)), microseconds);
}

// The fields are filled even when the row is refused, so they count only if the result is true.
// The log's take() has the last word on a row that passed the checks here.
bool exportedRow(const QByteArray& line, int fieldCount, qint64 origin, qint64 lineNumber, CsvImportLog& log,
                 qint64& key, QList<QByteArray>& fields)
{
    fields = line.split(',');
    qint64 micros = 0;
    if (fields.size() < fieldCount) {
        log.skip(lineNumber, CsvImportLog::Problem::TooFewFields, fieldCount);
        return false;
    }
    if (!exportedTime(QString::fromLocal8Bit(fields.at(0)), micros)) {
        log.skip(lineNumber, CsvImportLog::Problem::TimeNotANumber);
        return false;
    }
    const double nearest = std::nearbyint(double(micros - origin) / (kMsPerKey * 1000.0));
    // The range is tested while the value is still a double, because converting one that does not
    // fit into qint64 is undefined.
    if (!CsvImportLog::keyInRange(nearest)) {
        log.skip(lineNumber, CsvImportLog::Problem::TimeOutOfRange);
        return false;
    }
    key = qint64(nearest);
    return log.take(lineNumber, key);
}

}
