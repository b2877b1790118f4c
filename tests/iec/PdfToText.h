#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file as poppler's pdftotext reads it (an outside reader that shares no code
// with ours), one entry per page; empty when pdftotext fails.
namespace PdfToText {
QStringList pages(const QString& path);
}
