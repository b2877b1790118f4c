/*
 * Asks for a file name, writes the report there and opens it. Both save functions take the same
 * path: a cancelled dialog ends quietly, a failed write shows a warning with the reason, and the
 * file's path is returned only after a successful write.
 */
#include "ui/test/shared/report/DipReportFiles.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/DesktopFileOpener.h"
#include "libs/report/PrintedPdf.h"
#include "platform/ReplacedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

namespace DipReportFiles {

namespace {
QString askName(QWidget* parent, const QString& name, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("DipReportFiles", "Save File"), OutputDirectory::instance().filePath(name), filter);
}

void refuse(QWidget* parent, const QString& path, const QString& why)
{
    // The two-argument form of arg fills both places at once, so a "%2" inside the path is not
    // replaced.
    QMessageBox::warning(parent, QCoreApplication::translate("DipReportFiles", "Error"), QCoreApplication::translate("DipReportFiles", "The report could not be written to %1: %2").arg(path, why));
}
}

QString savePdf(QWidget* parent, const std::function<void(QPrinter*)>& print)
{
    const QString path = askName(parent, QStringLiteral("report.pdf"), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return QString();
    QString reason;
    const bool written = PrintedPdf::write(path, QPrinter::ScreenResolution, [&](QPrinter& printer) {
        // print returns nothing, so the lambda reports success on its behalf.
        print(&printer);
        return true;
    }, &reason);
    if (!written) {
        refuse(parent, path, reason);
        return QString();
    }
    DesktopFileOpener::open(path);
    return path;
}

QString saveDoc(QWidget* parent, const QString& html)
{
    const QString path = askName(parent, QStringLiteral("report.doc"), QStringLiteral("*.doc"));
    if (path.isEmpty())
        return QString();
    QString reason;
    // The text is written as UTF-8 with one line feed added at its end.
    if (!ReplacedFile::writeText(path, (html + QLatin1Char('\n')).toUtf8(), &reason)) {
        refuse(parent, path, reason);
        return QString();
    }
    DesktopFileOpener::open(path);
    return path;
}

}
