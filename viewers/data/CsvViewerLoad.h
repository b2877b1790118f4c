#pragma once

#include "viewers/data/CsvFileReader.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class CsvLineBlock;
class DataStorage;

// One CSV file read into a viewer's row store, the way the plain and the interpolating viewer
// load: the header, a counting pass (so that the size is known before a row is stored), then the
// rows in blocks, with a pause after every batch of rows for the caller (events, a cancel). Rows
// whose first field is no time stamp (CsvTimeStamp) are noted by their line number in the file,
// the header being line 1, on the threads that read the rows. What is refused or cannot be read
// says why in error().
class CsvViewerLoad
{
public:
    CsvViewerLoad(const QString& path, DataStorage* store);

    // Opens the file and reads the header; false when the file cannot be opened or is refused.
    bool readHeader();
    const QStringList& header() const { return m_header; }
    // The data lines the file brings; false when a line is refused.
    bool countLines(qint64* lines);
    // The file read again past its header and at most maxRows of its lines appended to the store,
    // with room for reserveRows rows made first; `between` runs after every batchRows rows and
    // stops the reading when it returns false. False when a line is refused or the reading was
    // stopped (stopped() tells which).
    bool readRows(qint64 maxRows, qint64 reserveRows, int batchRows, const std::function<bool()>& between);
    // The viewers' batch: the rows of a batch are read on a few threads at once, each start of
    // which costs about as much as reading a few thousand numbers, in a few milliseconds.
    static constexpr int kBatchRows = 50000;
    qint64 rowsRead() const { return m_rowsRead; }
    bool stopped() const { return m_stopped; }
    QString error() const { return m_reader.errorString(); }

    // Lines whose time could not be read: the first few (their texts cut to a readable length),
    // and how many there were.
    QList<qint64> badTimeLines;
    QStringList badTimeTexts;
    qint64 badTimeCount = 0;
    static constexpr int kBadLinesKept = 10;
    static constexpr int kBadTextShown = 40;
    // "n row(s) of file have a time that cannot be read:" with the lines kept; empty when all could.
    QString badTimeReport(const QString& fileName) const;

private:
    // A row whose time could not be read: its line number and its text as shown.
    using BadTime = QPair<qint64, QString>;
    // Lines [from, to) of block whose time cannot be read: the first kBadLinesKept into kept, and
    // how many there are.
    static qint64 findBadTimes(const CsvLineBlock& block, qsizetype from, qsizetype to, QList<BadTime>& kept);
    // The first of found (any order) kept after those kept before, all of them counted before.
    void keepBadTimes(QList<BadTime>& found);

    CsvFileReader m_reader;
    DataStorage* m_store;
    QStringList m_header;
    qint64 m_rowsRead = 0;
    bool m_stopped = false;
};
