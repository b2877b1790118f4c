#pragma once

#include "viewers/data/NumberColumn.h"

#include <QByteArrayView>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class CsvLineBlock;

// The rows of a CSV file behind a viewer, guarded by one mutex that each call takes for itself
// alone. Rows are kept packed, as the UTF-8 text of their fields, in chunks of a few MiB with one
// offset per row (a block of file lines is its own chunk, its bytes kept as read, line ends and
// all), and the fields of the named columns after the first (the time) are read as numbers once,
// when their row comes in, into one NumberColumn per column (four bytes a number while the
// column's texts are plain decimals, eight else; the columns within the store's number budget):
// a file of ten million rows costs about its own size plus four bytes per number, not a QString
// per field, no chunk is the whole file, and a curve takes its column as it stands. The lines of
// a block are read on a few threads at once, each taking a share of them into its own rows.
class DataStorage : public QObject
{
    Q_OBJECT

public:
    explicit DataStorage(QObject* parent = nullptr);

    // Rows and column names emptied.
    void clear();
    void appendRows(const QList<QStringList>& rows);
    // Lines [from, to) of a block read from a CSV file, fields separated by "," without quoting;
    // the block's bytes become the rows' text. alongside(a, b), when given, runs on the thread
    // that reads lines [a, b) of the block, before it reads them.
    using LineShare = std::function<void(qsizetype from, qsizetype to)>;
    void appendCsvBlock(const CsvLineBlock& block, qsizetype from, qsizetype to, const LineShare& alongside = {});
    // Room for this many rows in the number columns, so that a load of known size never moves them.
    void reserveRows(qint64 rows);

    int rowCount() const;
    QStringList columnNames() const;
    int columnNameCount() const;
    // The names; columns 1 .. names - 1 are read as numbers (those of stored rows at once).
    void setColumnNames(const QStringList& names);

    // A copy of one field; empty when the row or the column is out of range.
    QString cell(int row, int column) const;
    QStringList row(int row) const;
    // Column values of rows [from, to) (every row when to < 0) as numbers read in the C locale:
    // 0 for a field that is no number, NaN for an empty field or one the row does not have.
    QVector<double> columnValues(int column, int from = 0, int to = -1) const;
    // The numbers of every row of a column as columnValues reads them, for another thread to read:
    // a kept column shares the store's numbers, one read from the text is read here.
    NumberColumn columnNumbers(int column) const;
    // The rows from `rows` on released (the viewer's close frees a large store in steps); the
    // column names stay.
    void truncate(int rows);

    // A field as a number: blanks around it allowed, a leading "+" too; 0 when it is none, NaN
    // when the field is empty.
    static double fieldNumber(const char* begin, const char* end);

    static constexpr char kSeparator = '\x1f';
    // The numbers read ahead take no more than this; the columns past it (a file of very many
    // columns) are read from their text when a curve asks for them, on a few threads.
    static constexpr qint64 kNumberBytes = qint64(1) << 30;
    // Another budget (tests: a small one reaches what a file of gigabytes reaches), for the rows
    // stored from now on.
    void setNumberBytes(qint64 bytes);

private:
    struct Chunk
    {
        std::shared_ptr<char[]> bytes;
        qsizetype used = 0;
        qsizetype capacity = 0;
        std::vector<quint32> offsets; // start of each row in bytes
        int firstRow = 0;
        // The rows are file lines that keep their line ends (CsvLineBlock::withoutLineEnd); no
        // row is added to such a chunk but lines of its block.
        bool lineEnds = false;
    };

    // Room for a row of size bytes at the end of the last chunk (a new chunk when it is full).
    char* rowSpaceLocked(qsizetype size);
    QByteArrayView rowBytesLocked(int row) const;
    // Where the numbers of new rows go: column c's codes or doubles at out[c] (both null for a
    // column not kept), and the numbers the compact form cannot hold, put in place afterwards.
    struct NumberTarget
    {
        qint32* codes = nullptr;
        double* wide = nullptr;
    };
    struct Odd
    {
        int column;
        qsizetype at;
        double value;
    };
    using Targets = QVarLengthArray<NumberTarget, 64>;
    // The number columns of a row whose fields are split by separator, as row at of the targets.
    void readNumbers(char* begin, char* end, char separator, const Targets& out, qsizetype at,
                     std::vector<Odd>& odd) const;
    // Each kept number column grown by rows, its new part given in out; the last columns stop
    // being kept while the numbers would pass the budget.
    void growNumbersLocked(qsizetype rows, Targets& out);
    // The columns from the last on no longer kept while rows rows of them would pass the budget.
    void fitNumbersLocked(qint64 rows);
    qint64 numberBytesLocked(qint64 rows) const;
    // The numbers found in rows [first, ...) that the compact form cannot hold, their columns
    // widened (or no longer kept, past the budget).
    void placeOddLocked(qsizetype first, const std::vector<Odd>& odd);
    QVector<double> scanColumnLocked(int column, int from, int to) const;
    QVector<double> columnValuesLocked(int column, int from, int to) const;
    bool keptLocked(int column) const;

    mutable QMutex m_mutex;
    std::vector<Chunk> m_chunks;
    QStringList m_columnNames;
    // Index c holds column c's numbers, one per row; none for column 0.
    std::vector<NumberColumn> m_numbers;
    qint64 m_numberBytes = kNumberBytes;
    int m_rows = 0;
};
