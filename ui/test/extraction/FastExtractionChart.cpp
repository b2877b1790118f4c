// The dip-extraction page's chart: the curves made from the parameter tree for a capture, an
// import or the demonstration, the derived points of each plotted sample, and the fitting and
// clearing of the chart.
#include "ui/test/extraction/FastExtraction.h"

#include "toolkit/plot/ChannelBar.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/x2Ticker.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/CrossingScan.h"
#include "ui/test/extraction/session/ExtractionParameters.h"

#include <QCheckBox>
#include <QDebug>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// The tree walk tells groups from curves by these item types alone; an item of another type is
// passed over and takes no place in the count.
constexpr int kGroupType = 1;
constexpr int kLeafType = 2;
constexpr int kRowHeight = 130;
constexpr int kWidest = 16777215;
// Graphs of the derived curves, in the order of the built-in tree.
constexpr int kRmsGraphs = 12;
// Each block starts where the one before ends: 12 RMS curves fill 12 to 23, six power curves 24 to
// 29 and six reactive ones 30 to 35. A change to one start moves all that follow.
constexpr int kPowerGraphs = 24;
constexpr int kReactiveGraphs = 30;
constexpr int kFrequencyGraph = 36;
constexpr int kEnergyGraph = 37;

// A tree with fewer curves is allowed: an index past the last graph is ignored. A hidden graph
// gets no point unless evenHidden is set, so ticking a curve later does not bring back what it
// missed.
void addPoint(QCustomPlot* plot, int index, double key, double value, bool evenHidden = false)
{
    if (index >= plot->graphCount())
        return;
    QCPGraph* graph = plot->graph(index);
    if (evenHidden || graph->visible())
        graph->addData(key, value);
}
}

// Makes one graph for each curve item in tree order, shows the rows that have a visible curve, and
// restarts the accumulator. samplesPerPoint must be set before the call, as it is copied into the
// accumulator's settings.
void FastExtraction::prepareChart()
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    // Checking the groups here must not check every curve of the group.
    const bool wasIdle = m_curves->idle;
    m_curves->idle = false;
    // A curve item the user last clicked is not the one each curve below is made for.
    QTreeWidgetItem* current = curveTree->currentItem();
    curveTree->setCurrentItem(nullptr);

    int entry = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == kGroupType) {
            item->setCheckState(0, Qt::Checked);
            continue;
        }
        if (item->type() != kLeafType)
            continue;
        // A partly checked item counts as checked.
        const bool checked = item->checkState(0) != Qt::Unchecked;
        QCPGraph* graph = nullptr;
        // The first two entries and those from 12 on go through addGraph. Entries 2 to 11 are laid
        // into the first two rows in turn: entry 5 goes to row 1 and entry 8 to row 0.
        if (entry < 2 || entry >= 12) {
            const int before = plot->graphCount();
            m_curves->addGraph(item->text(0) + QStringLiteral("  ") + item->whatsThis(0));
            // addGraph may add nothing. Comparing the counts keeps the check state of this item
            // from being applied to the graph of the one before.
            if (plot->graphCount() > before)
                graph = plot->graph(plot->graphCount() - 1);
        } else if (chart->rowCount() > entry % 2) {
            graph = m_curves->addChannelCurve(item, entry % 2);
        }
        if (graph)
            graph->setVisible(checked);
        // Counts the item even when no graph was made, so the choice of row for later items
        // depends on the tree alone.
        ++entry;
    }
    curveTree->setCurrentItem(current);
    m_curves->idle = wasIdle;

    int shownRows = 0;
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        // One visible curve is enough to show a row. The chart's height then follows from the
        // number of shown rows: three rows give 3 * 130 = 390 pixels.
        bool shown = false;
        for (QCPGraph* graph : rect->graphs())
            shown = shown || graph->visible();
        rect->setVisible(shown);
        if (shown) {
            rect->setMaximumSize(kWidest, kRowHeight);
            ++shownRows;
        } else {
            // The minimum has to go as well as the maximum, or it would hold the hidden row open.
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(kWidest, 0);
        }
        // Set for hidden rows too, so their normal height stays on record while their maximum is
        // 0.
        rect->setProperty("height", kRowHeight);
        chart->title()->setRowVisible(row, shown);
    }
    chart->setFixedHeight(kRowHeight * shownRows);
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);

    const int window = ExtractionParameters::windowLength();
    ExtractionParameters::updateSamplesPerCycle();
    // The settings are copied at this moment. Parameters changed later in the dialog do not reach
    // a running accumulator, as setParameters does not reset it.
    DipCurveAccumulator::Settings settings;
    settings.windowLength = window;
    settings.samplesPerCycle = ExtractionParameters::samplesPerCycle;
    settings.samplesPerPoint = samplesPerPoint;
    settings.fastSampling = fastSampling;
    accumulator.reset(settings);
    styleChart();
}

void FastExtraction::styleChart()
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    chart->title()->refresh();
    plot->rescaleAxes();
    plot->replot();
    if (chart->rowCount() == 0)
        return;
    // The tracers find their axes through the plot's own pointers, which no row sets again once
    // every row has been removed.
    QCPAxisRect* first = plot->axisRect(0);
    if (!plot->xAxis)
        plot->xAxis = first->axis(QCPAxis::atBottom);
    if (!plot->yAxis)
        plot->yAxis = first->axis(QCPAxis::atLeft);
    if (!plot->xAxis2)
        plot->xAxis2 = first->axis(QCPAxis::atTop);
    if (!plot->yAxis2)
        plot->yAxis2 = first->axis(QCPAxis::atRight);

    QCPAxis* stripKey = m_panel->widget_axis->axisRect(0)->axis(QCPAxis::atBottom);
    // styleChart runs with each prepareChart, but the connection ends when either axis is deleted.
    // onChartRangeChanged gives the same result however often it runs for one change.
    connect(first->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), stripKey,
            [this](const QCPRange& range) { onChartRangeChanged(range); });
    QCPAxis* top = first->axis(QCPAxis::atTop);
    TestPanelStyle::showGreyAxis(top);
    // Ticks at multiples of one sample, as many as read well: a fixed step of 1 alone would lay out
    // a label per sample key in view.
    auto topTicker = QSharedPointer<x2Ticker>::create();
    topTicker->setTickStep(1);
    topTicker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    topTicker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    top->setTicker(topTicker);
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        // All rows share the strip's ticker object and not a copy, so a setting changed on it
        // shows on every row's time axis.
        rect->axis(QCPAxis::atBottom)->setTicker(stripKey->ticker());
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }
    QCPAxis* stripValue = m_panel->widget_axis->axisRect(0)->axis(QCPAxis::atRight);
    stripValue->setNumberFormat("f");
    stripValue->setNumberPrecision(3);
    // Copies the range once; later changes of the row's value axis do not follow from this line.
    stripValue->setRange(first->axis(QCPAxis::atRight)->range());
    for (int row = 0; row < 2 && row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        // A row may have an empty inset layout, for which elementAt would return null.
        if (rect->insetLayout()->elementCount() > 0)
            rect->insetLayout()->elementAt(0)->setVisible(false);
    }
    m_panel->scrollArea->verticalScrollBar()->setValue(0);
    m_panel->updateTracers(false);
    m_panel->tracersEnabled = true;
    if (XyTraceLine* line = m_panel->traceLine) {
        if (line->verticalLine())
            line->verticalLine()->setVisible(true);
        if (line->horizontalLine())
            line->horizontalLine()->setVisible(true);
        if (line->label())
            line->label()->setVisible(false);
    }
    if (ChannelBar* bar = chart->title()->bar(0)) {
        bar->show();
        bar->setFixedHeight(20);
    }
    // Row 0 only carries the time axis: the channel curves live in hidden rows.
    first->setMinimumSize(0, 1);
    first->setMaximumSize(kWidest, 1);
    // prepareChart hides row 0 when none of its curves is ticked, and the time axis would vanish
    // with it. The size limits above also replace the row height set there, so this part must come
    // after it.
    first->setVisible(true);
    first->axis(QCPAxis::atRight)->setTickLabels(false);
}

// Spreads one accumulator point over the derived graphs. keyOffset moves the point's own key to
// its place on the chart's time axis. For k = 5, power goes to graph 29 and reactive to graph 35.
void FastExtraction::plotDerivedCurves(const DipCurveAccumulator::Point& point, quint64 keyOffset)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    const double key = point.key + double(keyOffset);
    if (point.derived) {
        for (int c = 0; c < DipCurveAccumulator::kChannels; ++c)
            addPoint(plot, kRmsGraphs + c, key, point.rms[size_t(c)]);
        for (int k = 0; k < DipCurveAccumulator::kPairs; ++k) {
            addPoint(plot, kPowerGraphs + k, key, point.power[size_t(k)]);
            addPoint(plot, kReactiveGraphs + k, key, point.reactive[size_t(k)]);
        }
    }
    // Frequency has its own flag and key, so it can arrive without the other values and belong to
    // another sample. It is stored even while its curve is hidden.
    if (point.hasFrequency)
        addPoint(plot, kFrequencyGraph, point.frequencyKey + double(keyOffset), point.frequency, true);
    if (point.derived)
        addPoint(plot, kEnergyGraph, key, point.energy);
}

void FastExtraction::rescaleCurves()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    // With both flags false each value axis is fitted to all of a graph's data, not just the part
    // in view, and may shrink as well as grow.
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(false, false);
    // With the box ticked the time axes are fitted too, which brings the whole record into view;
    // otherwise the user's time range stays.
    if (m_panel->chkScroll->isChecked())
        plot->rescaleAxes();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtraction::clearChart()
{
    // The tracers' items go with the chart's items.
    m_panel->clearTracers();
    m_curves->clearChart();
    m_curves->curveSources.clear();
}

void FastExtraction::onChartRangeChanged(const QCPRange& range)
{
    // Never less than 9600 keys, which is 0.75 s at 12800 samples per second: a range of 5000
    // gives 9600, one of 20000 stays 20000.
    viewWidth = qMax(9600.0, range.size());
}

void FastExtraction::onDemoTriggered()
{
    // Comes first because prepareChart only adds graphs; without it the new ones would follow the
    // old and the fixed graph indices would point at old curves.
    clearChart();
    prepareChart();
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    QCPAxis* stripKey = m_panel->widget_axis->axisRect(0)->axis(QCPAxis::atBottom);
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        if (row >= 2)
            rect->axis(QCPAxis::atBottom)->setTicker(stripKey->ticker());
        // Gives every row the full height again, replacing the zero height of hidden rows and the
        // one pixel that styleChart left to row 0.
        rect->setMinimumSize(0, kRowHeight);
        rect->setMaximumSize(kWidest, kRowHeight);
        rect->setProperty("height", kRowHeight);
    }
    chart->setFixedHeight(kRowHeight * chart->rowCount());
    chart->title()->refresh();

    // The state is static and outlives a run, so it is reset before the demonstration cycle is
    // scanned.
    CrossingScan::crossingState = 0;
    CrossingScan::fillDemoCycle();
    qDebug() << ExtractionParameters::samplesPerCycle;
    if (plot->graphCount() > 0) {
        QCPGraph* graph = plot->graph(0);
        // The key is the sample's position in the cycle, counted from 0.
        for (int j = 0; j < CrossingScan::cycleSnapshot.size(); ++j)
            graph->addData(j, CrossingScan::cycleSnapshot.at(j));
    }
    // The result is only logged; nothing on the page depends on it.
    qDebug() << CrossingScan::crossingScan();
}
