// The Z512 page's curves: one per channel item of the tree (waveform column c is graph c, RMS
// quantity q graph 8 + q), shown while the item is checked, in rows laid out to the viewport, and
// the measuring band's tables.
#include "ui/test/fast/ZeviR512.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/ZeviR512drop.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <QDateTime>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

namespace {
// Item types of the channel tree: an item of type 2 stands for one curve, an item of type 1 passes
// its check state on to its children. openSampleFile compares with a literal 2, so the two places
// must change together.
constexpr int kChannelItem = 2;
constexpr int kGroupItem = 1;
}

int ZeviR512::viewportHeight() const
{
    // This is the visible part of the scroll area, not the chart, whose own height is set by
    // layoutRows and may be far larger.
    return plotPanel->scrollArea->viewport()->height();
}

// Rows with a visible curve h pixels tall, the others collapsed; the chart as tall as its rows.
void ZeviR512::layoutRows(int h, bool margins)
{
    QCPHighChart* chart = plotPanel->plotQh;
    ChartRows::Sizing sizing;
    sizing.height = h;
    sizing.minimum = ChartRows::Sizing::HeightMinimum;
    sizing.storeHeight = true;
    const int sum = ChartRows::layout(chart, sizing);
    // QCustomPlot uses the plain margins on sides without automatic margins and the minimum
    // margins on sides with them, so both are set.
    if (margins) {
        for (QCPAxisRect* rect : chart->plot()->axisRects()) {
            rect->setMargins(QMargins(0, 0, 1, 0));
            rect->setMinimumMargins(QMargins(0, 0, 1, 0));
        }
    }
    qDebug() << "h:" << h << " hh:" << sum;
    // A fixed height equal to the sum of the rows makes the scroll area scroll once the rows no
    // longer fit its viewport.
    chart->setFixedHeight(sum);
}

// Walks the channel tree and makes one curve per channel item, so the order of the items decides
// the graph index. After that it lays out the rows, and then sets up the axes and tickers, which
// need the rows to exist.
void ZeviR512::buildGraphs()
{
    QCPHighChart* chart = plotPanel->plotQh;
    QCustomPlot* plot = chart->plot();
    int p = 0;
    for (QTreeWidgetItemIterator it(channelTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kChannelItem)
            continue;
        const QString descriptor = item->text(0) + QStringLiteral("  ") + item->whatsThis(0);
        // Items 2 to 7 join the two rows made by items 0 and 1, even ones in row 0 and odd ones in
        // row 1: item 4 goes to row 0, item 5 to row 1. From item 8 on, curves are again added
        // through the view.
        if (p < 2 || p >= 8) {
            addGraph(descriptor);
        } else {
            TestPageCurveList::styleCurve(chart->addGraph(p % 2), item->text(0), item->foreground(0).color());
        }
        if (p < 8)
            item->setCheckState(0, Qt::Checked);
        // The curve just made is the last one, so it takes the check state of the item at hand.
        if (plot->graphCount() > 0)
            plot->graph(plot->graphCount() - 1)->setVisible(item->checkState(0) == Qt::Checked);
        ++p;
    }
    chart->title()->refresh();

    int visible = 0;
    for (int i = 0; i < plot->graphCount(); ++i)
        visible += plot->graph(i)->visible() ? 1 : 0;
    // The eight waveform curves share two rows, hence the 6: 8 visible curves give 2 rows, 10 give
    // 4. In a viewport of 900 pixels, 2 rows get 450 each; 8 rows get 180 each, and the chart
    // scrolls.
    const int rows = qMax(1, visible - 6);
    const int h = qMax(50, rows > 5 ? viewportHeight() / 5 : viewportHeight() / rows);
    layoutRows(h, true);
    plot->replot(QCustomPlot::rpQueuedReplot);

    QCPAxisRect* first = plot->axisRect(0);
    if (!first)
        return;
    // Zooming and panning are followed on the first row's bottom axis. The new width is stored in
    // rangSize before the handler runs.
    connect(first->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                rangSize = range.upper - range.lower;
                onXRangeChanged(range);
            });

    QCPAxis* top = first->axis(QCPAxis::atTop);
    TestPageCurveList::styleTopAxis(top);

    const auto makeTicker = [](int mode) {
        auto ticker = QSharedPointer<TickerZ512Fixed>::create();
        ticker->timeMode = mode;
        ticker->startTime = QDateTime::currentDateTime();
        ticker->setTickStep(1);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
        ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
        return ticker;
    };
    // One ticker object is shared by the time strip and the bottom axes of all rows, so setting
    // its startTime once, as openSampleFile does, changes the labels of them all. The top axis has
    // a ticker of its own with the other mode.
    timeTicker = makeTicker(1);
    durationTicker = makeTicker(0);
    plotPanel->widget_axis->xAxis->setTicker(timeTicker);
    for (QCPAxisRect* rect : plot->axisRects()) {
        rect->axis(QCPAxis::atBottom)->setTicker(timeTicker);
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }
    top->setTicker(durationTicker);
    plotPanel->widget_axis->yAxis2->setNumberFormat("f");
    plotPanel->widget_axis->yAxis2->setNumberPrecision(3);
    plotPanel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
    for (int row = 0; row < 2 && row < chart->rowCount(); ++row) {
        QCPLayoutInset* inset = plot->axisRect(row)->insetLayout();
        if (inset->elementCount() > 0)
            inset->elementAt(0)->setVisible(false);
    }
    plotPanel->scrollArea->verticalScrollBar()->setValue(0);
}

// buildGraphs joins the item's text and its "what's this" text with two spaces, which leaves an
// empty second field: "Ua  x y" splits into "Ua", "" and "x", and "x" is stored. A negative result
// from the view stores nothing.
void ZeviR512::addGraph(QString descriptor)
{
    if (m_view->addGraph(descriptor) >= 0)
        graphNumbers << descriptor.split(QLatin1Char(' ')).value(2);
}

void ZeviR512::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (!checkSyncEnabled || column != 0 || !item)
        return;
    if (item->type() == kGroupItem) {
        // A partly checked group counts as checked, so its children end up either all on or all
        // off.
        const Qt::CheckState state = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
    }
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() < 8 || item->type() != kChannelItem)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    // The third word of the "what's this" text is the curve's number counted from 1: "a b 9" means
    // graph 8. A missing or unreadable number becomes 0 and is turned away by the range test.
    const int n = item->whatsThis(0).split(QLatin1Char(' ')).value(2).toInt();
    if (n >= 1 && n <= plot->graphCount())
        plot->graph(n - 1)->setVisible(checked);

    int rows = 0;
    for (QCPAxisRect* rect : plot->axisRects())
        rows += rect->visible() ? 1 : 0;
    rows += checked ? 1 : -1;
    // Above five rows the height stored on row 0 is kept, so the rows do not change size with each
    // click. Up to five rows share the viewport, 3 rows in 900 pixels getting 300 each, with 50 as
    // the least; the inner qMax avoids a division by zero.
    const int h = rows > 5 && plot->axisRect(0) ? int(plot->axisRect(0)->property("height").toDouble())
                                                 : qMax(50, viewportHeight() / qMax(1, rows));
    layoutRows(h, false);
    plotPanel->plotQh->title()->refresh();
    // A queued replot merges repeated requests into one, which matters when a group switches many
    // children.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// This slot and the ones below pass the call on to the view; the column here and the text given to
// reSizer are ignored.
void ZeviR512::selectColor(QTreeWidgetItem* item, int)
{
    m_view->selectColor(item, false);
}

void ZeviR512::toggleZoomWindow()
{
    m_view->toggleZoomWindow();
}

void ZeviR512::rangDis(bool show, double lower, double upper)
{
    m_view->rangDis(show, lower, upper);
}

void ZeviR512::reSizer(QString)
{
    m_view->reSizer();
}

void ZeviR512::clearView()
{
    m_view->clearView();
}
