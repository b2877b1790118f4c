#include "ui/test/shared/report/DipReportFiles.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/DesktopFileOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QTextStream>

namespace DipReportFiles {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("DipReportFiles", text);
}

QString askName(QWidget* parent, const QString& name, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, tr("Save File"), OutputDirectory::instance().filePath(name), filter);
}

void refuse(QWidget* parent, const QString& path, const QString& why)
{
    QMessageBox::warning(parent, tr("Error"), tr("The report could not be written to %1: %2").arg(path, why));
}
}

QString savePdf(QWidget* parent, const std::function<void(QPrinter*)>& print)
{
    const QString path = askName(parent, QStringLiteral("report.pdf"), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return QString();
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        print(&printer);
    }
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        refuse(parent, path, tr("the file was not created"));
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        refuse(parent, path, file.errorString());
        return QString();
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << html << '\n';
    out.flush();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        refuse(parent, path, file.errorString());
        return QString();
    }
    DesktopFileOpener::open(path);
    return path;
}

}
