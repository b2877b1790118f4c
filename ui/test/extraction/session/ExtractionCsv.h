#pragma once

#include <QDateTime>
#include <QString>

#include <array>

class QByteArray;

// The CSV lines of the dip-extraction page. Its export writes, per row, the wall-clock time of the
// row's sample key ("yyyy-MM-dd hh:mm:ss:zzz" and the microsecond digits) and the derived curves;
// its import reads either such a file or one of raw channels (a time in ms, then U1, I1 ... I6).
namespace ExtractionCsv {

constexpr double kMsPerKey = 0.078125; // 12800 samples per second

// "2024-03-01 10:00:00:000391" for key 5 of a capture started at 10:00:00.000.
QString timeText(const QDateTime& start, double key);

// The time field of an exported row in microseconds since the epoch (local time); false when the
// field is no such time.
bool exportedTime(const QString& field, qint64& microseconds);

// The sample key nearest to a time in milliseconds.
qint64 keyOfMs(double ms);

// A line of raw channels: empty fields dropped, field 0 the time in ms, fields 1 to 12 the
// channels (a field that is no number, or is missing, reads 0). False for a line without a time.
bool rawLine(const QByteArray& line, double& ms, std::array<double, 12>& values);

}
