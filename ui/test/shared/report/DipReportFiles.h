#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The report files of a fast page: the report as a PDF file or as a ".doc" file (the report table alone, as HTML text). The files are proposed as "report.pdf"
// and "report.doc" in the output folder and opened with the desktop's viewer once written.
namespace DipReportFiles {

// The written file's path; empty when the user cancelled or it could not be written (then a
// message says so).
QString savePdf(QWidget* parent, const std::function<void(QPrinter*)>& print);
QString saveDoc(QWidget* parent, const QString& html);

}
