/*
 * Draws one table row as harmonic bars, one graph per chosen source and one bar per order from 2
 * upwards. addGraph registers a source's graph and lets gotoRow fill it; gotoRow refills every
 * graph whenever the row changes, finding each cell through columnOf. The lists barGraphs,
 * curveSources and curveBaseColumns share one index per graph and must grow together.
 */
#include "viewers/UiInputHarm.h"

#include "toolkit/widgets/CustomBars.h"
#include "viewers/UiInputDropHarm.h"

#include <QCheckBox>
#include <QDebug>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <qcustomplot.h>

void UiInputHarm::addGraph(QString text, int rectIndex)
{
    QCustomPlot* plot = plotPanel->plotMBar;
    qDebug() << "harmonic plottables" << plot->plottableCount();
    if (plot->plottableCount() >= 6) {
        QMessageBox::warning(this, tr("Prompt"), tr("The bar graph shows at most 6 curves."));
        return;
    }
    const QStringList fields = text.split(QLatin1Char(' '));
    if (fields.size() < 4)
        return;
    const int source = fields.at(2).toInt();
    // Entry 0 of orderColumns is the highest order, not a source, so source k needs entry k + 1.
    if (source < 0 || source + 1 >= orderColumns.size())
        return;
    bool ok = false;
    const QRgb rgb = fields.at(3).toUInt(&ok, 16);
    // A colour field that is not hexadecimal gives black. fromRgb ignores the alpha digits, so
    // "ffff0000" is plain opaque red.
    const QColor colour = QColor::fromRgb(ok ? rgb : 0u);

    // An index out of range is clamped: with two rects, -1 means rect 0 and 5 means rect 1.
    QCPAxisRect* rect = plot->axisRect(qBound(0, rectIndex, plot->axisRectCount() - 1));
    auto* graph = new CustomBars(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    graph->setName(fields.at(0));
    graph->setPen(Qt::NoPen);
    graph->setBrush(QBrush(colour));
    graph->setAntialiased(false);
    // The width counts in key units, so bars keep their share of an order's space when zoomed.
    graph->setWidthType(QCPBars::wtPlotCoords);

    const int n = maxOrder();
    rect->axis(QCPAxis::atBottom)->setRange(2, n);
    rect->axis(QCPAxis::atLeft)->setRange(0, 1.2);
    if (n > 50)
        rect->axis(QCPAxis::atBottom)->grid()->setVisible(false);
    if (n > 1) {
        const int step = n / 50;
        for (int i = 2; i <= n; ++i) {
            tickPositions << i;
            // Up to 50 orders each gets a label, and the test stops before the modulo, where step
            // is 0 below 50. With 150 orders step is 3: labels stand at 2, 3, 6, 9 and so on, the
            // rest are blank.
            if (n <= 50 || i % step == 0 || i == 2)
                tickLabels << QString::number(i);
            else
                tickLabels << QString();
        }
    }
    curveBaseColumns << orderColumns.at(source + 1);
    curveSources << source;
    rect->axis(QCPAxis::atBottom)->setTicker(orderTicker());
    graph->showValue = displayValue->isChecked() ? 1 : 0;
    barGraphs << graph;
    // Mode 6 has no case in gotoRow, so the current row stays and the bars are refilled. The
    // rescale below needs that data.
    gotoRow(6);

    for (QCPAxisRect* each : plot->axisRects())
        for (QCPAxis* axis : each->axes())
            axis->rescale();
    widenKeyRange();
    widenValueRanges();
}

// Looks the order up in the source's own column list, where -1 marks an order it lacks. Without
// such a list the columns are taken as consecutive: base 5 and order 3 give column 8.
int UiInputHarm::columnOf(int graph, int order) const
{
    const int source = curveSources.value(graph, -1);
    if (source >= 0 && source < sourceOrderColumns.size())
        return sourceOrderColumns.at(source).value(order, -1);
    return curveBaseColumns.value(graph).toInt() + order;
}

// Modes 0, 1, 2 and 3 go to the first, previous, next and last row, 7 takes the row from the spin
// box, and other values keep it. The spin box counts from 1, currentRow from 0.
void UiInputHarm::gotoRow(int mode)
{
    QTableWidget* table = plotPanel->tablegrid;
    const int rows = table->rowCount();
    switch (mode) {
    case 0:
        currentRow = 0;
        break;
    case 1:
        if (currentRow > 0)
            --currentRow;
        break;
    case 2:
        if (currentRow < rows - 1)
            ++currentRow;
        break;
    case 3:
        currentRow = rows - 1;
        // The maximum is raised before setValue below, which would otherwise be clamped to the old
        // one.
        rowSpin->setMaximum(rows);
        break;
    case 7:
        currentRow = rowSpin->value() - 1;
        break;
    default:
        break;
    }
    if (mode != 7)
        rowSpin->setValue(currentRow + 1);

    table->setSelectionMode(QAbstractItemView::SingleSelection);
    if (QTableWidgetItem* item = table->item(currentRow, 0)) {
        table->verticalScrollBar()->setSliderPosition(currentRow);
        table->setCurrentItem(item);
    }
    // Emptied so that the graphs rejoin in barGraphs order; in cascade mode they stay out and
    // overlap at the same key.
    if (barsGroup)
        barsGroup->clear();
    const int n = maxOrder();
    for (int g = 0; g < barGraphs.size(); ++g) {
        CustomBars* graph = barGraphs.at(g);
        graph->data()->clear();
        for (int i = 2; i <= n; ++i) {
            const int column = columnOf(g, i);
            const QTableWidgetItem* cell = column >= 0 ? table->item(currentRow, column) : nullptr;
            // A missing column or cell, or text that is no number, is drawn as 0, so every graph
            // has a bar entry for each order.
            graph->addData(i, cell ? cell->text().toDouble() : 0.0);
        }
    }
    for (CustomBars* graph : std::as_const(barGraphs)) {
        // The graphs share three quarters of an order's space: three graphs get 0.25 each.
        graph->setWidth(0.75 / barGraphs.size());
        if (!cascade && barsGroup)
            graph->setBarsGroup(barsGroup);
        graph->setAntialiased(false);
    }
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputHarm::showValue()
{
    for (CustomBars* graph : std::as_const(barGraphs))
        graph->showValue = displayValue->isChecked() ? 1 : 0;
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}
