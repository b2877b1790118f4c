/*
 * Paints a PDF into memory and hands the bytes to writeBytes only if painting succeeded and gave
 * output, so a failed drawing never reaches the target file.
 */
#include "editors/shared/ReplacedFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace ReplacedFile {

bool writePdf(const QString& fileName, const std::function<bool(QPdfWriter&)>& paint, QString* error)
{
    // Drawn in memory first: the PDF writer does not look at what its device took.
    QByteArray pdf;
    bool drawn = false;
    {
        // The block destroys the writer before its buffer, and both before pdf is read below.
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
