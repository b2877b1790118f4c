#pragma once

#include <QList>
#include <Qt>

class QTableWidget;
class QTableWidgetItem;
class QWidget;
class ResizableImageLabel;

// What every spreadsheet routine needs of the grid: its items, its picture labels, and the test
// of which cells hold something.
namespace SheetGrid {

constexpr int defaultRowHeight = 25;
constexpr int defaultColumnWidth = 80;
// The value a cell had in the workbook it was imported from (a double, bool, date, time or
// text): written back with its type as long as the cell still shows it.
constexpr int workbookValueRole = Qt::UserRole + 1;

// The item at a position, a new Cell put there first when the position holds none.
QTableWidgetItem* itemAt(QTableWidget* table, int row, int column);

// An image record (a valid, non-null value in the user role).
bool hasImageData(const QTableWidgetItem* item);
// A position whose item shows a text or holds an image record.
bool isUsed(const QTableWidgetItem* item);

// The picture the user last clicked in this window (its focus widget, also while another window
// is active).
bool isFocused(const QWidget* label);

// The picture labels over the grid (children of its viewport, searched recursively).
QList<ResizableImageLabel*> imageLabels(QTableWidget* table);

// The grid emptied as "New" does it: every item replaced, no spans, no picture labels, default row heights
// and column widths, and an empty Cell at every position.
void reset(QTableWidget* table);

// Every column holding a text sized to its contents, never narrower than the default width.
void fitColumns(QTableWidget* table, int firstRow, int endRow, int firstColumn, int endColumn);

}
