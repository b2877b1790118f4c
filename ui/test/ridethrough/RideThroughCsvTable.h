#pragma once

#include <QList>
#include <QString>

// A CSV table of raw samples as the ride-through pages' "Load data" reads it: per line a time in
// ms, then U1, I1, ..., U6, I6. parseLine reads one line; the table object is the copy for the
// recording store, one row of 12 floats per sample key from the first key on.
class RideThroughCsvTable
{
public:
    static constexpr int kFields = 13;      // time and the 12 raw values
    static constexpr int kMaxGap = 12800;   // keys: a second at the store's rate
    static constexpr qint64 kMaxRows = 10LL * 60 * 12800; // ten minutes

    enum class Line { Ok, Short, BadTime };

    explicit RideThroughCsvTable(qint64 maxRows = kMaxRows) : m_maxRows(maxRows) {}

    // The first 13 fields of a line as numbers and the line's sample key, ceil(time / 5 ms × 64).
    // Short: fewer numeric fields. BadTime: a time that is not finite or whose key does not fit.
    static Line parseLine(const QString& line, double* values, int* key);

    // Adds a parsed line. A gap in the keys repeats the row before it; a gap of more than a second
    // means the table is not one recording at the store's rate, and the copy ends there, as it
    // does at maxRows rows, ten minutes by default (the chart still shows every line).
    void put(int key, const double* values);

    int firstKey = -1;
    bool ended = false;
    QList<float> rows;

private:
    qint64 m_maxRows;
};
