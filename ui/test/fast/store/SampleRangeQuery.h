#pragma once

#include <QList>
#include <QString>

#include <atomic>

// The thinned read of a range of data_points that both range loaders run, and the step rule
// behind it. Every row holds a time stamp and then up to 36 values; a value the row does not
// hold reads as 0, so the 36 value lists are always as long as the key list.
namespace SampleRangeQuery {

constexpr int kValueLists = 36;

struct Result
{
    bool opened = false;  // false: the file could not be opened, nothing was read
    // Why the read ended early (cancelled, the row or work bound reached, SQLite's error); the
    // rows read until then are kept. Empty for a complete read.
    QString error;
    QList<double> xData;
    QList<QList<double>> yData;  // kValueLists lists
};

// The values of a row text after its time stamp into out[0 .. kValueLists): read one after another
// from one character after the first comma, each starting one character after the end of the one
// before (so each comma is passed over). A field that is no number reads as 0 and is not passed
// over. The decimal point is always '.', whatever the process locale.
void parseValues(const char* text, int length, double* out);

// Samples spanned by [lower, upper], truncated; 0 for a reversed or undefined range.
quint64 span(double lower, double upper);

// The thinning step: 1 while the span is at most rowBound samples, else span / rowBound
// (whole number, at least 1). 64 bits, so that the grid of any span has at most about
// 2 rowBound keys.
qint64 step(double lower, double upper, int rowBound);

// The most rows one read returns: what a step for rowBound lets through, and both ends.
constexpr qsizetype maxRows(int rowBound)
{
    return 2 * qsizetype(rowBound) + 2;
}

// Opens path read-only on a raw SQLite connection of its own and reads the rows with
// lower <= x <= upper (bounds truncated toward zero) whose x is a multiple of step, plus the
// range's first and last stored rows so that a thinned range still reaches both of its ends.
// Rows come in the order the store gives them. A read is bounded: it ends at maxRows(rowBound)
// rows, after a fixed amount of SQLite's work, or as soon as *cancel is set (from any thread).
Result read(const QString& path, double lower, double upper, qint64 step, int rowBound,
            const std::atomic_bool* cancel = nullptr);

} // namespace SampleRangeQuery
