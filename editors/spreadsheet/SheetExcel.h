#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QList>
#include <QStringList>

#include <memory>

class QTableWidget;

namespace QXlsx {
class Document;
}

// Excel workbooks and the grid: the current worksheet's values (with their types), formulas,
// fonts, colours, alignment, pictures and merged ranges into a grid that was just reset (limited
// to its size), and the grid with its conditional formats into a new one-sheet workbook, each
// cell as the workbook kind it holds (SheetValue), each column as wide as the grid shows it, and
// each formula with its result (to the 16 significant digits the writer gives every number) where
// a spreadsheet program computes the same, else with none.
namespace SheetExcel {

// What an import could not bring into the grid.
struct LeftOut
{
    QStringList sheets;  // the workbook's other sheets
    QString sheet;       // the one imported
    int rows = 0;        // used rows beyond the grid's last
    int columns = 0;     // used columns beyond Z
    int lastRow = 0;     // where the sheet's cells end
    int lastColumn = 0;
    int pictures = 0;    // beyond the grid, or more than a sheet shows
    bool isEmpty() const { return sheets.isEmpty() && rows == 0 && columns == 0 && pictures == 0; }
    // What to tell the user, a line for each kind of thing left out of a grid of that many columns.
    QString text(int gridColumns) const;
};

// A workbook opened for the grid: only its current sheet is read, and of it only what lies within
// the grid's rows and columns (what lies beyond is counted).
std::unique_ptr<QXlsx::Document> open(const QString& fileName, int rows, int columns);
// Placed as a whole with the grid's signals blocked; every formula is calculated once after that.
LeftOut importWorkbook(QTableWidget* table, const QXlsx::Document& document);
// False with the reason when the file cannot be written; an older file of that name stays whole.
bool exportWorkbook(QTableWidget* table, const QList<ConditionalFormat>& formats, const QString& fileName,
                    QString* error);

}
