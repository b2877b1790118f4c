#include "viewers/data/CsvFileReader.h"

#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 kBlockBytes = 1 << 20;
}

CsvFileReader::CsvFileReader(const QString& path)
    : m_file(path)
{
}

bool CsvFileReader::open()
{
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_lineNumber = 0;
    if (m_file.isOpen())
        m_file.close();
    return m_file.open(QIODevice::ReadOnly);
}

bool CsvFileReader::fill()
{
    if (m_eof)
        return false;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kBlockBytes);
    const qint64 got = m_file.read(m_buffer.data() + old, kBlockBytes);
    m_buffer.resize(old + std::max<qint64>(got, 0));
    if (got <= 0)
        m_eof = true;
    return got > 0;
}

bool CsvFileReader::atEnd()
{
    while (m_pos >= m_buffer.size())
        if (!fill())
            return true;
    return false;
}

bool CsvFileReader::nextLine(QByteArray& line)
{
    for (;;) {
        const char* begin = m_buffer.constData() + m_pos;
        const char* nl = static_cast<const char*>(memchr(begin, '\n', size_t(m_buffer.size() - m_pos)));
        if (nl) {
            qsizetype length = nl - begin;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line = QByteArray(begin, length);
            m_pos = (nl - m_buffer.constData()) + 1;
            ++m_lineNumber;
            return true;
        }
        if (!fill()) {
            if (m_pos >= m_buffer.size())
                return false;
            qsizetype length = m_buffer.size() - m_pos;
            const char* rest = m_buffer.constData() + m_pos;
            if (length > 0 && rest[length - 1] == '\r')
                --length;
            line = QByteArray(rest, length);
            m_pos = m_buffer.size();
            ++m_lineNumber;
            return true;
        }
    }
}

QString CsvFileReader::decodeHeaderLine(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    if (gbk.isValid())
        return gbk(bytes);
    return QString::fromLatin1(bytes);
}

QStringList CsvFileReader::readHeader()
{
    QByteArray line;
    if (!nextLine(line))
        return {};
    QString text = decodeHeaderLine(line);
    text.remove(QLatin1Char('\n'));
    QStringList names = text.split(QLatin1Char(','));
    while (!names.isEmpty() && names.last().trimmed().isEmpty())
        names.removeLast();
    return names;
}

qint64 CsvFileReader::countLines()
{
    qint64 count = 0;
    bool partial = false;
    for (;;) {
        const char* p = m_buffer.constData() + m_pos;
        const char* end = m_buffer.constData() + m_buffer.size();
        while (p < end) {
            const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
            if (!nl) {
                partial = true;
                break;
            }
            ++count;
            partial = false;
            p = nl + 1;
        }
        m_pos = m_buffer.size();
        if (!fill())
            break;
    }
    return count + (partial ? 1 : 0);
}

qint64 CsvFileReader::readRows(qint64 maxRows, int batchSize,
                               const std::function<bool(QList<QByteArray>& rows)>& batch)
{
    QList<QByteArray> rows;
    rows.reserve(batchSize);
    qint64 read = 0;
    QByteArray line;
    while (read < maxRows && nextLine(line)) {
        const qsizetype comma = line.indexOf(',');
        const qsizetype timeLength = comma < 0 ? line.size() : comma;
        if (!CsvTimeStamp::isReadable(line.constData(), timeLength)) {
            if (badTimeLines.size() < kBadLinesKept) {
                badTimeLines << m_lineNumber;
                badTimeTexts << QString::fromUtf8(line.constData(), timeLength);
            }
            ++badTimeCount;
        }
        std::replace(line.begin(), line.end(), ',', DataStorage::kSeparator);
        rows.append(std::move(line));
        line = QByteArray();
        ++read;
        if (rows.size() >= batchSize) {
            const bool more = batch(rows);
            rows.clear();
            rows.reserve(batchSize);
            if (!more)
                return read;
        }
    }
    if (!rows.isEmpty())
        batch(rows);
    return read;
}
