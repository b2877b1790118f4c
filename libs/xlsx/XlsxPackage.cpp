/*
 * Gives the parts of a zip package as sequential devices that inflate while they are read, and
 * works out part names from relationship targets. openPart selects the entry, checks its declared
 * size and hands out a PartDevice, which counts the bytes that really arrive and reports trouble
 * back to the package. read() and checkEveryPart() are loops over such devices. The devices borrow
 * the package and its archive, so they must be gone before the package is, and they all add to one
 * running total that the total limit is held against.
 */
#include "libs/xlsx/XlsxPackage.h"

#include <QIODevice>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace QXlsx {

XlsxPackage::XlsxPackage(const QString& fileName)
    : m_zip(std::make_unique<QuaZip>(fileName))
{
    m_open = m_zip->open(QuaZip::mdUnzip);
    if (!m_open)
        m_error = QStringLiteral("not a zip archive (error %1)").arg(m_zip->getZipError());
}

XlsxPackage::XlsxPackage(QIODevice* device)
    : m_zip(std::make_unique<QuaZip>(device))
{
    m_open = m_zip->open(QuaZip::mdUnzip);
    if (!m_open)
        m_error = QStringLiteral("not a zip archive (error %1)").arg(m_zip->getZipError());
}

XlsxPackage::~XlsxPackage()
{
    if (m_open)
        m_zip->close();
}

bool XlsxPackage::isOpen() const
{
    return m_open;
}

void XlsxPackage::setLimits(qint64 partLimit, qint64 totalLimit)
{
    // Neither call resets what was already read. A part's allowance is worked out when it is
    // opened, so new limits do not affect a device already handed out.
    m_partLimit = partLimit;
    m_totalLimit = totalLimit;
}

bool XlsxPackage::contains(const QString& partName)
{
    // The lookup also moves the archive's current entry, the same one openPart sets before it
    // opens a part.
    return m_open && m_zip->setCurrentFile(partName, QuaZip::csInsensitive);
}

void XlsxPackage::fail(const QString& why)
{
    // The first reason is kept, so a general message given further up does not hide the specific
    // one from below.
    if (m_error.isEmpty())
        m_error = why;
}

// One part as it inflates, refusing to give more than the package's limits allow (the sizes an
// archive declares may lie).
class PartDevice : public QIODevice
{
public:
    // The archive must already stand on the wanted entry: m_file opens whichever is current, and
    // the name serves only for messages.
    PartDevice(XlsxPackage* package, QuaZip* zip, const QString& name, qint64 allowed)
        : m_package(package)
        , m_file(zip)
        , m_name(name)
        , m_allowed(allowed)
    {
    }
    ~PartDevice() override
    {
        // A reader may stop before the end, which leaves the entry open.
        if (m_file.isOpen())
            m_file.close();
    }

    bool start()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        // The base class is opened last, so the device counts as readable only once the entry
        // itself could be opened.
        return QIODevice::open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_failed)
            return -1;
        // The device asks for nothing at times (after its buffer was drained): that is no end.
        if (m_atEnd || maxSize <= 0)
            return 0;
        // One byte more than allowed is asked for, to tell a part that just fits from one that
        // goes on. With 100 allowed and 100 read, it asks for 1: none means the end, one makes 101
        // and fails.
        const qint64 n = m_file.read(data, qMin(maxSize, m_allowed - m_read + 1));
        if (n < 0 || (n == 0 && m_file.getZipError() != 0)) {
            return failWith(QStringLiteral("damaged archive entry %1").arg(m_name));
        }
        if (n == 0) {
            // Whole once its checksum agrees, which the archive checks as the entry is closed.
            m_file.close();
            if (m_file.getZipError() != 0)
                return failWith(QStringLiteral("damaged archive entry %1").arg(m_name));
            // The entry is closed by now, so the flag keeps later reads from touching it.
            return m_atEnd = true, 0;
        }
        if (m_read + n > m_allowed)
            return failWith(QStringLiteral("the part %1 is too large").arg(m_name));
        m_read += n;
        // The total counts inflated bytes as they come, so a part read twice counts twice.
        m_package->m_totalRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // For a sequential device the base class reports the end whenever its buffer is empty, even
    // with more to inflate. The flags hold that back until the entry has ended or failed, and the
    // base call then waits for buffered bytes to be taken.
    bool atEnd() const override { return (m_atEnd || m_failed) && QIODevice::atEnd(); }

private:
    qint64 failWith(const QString& why)
    {
        m_failed = true;
        m_package->fail(why);
        return -1;
    }

    XlsxPackage* m_package;
    QuaZipFile m_file;
    QString m_name;
    qint64 m_allowed;
    qint64 m_read = 0;
    bool m_failed = false;
    bool m_atEnd = false;
};

std::unique_ptr<QIODevice> XlsxPackage::openPart(const QString& partName)
{
    // A part that is not there gives null without recording an error, so a caller can treat it as
    // optional.
    if (!m_open || !m_zip->setCurrentFile(partName, QuaZip::csInsensitive))
        return {};
    QuaZipFileInfo64 info;
    if (!m_zip->getCurrentFileInfo(&info)) {
        fail(QStringLiteral("damaged archive entry %1").arg(partName));
        return {};
    }
    // With a part limit of 100, a total limit of 250 and 200 already read, 50 bytes are left for
    // this part. The floor of 0 covers a total limit set below what was read.
    const qint64 allowed = qMax<qint64>(0, qMin(m_partLimit, m_totalLimit - m_totalRead));
    // An honest oversized entry is refused here before anything is inflated; the device repeats
    // the check on the real bytes.
    if (info.uncompressedSize > quint64(allowed)) {
        fail(QStringLiteral("the part %1 is too large (%2 bytes)").arg(partName).arg(info.uncompressedSize));
        return {};
    }
    auto device = std::make_unique<PartDevice>(this, m_zip.get(), partName, allowed);
    if (!device->start()) {
        fail(QStringLiteral("cannot read the part %1").arg(partName));
        return {};
    }
    return device;
}

QByteArray XlsxPackage::read(const QString& partName)
{
    const std::unique_ptr<QIODevice> part = openPart(partName);
    if (!part)
        return {};
    QByteArray bytes;
    char buffer[64 * 1024];
    while (true) {
        const qint64 n = part->read(buffer, sizeof buffer);
        // What was read so far is dropped, so a caller never gets half a part. Empty bytes can
        // therefore mean a missing part, a failed one or one without content.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

namespace {

// Whether a part read to its end (its first bytes, its last ones and its size) ends as its kind
// ends: an XML part with its root element closed (or a root that closes itself with nothing after
// it), a PNG picture with its end chunk; other parts have no end to look for.
bool endsWhole(const QString& name, const QByteArray& head, const QByteArray& tail, qint64 size)
{
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return tail.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8));
    if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && !name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive))
        return true;
    // The root element: the first that is no declaration, instruction or comment.
    qsizetype start = 0;
    // In <?xml version="1.0"?><sst> the first '<' is followed by '?', so the search moves on to
    // the one before sst.
    while ((start = head.indexOf('<', start)) >= 0 && start + 1 < head.size() && (head[start + 1] == '?' || head[start + 1] == '!'))
        ++start;
    if (start < 0 || start + 1 >= head.size())
        return false;
    qsizetype end = start + 1;
    while (end < head.size() && !QByteArrayView(" \t\r\n/>").contains(head[end]))
        ++end;
    // The name is taken with its prefix, as the closing tag repeats it: a root x:sst has to end
    // with </x:sst>.
    const QByteArray root = head.mid(start + 1, end - start - 1);
    const qsizetype tagEnd = head.indexOf('>', end);
    if (root.isEmpty() || tagEnd < 0)
        return false;
    // A root that closes itself must be the whole part, so the part has to fit into the head and
    // only white space may follow.
    if (head[tagEnd - 1] == '/')
        return size <= head.size() && head.mid(tagEnd + 1).trimmed().isEmpty();
    return tail.trimmed().endsWith("</" + root + ">");
}

}

QString XlsxPackage::checkEveryPart()
{
    if (!m_open)
        return m_error;
    // What is read is what was just written: no bound but one no file reaches.
    constexpr qint64 unbounded = qint64(1) << 60;
    // The limits stay raised after the check.
    setLimits(unbounded, unbounded);
    constexpr qsizetype headSize = 512;
    constexpr qsizetype tailSize = 64;
    char buffer[64 * 1024];
    for (const QString& name : m_zip->getFileNameList()) {
        const std::unique_ptr<QIODevice> part = openPart(name);
        if (!part)
            return m_error;
        QByteArray head, tail;
        qint64 size = 0;
        qint64 n = 0;
        // Reading to the end matters in itself, because the device has the checksum compared only
        // there.
        while ((n = part->read(buffer, sizeof buffer)) > 0) {
            if (head.size() < headSize)
                head.append(buffer, qMin<qint64>(n, headSize - head.size()));
            // A read may bring fewer than 64 bytes, so the end is pieced together: after a last
            // read of 10 bytes, the tail is 54 earlier bytes and those 10.
            tail = n >= tailSize ? QByteArray(buffer + n - tailSize, tailSize) : (tail + QByteArray(buffer, n)).right(tailSize);
            size += n;
        }
        if (n < 0)
            return m_error;
        if (!endsWhole(name, head, tail, size))
            return QStringLiteral("the part %1 was cut short (is the temporary folder's device full?)").arg(name);
    }
    return {};
}

QString resolvePartName(const QString& fromPart, const QString& target)
{
    QStringList parts;
    // A relative target starts from the folder of the naming part: from xl/worksheets/sheet1.xml,
    // ../drawings/drawing1.xml gives xl/drawings/drawing1.xml. A leading slash starts at the
    // package root, and the result has no leading slash either way.
    if (!target.startsWith(QLatin1Char('/'))) {
        parts = fromPart.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))  {
            // A ".." above the root is ignored.
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != QLatin1String(".")) {
            parts << piece;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QString relationshipsPartName(const QString& part)
{
    // xl/workbook.xml gives xl/_rels/workbook.xml.rels. Without a slash the index is -1, so the
    // folder part is empty, and an empty name gives _rels/.rels, the relationships of the package
    // itself.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

}
