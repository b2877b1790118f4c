/*
 * Replaces the plain canvas's item table with a view over the row store, and reads the cursor's
 * time between rows. The store holds the data and the model only mirrors it, so each change of the
 * store must be followed by tableModel->sync(). Plot keys are row indexes with fractions: the
 * whole part picks the row, the rest the place between it and the next.
 */
#include "viewers/UiInputLerpDrop.h"

#include "toolkit/plot/TestPanelStyle.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/DataStorageModel.h"
#include "viewers/data/ShownText.h"
#include "viewers/data/TableTimeLerp.h"
#include "viewers/MyTicker.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <cmath>

UiInputLerpDrop::UiInputLerpDrop(QWidget* parent)
    : UiInputDrop(parent)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    tabpg->setTabToolTip(0, tr("Sampled data"));
    tabpg->setTabToolTip(1, tr("Note: comparison curves are not interpolation-optimized"));
    // Every row is in the table, through a view over the store: the item table of the plain
    // canvas gives its place to it.
    tableModel = new DataStorageModel(storage, this);
    tableView = new QTableView;
    tableView->setObjectName(QStringLiteral("tablegrid"));
    tableView->setModel(tableModel);
    tableView->setSizePolicy(tablegrid->sizePolicy());
    tableView->setStyleSheet(tablegrid->styleSheet());
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setDragDropMode(QAbstractItemView::NoDragDrop);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The view takes the old table's place in the splitter, which becomes its parent. Size policy
    // and style sheet had to be copied before the old table is deleted.
    splitter2->replaceWidget(splitter2->indexOf(tablegrid), tableView);
    delete tablegrid;
    tablegrid = nullptr;
    // Comparison keys are samples of the 12800 per second time base, not rows.
    m_zoomMarks.style.msAt = nullptr;
}

// Clears the rows before the new names are set, and syncs once both are in place, so the view does
// not pair old rows with new columns.
void UiInputLerpDrop::setColumns(const QStringList& names)
{
    storage->clear();
    storage->setColumnNames(names);
    tableModel->sync();
}

void UiInputLerpDrop::appendRows(const QList<QStringList>& rows)
{
    storage->appendRows(rows);
    tableModel->sync();
    tableView->scrollToBottom();
}

// A row outside the table moves nothing.
void UiInputLerpDrop::showRow(int row)
{
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    if (row >= 0 && row < tableModel->rowCount())
        tableView->scrollTo(tableModel->index(row, 0), QAbstractItemView::PositionAtTop);
}

// The names are not needed here, as the model works from the store. Column 1, the order column, is
// hidden by zero width and keeps its index.
void UiInputLerpDrop::setTableColumns(const QStringList&, bool orderColumn)
{
    tableModel->sync();
    tableView->setColumnWidth(0, 180);
    if (orderColumn)
        tableView->setColumnWidth(1, 0);
}

void UiInputLerpDrop::showLoadedRows(bool)
{
    tableModel->sync();
}

void UiInputLerpDrop::clearTable()
{
    tableModel->sync();
}

QAbstractItemModel* UiInputLerpDrop::shownTable() const
{
    return tableModel;
}

// floor, unlike a plain cast, keeps keys just left of the first row out of it: 12.7 gives row 12,
// and -0.5 gives -1, which cursorText rejects.
int UiInputLerpDrop::cursorRow(double key) const
{
    return int(std::floor(key));
}

// Gives no text outside the stored rows. The last row has no successor to interpolate towards,
// which hasNext tells the label function.
QString UiInputLerpDrop::cursorText(double key) const
{
    const int row = cursorRow(key);
    if (row < 0 || row >= rowCount())
        return {};
    const bool hasNext = row + 1 < rowCount();
    return shownText(TableTimeLerp::cursorLabel(rowText(row).trimmed(), hasNext, hasNext ? rowText(row + 1) : QString(), key),
                     MyTicker::kLabelChars);
}
