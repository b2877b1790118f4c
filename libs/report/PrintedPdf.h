#pragma once

#include <QPrinter>
#include <QString>

#include <functional>

class QWidget;

// A PDF file printed through a QPrinter, written whole or not at all through the program's one
// writer (ReplacingFile): the printer writes a temporary file beside the target, which takes the
// target's place only once the PDF is complete (it ends with its "%%EOF" mark) and on the disk. A
// print that fails (a full device, a kill inside the write) leaves an earlier file as it was.
namespace PrintedPdf {

// print sets the printer up and draws the pages on it (the printer already prints a PDF, at the
// mode's resolution, into the temporary file); it returns false when it could not draw. False
// with the reason in *error (the system's text, for the user).
bool write(const QString& path, QPrinter::PrinterMode mode, const std::function<bool(QPrinter&)>& print,
           QString* error);

// The pages' "PDF" command once the user chose path: the report that print draws, at screen
// resolution, written as above and opened on the desktop; a failure is told in a warning "The
// report could not be written to <path>." with the reason, titled "Prompt", over parent.
bool writeAndOpen(QWidget* parent, const QString& path, const std::function<void(QPrinter&)>& print);

}
