#pragma once

#include <QString>

// Times between the rows of the interpolating viewer's table. Its curves are keyed by row index,
// so a key between rows r and r + 1 stands for a time between their first-column texts, which take
// one of three forms tried in this order: "yyyy-MM-dd hh:mm:ss:zzz"; the same followed by three
// more digits (microseconds); a plain number that grows in proportion to the row.
namespace TableTimeLerp {

// Milliseconds since the epoch of a date-time text (with microseconds as the fraction); false
// when the text is in neither date form.
bool dateMsecs(const QString& text, double* ms, bool* withMicros = nullptr);

// The live cursor's label at key: row's text and the next row's (hasNext false on the last row).
// The date forms interpolate and give an empty label without a next row; the number form scales.
QString cursorLabel(const QString& rowText, bool hasNext, const QString& nextText, double key);

// One edge of the zoom window at key, whose row is `row` (rowText its first-column text).
struct Edge
{
    double ms = 0;   // the edge's time (ms; the number form's value)
    QString cell;    // text of the edge's time cell of the read-out
    QString label;   // text of the band's edge label
};
Edge edgeAt(const QString& rowText, bool hasNext, const QString& nextText, int row, double key);

// "(m − m0) / 1000 s" with three decimals between a row's date text and row 0's; false when the
// row's text is in neither date form or row 0's is not in the same one.
bool secondsSinceFirst(const QString& text, const QString& firstText, QString* label);

} // namespace TableTimeLerp
