#include "viewers/data/CsvLineBlock.h"

#include <algorithm>

QByteArrayView CsvLineBlock::line(qsizetype i) const
{
    return withoutLineEnd(m_bytes.get() + m_starts[size_t(i)], m_bytes.get() + m_starts[size_t(i) + 1]);
}

QByteArrayView CsvLineBlock::withoutLineEnd(const char* begin, const char* end)
{
    if (end > begin && end[-1] == '\n')
        --end;
    if (end > begin && end[-1] == '\r')
        --end;
    return QByteArrayView(begin, end - begin);
}

char* CsvLineBlock::makeRoom(qsizetype size)
{
    // A store that took lines of this block keeps its bytes; the next block gets new ones.
    if (!m_bytes || m_bytes.use_count() > 1 || m_capacity < size) {
        m_bytes.reset(new char[size_t(std::max<qsizetype>(size, 1))]);
        m_capacity = size;
    }
    return m_bytes.get();
}
