/*
 * Shows recalled harmonic blocks as a channel tree, a table with one block per row, and a bar
 * chart of one row. The code that fills the window supplies the table, the tree items,
 * channelNames, channelStarts and, if wanted, barsGroup. gotoRow then picks a row and calls
 * drawBars, which also runs when a tree item changes, for instance when a channel is checked or
 * unchecked.
 */
#include "instrument/RecallHarmViewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

RecallHarmViewer::RecallHarmViewer(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    treeWidget = new QTreeWidget(this);
    treeWidget->setHeaderHidden(true);
    treeWidget->setFixedWidth(200);
    layout->addWidget(treeWidget);

    auto* right = new QSplitter(Qt::Vertical, this);
    auto* top = new QWidget(right);
    auto* topLayout = new QVBoxLayout(top);
    auto* buttons = new QHBoxLayout;
    btnCallHarm = new QPushButton(tr("Call harmonic"), top);
    spinRow = new QSpinBox(top);
    spinRow->setRange(0, 0);
    auto* go = new QPushButton(tr("Go"), top);
    buttons->addWidget(btnCallHarm);
    buttons->addStretch(1);
    buttons->addWidget(spinRow);
    buttons->addWidget(go);
    topLayout->addLayout(buttons);
    customPlot = new QCustomPlot(top);
    customPlot->setMinimumHeight(200);
    topLayout->addWidget(customPlot, 1);
    tableWidget = new QTableWidget(right);
    right->addWidget(top);
    right->addWidget(tableWidget);
    layout->addWidget(right, 1);

    connect(go, &QPushButton::clicked, this, [this] { gotoRow(7); });
    connect(treeWidget, &QTreeWidget::itemChanged, this, [this] { drawBars(tableWidget->currentRow()); });
}

void RecallHarmViewer::gotoRow(int mode)
{
    const int rows = tableWidget->rowCount();
    if (rows == 0)
        return;
    int row = tableWidget->currentRow();
    switch (mode) {
    case 0: row = 0; break;
    case 1: row = qMax(0, row - 1); break;
    case 2: row = qMin(rows - 1, row + 1); break;
    case 3: row = rows - 1; break;
    // The spin box counts from 1, so 5 means row 4. qBound also covers its initial value 0, which
    // would otherwise give row -1.
    case 7: row = qBound(0, spinRow->value() - 1, rows - 1); break;
    default: break;
    }
    spinRow->setMaximum(rows);
    spinRow->setMinimum(1);
    // Also makes the row current, which later previous and next steps and the tree handler start
    // from.
    tableWidget->selectRow(row);
    tableWidget->scrollToItem(tableWidget->item(row, 0));
    drawBars(row);
}

void RecallHarmViewer::drawBars(int row)
{
    customPlot->clearPlottables();
    if (row < 0 || channelNames.isEmpty())
        return;
    const int maxOrder = channelNames.value(0).toInt();
    int channel = 0;
    QTreeWidgetItem* top = treeWidget->topLevelItem(0);
    // Child i belongs to entry i + 1 of channelStarts, since entry 0 is the highest order.
    // Unchecked children are skipped but still counted in i, which keeps the pairing right.
    for (int i = 0; top && i < top->childCount(); ++i) {
        QTreeWidgetItem* item = top->child(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        ++channel;
        const int start = channelStarts.value(i + 1).toInt();
        QVector<double> keys, values;
        // Leaves out orders 0 and 1, so the rescaling at the end fits the higher harmonics alone.
        // With start 504, order 2 is read from column 506; a missing cell counts as 0.
        for (int k = 2; k <= maxOrder; ++k) {
            const QTableWidgetItem* cell = tableWidget->item(row, start + k);
            keys << k;
            values << (cell ? cell->text().toDouble() : 0.0);
        }
        auto* bars = new QCPBars(customPlot->xAxis, customPlot->yAxis);
        bars->setName(item->text(0));
        bars->setData(keys, values);
        // Takes the colour of the tree item, so the tree serves as the legend.
        bars->setBrush(item->background(0));
        bars->setWidth(0.8 / qMax(1, channel));
        if (barsGroup)
            bars->setBarsGroup(barsGroup);
    }
    customPlot->rescaleAxes();
    customPlot->replot();
}
