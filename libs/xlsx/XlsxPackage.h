#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QuaZip;

namespace QXlsx {

// A workbook package (a zip archive) opened for reading its parts by name, with bounded memory:
// a part larger than the limit is refused (its declared size is checked first, and reading
// stops at the limit whatever the archive declares), and so is reading more than the total
// limit from one package. Nothing is ever extracted to disk.
class XlsxPackage
{
public:
    static constexpr qint64 defaultPartLimit = 128LL * 1024 * 1024;
    static constexpr qint64 defaultTotalLimit = 512LL * 1024 * 1024;

    explicit XlsxPackage(const QString& fileName);
    explicit XlsxPackage(QIODevice* device);
    ~XlsxPackage();

    bool isOpen() const;
    // The part's bytes; empty when it is missing, empty or refused (then the error says why).
    QByteArray read(const QString& partName);
    // The part opened for reading as it inflates, within the same limits (a read past them fails
    // and sets the error); null when it is missing or refused. One part is open at a time: it
    // must be closed (released) before another is read.
    std::unique_ptr<QIODevice> openPart(const QString& partName);
    bool contains(const QString& partName);
    // Every part read to its end, without the limits: the reason the first one is damaged (its
    // checksum does not agree) or cut short (an XML part whose root element is not closed, a PNG
    // picture without its end chunk); empty when every part is whole. For a package just written.
    QString checkEveryPart();
    // Set once a part was refused or the archive was damaged.
    QString errorString() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

    void setLimits(qint64 partLimit, qint64 totalLimit);

private:
    friend class PartDevice;
    void fail(const QString& why);

    std::unique_ptr<QuaZip> m_zip;
    bool m_open = false;
    qint64 m_partLimit = defaultPartLimit;
    qint64 m_totalLimit = defaultTotalLimit;
    qint64 m_totalRead = 0;
    QString m_error;
};

// A part name resolved against the folder of the part that names it ("../media/image1.png" from
// "xl/drawings/drawing1.xml" is "xl/media/image1.png"; "/xl/x.xml" is absolute).
QString resolvePartName(const QString& fromPart, const QString& target);
// The relationships part of a part ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString relationshipsPartName(const QString& part);

}
