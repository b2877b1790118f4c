#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// Reads a viewer's CSV file in blocks, never the whole file at once: the header line (UTF-8, or
// GBK when it is not valid UTF-8), a counting pass and a read pass that hands the lines on in
// batches, straight from its block buffer. Lines end with "\r\n" or "\n"; the reader splits no
// fields. Every count taken from the file is bounded: a line longer than kMaxLineBytes, a header of
// more than kMaxColumns names and a file holding NUL bytes or a header with control characters (no
// text, so no CSV table) are refused, with a message that names the file and the limit.
class CsvFileReader
{
public:
    // A line of a table with a few thousand columns of numbers is well below this.
    static constexpr qint64 kMaxLineBytes = 1 << 20;
    static constexpr int kMaxColumns = 4096;

    explicit CsvFileReader(const QString& path);

    // From the start of the file; false when it cannot be opened (errorString() says why).
    bool open();
    // Why the last step failed: the file cannot be opened or read, or it is refused.
    QString errorString() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

    // The first line without its line end; false when it is refused (an empty file gives an
    // empty line).
    bool readHeaderLine(QByteArray* line);
    // The header's names split at ","; trailing empty names (a line that ends in ",") are not
    // columns, and with SkipEmptyParts no empty name is. Empty when the header is refused,
    // and also when it holds more than kMaxColumns names.
    QStringList readHeader(Qt::SplitBehavior empties = Qt::KeepEmptyParts);
    // Data lines after the header, counted from where the reader stands; -1 when a line is refused.
    // Read the file again from the start afterwards (open(), then the header once more).
    qint64 countLines();
    // Up to maxLines data lines, handed to batch a few at a time (at most batchLines, views into
    // the reader's buffer that hold until batch returns) with the file's line number of the first
    // (the header being line 1). Returns the number of lines handed on; stops early when batch
    // returns false or a line is refused (then failed()).
    using Batch = std::function<bool(const QByteArrayView* lines, qsizetype count, qint64 firstLine)>;
    qint64 readLines(qint64 maxLines, int batchLines, const Batch& batch);

    QString path() const { return m_file.fileName(); }
    // The header line as text: UTF-8, or GBK when the bytes are not valid UTF-8 (decodeCsvHeader).
    static QString decodeHeaderLine(const QByteArray& bytes);

private:
    // The next line as a view into the buffer (valid until the next fill), or false at the end or
    // when it is refused.
    bool nextLine(QByteArrayView& line, bool mayFill);
    bool fill();
    bool atLineEnd();
    void refuseLongLine(qint64 line);

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNumber = 0;
    QString m_error;
};

// The viewers' header decoding as a free function.
QString decodeCsvHeader(const QByteArray& bytes);
