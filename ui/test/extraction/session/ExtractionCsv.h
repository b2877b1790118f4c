#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

class CsvImportLog;
class QByteArray;

// The CSV lines of the dip-extraction page. Its export writes, per row, the wall-clock time of the
// row's sample key ("yyyy-MM-dd hh:mm:ss:zzz" and the microsecond digits) and the derived curves;
// its import reads either such a file or one of raw channels (a time in ms, then U1, I1 ... I6,
// read by SampleCsvReader).
namespace ExtractionCsv {

constexpr double kMsPerKey = 0.078125; // 12800 samples per second

// "2024-03-01 10:00:00:000391" for key 5 of a capture started at 10:00:00.000.
QString timeText(const QDateTime& start, double key);

// The time field of an exported row in microseconds since the epoch (local time); false when the
// field is no such time.
bool exportedTime(const QString& field, qint64& microseconds);

// Whether a line of a file is a row of an exported table (its first field such a time), which
// decides how the import reads the file.
bool isExportedLine(const QByteArray& line, qint64& microseconds);

// One line of an exported table of fieldCount columns: its fields and the key of its row, counted
// from origin (the microseconds of the file's first row); true when the row is taken by the log,
// which names the problem of a line that is none (too few fields, no such time, a key out of range
// or not after the row before).
bool exportedRow(const QByteArray& line, int fieldCount, qint64 origin, qint64 lineNumber, CsvImportLog& log,
                 qint64& key, QList<QByteArray>& fields);

}
