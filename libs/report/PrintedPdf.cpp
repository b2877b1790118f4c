/*
 * Prints into the temporary file of a ReplacingFile, checks the end of that file and only then
 * commits it to the target path. Each earlier failure returns before the commit with a reason for
 * the caller.
 */
#include "libs/report/PrintedPdf.h"

#include "libs/report/DesktopFileOpener.h"
#include "platform/ReplacingFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

namespace {

void setError(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

// The PDF writer ends a complete file with "%%EOF" and a line end; it does not look at what its
// device took, so a file cut short by a full device lacks it.
bool endsAsPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5)
        return false;
    // Reads the last 32 bytes only: a file of 1000 bytes is read from 968, one of 20 from 0.
    // Trimming drops the line end after the mark.
    file.seek(qMax<qint64>(0, file.size() - 32));
    return file.readAll().trimmed().endsWith("%%EOF");
}

}

namespace PrintedPdf {

bool write(const QString& path, QPrinter::PrinterMode mode, const std::function<bool(QPrinter&)>& print,
           QString* error)
{
    ReplacingFile output(path);
    if (!output.reservePath(error))
        return false;
    // The inner block destroys the printer, and so finishes the file, before its end is examined.
    bool drawn = false;
    {
        QPrinter printer(mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output.temporaryPath());
        drawn = print(printer);
    }
    if (!drawn) {
        setError(error, QCoreApplication::translate("PrintedPdf", "the PDF file could not be drawn"));
        return false;
    }
    if (!endsAsPdf(output.temporaryPath())) {
        setError(error, output.shortWriteReason());
        return false;
    }
    return output.commit(error);
}

bool writeAndOpen(QWidget* parent, const QString& path, const std::function<void(QPrinter&)>& print)
{
    QString reason;
    // This callback has no result to pass on, so true is returned and a failure shows in the later
    // checks.
    const bool written = write(path, QPrinter::ScreenResolution, [&print](QPrinter& printer) {
        print(printer);
        return true;
    }, &reason);
    if (!written) {
        QMessageBox::warning(parent, QCoreApplication::translate("PrintedPdf", "Prompt"), QCoreApplication::translate("PrintedPdf", "The report could not be written to %1.").arg(path) + QLatin1Char('\n') + reason);
        return false;
    }
    // The file is already written, so the result is true even if no viewer opens.
    DesktopFileOpener::open(path);
    return true;
}

}
