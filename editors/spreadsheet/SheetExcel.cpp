/*
 * Moves a sheet between an Excel workbook and the grid, in both directions. On import, open()
 * reads the current sheet within given bounds and importWorkbook() fills the grid, has the
 * formulas calculated and returns a LeftOut that text() words for the user. On export the grid
 * goes to a writer in a fixed order: column widths, merged areas, cells, pictures, conditional
 * formats, then finish(). The grid counts rows and columns from 0 and the workbook from 1, so
 * indexes shift by one at each crossing. Import keeps a cell's typed value under
 * SheetGrid::workbookValueRole, and export consults it to write dates and numbers back as their
 * type.
 */
#include "editors/spreadsheet/SheetExcel.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/FormulaSyntax.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "editors/spreadsheet/SheetRecalculation.h"
#include "editors/spreadsheet/SheetValue.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

namespace {

// The pixels Excel adds to a column's characters.
constexpr int excelColumnPadding = 5;

// The value of a workbook cell as the grid keeps it: a date number as its date or time.
QVariant typedValue(const QXlsx::Cell& cell)
{
    // A workbook stores a date as a serial number with a date format. The plain value would turn a
    // day in 2023 into a number such as 45000.
    if (cell.isDateTime())
        return cell.dateTime();
    return cell.value();
}

// Joins one horizontal and one vertical Qt flag. A horizontal setting other than centre or right,
// a cell without one included, becomes left, and a vertical setting other than top or bottom
// becomes centre. Right with top, for example, gives Qt::AlignRight | Qt::AlignTop.
int alignmentOf(const QXlsx::Format& format)
{
    int flags = 0;
    switch (format.horizontalAlignment()) {
    case QXlsx::Format::AlignHCenter: flags = Qt::AlignHCenter; break;
    case QXlsx::Format::AlignRight: flags = Qt::AlignRight; break;
    default: flags = Qt::AlignLeft; break;
    }
    switch (format.verticalAlignment()) {
    case QXlsx::Format::AlignTop: flags |= Qt::AlignTop; break;
    case QXlsx::Format::AlignBottom: flags |= Qt::AlignBottom; break;
    default: flags |= Qt::AlignVCenter; break;
    }
    return flags;
}

// The way back from an item's look to a workbook format, used for each exported cell. Black text
// and a white background count as no colour, so they are left to the workbook's defaults.
QXlsx::Format formatOf(const QTableWidgetItem* item)
{
    QXlsx::Format format;
    const QFont font = item->font();
    // Weights above Medium, so DemiBold and heavier, go out as bold; a workbook font knows only
    // bold or not.
    format.setFontBold(font.weight() > QFont::Medium);
    format.setFontItalic(font.style() != QFont::StyleNormal);
    // A font sized in pixels reports a point size of -1; the application's default font size is
    // used then.
    format.setFontSize(font.pointSizeF() > 0 ? font.pointSizeF() : QFont().pointSizeF());
    const QColor text = item->foreground().color();
    // An item without a foreground still yields a default brush with a valid colour, so the role
    // itself is asked whether a colour was set.
    if (item->data(Qt::ForegroundRole).isValid() && text.isValid() && text != QColor(Qt::black))
        format.setFontColor(text);
    const QVariant bgValue = item->data(Qt::BackgroundRole);
    // The background role may hold a brush or a bare colour, and both are read.
    const QColor bg = bgValue.canConvert<QBrush>() ? qvariant_cast<QBrush>(bgValue).color() : bgValue.value<QColor>();
    if (bgValue.isValid() && bg.isValid() && bg != QColor(Qt::white))
        format.setPatternBackgroundColor(bg);
    // An item without an alignment gives 0, which matches no flag and ends as left and vertically
    // centred, the same fallback as in alignmentOf().
    const int a = item->data(Qt::TextAlignmentRole).toInt();
    format.setHorizontalAlignment((a & Qt::AlignHCenter) ? QXlsx::Format::AlignHCenter
                                  : (a & Qt::AlignRight) ? QXlsx::Format::AlignRight
                                                         : QXlsx::Format::AlignLeft);
    format.setVerticalAlignment((a & Qt::AlignTop) ? QXlsx::Format::AlignTop
                                : (a & Qt::AlignBottom) ? QXlsx::Format::AlignBottom
                                                        : QXlsx::Format::AlignVCenter);
    return format;
}

// An operator not tested here falls through to "greater than", which is how ">" itself is handled.
QXlsx::ConditionalFormatting::HighlightRuleType ruleType(const QString& op)
{
    using CF = QXlsx::ConditionalFormatting;
    if (op == QLatin1String("<="))
        return CF::Highlight_LessThanOrEqual;
    if (op == QLatin1String(">="))
        return CF::Highlight_GreaterThanOrEqual;
    if (op == QLatin1String("=="))
        return CF::Highlight_Equal;
    if (op == QLatin1String("!="))
        return CF::Highlight_NotEqual;
    if (op == QLatin1String("<"))
        return CF::Highlight_LessThan;
    return CF::Highlight_GreaterThan;
}

}

namespace SheetExcel {

// Builds one line for each kind of loss, joined by line breaks; with nothing left out the text is
// empty.
QString LeftOut::text(int gridColumns) const
{
    // One text for one thing and one for many: the count alone does not make "1 rows" right.
    const auto pick = [](const char* one, const char* many, int count) {
        // The texts were only marked by QT_TRANSLATE_NOOP; the lookup happens here, in the same
        // "spreadSheet" context, which has to match for a translation to be found.
        return QCoreApplication::translate("spreadSheet", count == 1 ? one : many);
    };
    QStringList lines;
    // Both names go into one arg() call, which replaces the two places in a single pass. A sheet
    // name that contains "%2" is therefore not taken for a placeholder.
    if (!sheets.isEmpty())
        lines << pick(QT_TRANSLATE_NOOP("spreadSheet", "The sheet %1 was not imported: only the current sheet \"%2\" was."),
                     QT_TRANSLATE_NOOP("spreadSheet", "The sheets %1 were not imported: only the current sheet \"%2\" was."), int(sheets.size()))
                     .arg(QLatin1Char('"') + sheets.join(QLatin1String("\", \"")) + QLatin1Char('"'), sheet);
    // The grid's last row is worked out from the counts: with cells down to row 130 and 30 rows
    // left out, lastRow - rows names row 100.
    if (rows > 0)
        lines << pick(QT_TRANSLATE_NOOP("spreadSheet", "%1 row beyond row %2 was not imported (the sheet's cells reach row %3)."),
                     QT_TRANSLATE_NOOP("spreadSheet", "%1 rows beyond row %2 were not imported (the sheet's cells reach row %3)."), rows)
                     .arg(rows)
                     .arg(lastRow - rows)
                     .arg(lastRow);
    if (columns > 0)
        lines << pick(QT_TRANSLATE_NOOP("spreadSheet", "%1 column beyond column %2 was not imported (the sheet's cells reach column %3)."),
                     QT_TRANSLATE_NOOP("spreadSheet", "%1 columns beyond column %2 were not imported (the sheet's cells reach column %3)."), columns)
                     .arg(columns)
                     .arg(columnLetters(gridColumns), columnLetters(lastColumn));
    if (pictures > 0)
        lines << pick(QT_TRANSLATE_NOOP("spreadSheet", "%1 picture was not imported: it lies beyond the grid, or the sheet shows no more."),
                     QT_TRANSLATE_NOOP("spreadSheet", "%1 pictures were not imported: they lie beyond the grid, or the sheet shows no more."), pictures)
                     .arg(pictures);
    return lines.join(QLatin1Char('\n'));
}

namespace {
// Declared ahead because importWorkbook() calls it before its definition.
LeftOut placeWorkbook(QTableWidget* table, const QXlsx::Document& document);
}

// The document is returned even when the file could not be loaded, so the caller has to ask
// isLoadPackage() before using it.
std::unique_ptr<QXlsx::Document> open(const QString& fileName, int rows, int columns)
{
    QXlsx::ReadOptions options;
    options.currentSheetOnly = true;
    options.maxRows = rows;
    options.maxColumns = columns;
    return std::make_unique<QXlsx::Document>(fileName, options);
}

LeftOut importWorkbook(QTableWidget* table, const QXlsx::Document& document)
{
    LeftOut leftOut;
    {
        // Without the blocker each placed cell would announce a change. Its block ends before the
        // recalculation, which runs with the table's signals as they were before.
        const QSignalBlocker blocker(table);
        leftOut = placeWorkbook(table, document);
    }
    // A formula may refer to a cell further down or to the right, so calculation waits until all
    // cells are placed.
    SheetRecalculation::all(table);
    // Every value shown whole, as an opened document shows it (the widths come back on export).
    SheetGrid::fitColumns(table, 0, table->rowCount(), 0, table->columnCount());
    return leftOut;
}

namespace {

// Places the cells, then the pictures, then the merged ranges. Positions the workbook leaves empty
// are skipped, not cleared, so the grid has to be reset by the caller beforehand.
LeftOut placeWorkbook(QTableWidget* table, const QXlsx::Document& document)
{
    LeftOut leftOut;
    leftOut.sheets = document.workbook()->sheetsNotRead();
    QXlsx::Worksheet* sheet = document.currentWorksheet();
    // Without a current worksheet the grid stays untouched and only the names of the unread sheets
    // are reported.
    if (!sheet)
        return leftOut;
    leftOut.sheet = sheet->sheetName();
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    // Cells with the workbook's default style are shown in its default font, as those with a
    // style of their own are.
    const double defaultSize = document.workbook()->defaultFormat().fontSize();
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const std::shared_ptr<QXlsx::Cell> source = sheet->cellAt(row, column);
            if (!source)
                continue;
            // The item is filled first and handed over last: setItem() makes the table its owner.
            auto* cell = new Cell(table);
            const QString formula = source->formula().formulaText();
            // The workbook's formula text has no leading equals sign, while the grid's has one:
            // "SUM(A1:A3)" is set as "=SUM(A1:A3)". Export cuts it off again.
            if (!formula.isEmpty()) {
                cell->setData(Qt::EditRole, QLatin1Char('=') + FormulaSyntax::fromExcel(formula));
            } else {
                const QVariant value = typedValue(*source);
                // The cell shows a text, and the typed value is stored beside it. Export needs
                // both to tell whether the cell still shows what was imported.
                cell->setData(Qt::DisplayRole, SheetValue::shown(value));
                if (value.isValid())
                    cell->setData(SheetGrid::workbookValueRole, value);
            }
            const QXlsx::Format format = source->format();
            QFont font;
            font.setWeight(format.fontBold() ? QFont::Bold : QFont::Normal);
            font.setItalic(format.fontItalic());
            // A size of 0 or less means the format names none. If the workbook's default has none
            // either, the QFont keeps its own size; sizes above 400 points are cut to 400.
            const double size = format.fontSize() > 0 ? format.fontSize() : defaultSize;
            if (size > 0)
                font.setPointSizeF(qMin(size, 400.0));
            cell->setFont(font);
            // Colours are set only when the workbook gives them, so that an unset role stays unset
            // and formatOf() writes no colour for it.
            if (format.fontColor().isValid())
                cell->setForeground(QBrush(format.fontColor()));
            if (format.patternBackgroundColor().isValid())
                cell->setBackground(QBrush(format.patternBackgroundColor()));
            cell->setData(Qt::TextAlignmentRole, alignmentOf(format));
            table->setItem(row - 1, column - 1, cell);
        }

    const QXlsx::CellRange extent = sheet->extent();
    leftOut.lastRow = extent.lastRow();
    leftOut.lastColumn = extent.lastColumn();
    // Counted from the grid's edge to the last used position, empty rows and columns between
    // included. With 26 grid columns and a last cell in AB, column 28, two columns are left out. A
    // sheet that ends inside the grid gives 0, not a negative count.
    leftOut.rows = qMax(0, extent.lastRow() - rows);
    leftOut.columns = qMax(0, extent.lastColumn() - columns);
    leftOut.pictures = sheet->picturesLeftOut();

    // A picture anchored many times is shown from one pixmap and recorded from one encoding.
    qDebug() << "Excel import: total image count=" << sheet->getImageCount();
    SheetImages::PictureBudget budget;
    QHash<qint64, QPixmap> pixmaps;
    QHash<qint64, QVariantMap> records;
    for (const QXlsx::Worksheet::Picture& picture : sheet->pictures()) {
        // Pictures anchored outside the grid are skipped before the budget is asked, so they use
        // up none of it.
        if (picture.row > rows || picture.column > columns)
            continue;
        const QImage& image = picture.image;
        qDebug() << "  Found image at row=" << picture.row << "col=" << picture.column << "size=" << image.width() << "x"
                 << image.height();
        // The width is widened before the multiplication, as 50000 x 50000 pixels would overflow
        // an int. A refused picture is counted by the budget and added to the total after the
        // loop.
        if (!budget.take(qint64(image.width()) * image.height()))
            continue;
        // QImage copies that share their data have the same cache key, so a repeated picture is
        // converted and encoded once.
        const qint64 key = image.cacheKey();
        if (!pixmaps.contains(key)) {
            pixmaps.insert(key, QPixmap::fromImage(image));
            records.insert(key, SheetImages::newRecord(image));
        }
        // The record goes into the anchor cell and the label shows the picture. Export takes the
        // picture from the label, so the two have to be placed together.
        SheetGrid::itemAt(table, picture.row - 1, picture.column - 1)->setData(Qt::UserRole, records.value(key));
        SheetImages::placeLabel(table, pixmaps.value(key), picture.row - 1, picture.column - 1);
    }
    leftOut.pictures += budget.leftOut();

    // A span of 1 x 1 undoes a merge. Old merges have to go first, or they could overlap those of
    // the workbook. Scanning row by row meets each region at its top-left cell, where its span is
    // set.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (table->rowSpan(r, c) > 1 || table->columnSpan(r, c) > 1)
                table->setSpan(r, c, 1, 1);
    for (const QXlsx::CellRange& range : sheet->mergedCells()) {
        const int r = range.firstRow() - 1;
        const int c = range.firstColumn() - 1;
        // Such a range has no cell in the grid, and the sizes below would come out as 0 or less.
        // One that begins inside is shortened: 5 rows from index 98 in a grid of 100 rows become
        // 2.
        if (r >= rows || c >= columns)
            continue;
        // Cut at the grid's edge: the view takes no span beyond its last row or column.
        table->setSpan(r, c, qMin(range.rowCount(), rows - r), qMin(range.columnCount(), columns - c));
    }
    return leftOut;
}

}

// Any merges, pictures and rules are taken from the grid and the list as they stand, and nothing
// in the grid is changed. The error pointer must not be null, as a failure is written through it.
bool exportWorkbook(QTableWidget* table, const QList<ConditionalFormat>& formats, const QString& fileName, QString* error)
{
    // Row by row as the grid holds them: nothing of the workbook is kept beside the writer.
    QXlsx::XlsxWriter writer(fileName);
    writer.addWorksheet(QStringLiteral("Sheet1"), true);

    // Each column as wide as the grid shows it: as many characters of the grid's font as fit in
    // it, Excel's padding aside (a date in a column too narrow for it shows "###" there).
    const double digit = qMax(1.0, QFontMetricsF(table->font()).horizontalAdvance(QLatin1Char('0')));
    // A column of 69 pixels with digits 8 pixels wide gives (69 - 5) / 8 = 8 characters. A column
    // narrower than the padding gives 0, and the lower bound of 1.0 on the digit width keeps the
    // division from failing.
    for (int c = 0; c < table->columnCount(); ++c)
        writer.setColumnWidth(c + 1, qMax(0, table->columnWidth(c) - excelColumnPadding) / digit);

    // The merged areas before the cells: the writer leaves each row behind as the next begins.
    QSet<QString> covered;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const int rs = table->rowSpan(r, c);
            const int cs = table->columnSpan(r, c);
            // The table reports a region's full span for each cell in it, not just for the
            // top-left one, so the cells already exported have to be remembered.
            if (rs <= 1 && cs <= 1)
                continue;
            bool overlap = false;
            for (int i = r; i < r + rs && !overlap; ++i)
                for (int j = c; j < c + cs && !overlap; ++j)
                    overlap = covered.contains(QStringLiteral("%1,%2").arg(i).arg(j));
            // For B2:C3 the cell at index 1,1 writes the merge as rows 2 to 3 and columns 2 to 3.
            // The cell at 1,2 reports 2 x 2 as well, but is already covered and ends here.
            if (overlap) {
                qDebug() << "Skip overlapping merge: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
                continue;
            }
            qDebug() << "Export merge: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
            // The comma in the key keeps positions apart: row 1, column 12 and row 11, column 2
            // would otherwise both read "112".
            for (int i = r; i < r + rs; ++i)
                for (int j = c; j < c + cs; ++j)
                    covered.insert(QStringLiteral("%1,%2").arg(i).arg(j));
            qDebug() << "  -> range:" << r + 1 << c + 1 << r + rs << c + cs;
            writer.mergeCells(QXlsx::CellRange(r + 1, c + 1, r + rs, c + cs));
        }

    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item || (item->text().isEmpty() && !SheetGrid::hasImageData(item)))
                continue;
            const QXlsx::Format format = formatOf(item);
            // The grid may also hold plain items, which have no formula; for these the cast gives
            // null and the text is written.
            const auto* cell = dynamic_cast<const Cell*>(item);
            if (cell && !cell->formula.isEmpty()) {
                // The result as computed where a spreadsheet program computes the same, else none
                // (the writer caches a boolean as a text: none either).
                const bool cached = cell->exact && cell->result.typeId() != QMetaType::Bool;
                writer.writeFormula(r + 1, c + 1, QXlsx::CellFormula(FormulaSyntax::toExcel(cell->formula.mid(1))), format,
                                    cached ? cell->result : QVariant());
                continue;
            }
            // A value the cell still shows as it was imported goes out as its type (a date or time
            // with a date format), a plain decimal as a number shown with the decimals typed.
            const QVariant value = SheetValue::workbookValue(item->text(), item->data(SheetGrid::workbookValueRole));
            double number = 0;
            int decimals = 0;
            if (value.typeId() == QMetaType::Double && SheetValue::plainNumber(item->text(), &number, &decimals)) {
                QXlsx::Format shown = format;
                // "12.50" goes out as 12.5 with the format "0.00", so the trailing zero stays
                // visible. A whole number from 1e11 on gets "0", because Excel's general format
                // would show it in scientific notation.
                if (decimals > 0 || std::abs(number) >= 1e11)
                    shown.setNumberFormat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                                                       : QStringLiteral("0"));
                writer.write(r + 1, c + 1, number, shown);
            } else {
                writer.write(r + 1, c + 1, value.isValid() ? value : QVariant(item->text()), format);
            }
        }

    for (ResizableImageLabel* label : SheetGrid::imageLabels(table)) {
        // The anchor is the cell now under the label's top-left corner, so a picture that was
        // moved goes out where it stands. A corner outside the cells gives -1 and the picture is
        // skipped.
        const int column = table->columnAt(label->x());
        const int row = table->rowAt(label->y());
        if (row < 0 || column < 0)
            continue;
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            continue;
        QImage image = pixmap.toImage();
        // The writer is given only pixels, so the shown size has to be in them: an 800 x 600
        // picture in a 200 x 150 label is written as 200 x 150. The ratio is ignored because the
        // label's may differ from the picture's.
        if (image.size() != label->size())
            image = image.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        writer.insertImage(row + 1, column + 1, image);
    }

    for (const ConditionalFormat& f : formats) {
        int row = 0, column = 0;
        // A condition that names no cell, or one outside a worksheet's limits, has no place in the
        // workbook and is left out. The rule covers just that one cell.
        if (!ConditionalFormat::reference(f.condition, &row, &column)
            || !QXlsx::Worksheet::isValidCell(row + 1, column + 1))
            continue;
        QXlsx::ConditionalFormatting formatting;
        formatting.addRange(QXlsx::CellRange(row + 1, column + 1, row + 1, column + 1));
        QXlsx::Format look;
        look.setFontColor(f.fontColor);
        look.setPatternBackgroundColor(f.bgColor);
        look.setFontBold(f.bold);
        look.setFontItalic(f.italic);
        // The first operator found in the condition decides, so "<=" has to come before "<" in
        // operators(): split at "<", the condition "A1<=5" would leave "=5" as its value.
        for (const QString& op : ConditionalFormat::operators()) {
            if (!f.condition.contains(op))
                continue;
            const QStringList parts = f.condition.split(op);
            // "A1>5" splits into "A1" and "5", and the second part becomes the rule's value. A
            // condition in which the operator occurs twice gets no rule.
            if (parts.size() == 2)
                formatting.addHighlightCellsRule(ruleType(op), parts.at(1).trimmed(), look);
            break;
        }
        writer.addConditionalFormatting(formatting);
    }

    // Whether the export worked is known only from finish(), so it has to come after all the
    // content.
    if (!writer.finish()) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

}
