#pragma once

class QTableWidget;
class QWidget;

// The spreadsheet's Delete and Ctrl+V: deletion of the focused pictures or of the selected cells'
// contents, and paste of an image, of HTML (embedded pictures and tables) or of a tab- and
// line-separated text block, from the top-left selected cell.
namespace SheetClipboard {

// True when anything was there to delete.
bool deleteSelection(QTableWidget* table);
// The selected block as text, the form paste reads: rows on lines, fields separated by tabs.
void copySelection(QTableWidget* table);
void paste(QWidget* window, QTableWidget* table);

// A text block written from (row, column): lines at "\n", fields at "\t", cut at the grid's edge.
void pasteText(QTableWidget* table, const QString& text, int row, int column);

}
