#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CsvLineBlock;

// Reads a viewer's CSV file in blocks, never the whole file at once: the header line (UTF-8, or
// GBK when it is not valid UTF-8), a counting pass and a read pass that hands the lines on in
// blocks of whole lines (CsvLineBlock) or in batches of views into them. Lines end with "\r\n" or
// "\n"; the reader splits no fields. A block is read on a few threads at once, each reading a share
// of its bytes at their place in the file and finding the line ends in it. Every count taken from the file is bounded: a line longer than
// kMaxLineBytes, a header of more than kMaxColumns names and a file holding NUL bytes or a header
// with control characters (no text, so no CSV table) are refused, with a message that names the
// file and the limit; a block holding a refused line is not handed on.
class CsvFileReader
{
public:
    // A line of a table with a few thousand columns of numbers is well below this.
    static constexpr qint64 kMaxLineBytes = 1 << 20;
    static constexpr int kMaxColumns = 4096;
    // The data lines are read in blocks that end where the file ends or at a multiple of this
    // many of its bytes; each becomes a chunk of a row store's text as it stands.
    static constexpr qsizetype kBlockBytes = 4 << 20;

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
    // The next data lines, at most maxLines, as one block (its bytes new ones while a store holds
    // those of the last block); false at the end of the file and when a line is refused (then
    // failed()).
    bool readBlock(CsvLineBlock* block, qint64 maxLines);

    // The header line as text: UTF-8, or GBK when the bytes are not valid UTF-8 (decodeCsvHeader).
    static QString decodeHeaderLine(const QByteArray& bytes);

private:
    // A share [from, to) of a block's bytes: where it ends (short of to when the file ended
    // before), its line ends (after each "\n"), its first NUL byte and why it could not be read.
    struct ScanShare
    {
        bool taken = false;
        qsizetype to = 0;
        qsizetype end = 0;
        std::vector<quint32> ends;
        qsizetype nul = -1;
        int error = 0;
    };

    // The header line as a view into the buffer (valid until the next fill), or false at the end
    // or when it is refused.
    bool nextLine(QByteArrayView& line);
    bool fill();
    void refuseLongLine(qint64 line);
    void refuseBinary();
    // data[carried, carried + wanted) read from the file and the line ends and first NUL byte of
    // data[0, ...) found (m_scan), in shares of kScanUnit bytes; how many bytes data holds then,
    // or -1 when the file cannot be read.
    qsizetype readAndScan(char* data, qsizetype carried, qsizetype wanted);
    // Up to size bytes of the file from at; fewer at its end, and errno in error when it fails.
    qsizetype readAt(char* to, qsizetype size, qint64 at, int* error) const;

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNumber = 0;
    // Where the next block is read from (the data lines are read at their place, in shares).
    qint64 m_filePos = -1;
    QString m_error;
    std::vector<ScanShare> m_scan;
};

// The viewers' header decoding as a free function.
QString decodeCsvHeader(const QByteArray& bytes);
