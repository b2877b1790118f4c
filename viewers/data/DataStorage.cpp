#include "viewers/data/DataStorage.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr int kChunkBytes = 4 << 20;

double fieldNumber(const char* begin, const char* end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return 0.0;
    return value;
}
} // namespace

DataStorage::DataStorage(QObject* parent)
    : QObject(parent)
{
}

void DataStorage::clear()
{
    QMutexLocker lock(&m_mutex);
    m_chunks.clear();
    m_columnNames.clear();
    m_rows = 0;
}

void DataStorage::appendPackedLocked(const char* data, int size)
{
    if (m_chunks.isEmpty() || m_chunks.last().bytes.size() + size > kChunkBytes) {
        Chunk chunk;
        chunk.firstRow = m_rows;
        chunk.bytes.reserve(std::max(kChunkBytes, size));
        m_chunks.append(std::move(chunk));
    }
    Chunk& chunk = m_chunks.last();
    chunk.offsets.append(quint32(chunk.bytes.size()));
    chunk.bytes.append(data, size);
    ++m_rows;
}

void DataStorage::appendRows(const QList<QStringList>& rows)
{
    // Packed first: rows taken from this store are copies by then.
    QList<QByteArray> packed;
    packed.reserve(rows.size());
    for (const QStringList& fields : rows)
        packed.append(fields.join(QChar(kSeparator)).toUtf8());
    appendPackedRows(packed);
}

void DataStorage::appendPackedRows(const QList<QByteArray>& rows)
{
    QMutexLocker lock(&m_mutex);
    for (const QByteArray& row : rows)
        appendPackedLocked(row.constData(), int(row.size()));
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
}

QByteArray DataStorage::rowBytesLocked(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    const auto it = std::upper_bound(m_chunks.cbegin(), m_chunks.cend(), row,
                                     [](int r, const Chunk& c) { return r < c.firstRow; });
    const Chunk& chunk = *(it - 1);
    const int local = row - chunk.firstRow;
    const qsizetype begin = chunk.offsets[local];
    const qsizetype end = local + 1 < chunk.offsets.size() ? qsizetype(chunk.offsets[local + 1]) : chunk.bytes.size();
    return QByteArray::fromRawData(chunk.bytes.constData() + begin, end - begin);
}

QString DataStorage::cell(int row, int column) const
{
    QMutexLocker lock(&m_mutex);
    if (column < 0)
        return {};
    const QByteArray bytes = rowBytesLocked(row);
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    if (row < 0 || row >= m_rows)
        return {};
    for (int c = 0; c < column; ++c) {
        p = static_cast<const char*>(memchr(p, kSeparator, size_t(end - p)));
        if (!p)
            return {};
        ++p;
    }
    const char* stop = static_cast<const char*>(memchr(p, kSeparator, size_t(end - p)));
    return QString::fromUtf8(p, (stop ? stop : end) - p);
}

QStringList DataStorage::row(int row) const
{
    QMutexLocker lock(&m_mutex);
    if (row < 0 || row >= m_rows)
        return {};
    return QString::fromUtf8(rowBytesLocked(row)).split(QChar(kSeparator));
}

QVector<double> DataStorage::columnValues(int column) const
{
    QMutexLocker lock(&m_mutex);
    QVector<double> values(m_rows, 0.0);
    if (column < 0)
        return values;
    double* out = values.data();
    for (const Chunk& chunk : m_chunks) {
        const char* base = chunk.bytes.constData();
        const qsizetype count = chunk.offsets.size();
        for (qsizetype i = 0; i < count; ++i) {
            const char* p = base + chunk.offsets[i];
            const char* end = base + (i + 1 < count ? qsizetype(chunk.offsets[i + 1]) : chunk.bytes.size());
            int c = 0;
            while (c < column && p) {
                p = static_cast<const char*>(memchr(p, kSeparator, size_t(end - p)));
                if (p)
                    ++p;
                ++c;
            }
            if (p) {
                const char* stop = static_cast<const char*>(memchr(p, kSeparator, size_t(end - p)));
                *out = fieldNumber(p, stop ? stop : end);
            }
            ++out;
        }
    }
    return values;
}

void DataStorage::truncate(int rows)
{
    QMutexLocker lock(&m_mutex);
    rows = std::clamp(rows, 0, m_rows);
    while (!m_chunks.isEmpty() && m_chunks.last().firstRow >= rows)
        m_chunks.removeLast();
    if (!m_chunks.isEmpty()) {
        Chunk& chunk = m_chunks.last();
        const int keep = rows - chunk.firstRow;
        if (keep < chunk.offsets.size()) {
            chunk.bytes.truncate(chunk.offsets[keep]);
            chunk.offsets.resize(keep);
        }
    }
    m_rows = rows;
}
