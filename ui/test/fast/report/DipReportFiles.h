#pragma once

#include <QString>

#include <functional>

class QObject;
class QPrinter;
class QWidget;

// The report actions of a fast page: a maximized print preview, and the report as a PDF file or
// as a ".doc" file (the report table alone, as HTML text). The files are proposed as "report.pdf"
// and "report.doc" in the output folder and opened with the desktop's viewer once written.
namespace DipReportFiles {

// receiver must have the slot printPreview(QPrinter*).
void preview(QObject* receiver);
// The written file's path; empty when the user cancelled or it could not be written (then a
// message says so).
QString savePdf(QWidget* parent, const std::function<void(QPrinter*)>& print);
QString saveDoc(QWidget* parent, const QString& html);

}
