#pragma once

#include <QString>
#include <QtGlobal>

// What an import of a CSV table of samples could not read: every line it skipped is counted, and
// the first one is named with its reason, so the page can tell the user ("no data rows",
// "line 5: expected 13 fields", "line 9: time out of range"). Rows must come in time order: a row
// whose sample key is not after the one before is skipped too (a chart's curves hold sorted keys).
class CsvImportLog
{
public:
    enum class Problem {
        NotText,        // the file holds bytes no text table has
        TooLong,        // a line longer than any line of such a table
        TooFewFields,   // fewer fields than the table's columns
        TimeNotANumber, // the time field is no number (text, a quoted field, another separator)
        TimeOutOfRange, // negative, not finite, or past the last sample key
        TimeNotAfter,   // not after the row before
    };

    // Sample keys are counted in 32 bits: the last one is 46.6 h after the start at 12 800 samples/s.
    static constexpr qint64 kMaxKey = 2147483647;
    static constexpr double kMsPerKey = 0.078125;

    // The sample key nearest to a time in ms; false (key untouched) for a time that is not finite
    // or whose key lies outside 0 .. kMaxKey.
    static bool keyOfMs(double ms, qint64& key);
    static bool keyInRange(double key) { return key >= 0.0 && key <= double(kMaxKey); }

    // Line `line` (1 = the header) was skipped; expectedFields names the count a short line lacked.
    void skip(qint64 line, Problem problem, int expectedFields = 0);
    // A row at key on line `line`: counted and true when it lies after the row before, else skipped.
    bool take(qint64 line, qint64 key);
    // The whole file was refused before any line.
    void refuse(Problem problem) { skip(0, problem); }

    qint64 rows() const { return m_rows; }
    qint64 skipped() const { return m_skipped; }
    qint64 lastKey() const { return m_lastKey; }

    // Empty when every line was read; else what went wrong, in the user's words.
    QString message() const;

private:
    QString problemText() const;

    qint64 m_rows = 0;
    qint64 m_skipped = 0;
    qint64 m_lastKey = -1;
    qint64 m_firstLine = -1;
    Problem m_first = Problem::NotText;
    int m_firstExpected = 0;
    bool m_binary = false;
};
