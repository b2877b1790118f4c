/*
 * Takes parameters dropped on the panel and puts them into the table under the pointer. Drag
 * events reach the panel because the table and its viewport refuse drops; positions are then
 * mapped into the viewport to find the cell. A move highlights the pair of cells a drop would
 * fill, and the drop writes name and placeholder there and reports the place through selePara.
 */
#include "views/configuration/equipMselDrop.h"

#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableWidget>
#include <QToolTip>

namespace {
constexpr int kCellAlignment = 0x86; // right, horizontally and vertically centred

QTableWidgetItem* placedCell(const QString& text, int fontSize)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::Alignment(kCellAlignment));
    cell->setFont(QFont(QStringLiteral("Times"), fontSize, 300));
    return cell;
}
}

equipMselDrop::equipMselDrop(QWidget* parent)
    : QWidget(parent)
    , tableWidget(new QTableWidget(1000, 16, this))
{
    setAcceptDrops(true);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tableWidget);
    tableWidget->setAlternatingRowColors(true);
    tableWidget->setWordWrap(false);
    // The hidden-table look sizes the columns to their contents: the titles stay whole.
    LabelBoxHeaderView::install(tableWidget);
    tableWidget->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {color: white;padding-left: 4px;border: 1px solid #6c6c6c;}"));
    tableWidget->setMouseTracking(true);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The table's own drop handling would take the drop; the panel places parameters itself.
    tableWidget->setAcceptDrops(false);
    tableWidget->viewport()->setAcceptDrops(false);
}

// Shows column before row, both counted from 0: row 5 of column 3 reads 3/5.
void equipMselDrop::MouseTracking(const QModelIndex& index)
{
    QToolTip::showText(QCursor::pos(), QStringLiteral("%0/%1").arg(index.column()).arg(index.row()));
}

QModelIndex equipMselDrop::cellAt(const QPointF& position) const
{
    // Event positions are relative to the panel, while indexAt expects viewport coordinates, which
    // begin inside the headers.
    const QPoint inViewport = tableWidget->viewport()->mapFrom(this, position.toPoint());
    return tableWidget->indexAt(inViewport);
}

void equipMselDrop::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted whatever the data is, so that move events follow; the format is checked there.
    event->accept();
}

void equipMselDrop::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(DataSourceMime::kMimeType)) {
        event->ignore();
        return;
    }
    const QModelIndex cell = cellAt(event->position());
    if (cell.isValid()) {
        // The last column has no right neighbour, so the sibling is invalid and the cell is
        // selected alone.
        const QModelIndex value = cell.siblingAtColumn(cell.column() + 1);
        tableWidget->selectionModel()->select(QItemSelection(cell, value.isValid() ? value : cell),
                                              QItemSelectionModel::ClearAndSelect);
    }
    event->accept();
}

void equipMselDrop::dropEvent(QDropEvent* event)
{
    const QString text = DataSourceMime::decode(event->mimeData()->data(DataSourceMime::kMimeType));
    // Field 0 is the name and field 2 the what's-this text. value() gives an empty string for a
    // field that is not there, so a short text does not go out of range.
    const QStringList fields = text.split(QLatin1Char(' '));
    const QString name = fields.value(0);
    const QString whatsThis = fields.value(2);
    const QModelIndex cell = cellAt(event->position());
    const int row = cell.isValid() ? cell.row() : 0;
    const int column = cell.isValid() ? cell.column() : 0;
    auto* nameCell = placedCell(name, fontSize);
    // The third comma field is the colour as hexadecimal alpha, red, green, blue: ffff0000 is
    // opaque red.
    nameCell->setForeground(QColor::fromRgba(whatsThis.split(QLatin1Char(',')).value(2).toUInt(nullptr, 16)));
    tableWidget->setItem(row, column, nameCell);
    // The blank text makes sure an item exists: revData writes a value just where it finds one.
    tableWidget->setItem(row, column + 1, placedCell(QStringLiteral("      "), fontSize));
    tableWidget->clearSelection();
    // A what's-this of 0,3,ffff0000 dropped at row 4, column 2 goes out as 0,3,ffff0000,4,2.
    emit selePara(whatsThis + QStringLiteral(",%0,%1").arg(row).arg(column));
    event->acceptProposedAction();
}
