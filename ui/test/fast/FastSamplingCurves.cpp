// The fast-sampling page's curves: graph k is curve k + 1 of the tree (U1 … I6 on rows 0 and 1,
// every derived curve on a row of its own, 150 pixels high), shown while its item is checked; the
// band's tables.
#include "ui/test/fast/FastSampling.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/MyTickerFixed.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastSamplingdrop.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kGroupItem = 1;
constexpr int kCurveItem = 2;
constexpr int kChannelGraphs = 12;
constexpr int kRowHeight = 150;
}

// Walks the tree in order and makes a graph for each curve item, with i counting the curve items
// only, so tree order fixes the graph numbers that ItemCheckChanged reads later. Graphs and
// connections add up with a second call, so this is meant for one call per chart.
void FastSampling::initCurves()
{
    QCPHighChart* highChart = chart->plotQh;
    QCustomPlot* plot = highChart->plot();
    // While this is false ItemCheckChanged returns at once, so the check states set in the loop
    // neither switch graphs nor relay a half-built chart.
    curvesEnabled = false;
    int i = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == kGroupItem) {
            item->setCheckState(0, Qt::Checked);
            continue;
        }
        if (item->type() != kCurveItem)
            continue;
        // Curves 0 and 1 and those from 12 on go through addGraph; curves 2 to 11 join rows 0 and
        // 1 in turn, so i = 4 lands on row 0 and i = 7 on row 1. The two spaces matter: addGraph
        // splits at single spaces, so after a one-word name part 1 is empty and part 2 is the
        // first word of the what's-this text.
        if (i < 2 || i >= kChannelGraphs)
            addGraph(item->text(0) + QStringLiteral("  ") + item->whatsThis(0));
        else
            TestPageCurveList::styleCurve(highChart->addGraph(i % 2), item->text(0), item->foreground(0).color());
        if (i < kChannelGraphs)
            item->setCheckState(0, Qt::Checked);
        // The newest graph has the last index. Its visibility is set here because ItemCheckChanged
        // is held off during the loop.
        if (plot->graphCount() > 0)
            plot->graph(plot->graphCount() - 1)->setVisible(item->checkState(0) == Qt::Checked);
        ++i;
    }
    curvesEnabled = true;

    ChartRows::Sizing sizing;
    sizing.height = kRowHeight;
    sizing.storeHeight = true;
    // The channel column gets a bar per row first, then shows the rows' bars as the rows show.
    highChart->title()->refresh();
    highChart->setFixedHeight(ChartRows::layout(highChart, sizing));
    highChart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);

    m_session->cycleSamples = FastSamplingSession::cycleSamplesFor(referenceFrequency);
    plot->replot(QCustomPlot::rpRefreshHint);

    QCPAxisRect* first = plot->axisRect(0);
    if (!first)
        return;
    // The window width is stored before the handler runs: a range from 0 to 9600 sets viewWindow
    // to 9600.
    connect(first->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                viewWindow = range.upper - range.lower;
                onXRangeChanged(range);
            });

    // One ticker is shared by the separate axis strip and all rows, so their ticks agree. With a
    // base step of 1 and ssMultiples the step grows in whole multiples and does not fall between
    // two samples.
    auto ticker = QSharedPointer<MyTickerFixed>::create();
    ticker->setTickStep(1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    chart->widget_axis->xAxis->setTicker(ticker);
    for (QCPAxisRect* rect : plot->axisRects()) {
        rect->axis(QCPAxis::atBottom)->setTicker(ticker);
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }
    chart->widget_axis->yAxis2->setNumberFormat("f");
    chart->widget_axis->yAxis2->setNumberPrecision(3);
    // The strip copies the value range of the first row, which has to be final by now; later
    // changes of that row do not pass through this line.
    chart->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
    for (int row = 0; row < 2 && row < highChart->rowCount(); ++row) {
        QCPLayoutInset* inset = plot->axisRect(row)->insetLayout();
        if (inset->elementCount() > 0)
            inset->elementAt(0)->setVisible(false);
    }
    // Each addGraph call above scrolled to the bottom, so the page is put back to its first row.
    chart->scrollArea->verticalScrollBar()->setValue(0);
}

// Adds one curve from a request text and makes room for it. A negative index from the view means
// that no curve was made, and then height, tree and scroll position stay as they are.
void FastSampling::addGraph(QString request)
{
    const int index = m_view->addGraph(request);
    if (index < 0)
        return;
    QCPHighChart* highChart = chart->plotQh;
    QCustomPlot* plot = highChart->plot();
    const int rows = highChart->rowCount();
    // Up to five rows share 87 % of the visible height, so 1000 pixels give 870. From six rows on
    // each row counts 150 pixels, so eight rows give 1200 and the area scrolls.
    highChart->setFixedHeight(rows < 6 ? int(0.87 * chart->layoutWidget1->height()) : rows * kRowHeight);
    const QStringList parts = request.split(QLatin1Char(' '));
    // A missing or non-numeric part reads as 0 and so counts as a channel curve, which leaves the
    // table and the tree item alone.
    if (parts.value(2).toInt() > kChannelGraphs) {
        listRmsCurves();
        if (QTreeWidgetItem* current = curveTree->currentItem()) {
            current->setCheckState(0, Qt::Checked);
            // The third word becomes the graph count, which is the new graph's index plus one.
            // With 15 graphs it is 15, and ItemCheckChanged turns that back into graph 14.
            current->setWhatsThis(0, parts.value(2) + QLatin1Char(' ') + parts.value(3) + QLatin1Char(' ')
                                         + QString::number(plot->graphCount()));
        }
    }
    plot->graph(index)->rescaleAxes(false);
    plot->replot(QCustomPlot::rpRefreshHint);
    QScrollBar* bar = chart->scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// "Type(RMS)": a row per chart curve from graph 12 on, its name in the curve's colour.
void FastSampling::listRmsCurves()
{
    // The list is rebuilt from nothing: one row is kept for the time, then graph 12 goes to row 1,
    // graph 13 to row 2 and so on. The table owns the items it is given.
    QTableWidget* table = chart->ABdata;
    QCustomPlot* plot = chart->plotQh->plot();
    table->clearContents();
    table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time")));
    for (int g = kChannelGraphs; g < plot->graphCount(); ++g) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* name = new QTableWidgetItem(plot->graph(g)->name());
        name->setForeground(plot->graph(g)->pen().color());
        table->setItem(row, 0, name);
    }
}

void FastSampling::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (!curvesEnabled || column != 0 || !item)
        return;
    if (item->type() == kGroupItem) {
        // A partly checked group counts as checked. The group only hands its state down; the
        // graphs follow through the change that each child reports for itself.
        const Qt::CheckState state = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        for (int c = 0; c < item->childCount(); ++c)
            item->child(c)->setCheckState(0, state);
        return;
    }
    QCustomPlot* plot = chart->plotQh->plot();
    if (item->type() != kCurveItem || plot->graphCount() < kChannelGraphs)
        return;
    bool ok = false;
    // The third word counts from 1, so "14" means graph 13. Without a readable number no graph
    // changes, but the rows are still laid out again.
    const int index = item->whatsThis(0).split(QLatin1Char(' ')).value(2).toInt(&ok) - 1;
    if (ok && index >= 0 && index < plot->graphCount())
        plot->graph(index)->setVisible(item->checkState(0) != Qt::Unchecked);
    // Rows at their own height (50 pixels for a row made later), the empty ones collapsed.
    ChartRows::relayout(chart->plotQh);
}

void FastSampling::selectColor(QTreeWidgetItem* item, int)
{
    m_view->selectColor(item, true);
}

void FastSampling::toggleZoomWindow()
{
    m_view->toggleZoomWindow();
}

void FastSampling::rangDis(bool show, double lower, double upper)
{
    m_view->rangDis(show, lower, upper);
}

void FastSampling::reSizer(QString)
{
    m_view->reSizer();
}

void FastSampling::clsPlot()
{
    m_view->clearView();
}
