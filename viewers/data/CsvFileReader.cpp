/*
 * Reads a CSV file first line by line for its header, then in large blocks whose line ends are
 * searched by several threads. Both ways share m_buffer: what the header read took in beyond its
 * line, or a block left over, is the start of the next block. For an ordinary file the blocks are
 * read at m_filePos without moving the file's own position, so the header has to be read before
 * the first block. A refused or failed read leaves its text in m_error, and callers need failed()
 * to tell it from the end of the data.
 */
#include "viewers/data/CsvFileReader.h"

#include "store/SeriesShares.h"
#include "viewers/data/CsvLineBlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {
// What the header is read with, in one go.
constexpr qsizetype kHeaderReadBytes = 2 << 20;
// A block's line ends are found in shares of a multiple of this many bytes.
constexpr qsizetype kScanUnit = 64 << 10;

// Text has no control characters but the tab (a line end is taken off before).
bool looksLikeText(const QByteArray& line)
{
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 or GBK text, would be
    // negative and pass for control characters.
    return std::none_of(line.cbegin(), line.cend(), [](char c) { return uchar(c) < 0x20 && c != '\t'; });
}
} // namespace

CsvFileReader::CsvFileReader(const QString& path)
    : m_file(path)
{
}

bool CsvFileReader::open()
{
    // Everything is reset, so the reader can be opened again from the start. A file position of -1
    // tells readBlock() to take it from the file on its first call.
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_lineNumber = 0;
    m_filePos = -1;
    m_error.clear();
    if (m_file.isOpen())
        m_file.close();
    if (m_file.open(QIODevice::ReadOnly)) {
        // Its blocks are read one after the other, each by a few threads at once.
        if (!m_file.isSequential() && m_file.handle() >= 0)
            posix_fadvise(m_file.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
        return true;
    }
    m_error = QCoreApplication::translate("CsvFileReader", "%1 cannot be opened: %2").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    return false;
}

bool CsvFileReader::fill()
{
    if (m_eof || failed())
        return false;
    // Drops the bytes already handed out and moves the rest to the front, which invalidates line
    // views that nextLine() returned earlier.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kHeaderReadBytes);
    const qint64 got = m_file.read(m_buffer.data() + old, kHeaderReadBytes);
    // The buffer was grown by the full amount and is cut to what arrived. A failed read returns
    // -1, taken as 0 here, so the earlier bytes stay intact.
    m_buffer.resize(old + std::max<qint64>(got, 0));
    if (got < 0)
        m_error = QCoreApplication::translate("CsvFileReader", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    if (got <= 0) {
        m_eof = true;
        return false;
    }
    // A NUL byte is in no text file.
    if (memchr(m_buffer.constData() + old, '\0', size_t(got))) {
        refuseBinary();
        m_eof = true;
        return false;
    }
    return true;
}

void CsvFileReader::refuseBinary()
{
    m_error = QCoreApplication::translate("CsvFileReader", "%1 is not a CSV table: it holds binary data.").arg(QDir::toNativeSeparators(m_file.fileName()));
}

void CsvFileReader::refuseLongLine(qint64 line)
{
    m_error = QCoreApplication::translate("CsvFileReader", "%1 is not opened: its line %2 is longer than %3 bytes, more than a line of a CSV table the viewers read.")
                  .arg(QDir::toNativeSeparators(m_file.fileName()))
                  .arg(line)
                  .arg(kMaxLineBytes);
}

// The view points into m_buffer and holds only until the next call, so a caller that keeps the
// line must copy it. False means either the end or an error.
bool CsvFileReader::nextLine(QByteArrayView& line)
{
    for (;;) {
        if (failed())
            return false;
        const char* begin = m_buffer.constData() + m_pos;
        const qsizetype available = m_buffer.size() - m_pos;
        const char* nl = static_cast<const char*>(memchr(begin, '\n', size_t(available)));
        if (nl) {
            if (nl - begin > kMaxLineBytes) {
                refuseLongLine(m_lineNumber + 1);
                return false;
            }
            line = CsvLineBlock::withoutLineEnd(begin, nl + 1);
            m_pos += (nl - begin) + 1;
            ++m_lineNumber;
            return true;
        }
        // A line that is over the limit before its end is found is refused at once; otherwise the
        // buffer would grow with the whole file if that had no line ends.
        if (available > kMaxLineBytes) {
            refuseLongLine(m_lineNumber + 1);
            return false;
        }
        if (!fill()) {
            // At the end, bytes without a line end still form a last line. A file that ends with a
            // line end has none left, so no extra empty line appears.
            if (failed() || m_pos >= m_buffer.size())
                return false;
            line = CsvLineBlock::withoutLineEnd(m_buffer.constData() + m_pos, m_buffer.constData() + m_buffer.size());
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
    // UTF-8 is tried first because it can be checked: text in another encoding seldom forms valid
    // sequences. GBK depends on the codecs Qt has at hand, and Latin-1 accepts all bytes, so it
    // comes last.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // The decoder does its work when the result is turned into a QString, so the error can be
    // asked for only after that.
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
    if (!nextLine(line)) {
        header->clear();
        // An empty file is no error: the header is empty and the result true.
        return !failed();
    }
    *header = line.toByteArray();
    if (!looksLikeText(*header)) {
        m_error = QCoreApplication::translate("CsvFileReader", "%1 is not a CSV table: its first line holds binary data.").arg(QDir::toNativeSeparators(m_file.fileName()));
        return false;
    }
    return true;
}

// An empty list can mean an empty file, a header without names or a failure; failed() tells the
// last one apart.
QStringList CsvFileReader::readHeader(Qt::SplitBehavior empties)
{
    QByteArray line;
    if (!readHeaderLine(&line))
        return {};
    QString text = decodeHeaderLine(line);
    QStringList names = text.split(QLatin1Char(','), empties);
    // Only blank names at the end go: "a,b,," becomes a and b, while the gap in "a,,b" stays if
    // empties are kept, so later columns keep their index. The column limit is tested on what
    // remains.
    while (!names.isEmpty() && names.last().trimmed().isEmpty())
        names.removeLast();
    if (names.size() > kMaxColumns) {
        m_error = QCoreApplication::translate("CsvFileReader", "%1 is not opened: its header names %2 columns, more than the %3 columns the viewers read.")
                      .arg(QDir::toNativeSeparators(m_file.fileName()))
                      .arg(names.size())
                      .arg(kMaxColumns);
        return {};
    }
    return names;
}

// Counts from the current place to the end and uses the lines up; after readHeader() the header is
// not among them.
qint64 CsvFileReader::countLines()
{
    CsvLineBlock block;
    qint64 count = 0;
    while (readBlock(&block, std::numeric_limits<qint64>::max()))
        count += block.count();
    return failed() ? -1 : count;
}

qint64 CsvFileReader::readLines(qint64 maxLines, int batchLines, const Batch& batch)
{
    // At least 1, because the loop below advances by this number and would not end with 0.
    batchLines = std::max(1, batchLines);
    CsvLineBlock block;
    QVector<QByteArrayView> lines;
    qint64 read = 0;
    while (read < maxLines && readBlock(&block, maxLines - read)) {
        // A batch does not reach across blocks, so it may be short: 250 lines in batches of 100
        // come as 100, 100 and 50. The views point into the block and are good only during the
        // call.
        for (qsizetype from = 0; from < block.count(); from += batchLines) {
            const qsizetype to = std::min<qsizetype>(block.count(), from + batchLines);
            lines.clear();
            for (qsizetype i = from; i < to; ++i)
                lines.append(block.line(i));
            read += to - from;
            // The batch that stopped the reading is counted as read. The rest of its block has
            // been taken from the file already, so a later call goes on behind the block.
            if (!batch(lines.constData(), lines.size(), block.firstLine() + from))
                return read;
        }
    }
    return read;
}

qsizetype CsvFileReader::readAt(char* to, qsizetype size, qint64 at, int* error) const
{
    qsizetype done = 0;
    while (done < size) {
        // pread() takes its own offset and leaves the file position alone, which lets several
        // threads read through one handle. It may bring less than asked, hence the loop; 0 means
        // the end of the file.
        const ssize_t got = ::pread(m_file.handle(), to + done, size_t(size - done), off_t(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            *error = errno;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

qsizetype CsvFileReader::readAndScan(char* data, qsizetype carried, qsizetype wanted)
{
    // A pipe is read in one go; a file in shares, each read at its place by the thread that
    // then looks for the line ends in it.
    const bool inShares = !m_file.isSequential() && m_file.handle() >= 0;
    if (!inShares && wanted > 0) {
        const qint64 got = m_file.read(data + carried, wanted);
        if (got < 0) {
            m_error = QCoreApplication::translate("CsvFileReader", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
            return -1;
        }
        wanted = qsizetype(got);
    }
    const qsizetype size = carried + wanted;
    // One slot for each started unit: 150000 bytes need 3. A share of several units uses the slot
    // of its first, so the others stay untaken and are passed over later.
    m_scan.resize(size_t((size + kScanUnit - 1) / kScanUnit));
    for (ScanShare& share : m_scan)
        share.taken = false;
    const qint64 filePos = m_filePos;
    SeriesShares::run(size, kScanUnit, size, [&](qsizetype from, qsizetype to) {
        ScanShare& share = m_scan[size_t(from / kScanUnit)];
        share.taken = true;
        share.to = to;
        share.error = 0;
        share.ends.clear();
        if (inShares && to > carried) {
            // The first bytes are already in memory. With 100 carried, the share from 0 to 65536
            // reads 65436 bytes at filePos into place 100, and the next one starts at filePos +
            // 65436.
            const qsizetype at = std::max(from, carried);
            to = at + readAt(data + at, to - at, filePos + (at - carried), &share.error);
        }
        share.end = to;
        const void* nul = memchr(data + from, '\0', size_t(to - from));
        share.nul = nul ? static_cast<const char*>(nul) - data : -1;
        const char* p = data + from;
        const char* end = data + to;
        while (const void* nl = memchr(p, '\n', size_t(end - p))) {
            p = static_cast<const char*>(nl) + 1;
            // The offset stored is that of the byte after the line end, where the next line
            // starts. Being 32 bits wide, it limits a block to less than 4 GiB.
            share.ends.push_back(quint32(p - data));
        }
    });
    // The bytes end where a share could read no more (the file is shorter than it was).
    qsizetype read = 0;
    // Results are gathered in the order of the bytes, not in the order the threads finished.
    for (const ScanShare& share : m_scan) {
        if (!share.taken)
            continue;
        if (share.error != 0) {
            m_error = QCoreApplication::translate("CsvFileReader", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(m_file.fileName()), qt_error_string(share.error));
            return -1;
        }
        read = share.end;
        if (share.end < share.to)
            break;
    }
    return read;
}

bool CsvFileReader::readBlock(CsvLineBlock* block, qint64 maxLines)
{
    block->m_count = 0;
    if (failed() || maxLines <= 0)
        return false;
    // Picks up where the header read left the file; from here on m_filePos alone says where to
    // read.
    if (m_filePos < 0)
        m_filePos = m_file.pos();
    // What is left of the last read (a line not yet ended, or the lines read with the header)
    // comes first.
    const qsizetype carried = m_buffer.size() - m_pos;
    qint64 wanted = 0;
    if (m_file.isSequential())
        wanted = m_eof ? 0 : kBlockBytes;
    else if (!m_eof)
        wanted = std::max<qint64>(0, std::min(m_file.size(), (m_filePos / kBlockBytes + 1) * kBlockBytes) - m_filePos);
    if (carried == 0 && wanted == 0) {
        m_eof = true;
        return false;
    }
    char* data = block->makeRoom(carried + qsizetype(wanted));
    // The carried bytes must be copied before m_buffer is cleared.
    memcpy(data, m_buffer.constData() + m_pos, size_t(carried));
    m_buffer.clear();
    m_pos = 0;
    const qsizetype size = readAndScan(data, carried, qsizetype(wanted));
    if (size < 0)
        return false;
    m_filePos += size - carried;
    // A pipe ends when it brings nothing more; a file when it brings less than it held.
    m_eof = m_file.isSequential() ? size == carried : size < carried + wanted || wanted == 0;

    std::vector<quint32>& starts = block->m_starts;
    // Line i runs from starts[i] to starts[i + 1]. For "ab\ncd\nef" the starts are 0, 3 and 6: two
    // ended lines and a rest of 2 bytes, which is a third line only at the end of the file.
    starts.assign(1, 0);
    qsizetype nul = -1;
    for (const ScanShare& share : m_scan) {
        // A share past one that was cut short holds nothing of the block.
        if (!share.taken || share.end > size)
            continue;
        starts.insert(starts.end(), share.ends.begin(), share.ends.end());
        if (nul < 0)
            nul = share.nul;
    }
    const qsizetype ended = qsizetype(starts.size()) - 1;
    const qsizetype rest = size - starts.back();
    // The first line that is refused: too long, or holding a NUL byte. The bytes after the last
    // line end are the next line (the last one at the end of the file).
    qsizetype refused = std::numeric_limits<qsizetype>::max();
    // A value above ended means that nothing is refused yet, so the loop stops at the first line
    // that is too long. The 1 taken off is the line end.
    for (qsizetype i = 0; i < ended && refused > ended; ++i)
        if (qsizetype(starts[size_t(i) + 1] - starts[size_t(i)]) - 1 > kMaxLineBytes)
            refused = i;
    if (refused > ended && rest > kMaxLineBytes)
        refused = ended;
    const qsizetype nulLine = nul < 0 ? std::numeric_limits<qsizetype>::max()
                                      : std::upper_bound(starts.begin() + 1, starts.end(), quint32(nul)) - (starts.begin() + 1);
    const bool binary = nulLine <= refused;
    refused = std::min(refused, nulLine);

    qsizetype count = ended + (m_eof && rest > 0 ? 1 : 0);
    if (qint64(count) > maxLines)
        count = qsizetype(maxLines);
    // A bad line counts only if it would be handed on now; behind maxLines it waits in m_buffer
    // until it is asked for. The second case is an unended rest already too long, which further
    // reads could not mend.
    if (refused < count || (refused == ended && count == ended && qint64(count) < maxLines)) {
        if (binary)
            refuseBinary();
        else
            refuseLongLine(m_lineNumber + refused + 1);
        return false;
    }
    // Leaves count + 1 starts, the last being the end of the last line. With maxLines 1 in the
    // example above they become 0 and 3, and the bytes from 3 on go back to m_buffer.
    if (count > ended)
        starts.push_back(quint32(size));
    else
        starts.resize(size_t(count) + 1);
    // What follows the lines handed on is read first next time.
    if (starts.back() < size)
        m_buffer = QByteArray(data + starts.back(), size - starts.back());
    block->m_count = count;
    block->m_firstLine = m_lineNumber + 1;
    m_lineNumber += count;
    // A block of no ended line yet (a line cut by a short read) is followed by the next read.
    return count > 0 || (!m_eof && readBlock(block, maxLines));
}
