#include "libs/xlsx/XlsxPackage.h"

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
    m_partLimit = partLimit;
    m_totalLimit = totalLimit;
}

bool XlsxPackage::contains(const QString& partName)
{
    return m_open && m_zip->setCurrentFile(partName, QuaZip::csInsensitive);
}

QByteArray XlsxPackage::read(const QString& partName)
{
    if (!m_open || !m_zip->setCurrentFile(partName, QuaZip::csInsensitive))
        return {};
    QuaZipFileInfo64 info;
    if (!m_zip->getCurrentFileInfo(&info)) {
        m_error = QStringLiteral("damaged archive entry %1").arg(partName);
        return {};
    }
    const qint64 allowed = qMax<qint64>(0, qMin(m_partLimit, m_totalLimit - m_totalRead));
    if (info.uncompressedSize > quint64(allowed)) {
        m_error = QStringLiteral("the part %1 is too large (%2 bytes)").arg(partName).arg(info.uncompressedSize);
        return {};
    }
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read the part %1").arg(partName);
        return {};
    }
    // The declared size may lie: read no more than the limit, whatever the entry says.
    QByteArray bytes;
    char buffer[64 * 1024];
    while (true) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            m_error = QStringLiteral("damaged archive entry %1").arg(partName);
            bytes.clear();
            break;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > allowed) {
            m_error = QStringLiteral("the part %1 is too large").arg(partName);
            bytes.clear();
            break;
        }
        bytes.append(buffer, n);
    }
    file.close();
    if (m_error.isEmpty() && file.getZipError() != 0) {
        m_error = QStringLiteral("damaged archive entry %1").arg(partName);
        bytes.clear();
    }
    m_totalRead += bytes.size();
    return bytes;
}

QString resolvePartName(const QString& fromPart, const QString& target)
{
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/'))) {
        parts = fromPart.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))  {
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
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

}
