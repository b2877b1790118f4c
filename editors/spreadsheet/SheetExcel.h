#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"

#include <QList>

class QTableWidget;

namespace QXlsx {
class Document;
}

// Excel workbooks and the grid: the current worksheet's values, formulas, fonts, colours,
// alignment, pictures and merged ranges into a grid that was just reset (limited to its size), and
// the grid with its conditional formats into a new one-sheet workbook.
namespace SheetExcel {

void importWorkbook(QTableWidget* table, const QXlsx::Document& document);
// False with the reason when the file cannot be written.
bool exportWorkbook(QTableWidget* table, const QList<ConditionalFormat>& formats, const QString& fileName,
                    QString* error);

}
