/*
 * Runs the plot area of the recording page: a chart of curves in rows, a time strip and a
 * comparison plot for curves copied from the chart. Pointer moves over chart or strip set mouseX,
 * and updateTracker turns that pixel back into a key for the vertical line, the curve tracers and
 * the time read-out. Copies go through addSelected, which reads the store's view while
 * readsRecording is set. A later zoom starts lodTimer, and refreshComparisonLod then reads the
 * visible window again.
 */
#include "ui/test/vodevu/VodEvudrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/plot/VodEvuSecTicker.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// The mark styles are set first, then the widgets are built and the plots styled. connectPlots
// comes last because it needs the plots, the buttons and the lodTimer made in initComparePlot.
VodEvudrop::VodEvudrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_strip.style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Items belong to their plot; a mark only knows its line (a QObject parent would delete it twice).
    m_strip.style.lineIsChild = false;
    ZoomMarks::Style& marks = m_zoomMarks.style;
    // The cursors' texts are drawn thin.
    marks.markFont = QFont(QStringLiteral("Arial"), 8);
    marks.markFont.setWeight(QFont::Weight(1));
    marks.spanFont = marks.markFont;
    marks.firstAlignment = Qt::AlignVCenter | Qt::AlignRight;
    marks.alignment = Qt::AlignHCenter | Qt::AlignTop;
    marks.byKind = true;
    marks.blankTexts = false;
    buildWidgets();
    initMainPlot();
    initComparePlot();
    initTimeStrip();
    // Creates the read-out items on the strip ahead of the first mouse move; the text is then
    // blanked so that no time shows before the pointer has been over a plot.
    updateCursorReadout(0.0);
    if (readoutText)
        readoutText->setText(QString());
    // Without this policy Qt does not emit customContextMenuRequested, which connectPlots ties to
    // the menu.
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots();
}

// Runs before the base class destructor takes down the child widgets, so the tracers and the line
// are deleted while their plot still exists.
VodEvudrop::~VodEvudrop()
{
    qDeleteAll(tracers);
    delete trackerLine;
}

void VodEvudrop::buildWidgets()
{
    buildChartPane(Qt::AlignTop);
    plotQh->plot()->plotLayout()->setMargins(QMargins(0, 0, 0, 0));
    buildStripRow();
    btnReset = addResetButton(QRect(0, 22, 60, 22), tr("Reset"));
    chkScroll = addScrollBox(QRect(0, 0, 60, 20), QStringLiteral("chkScroll"));
    buildTabs(true);
    gridLayout->addWidget(delALL, 1, 2);
    // tab_2 is the parent, so the tabs have to be built before the comparison plot.
    plotM = new QCPCompareZoomPlot(tab_2);
    placeComparisonPlot(plotM, 20);
    stackPanes();
}

void VodEvudrop::initMainPlot()
{
    styleChartPlot(true);
}

void VodEvudrop::initComparePlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->xAxis->setRange(-8, 8);
    plotM->yAxis->setRange(-100, 100);
    plotM->yAxis->setVisible(false);
    setStepTicker(plotM->xAxis, QSharedPointer<VodEvuSecTicker>::create());
    plotM->replot(QCustomPlot::rpRefreshHint);
    // Single shot, because connectPlots starts it anew with each range change. The ranges above
    // are set before that connection exists and so trigger no reading.
    lodTimer = new QTimer(this);
    lodTimer->setSingleShot(true);
}

void VodEvudrop::initTimeStrip()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    widget_axis->plotLayout()->setMargins(QMargins(136, 0, 0, 0));
}

void VodEvudrop::connectPlots()
{
    QCustomPlot* chart = plotQh->plot();
    connect(chart, &QCustomPlot::customContextMenuRequested, this, &VodEvudrop::contextMenuRequest);
    connect(chart, &QCustomPlot::mouseMove, this, &VodEvudrop::myMoveEvent);
    connect(widget_axis, &QCustomPlot::mouseMove, this, &VodEvudrop::myMoveEventA);
    connectDoubleClicks();
    connect(plotM, &QCustomPlot::mousePress, this, &VodEvudrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseMove, this, &VodEvudrop::mouse_Move);
    connect(plotM, &QCustomPlot::mouseRelease, this, &VodEvudrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &VodEvudrop::selectionChangedByUser);
    // Each change of the range restarts the 120 ms, so a drag or a turn of the wheel causes one
    // new reading after it comes to rest, not one per step.
    connect(plotM->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { lodTimer->start(120); });
    connect(lodTimer, &QTimer::timeout, this, &VodEvudrop::refreshComparisonLod);
    connectStripSwitches();
    connect(btnReset, &QPushButton::clicked, this, &VodEvudrop::on_btnReallocate_clicked);
    connect(delALL, &QPushButton::clicked, this, &VodEvudrop::clearComparison);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &VodEvudrop::GraphMoved);
}

QCustomPlot* VodEvudrop::comparisonPlot() const
{
    return plotM;
}

void VodEvudrop::addToComparisonArea(bool rightAxis)
{
    addSelected(rightAxis);
}

// Ties a curve of the comparison plot to its own value axis: picking either one selects both, and
// zoom and drag then act on the time axis and that axis alone. With nothing picked they act on the
// whole axis rectangle again.
void VodEvudrop::selectionChangedByUser()
{
    QCustomPlot* plot = plotM;
    QCPAxisRect* rect = plot->axisRect(0);
    if (!rect)
        return;
    const QList<QCPAxis*> rights = rect->axes(QCPAxis::atRight);
    // Right axis i belongs to graph i, and the last right axis is left out: three right axes give
    // the pairs 0 and 1. The first pair with a selection wins.
    for (int i = 0; i + 1 < rights.size() && i < plot->graphCount(); ++i) {
        QCPAxis* axis = rights.at(i);
        QCPGraph* graph = plot->graph(i);
        const bool axisPicked = axis->selectedParts().testFlag(QCPAxis::spAxis)
                                || axis->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (!axisPicked && graph->selection().isEmpty())
            continue;
        axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        // The selection covers the whole curve, even if the user clicked a single point or only
        // the axis.
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        rect->setRangeZoomAxes(plot->xAxis, axis);
        rect->setRangeDragAxes(plot->xAxis, axis);
        return;
    }
    rect->setRangeZoomAxes(rect->axes());
    rect->setRangeDragAxes(rect->axes());
}

void VodEvudrop::GraphMoved()
{
    ChartRows::relayout(plotQh);
}

// Y-Reset: rows 0 and 1 keep the twelve waveforms, every further graph gets a row of its own,
// each shown row 150 px tall.
void VodEvudrop::on_btnReallocate_clicked()
{
    resetRows(12, false);
}

void VodEvudrop::clearComparison()
{
    plotM->resetActivePlottable();
    ComparisonArea::clear(plotM, false);
    plotM->replot(QCustomPlot::rpRefreshHint);
}

// The pointer and the list are emptied along with the objects, since updateTracker creates what it
// finds missing. Leaving them would have it move deleted items.
void VodEvudrop::clearTracers()
{
    delete trackerLine;
    trackerLine = nullptr;
    qDeleteAll(tracers);
    tracers.clear();
}

void VodEvudrop::clearMarks()
{
    QCustomPlot* plot = plotQh->plot();
    // The QPointer turns null if the plot has already dropped the line, for example when its items
    // were cleared, so no line is removed twice.
    for (const QPointer<QCPItemLine>& line : eventMarks)
        if (line)
            plot->removeItem(line.data());
    eventMarks.clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Marks one event with two dashed lines, replacing those of the previous one. The keys may come in
// either order.
void VodEvudrop::markEvent(double startKey, double endKey)
{
    clearMarks();
    QCustomPlot* plot = plotQh->plot();
    for (double key : {qMin(startKey, endKey), qMax(startKey, endKey)}) {
        auto* line = new QCPItemLine(plot);
        line->setSelectable(false);
        // The layer is used only if the plot has it; otherwise the line stays on the layer it was
        // created on.
        if (plot->layer(QStringLiteral("overlay")))
            line->setLayer(QStringLiteral("overlay"));
        line->setPen(QPen(QColor(255, 190, 60), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        line->setHead(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
        line->setTail(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
        // Horizontally the ends follow the time axis, so the lines move with zoom and drag.
        // Vertically they are fixed pixels from 0 to the chart's height at this moment,
        // independent of the value axes.
        for (QCPItemPosition* p : {line->start, line->end}) {
            p->setTypeX(QCPItemPosition::ptPlotCoords);
            p->setTypeY(QCPItemPosition::ptAbsolute);
        }
        line->start->setCoords(key, 0);
        line->end->setCoords(key, plotQh->height());
        eventMarks.append(line);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The pointer-driven read-outs of the fault recorder's plot panel: the hover tracker over the chart
// and the time read-out on the strip; the strip's marks and the T0/T1/T2 analysis cursors are the
// shared panel's.
void VodEvudrop::updateCursorReadout(double key)
{
    if (!widget_axis)
        return;
    // Both items are made on the first call and reused afterwards, which is why the constructor
    // can call this before there is data.
    if (!readoutText) {
        readoutText = m_strip.makeText(widget_axis, QColor(0xff, 0xaa, 0x00));
        // Only shown and hidden with the read-out, never placed.
        readoutLine = new QCPItemLine(widget_axis);
        readoutLine->setVisible(false);
    }
    readoutText->position->setCoords(key, 1.0);
    readoutText->setText(m_strip.seconds(key));
    // The text is refreshed even when the tracking box is off; the box decides only whether it is
    // seen.
    if (chkTrack)
        readoutText->setVisible(chkTrack->isChecked());
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

QString VodEvudrop::readoutTextValue() const
{
    return readoutText ? readoutText->text() : QString();
}

void VodEvudrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    // The tracker needs the twelve waveforms on the chart; with fewer graphs a move is ignored.
    if (plot->graphCount() <= 11)
        return;
    mouseSeen = true;
    mouseX = qRound(event->position().x());
    mouseY = qRound(event->position().y());
    updateTracker(false);
    // updateTracker also sets the read-out, but returns early on a chart without rows, so the time
    // is written here as well.
    updateCursorReadout(plot->xAxis->pixelToCoord(mouseX));
}

void VodEvudrop::myMoveEventA(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const double key = widget_axis->xAxis->pixelToCoord(qRound(event->position().x()));
    updateCursorReadout(key);
    if (plotQh->rowCount() > 0) {
        const QRect r = plot->axisRect(0)->rect();
        // The strip's key is mapped to a chart pixel and held within the first row's plot area, so
        // the line stays in view when the strip's pointer lies outside the chart's range.
        mouseX = qBound(r.left(), qRound(plot->xAxis->coordToPixel(key)), r.right());
        mouseSeen = true;
        updateTracker(false);
        // updateTracker has just written the key of the rounded and bounded pixel; this puts back
        // the key actually under the pointer.
        updateCursorReadout(key);
    }
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

// Moves the line and the value labels to the key at mouseX. Both are created on first use, and the
// bool is not used.
void VodEvudrop::updateTracker(bool)
{
    QCustomPlot* plot = plotQh->plot();
    if (plotQh->rowCount() == 0)
        return;
    const double key = plot->xAxis->pixelToCoord(mouseX);
    updateCursorReadout(key);
    if (!trackerLine)
        trackerLine = new XyTraceLine(plot, XyTraceLine::VerticalLine);
    trackerLine->updatePosition(key, 1.0);
    if (trackerLine->label())
        trackerLine->label()->setVisible(false);
    // The list is indexed by graph number, so it is filled up with nulls. Entries 0 to 11 stay
    // null, as the loop below starts at 12 and the waveforms get no label.
    while (tracers.size() < plot->graphCount())
        tracers.append(nullptr);
    // If the chart now has fewer graphs than before, the surplus tracers are hidden and kept for
    // later.
    for (int k = plot->graphCount(); k < tracers.size(); ++k)
        if (tracers[k])
            tracers[k]->setVisible(false);
    for (int k = 12; k < plot->graphCount(); ++k) {
        QCPGraph* graph = plot->graph(k);
        if (!tracers[k])
            tracers[k] = new XyTracer(plot, XyTracer::DataTracer);
        XyTracer* tracer = tracers[k];
        // Without points there is no value to show, so the label is hidden instead of keeping its
        // last reading.
        if (graph->data()->isEmpty()) {
            tracer->setVisible(false);
            continue;
        }
        tracer->setPen(graph->pen());
        tracer->setBrush(Qt::NoBrush);
        tracer->setStyle(graph->pen(), Qt::black);
        if (k == 36)
            tracer->setPrecision(3);
        tracer->updatePosition(key, 0, k);
        tracer->setVisible(graph->visible());
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Counts the visible strip items that carry the timeMark property. Items without it, such as the
// read-out, yield false.
int VodEvudrop::timeMarkCount() const
{
    int n = 0;
    for (int i = 0; i < widget_axis->itemCount(); ++i)
        if (widget_axis->item(i)->property("timeMark").toBool() && widget_axis->item(i)->visible())
            ++n;
    return n;
}

// The comparison area of the fault recorder's plot panel: curves copied from the chart onto value
// axes of their own, read from the recording through the store's view at the detail the
// comparison plot's width needs, and read again for the visible range when the user zooms.
namespace {

// Returns null if the thread, its worker or the view is missing; the callers then count zero
// samples.
RecordingView* viewOf(LvrtStoreThread* thread)
{
    LvrtStoreWorker* store = thread ? thread->worker() : nullptr;
    return store ? store->view() : nullptr;
}

} // namespace

void VodEvudrop::addSelectedToComparison()
{
    addSelected(false);
}

void VodEvudrop::addSelectedToComparisonRight()
{
    addSelected(true);
}

// The points of one series over [from, to), at most two per pixel column of the comparison plot
// (twice its width, at least 400). None when the series reads back as zeros throughout: it was not
// recorded.
QSharedPointer<QCPGraphDataContainer> VodEvudrop::buildComparisonData(int series, qint64 from, qint64 to)
{
    // A plot 600 pixels wide asks for 1200 points and one of 150 for the minimum of 400. A plot
    // that has no width yet gets 2000.
    const int width = plotM && plotM->axisRect(0) ? plotM->axisRect(0)->width() : 0;
    return ComparisonArea::readSeries(viewOf(storeThread), series, from, to, width > 0 ? qMax(400, 2 * width) : 2000,
                                      true);
}

void VodEvudrop::initZoomFromSelection()
{
    // A curve already on the zoom plot is not copied twice.
    QCustomPlot* chart = plotQh->plot();
    // Copied curves carry the index of their chart graph in srcGraphIndex; that graph is
    // deselected, so addSelected passes it over. Curves without the property fail the conversion
    // and are ignored.
    for (int g = 0; g < plotM->graphCount(); ++g) {
        bool ok = false;
        const int source = plotM->graph(g)->property("srcGraphIndex").toInt(&ok);
        if (ok && source >= 0 && source < chart->graphCount())
            chart->graph(source)->setSelection(QCPDataSelection());
    }
    // The second false leaves the current tab in front, unlike the two user commands above.
    addSelected(false, false);
}

// Copies the selected chart curves to the comparison plot, with the reader chosen by
// readsRecording, and brings the zoom tab forward if asked.
void VodEvudrop::addSelected(bool rightAxis, bool showZoomTab)
{
    createAnalysisCursors(plotM);
    RecordingView* view = viewOf(storeThread);
    ComparisonArea::Options options;
    options.penColourOnly = true;
    options.tagSources = true;
    options.total = view ? qint64(view->sampleCount()) : 0;
    ComparisonArea::Reader read;
    // The reader fetches the series over the whole recording. It refers to the local options, so
    // it must not be kept beyond this call. Without a recording it stays empty and the copies get
    // no source tag.
    if (readsRecording)
        read = [this, &options](int graphIndex) { return buildComparisonData(graphIndex, 0, options.total); };
    else
        options.tagSources = false;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options, read);
    plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
    if (showZoomTab)
        tabpg->setCurrentIndex(1);
}

// Reads the comparison curves again for the visible range, at a detail that fits the plot's width.
// Curves that did not come from the recording cannot be read again, so nothing happens while
// readsRecording is off.
void VodEvudrop::refreshComparisonLod()
{
    RecordingView* view = viewOf(storeThread);
    if (!plotM || !readsRecording)
        return;
    ComparisonArea::refreshWindows(plotM, view ? qint64(view->sampleCount()) : 0,
                                   [this](int series, qint64 from, qint64 to) { return buildComparisonData(series, from, to); });
}
