#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <vector>

// Whole lines of a CSV file as one read of the file brought them: the bytes with their line ends,
// where each line starts, and the file's line number of the first (the header being line 1). The
// bytes are shared: a row store keeps them as its text, without a copy, after the reader has
// moved on to a new block (CsvFileReader::readBlock fills a block; DataStorage::appendCsvBlock
// takes its lines).
class CsvLineBlock
{
public:
    qsizetype count() const { return m_count; }
    qint64 firstLine() const { return m_firstLine; }
    // Line i without its line end.
    QByteArrayView line(qsizetype i) const;
    // Where line i starts in data(); lineStart(count()) is where the last line ends, after its
    // line end.
    quint32 lineStart(qsizetype i) const { return m_starts[size_t(i)]; }
    char* data() const { return m_bytes.get(); }
    const std::shared_ptr<char[]>& bytes() const { return m_bytes; }

    // A line's bytes without the "\n" they end with and a "\r" before it, the way the reader cuts
    // every line (a last line without "\n" loses a "\r" it ends with).
    static QByteArrayView withoutLineEnd(const char* begin, const char* end);

private:
    friend class CsvFileReader;
    // Room for size bytes at data(): the block's own bytes again when nobody else holds them.
    char* makeRoom(qsizetype size);

    std::shared_ptr<char[]> m_bytes;
    qsizetype m_capacity = 0;
    std::vector<quint32> m_starts;
    qsizetype m_count = 0;
    qint64 m_firstLine = 0;
};
