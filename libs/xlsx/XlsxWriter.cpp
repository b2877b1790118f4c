#include "libs/xlsx/XlsxWriter.h"

#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxStreamWriter.h"

namespace QXlsx::XlsxWriter {

bool write(const Workbook& workbook, const QString& fileName, QString* error)
{
    XlsxStreamWriter writer(fileName);
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        const AbstractSheet* abstract = workbook.sheet(i);
        if (abstract->sheetType() != AbstractSheet::ST_WorkSheet)
            continue;
        const auto* sheet = static_cast<const Worksheet*>(abstract);
        writer.addWorksheet(sheet->sheetName(), i == workbook.activeSheetIndex());
        sheet->forEachCell([&](int row, int column, const Cell& cell) {
            if (cell.hasFormula())
                writer.writeFormula(row, column, cell.formula(), cell.format(), cell.value());
            else
                writer.write(row, column, cell.value(), cell.format());
        });
        for (const CellRange& range : sheet->mergedCells())
            writer.mergeCells(range);
        for (const Worksheet::Picture& picture : sheet->pictures())
            writer.insertImage(picture.row, picture.column, picture.image);
        for (const ConditionalFormatting& formatting : sheet->conditionalFormattings())
            writer.addConditionalFormatting(formatting);
    }
    if (writer.finish())
        return true;
    *error = writer.errorString();
    return false;
}

}
