#include "viewers/data/DataStorage.h"

#include "store/SeriesShares.h"
#include "viewers/data/CsvLineBlock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>


namespace {
constexpr qsizetype kChunkBytes = 4 << 20;
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

const char* nextSeparator(const char* p, const char* end, char separator)
{
    const void* at = memchr(p, separator, size_t(end - p));
    return at ? static_cast<const char*>(at) : end;
}
} // namespace

DataStorage::DataStorage(QObject* parent)
    : QObject(parent)
{
}

double DataStorage::fieldNumber(const char* begin, const char* end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    if (begin == end)
        return kMissing;
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return 0.0;
    return value;
}

void DataStorage::clear()
{
    QMutexLocker lock(&m_mutex);
    m_chunks.clear();
    m_columnNames.clear();
    m_numbers.clear();
    m_rows = 0;
}

char* DataStorage::rowSpaceLocked(qsizetype size)
{
    if (m_chunks.empty() || m_chunks.back().lineEnds || m_chunks.back().used + size > m_chunks.back().capacity) {
        Chunk chunk;
        chunk.firstRow = m_rows;
        chunk.capacity = std::max(kChunkBytes, size);
        // Pages are touched only as rows arrive; a chunk costs what it holds.
        chunk.bytes.reset(new char[size_t(chunk.capacity)]);
        m_chunks.push_back(std::move(chunk));
    }
    Chunk& chunk = m_chunks.back();
    const qsizetype at = chunk.used;
    chunk.offsets.push_back(quint32(at));
    chunk.used += size;
    ++m_rows;
    return chunk.bytes.get() + at;
}

bool DataStorage::numbersFitLocked(qint64 rows) const
{
    return rows * std::max<qint64>(0, m_columnNames.size() - 1) * qint64(sizeof(double)) <= kNumberBytes;
}

void DataStorage::growNumbersLocked(qsizetype rows, QVarLengthArray<double*, 64>& out)
{
    // Past the budget the numbers are read from the text when a column is asked for.
    if (!numbersFitLocked(m_rows + qint64(rows)))
        m_numbers.clear();
    out.resize(m_numbers.size());
    QVector<double>* columns = m_numbers.data();
    // The new part of a column is touched (zeroed) here first, which takes the kernel a fault per
    // page: the columns on a few threads.
    SeriesShares::run(m_numbers.size(), 1, rows * m_numbers.size(), [columns, rows](qsizetype from, qsizetype to) {
        for (qsizetype c = std::max<qsizetype>(from, 1); c < to; ++c)
            columns[c].resize(columns[c].size() + rows);
    });
    for (int c = 1; c < m_numbers.size(); ++c)
        out[c] = columns[c].data() + columns[c].size() - rows;
}

void DataStorage::readNumbers(char* p, char* end, char separator, double* const* out, qsizetype at) const
{
    const int columns = int(m_numbers.size());
    // Field 0 is the time; a row that ends early has no value in the columns after its end.
    char* q = const_cast<char*>(nextSeparator(p, end, separator));
    int c = 1;
    for (; c < columns && q < end; ++c) {
        *q = kSeparator;
        const char* field = q + 1;
        double value = 0.0;
        // Most fields are plain numbers: read in one go up to the separator that ends them (no
        // number holds one), looked for and trimmed only when that fails.
        const auto read = std::from_chars(field, end, value);
        if (read.ec == std::errc() && (read.ptr == end || *read.ptr == separator)) {
            q = const_cast<char*>(read.ptr);
        } else {
            q = const_cast<char*>(nextSeparator(field, end, separator));
            value = fieldNumber(field, q);
        }
        out[c][at] = value;
    }
    for (; c < columns; ++c)
        out[c][at] = kMissing;
    if (q < end && separator != kSeparator)
        std::replace(q, end, separator, kSeparator);
}

void DataStorage::appendRows(const QList<QStringList>& rows)
{
    // Packed first: rows taken from this store are copies by then.
    QList<QByteArray> packed;
    packed.reserve(rows.size());
    for (const QStringList& fields : rows)
        packed.append(fields.join(QChar(kSeparator)).toUtf8());
    QMutexLocker lock(&m_mutex);
    QVarLengthArray<double*, 64> out;
    growNumbersLocked(packed.size(), out);
    for (qsizetype i = 0; i < packed.size(); ++i) {
        const QByteArray& row = packed[i];
        char* to = rowSpaceLocked(row.size());
        memcpy(to, row.constData(), size_t(row.size()));
        readNumbers(to, to + row.size(), kSeparator, out.data(), i);
    }
}

void DataStorage::appendCsvBlock(const CsvLineBlock& block, qsizetype from, qsizetype to, const LineShare& alongside)
{
    if (to <= from)
        return;
    const qsizetype count = to - from;
    QMutexLocker lock(&m_mutex);
    QVarLengthArray<double*, 64> out;
    growNumbersLocked(count, out);
    // The rows go on in the last chunk when it holds the lines of this block just before them.
    if (m_chunks.empty() || m_chunks.back().bytes != block.bytes() || m_chunks.back().used != block.lineStart(from)) {
        Chunk chunk;
        chunk.bytes = block.bytes();
        chunk.lineEnds = true;
        chunk.firstRow = m_rows;
        chunk.offsets.reserve(size_t(block.count() - from));
        m_chunks.push_back(std::move(chunk));
    }
    Chunk& chunk = m_chunks.back();
    for (qsizetype i = from; i < to; ++i)
        chunk.offsets.push_back(block.lineStart(i));
    chunk.used = block.lineStart(to);
    chunk.capacity = chunk.used;
    char* const data = block.data();
    SeriesShares::run(count, 1, block.lineStart(to) - block.lineStart(from), [&](qsizetype a, qsizetype b) {
        // The lines as read: reading their numbers puts kSeparator in place of each ",".
        if (alongside)
            alongside(from + a, from + b);
        for (qsizetype i = a; i < b; ++i) {
            char* begin = data + block.lineStart(from + i);
            readNumbers(begin, begin + block.line(from + i).size(), ',', out.data(), i);
        }
    });
    m_rows += int(count);
}

void DataStorage::reserveRows(qint64 rows)
{
    QMutexLocker lock(&m_mutex);
    if (!numbersFitLocked(rows)) {
        m_numbers.clear();
        return;
    }
    const qsizetype wanted = qsizetype(std::min<qint64>(rows, std::numeric_limits<int>::max()));
    for (int c = 1; c < m_numbers.size(); ++c)
        m_numbers[c].reserve(wanted);
}

int DataStorage::rowCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_rows;
}

QStringList DataStorage::columnNames() const
{
    QMutexLocker lock(&m_mutex);
    return m_columnNames;
}

int DataStorage::columnNameCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_columnNames.size());
}

void DataStorage::setColumnNames(const QStringList& names)
{
    QMutexLocker lock(&m_mutex);
    m_columnNames = names;
    const int columns = numbersFitLocked(m_rows) ? int(names.size()) : 0;
    QVector<QVector<double>> numbers(columns);
    for (int c = 1; c < columns; ++c)
        numbers[c] = c < m_numbers.size() && m_numbers[c].size() == m_rows ? m_numbers[c] : scanColumnLocked(c, 0, m_rows);
    m_numbers = std::move(numbers);
}

QByteArrayView DataStorage::rowBytesLocked(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    const auto it = std::upper_bound(m_chunks.cbegin(), m_chunks.cend(), row,
                                     [](int r, const Chunk& c) { return r < c.firstRow; });
    const Chunk& chunk = *(it - 1);
    const int local = row - chunk.firstRow;
    const qsizetype begin = chunk.offsets[local];
    const qsizetype end = size_t(local + 1) < chunk.offsets.size() ? qsizetype(chunk.offsets[local + 1]) : chunk.used;
    if (chunk.lineEnds)
        return CsvLineBlock::withoutLineEnd(chunk.bytes.get() + begin, chunk.bytes.get() + end);
    return QByteArrayView(chunk.bytes.get() + begin, end - begin);
}

QString DataStorage::cell(int row, int column) const
{
    QMutexLocker lock(&m_mutex);
    if (column < 0 || row < 0 || row >= m_rows)
        return {};
    const QByteArrayView bytes = rowBytesLocked(row);
    const char* p = bytes.begin();
    const char* end = bytes.end();
    for (int c = 0; c < column; ++c) {
        p = nextSeparator(p, end, kSeparator);
        if (p == end)
            return {};
        ++p;
    }
    return QString::fromUtf8(p, nextSeparator(p, end, kSeparator) - p);
}

QStringList DataStorage::row(int row) const
{
    QMutexLocker lock(&m_mutex);
    if (row < 0 || row >= m_rows)
        return {};
    return QString::fromUtf8(rowBytesLocked(row)).split(QChar(kSeparator));
}

QVector<double> DataStorage::scanColumnLocked(int column, int from, int to) const
{
    QVector<double> values;
    values.reserve(std::max(0, to - from));
    for (int r = from; r < to; ++r) {
        const QByteArrayView bytes = rowBytesLocked(r);
        const char* p = bytes.begin();
        const char* end = bytes.end();
        bool found = true;
        for (int c = 0; c < column && found; ++c) {
            p = nextSeparator(p, end, kSeparator);
            found = p != end;
            ++p;
        }
        values.append(found ? fieldNumber(p, nextSeparator(p, end, kSeparator)) : kMissing);
    }
    return values;
}

QVector<double> DataStorage::columnValues(int column, int from, int to) const
{
    QMutexLocker lock(&m_mutex);
    if (to < 0 || to > m_rows)
        to = m_rows;
    from = std::clamp(from, 0, to);
    if (column < 0)
        return QVector<double>(to - from, kMissing);
    if (column > 0 && column < m_numbers.size() && m_numbers[column].size() == m_rows)
        return from == 0 && to == m_rows ? m_numbers[column] : m_numbers[column].mid(from, to - from);
    return scanColumnLocked(column, from, to);
}

void DataStorage::truncate(int rows)
{
    QMutexLocker lock(&m_mutex);
    rows = std::clamp(rows, 0, m_rows);
    while (!m_chunks.empty() && m_chunks.back().firstRow >= rows)
        m_chunks.pop_back();
    if (!m_chunks.empty()) {
        Chunk& chunk = m_chunks.back();
        const size_t keep = size_t(rows - chunk.firstRow);
        if (keep < chunk.offsets.size()) {
            chunk.used = chunk.offsets[keep];
            chunk.offsets.resize(keep);
        }
    }
    for (QVector<double>& numbers : m_numbers) {
        if (rows == 0)
            numbers = QVector<double>();
        else if (numbers.size() > rows)
            numbers.resize(rows);
    }
    m_rows = rows;
}
