#include "instrument/RecallWaveViewer.h"

#include "instrument/RecallWavePlot.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

RecallWaveViewer::RecallWaveViewer(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    treeWidget = new QTreeWidget(this);
    treeWidget->setHeaderHidden(true);
    treeWidget->setFixedWidth(200);
    btnCallWave = new QPushButton(tr("CallWave"), this);
    left->addWidget(btnCallWave);
    left->addWidget(treeWidget, 1);
    layout->addLayout(left);
    drop = new RecallWavePlot(this);
    layout->addWidget(drop, 1);
}

void RecallWaveViewer::appendGraphRows(int rows)
{
    QTableWidget* table = drop->tableWidget;
    QCustomPlot* p = drop->customPlot;
    const int total = table->rowCount();
    const int from = qMax(0, total - rows);
    // One curve per table column after "Time", coloured like its tree item.
    QTreeWidgetItem* top = treeWidget->topLevelItem(0);
    for (int c = 1; c < table->columnCount(); ++c) {
        while (p->graphCount() < c) {
            QCPGraph* g = p->addGraph();
            QTreeWidgetItem* item = top ? top->child(p->graphCount() - 1) : nullptr;
            if (item) {
                g->setName(item->text(0));
                g->setPen(QPen(item->background(0).color()));
            }
        }
        QCPGraph* g = p->graph(c - 1);
        for (int r = from; r < total; ++r) {
            const QTableWidgetItem* cell = table->item(r, c);
            bool ok = false;
            const double v = cell ? cell->text().toDouble(&ok) : 0.0;
            if (ok)
                g->addData(r, v);
        }
    }
    p->xAxis->setRange(from, total);
    p->rescaleAxes(true);
    p->xAxis->setRange(from, total);
    p->replot();
}
