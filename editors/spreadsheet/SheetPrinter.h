#pragma once

class QPrinter;
class QString;
class QTableWidget;

// The spreadsheet on paper and in other files: the page layout that print, preview and PDF share
// (the used part of the grid as a framed table on A4 portrait, scaled down to the page width,
// header row repeated on every page, merged cells, fonts, colours, alignment and the pictures),
// and the HTML table page and the CSV file.
namespace SheetPrinter {

void printTable(QTableWidget* table, QPrinter* printer);

// False with the file's error when it cannot be written.
bool exportToHtml(QTableWidget* table, const QString& fileName, QString* error);
bool exportToCsv(QTableWidget* table, const QString& fileName, QString* error);

}
