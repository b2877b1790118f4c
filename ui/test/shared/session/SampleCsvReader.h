#pragma once

#include "ui/test/shared/session/BoundedLineReader.h"
#include "ui/test/shared/session/CsvImportLog.h"

#include <QByteArray>

#include <array>

class QIODevice;

// The sample tables the FFT test and dip-extraction pages import: a header line, then per line a
// time in ms and the twelve channels U1, I1 ... U6, I6, comma-separated, empty fields dropped
// (further fields are ignored, a value that is no number reads 0). It reads one line at a time and
// hands out only rows it could read, in time order; the rest goes to its log.
class SampleCsvReader
{
public:
    static constexpr int kChannels = 12;
    static constexpr int kFields = 1 + kChannels;
    // Lines of these tables are a few hundred bytes; a longer one is no line of them.
    static constexpr qint64 kMaxLineBytes = 64 * 1024;

    struct Row
    {
        qint64 key = 0; // the sample at 12 800 samples/s nearest to the time
        std::array<double, kChannels> values {};
    };

    explicit SampleCsvReader(QIODevice* device, qint64 maxLineBytes = kMaxLineBytes);

    // The header line; false for an empty file, or one that is no text (logged).
    bool readHeader(QByteArray* header = nullptr);
    // The next line, without its end; false at the end. Lines that are too long or hold a NUL byte
    // are logged and passed over, blank ones passed over.
    bool nextLine(QByteArray& line);
    // The line last given by nextLine as a row; false when it is none (logged).
    bool readRow(const QByteArray& line, Row& row);
    // The next row the file holds; false at its end.
    bool next(Row& row);

    qint64 lineNumber() const { return m_line; }
    CsvImportLog& log() { return m_log; }
    const CsvImportLog& log() const { return m_log; }

    // One line as a row, without a log: the problem, or none.
    enum class Line { Row, Blank, TooFewFields, TimeNotANumber, TimeOutOfRange };
    static Line parse(const QByteArray& line, Row& row);

private:
    BoundedLineReader m_lines;
    CsvImportLog m_log;
    qint64 m_line = 0;
};
