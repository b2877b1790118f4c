#include "editors/shared/ReplacedFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

namespace ReplacedFile {

namespace {

// The reason of a failed write. A device that takes only part of a write (a full disk, a file
// size limit) returns the shorter count and leaves the file without an error of its own: the
// system's error of the call says why, when it is one that a write gives.
QString reasonOf(const QSaveFile& file, int systemError)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EIO:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return qt_error_string(systemError);
    default:
        return QCoreApplication::translate("ReplacedFile", "the device did not take the whole file");
    }
}

// Every byte is checked: the temporary file would otherwise be committed short, as a save that
// succeeded.
bool writeWhole(const QString& fileName, const QByteArray& bytes, QIODevice::OpenMode mode, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | mode)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    errno = 0;
    bool whole = file.write(bytes) == bytes.size();
    whole = whole && file.flush();
    const int systemError = errno;
    if (!whole || file.error() != QFileDevice::NoError) {
        if (error)
            *error = reasonOf(file, systemError);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}

bool writeBytes(const QString& fileName, const QByteArray& bytes, QString* error)
{
    return writeWhole(fileName, bytes, QIODevice::NotOpen, error);
}

bool writeText(const QString& fileName, const QByteArray& text, QString* error)
{
    return writeWhole(fileName, text, QIODevice::Text, error);
}

bool writePdf(const QString& fileName, const std::function<bool(QPdfWriter&)>& paint, QString* error)
{
    // Drawn in memory first: the PDF writer does not look at what its device took.
    QByteArray pdf;
    bool drawn = false;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        drawn = paint(writer);
    }
    if (!drawn) {
        if (error)
            *error = QCoreApplication::translate("ReplacedFile", "the PDF file could not be drawn");
        return false;
    }
    if (pdf.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("ReplacedFile", "nothing was drawn into the PDF file");
        return false;
    }
    return writeBytes(fileName, pdf, error);
}

}
