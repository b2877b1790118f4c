#include "viewers/data/CsvFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype kBlockBytes = 2 << 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("CsvFileReader", text);
}

// Text has no control characters but the tab (a line end is taken off before).
bool looksLikeText(const QByteArray& line)
{
    return std::none_of(line.cbegin(), line.cend(), [](char c) { return uchar(c) < 0x20 && c != '\t'; });
}
} // namespace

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
    m_error.clear();
    if (m_file.isOpen())
        m_file.close();
    if (m_file.open(QIODevice::ReadOnly))
        return true;
    m_error = tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    return false;
}

bool CsvFileReader::fill()
{
    if (m_eof || failed())
        return false;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kBlockBytes);
    const qint64 got = m_file.read(m_buffer.data() + old, kBlockBytes);
    m_buffer.resize(old + std::max<qint64>(got, 0));
    if (got < 0)
        m_error = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    if (got <= 0) {
        m_eof = true;
        return false;
    }
    // A NUL byte is in no text file.
    if (memchr(m_buffer.constData() + old, '\0', size_t(got))) {
        m_error = tr("%1 is not a CSV table: it holds binary data.").arg(QDir::toNativeSeparators(m_file.fileName()));
        m_eof = true;
        return false;
    }
    return true;
}

void CsvFileReader::refuseLongLine(qint64 line)
{
    m_error = tr("%1 is not opened: its line %2 is longer than %3 bytes, more than a line of a CSV table the viewers read.")
                  .arg(QDir::toNativeSeparators(m_file.fileName()))
                  .arg(line)
                  .arg(kMaxLineBytes);
}

bool CsvFileReader::nextLine(QByteArrayView& line, bool mayFill)
{
    for (;;) {
        if (failed())
            return false;
        const char* begin = m_buffer.constData() + m_pos;
        const qsizetype available = m_buffer.size() - m_pos;
        const char* nl = static_cast<const char*>(memchr(begin, '\n', size_t(available)));
        if (nl) {
            qsizetype length = nl - begin;
            if (length > kMaxLineBytes) {
                refuseLongLine(m_lineNumber + 1);
                return false;
            }
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line = QByteArrayView(begin, length);
            m_pos += (nl - begin) + 1;
            ++m_lineNumber;
            return true;
        }
        if (available > kMaxLineBytes) {
            refuseLongLine(m_lineNumber + 1);
            return false;
        }
        if (!mayFill)
            return false;
        if (!fill()) {
            if (failed() || m_pos >= m_buffer.size())
                return false;
            begin = m_buffer.constData() + m_pos;
            qsizetype length = m_buffer.size() - m_pos;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line = QByteArrayView(begin, length);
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

QString decodeCsvHeader(const QByteArray& bytes)
{
    return CsvFileReader::decodeHeaderLine(bytes);
}

bool CsvFileReader::readHeaderLine(QByteArray* header)
{
    QByteArrayView line;
    if (!nextLine(line, true)) {
        header->clear();
        return !failed();
    }
    *header = line.toByteArray();
    if (!looksLikeText(*header)) {
        m_error = tr("%1 is not a CSV table: its first line holds binary data.").arg(QDir::toNativeSeparators(m_file.fileName()));
        return false;
    }
    return true;
}

QStringList CsvFileReader::readHeader(Qt::SplitBehavior empties)
{
    QByteArray line;
    if (!readHeaderLine(&line))
        return {};
    QString text = decodeHeaderLine(line);
    QStringList names = text.split(QLatin1Char(','), empties);
    while (!names.isEmpty() && names.last().trimmed().isEmpty())
        names.removeLast();
    if (names.size() > kMaxColumns) {
        m_error = tr("%1 is not opened: its header names %2 columns, more than the %3 columns the viewers read.")
                      .arg(QDir::toNativeSeparators(m_file.fileName()))
                      .arg(names.size())
                      .arg(kMaxColumns);
        return {};
    }
    return names;
}

qint64 CsvFileReader::countLines()
{
    qint64 count = 0;
    QByteArrayView line;
    while (nextLine(line, true))
        ++count;
    return failed() ? -1 : count;
}

qint64 CsvFileReader::readLines(qint64 maxLines, int batchLines, const Batch& batch)
{
    batchLines = std::max(1, batchLines);
    QVector<QByteArrayView> lines;
    lines.reserve(batchLines);
    qint64 read = 0;
    qint64 first = 0;
    const auto hand = [&]() {
        const bool more = lines.isEmpty() || batch(lines.constData(), lines.size(), first);
        read += lines.size();
        lines.clear();
        return more;
    };
    QByteArrayView line;
    while (read + lines.size() < maxLines) {
        // Views stay valid while the buffer is not refilled: what was found goes first.
        if (!nextLine(line, false)) {
            if (failed() || !hand())
                return read;
            if (!nextLine(line, true))
                break;
        }
        if (lines.isEmpty())
            first = m_lineNumber;
        lines.append(line);
        if (lines.size() >= batchLines && !hand())
            return read;
    }
    if (!failed())
        hand();
    return read;
}
