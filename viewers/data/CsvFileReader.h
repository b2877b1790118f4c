#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Reads a viewer's CSV file in blocks, never the whole file at once: the header line (UTF-8, or
// GBK when it is not valid UTF-8), a counting pass and a read pass that hands the rows on in
// batches. Lines end with "\r\n" or "\n"; fields are separated by "," without quoting, and an empty
// field stays a field of its own, so the fields after it keep their columns. Rows are handed on
// packed for DataStorage (fields joined by its separator). Every row whose first field is no time
// stamp (CsvTimeStamp) is noted by its line number in the file, the header being line 1.
class CsvFileReader
{
public:
    explicit CsvFileReader(const QString& path);

    bool open();
    QString errorString() const { return m_file.errorString(); }
    // The header's names; trailing empty names (a line that ends in ",") are not columns.
    QStringList readHeader();
    // Data lines after the header, counted from where the reader stands; the file is read again
    // from the start afterwards (the header is skipped once more by readHeader()).
    qint64 countLines();
    // Up to maxRows data lines, batchSize at a time; batch gets each full batch and the last one.
    // Returns the number of rows read; stops early when batch returns false.
    qint64 readRows(qint64 maxRows, int batchSize, const std::function<bool(QList<QByteArray>& rows)>& batch);
    bool atEnd();

    static QString decodeHeaderLine(const QByteArray& bytes);

    // Lines whose time could not be read: the first few, and how many there were.
    QList<qint64> badTimeLines;
    qint64 badTimeCount = 0;
    QStringList badTimeTexts;
    static constexpr int kBadLinesKept = 10;

private:
    bool nextLine(QByteArray& line);
    bool fill();

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNumber = 0;
};
