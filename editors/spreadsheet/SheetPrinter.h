#pragma once

class QPagedPaintDevice;
class QString;
class QTableWidget;

// The spreadsheet on paper and in other files: the page layout that print, preview and PDF share
// (every used row and column of the grid as a framed table on A4 portrait, scaled down to the page width,
// header row repeated on every page, merged cells, fonts, colours, alignment and the pictures),
// and the HTML table page and the CSV file.
namespace SheetPrinter {

// On a printer, its preview or a PDF writer; false when it could not be drawn on.
bool printTable(QTableWidget* table, QPagedPaintDevice* printer);

// The page layout as a PDF file, through the editors' one road to PDF (ReplacedFile::writePdf:
// drawn in memory, then replacing an older file of that name whole); false with the reason when it
// could not be written.
bool exportToPdf(QTableWidget* table, const QString& fileName, QString* error);

// False with the file's error when it cannot be written.
bool exportToHtml(QTableWidget* table, const QString& fileName, QString* error);
bool exportToCsv(QTableWidget* table, const QString& fileName, QString* error);

}
