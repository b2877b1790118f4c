#pragma once

#include <QList>
#include <QString>
#include <QVector>

class QIODevice;

// A CSV table of the fault recorder's raw channels as "Load data" reads it: a header line, then
// per line a time in ms and U1, I1, ..., U6, I6, comma separated. Each line becomes a point at its
// sample key (the shared CSV time-to-key rule, 64-bit keys); a line with fewer than 13 numeric
// fields, a time without a key, a time before the line before it, or a line longer than a line
// of such a table can be is skipped and counted. No more than one line is ever held.
class VodEvuCsvTable
{
public:
    static constexpr int kFields = 13;
    // Lines of these tables are a few hundred bytes.
    static constexpr qint64 kMaxLineBytes = 64 * 1024;

    // Reads the table; false, with error set, when the file cannot be opened or no row was read.
    bool read(const QString& path);
    bool read(QIODevice& device);

    // One sorted key per row read and the twelve channels' values at them.
    QVector<double> keys;
    QVector<double> values[12];

    qint64 shortLines = 0;      // fewer than 13 numeric fields
    qint64 badTimeLines = 0;    // time not finite or out of range
    qint64 backwardLines = 0;   // time before the line before
    qint64 longLines = 0;       // longer than kMaxLineBytes
    qint64 firstShortLine = 0;  // 1-based line numbers (the header is line 1)
    qint64 firstBadTimeLine = 0;
    qint64 firstBackwardLine = 0;
    qint64 firstLongLine = 0;

    // Why nothing was read ("no data rows", "line N: expected 13 fields", "line N: time out of
    // range", ...), empty after a table that gave rows.
    QString error;
    // What was skipped, one sentence per kind; empty when nothing was.
    QStringList problems() const;

private:
    void clear();
};
