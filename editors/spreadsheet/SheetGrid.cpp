/*
 * Gives the rest of the spreadsheet code its basic operations on a QTableWidget and keeps no state
 * of its own. A picture exists twice, as a label on the viewport and as a record in its item's
 * Qt::UserRole, so the routines here look at both. In particular, reset has to delete the labels
 * and also replace the items that hold the records.
 */
#include "editors/spreadsheet/SheetGrid.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ResizableImageLabel.h"

#include <QTableWidget>

namespace SheetGrid {

QTableWidgetItem* itemAt(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new Cell(table);
        table->setItem(row, column, item);
    }
    return item;
}

bool hasImageData(const QTableWidgetItem* item)
{
    if (!item)
        return false;
    const QVariant v = item->data(Qt::UserRole);
    return v.isValid() && !v.isNull();
}

bool isUsed(const QTableWidgetItem* item)
{
    return item && (!item->text().isEmpty() || hasImageData(item));
}

bool isFocused(const QWidget* label)
{
    return label->hasFocus() || label->window()->focusWidget() == label;
}

QList<ResizableImageLabel*> imageLabels(QTableWidget* table)
{
    return table->viewport()->findChildren<ResizableImageLabel*>();
}

void reset(QTableWidget* table)
{
    // Going row by row meets a merged region at its top-left cell first. Setting that cell to 1 x
    // 1 dissolves the whole region, so its other cells no longer report a span when the loop
    // reaches them.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->rowSpan(r, c) > 1 || table->columnSpan(r, c) > 1)
                table->setSpan(r, c, 1, 1);
    for (QLabel* label : table->viewport()->findChildren<QLabel*>())
        delete label;
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, defaultRowHeight);
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, defaultColumnWidth);
    // Every position gets a new Cell, which deletes the item it replaces; the grid's model is not
    // reset, so the selection stays where it was.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            table->setItem(r, c, new Cell(table));
}

void fitColumns(QTableWidget* table, int firstRow, int endRow, int firstColumn, int endColumn)
{
    // The end row and end column are exclusive, and both ranges are clipped to the grid: columns
    // -2 to 5 in a grid of 4 become columns 0 to 3. Columns without text in the given rows keep
    // their width.
    for (int c = qMax(0, firstColumn); c < qMin(endColumn, table->columnCount()); ++c) {
        bool hasText = false;
        for (int r = qMax(0, firstRow); r < qMin(endRow, table->rowCount()) && !hasText; ++r) {
            const QTableWidgetItem* item = table->item(r, c);
            hasText = item && !item->text().isEmpty();
        }
        if (!hasText)
            continue;
        table->resizeColumnToContents(c);
        if (table->columnWidth(c) < defaultColumnWidth)
            table->setColumnWidth(c, defaultColumnWidth);
    }
}

}
