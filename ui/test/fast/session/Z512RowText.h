#pragma once

#include <QList>
#include <QString>
#include <QVector>

class LocalTimeText;

// The texts of a Z512 recording: rows of the store (data_points and rms_points), the RMS header
// row and the lines of the CSV record file. Numbers are written with three decimals and a point,
// in every locale.
namespace Z512RowText {

// "yyyy-MM-dd hh:mm:ss:zzz," in local time, for the start plus ms milliseconds (the clock keeps
// the zone's offset between rows).
QString timeText(LocalTimeText& clock, qint64 startMs, qint64 ms);

// A value of a row field, and the number the chart shows for it (the field read back).
QString field(float value);
double fieldValue(float value);

// A sample row: the time text, then for columns 0 to 7 the value (or "0" beyond the frame's
// columns), each followed by a comma. row points at the frame's N values of one row.
QString sampleRow(const QString& time, const float* row, int columns);

// An RMS row: the time text, then each selected quantity's value followed by a comma; a quantity
// that the frame does not hold is written as 0.
QString rmsRow(const QString& time, const QVector<float>& values, const QList<int>& selection);

// The first rms_points row (key 0): the selected quantity indexes joined by commas.
QString rmsHeader(const QList<int>& selection);

// The record file's header and the line of a sample row (the row without its final comma).
QString recordHeader();
QString recordLine(const QString& sampleRow);

} // namespace Z512RowText
