#pragma once

#include "editors/shared/PictureBudget.h"

#include <QVariantMap>

class QImage;
class QPixmap;
class QTableWidget;
class QWidget;
class ResizableImageLabel;

// Pictures over the spreadsheet grid: the image record a cell keeps in its user role (the PNG
// bytes in Base64 under "data", the label's offset from the cell and its size) and the label
// that shows it. The editor's insert, paste and delete commands live here.
namespace SheetImages {

// A new record: the picture as PNG, offsets 0, the picture's own size; empty when the picture
// cannot be encoded.
QVariantMap newRecord(const QImage& image);

// A label on the grid's viewport showing the picture at its own size, given click focus, bound
// to (row, column) and placed at that cell's corner; shown. Labels of one picture share its pixmap.
ResizableImageLabel* placeLabel(QTableWidget* table, const QPixmap& picture, int row, int column);

// What one sheet shows of pictures that come from a file (a label keeps its pixmap, and copies of
// it once painted: a label of the recorded 20000 x 20000 pixels would need 1.6 GB for each of
// them): the editors' picture budget.
using PictureBudget = ::PictureBudget;

// The picture of a record placed over its cell: at the cell's corner plus the offsets (or the
// legacy absolute "x" and "y"), at its recorded size (the picture's own where that is below 1),
// within the budget's bounds. Null when the record holds no PNG picture, or one too large to decode
// (counted as left out), or the budget has no room for it.
ResizableImageLabel* labelFromRecord(QTableWidget* table, const QVariantMap& record, int row, int column,
                                     PictureBudget& budget);

// A picture put on the first selected cell: its label, and a new record in the cell. Nothing when
// no cell is selected.
void addToSelectedCell(QTableWidget* table, const QImage& image);

// The editor's commands ("Insert image file", "Paste image", "Delete selected image").
void insertFromFile(QWidget* window, QTableWidget* table);
void pasteFromClipboard(QWidget* window, QTableWidget* table);
// True when a picture was deleted.
bool deleteFocused(QWidget* window, QTableWidget* table);

}
