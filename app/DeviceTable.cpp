#include "app/DeviceTable.h"

#include <QHeaderView>

DeviceTable::DeviceTable(QWidget* parent)
    : QTableWidget(100, 3, parent)
{
    setObjectName(QStringLiteral("tablegrid"));
    setHorizontalHeaderLabels({tr("Name"), tr("IP"), tr("Connectable")});
    setColumnWidth(0, 200);
    setColumnWidth(1, 120);
    setColumnWidth(2, 110);
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(0, 0);
}

void DeviceTable::showDevice(int row, const DeviceSearch::Device& device)
{
    if (row >= rowCount())
        setRowCount(row + 1);
    setItem(row, 0, new QTableWidgetItem(device.name));
    setItem(row, 1, new QTableWidgetItem(device.ip));
    setItem(row, 2, new QTableWidgetItem(device.connectable ? QStringLiteral("Y") : QStringLiteral("N")));
}
