/*
 * Holds one workbook that is either started new, with a sheet in it, or filled from a file.
 * Reading and editing go to the active worksheet, looked up again on each call, so selectSheet
 * changes what every later call works on. saveAs walks all the sheets and feeds them to a writer,
 * leaving the workbook as it is.
 */
#include "libs/xlsx/Document.h"

#include "libs/xlsx/WorkbookReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"
#include "libs/xlsx/XlsxWriter.h"

#include <QFileInfo>

namespace QXlsx {

Document::Document()
    : m_workbook(std::make_unique<Workbook>())
{
    m_workbook->addWorksheet(QStringLiteral("Sheet1"));
}

Document::Document(const QString& xlsxName, const ReadOptions& options)
    : m_workbook(std::make_unique<Workbook>())
    , m_fileName(xlsxName)
{
    // Both early returns leave a workbook to which no sheet was added and put the reason in
    // m_error.
    if (!QFileInfo(xlsxName).isFile()) {
        m_error = QStringLiteral("no such file");
        return;
    }
    XlsxPackage package(xlsxName);
    if (!package.isOpen()) {
        m_error = package.errorString();
        return;
    }
    m_loaded = WorkbookReader::read(package, *m_workbook, options, &m_error);
    // Whatever a failed read had already put into the workbook is thrown away with it.
    if (!m_loaded)
        m_workbook = std::make_unique<Workbook>();
}

Document::~Document() = default;

Worksheet* Document::currentWorksheet() const
{
    return m_workbook->activeWorksheet();
}

QStringList Document::sheetNames() const
{
    return m_workbook->sheetNames();
}

bool Document::selectSheet(const QString& name)
{
    // An unknown name is passed on as index -1, and the answer of setActiveSheet is returned.
    return m_workbook->setActiveSheet(int(m_workbook->sheetNames().indexOf(name)));
}

CellRange Document::dimension() const
{
    Worksheet* sheet = currentWorksheet();
    // There may be no active worksheet, and then an empty range is the answer; the other
    // forwarding methods return null, 0, false or an invalid QVariant in the same way.
    return sheet ? sheet->dimension() : CellRange();
}

std::shared_ptr<Cell> Document::cellAt(int row, int column) const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->cellAt(row, column) : nullptr;
}

QVariant Document::read(int row, int column) const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->read(row, column) : QVariant();
}

bool Document::write(int row, int column, const QVariant& value, const Format& format)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->write(row, column, value, format);
}

bool Document::insertImage(int row, int column, const QImage& image)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->insertImage(row, column, image);
}

int Document::getImageCount() const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->getImageCount() : 0;
}

bool Document::getImage(int row, int column, QImage& image) const
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->getImage(row, column, image);
}

bool Document::mergeCells(const CellRange& range, const Format& format)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->mergeCells(range, format);
}

bool Document::addConditionalFormatting(const ConditionalFormatting& formatting)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->addConditionalFormatting(formatting);
}

bool Document::saveAs(const QString& name) const
{
    // Cleared first, so that an error text left by an earlier save is not taken for this one's.
    m_saveError.clear();
    XlsxWriter writer(name);
    for (int i = 0; i < m_workbook->sheetCount(); ++i) {
        const AbstractSheet* abstract = m_workbook->sheet(i);
        // Chart sheets are left out of the saved file; the check also makes the downcast below
        // valid.
        if (abstract->sheetType() != AbstractSheet::ST_WorkSheet)
            continue;
        const auto* sheet = static_cast<const Worksheet*>(abstract);
        // The index i counts the skipped sheets too, so it can be compared with the active index
        // directly.
        writer.addWorksheet(sheet->sheetName(), i == m_workbook->activeSheetIndex());
        // Merged ranges first: the writer leaves each row behind as the next begins.
        for (const CellRange& range : sheet->mergedCells())
            writer.mergeCells(range);
        // A formula goes out together with the cell's stored value. A date number is turned back
        // into a date type first, so 45000 under a date format is handed over as the QDate
        // 2023-03-15 and not as a plain number; one that cannot be converted goes out as the
        // number.
        sheet->forEachCell([&](int row, int column, const Cell& cell) {
            if (cell.hasFormula())
                writer.writeFormula(row, column, cell.formula(), cell.format(), cell.value());
            else
                writer.write(row, column, cell.isDateTime() ? cell.dateTime() : cell.value(), cell.format());
        });
        for (const Worksheet::Picture& picture : sheet->pictures())
            writer.insertImage(picture.row, picture.column, picture.image);
        for (const ConditionalFormatting& formatting : sheet->conditionalFormattings())
            writer.addConditionalFormatting(formatting);
    }
    // Success is judged here, once everything has been handed over. The error text is copied
    // because the writer ends with this call.
    if (writer.finish())
        return true;
    m_saveError = writer.errorString();
    return false;
}

}
