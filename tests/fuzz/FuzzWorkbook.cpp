// An Excel workbook opened from outside: the package read into a workbook (parts, styles, shared
// strings, sheets, merged ranges, pictures) and every sheet part walked by the streaming reader,
// within small limits, as the workbook models read them; and read as the spreadsheet imports it.
#include "libs/xlsx/AbstractSheet.h"
#include "libs/xlsx/ReadOptions.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/WorkbookReader.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QImage>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = FuzzSupport::writeInput(data, size, QStringLiteral(".xlsx"));
    QXlsx::XlsxPackage package(file);
    if (!package.isOpen())
        return 0;
    // The fuzzer's inputs are small: a part that inflates past these limits is refused.
    package.setLimits(16 * 1024 * 1024, 64 * 1024 * 1024);
    QXlsx::Workbook workbook;
    QString error;
    QXlsx::ReadOptions options;
    options.maxCells = 200000;
    options.maxPicturePixels = 4 * 1024 * 1024;
    if (QXlsx::WorkbookReader::read(package, workbook, options, &error)) {
        for (int i = 0; i < workbook.sheetCount(); ++i) {
            QXlsx::AbstractSheet* sheet = workbook.sheet(i);
            if (sheet->sheetType() != QXlsx::AbstractSheet::ST_WorkSheet)
                continue;
            auto* worksheet = static_cast<QXlsx::Worksheet*>(sheet);
            worksheet->dimension();
            worksheet->forEachCell([](int, int, const QXlsx::Cell& cell) {
                cell.readValue();
                cell.format().font();
            });
        }
    }
    // As the spreadsheet imports it: the current sheet only, as far as its grid reaches, the rows
    // beyond passed over unparsed.
    {
        QXlsx::XlsxPackage grid(file);
        grid.setLimits(16 * 1024 * 1024, 64 * 1024 * 1024);
        QXlsx::ReadOptions window;
        window.currentSheetOnly = true;
        window.maxRows = 100;
        window.maxColumns = 26;
        window.maxPicturePixels = options.maxPicturePixels;
        QXlsx::Workbook windowed;
        QString windowError;
        if (grid.isOpen() && QXlsx::WorkbookReader::read(grid, windowed, window, &windowError))
            if (QXlsx::Worksheet* sheet = windowed.activeWorksheet()) {
                sheet->extent();
                for (int r = 1; r <= 100; ++r)
                    for (int c = 1; c <= 26; ++c)
                        if (const std::shared_ptr<QXlsx::Cell> cell = sheet->cellAt(r, c))
                            cell->readValue();
            }
    }
    QXlsx::XlsxPackage again(file);
    again.setLimits(16 * 1024 * 1024, 64 * 1024 * 1024);
    const QStringList strings = readSharedStrings(again);
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        SheetStreamOptions options;
        options.readFormulas = i % 2 == 0;
        options.stopAtSheetDataEnd = false;
        parseSheetXml(again.read(workbook.sheet(i)->filePath()), options, &strings, [](const SheetCell&) { return true; });
    }
    return 0;
}
