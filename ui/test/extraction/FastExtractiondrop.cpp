/*
 * Shapes the dip-extraction page's chart panel on top of the shared one and handles its pointer,
 * selection and row layout. The constructor first rebuilds the form, then adds the strip's
 * buttons, and last replaces the inherited signal connections with its own. Pointer moves store
 * the position from which the tracers and the time read-out are placed. Row heights live in each
 * row's "height" property: the reset button writes it and layoutCurveRows() reads it. Selecting an
 * axis or a comparison curve decides what dragging and the wheel act on.
 */
#include "ui/test/extraction/FastExtractiondrop.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"

#include <QCheckBox>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

FastExtractiondrop::FastExtractiondrop(QWidget* parent)
    : TestPageDrop(parent)
{
    readoutWithArrow = false;
    m_zoomMarks.style.hideAtZero = false;
    m_zoomMarks.style.dragCursor = Qt::ClosedHandCursor;
    // removeItem() also deletes the arrow, so the pointer has to be cleared right after it.
    if (readoutArrow)
        widget_axis->removeItem(readoutArrow);
    readoutArrow = nullptr;
    reshapeForm();
    styleStripAndPlots();
    addStripButtons();
    connectPanel();
}

FastExtractiondrop::~FastExtractiondrop()
{
    // The tracers' items belong to the chart, which goes after this body.
    clearTracers();
}

void FastExtractiondrop::reshapeForm()
{
    for (QWidget* widget : {layoutWidget1, static_cast<QWidget*>(scrollArea), scrollAreaWidgetContents})
        widget->setContentsMargins(0, 0, 0, 0);
    btnSpacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    btnSpacer->setMinimumSize(0, 0);
    btnSpacer->setMaximumSize(8, 1);

    // The "Data" tab holds the time table beside the table of the derived curves.
    QWidget* tab = tablegrid->parentWidget();
    QLayout* tabLayout = tab->layout();
    // The time table leaves the tab's layout before the splitter takes its place; adding it to the
    // splitter then gives it a new parent.
    tabLayout->removeWidget(tablegrid);
    splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName("splitter2");
    splitter2->setHandleWidth(1);
    tabLayout->addWidget(splitter2);
    splitter2->addWidget(tablegrid);
    ABdata = new QTableWidget(splitter2);
    ABdata->setObjectName("ABdata");
    ABdata->setColumnCount(4);
    // Gives each column a header item, so that a title can later be set on an existing item.
    for (int c = 0; c < 4; ++c)
        ABdata->setHorizontalHeaderItem(c, new QTableWidgetItem);
    ABdata->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    ABdata->setMinimumWidth(100);
    splitter2->addWidget(ABdata);
    // The splitter scales these numbers to the room it has, so only their ratio counts: equal
    // halves here, six to one for the outer splitter below.
    splitter2->setSizes({50000, 50000});
    splitter2->setCollapsible(0, false);
    splitter2->setCollapsible(1, false);

    // The zoom marks' labels sit in the comparison plot's top band.
    plotM->setMinimumSize(500, 155);
    plotM->plotLayout()->setMargins(QMargins(0, 20, 0, 0));
    splitter->setSizes({60000, 10000});
}

void FastExtractiondrop::styleStripAndPlots()
{
    QCustomPlot* plot = plotQh->plot();
    // These three settings trade looks for speed on long curves: no antialiasing while dragging, a
    // faster way to draw lines, and a buffer of one pixel per logical pixel even on high-density
    // screens.
    plot->setNoAntialiasingOnDrag(true);
    plot->setPlottingHint(QCP::phFastPolylines, true);
    plot->setBufferDevicePixelRatio(1.0);
    // Every comparison curve gets an axis of its own.
    plotM->yAxis->setVisible(false);
    // The strip shows plain sample keys until the page gives it its time ticker.
    QCPAxisRect* strip = widget_axis->axisRect(0);
    strip->axis(QCPAxis::atBottom)->setTicker(QSharedPointer<QCPAxisTicker>::create());
    // General notation, with powers of ten written as superscripts and a dot as the multiplication
    // sign.
    strip->axis(QCPAxis::atRight)->setNumberFormat("gbd");
    strip->axis(QCPAxis::atRight)->setNumberPrecision(6);
}

// Both controls are children of the strip at fixed positions, outside any layout, so they lie over
// its left edge. The chart follows a running capture while the "Scroll" box is ticked, which it is
// at the start.
void FastExtractiondrop::addStripButtons()
{
    btnReallocate = new QPushButton(tr("Y-Reset"), widget_axis);
    btnReallocate->setObjectName("Reset");
    btnReallocate->setGeometry(10, 22, 70, 22);
    btnReallocate->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; "
                                 "padding-left: 3px;padding-right: 0px;min-height: 23px;max-width: 50px;");
    chkScroll = new QCheckBox(tr("Scroll"), widget_axis);
    chkScroll->setObjectName("chkScroll");
    chkScroll->setCheckable(true);
    chkScroll->setChecked(true);
    chkScroll->setGeometry(10, 0, 70, 20);
}

// Disconnecting without naming a signal or slot cuts all connections from that sender to this
// panel. It has to come before the new ones are made, or it would cut those as well; left out, the
// inherited handlers would run beside these. The reset button must already exist here.
void FastExtractiondrop::connectPanel()
{
    QCustomPlot* plot = plotQh->plot();
    // The shared panel wired the pointer, the comparison plot and the "Cursor" switch its way.
    disconnect(plot, nullptr, this, nullptr);
    disconnect(widget_axis, nullptr, this, nullptr);
    disconnect(plotM, nullptr, this, nullptr);
    disconnect(chkTrack, nullptr, this, nullptr);
    connect(plot, &QCustomPlot::customContextMenuRequested, this, &FastExtractiondrop::contextMenuRequest);
    connect(plot, &QCustomPlot::mouseMove, this, &FastExtractiondrop::myMoveEvent);
    connect(widget_axis, &QCustomPlot::mouseMove, this, &FastExtractiondrop::myMoveEventA);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &FastExtractiondrop::selectionChangedByUserQh);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &FastExtractiondrop::selectionChangedByUser);
    connect(chkTrack, &QCheckBox::stateChanged, this, &FastExtractiondrop::onCursorCheckChanged);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &FastExtractiondrop::GraphMoved);
    connect(btnReallocate, &QPushButton::clicked, this, &FastExtractiondrop::on_btnReallocate_clicked);
}

void FastExtractiondrop::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Nothing is dropped over the lower left of the panel (the time table).
    if (at.x() < ABdata->x() && at.y() > tabpg->y())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FastExtractiondrop::onCursorCheckChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    if (readoutLabel)
        readoutLabel->setVisible(on);
    QCPAxis* bottom = widget_axis->axisRect(0)->axis(QCPAxis::atBottom);
    bottom->setTicks(on);
    bottom->grid()->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    currentMark = nullptr;
}

// Pointer and list are left empty, so a repeated call does nothing and updateTracers() makes new
// objects when it next needs them.
void FastExtractiondrop::clearTracers()
{
    delete traceLine;
    traceLine = nullptr;
    qDeleteAll(tracers);
    tracers.clear();
}

// Places the vertical line and the tracers at the last pointer position. During a capture (live)
// the call does nothing once the pointer has been more than 5 pixels from the left edge, so there
// the tracers move with the pointer alone.
void FastExtractiondrop::updateTracers(bool live)
{
    QCustomPlot* plot = plotQh->plot();
    if (plotQh->rowCount() == 0 || (live && lastMouseX > 5))
        return;
    const double x = plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(lastMouseX);
    if (!traceLine)
        traceLine = new XyTraceLine(plot, XyTraceLine::VerticalLine);
    traceLine->updatePosition(x, 1.0);
    if (tracersEnabled) {
        const int curves = plot->graphCount();
        // One tracer per graph, channels included, keeps the list index equal to the graph index,
        // although only those from 12 on are placed below.
        while (tracers.size() < curves)
            tracers.append(new XyTracer(plot, XyTracer::DataTracer));
        // After curves were removed the surplus tracers are hidden and kept for later use: with 38
        // tracers and 30 curves, 30 to 37 disappear.
        for (int k = curves; k < tracers.size(); ++k)
            tracers.at(k)->setVisible(false);
        for (int k = 12; k < curves; ++k) {
            QCPGraph* graph = plot->graph(k);
            XyTracer* tracer = tracers.at(k);
            tracer->setPen(graph->pen());
            tracer->setBrush(Qt::NoBrush);
            tracer->setStyle(graph->pen(), Qt::black);
            tracer->updatePosition(x, 0.0, k);
            tracer->setVisible(graph->visible());
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The pointer over the panel: the time read-out on the strip, the tracers on the chart, and the
// dragging of the T0/T1/T2 marks on the comparison plot.
void FastExtractiondrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11 || !plot->graph(0) || plotQh->rowCount() == 0)
        return;
    // Stored before updateTracers(), which takes its position from here and not from the event.
    lastMouseX = int(std::round(event->position().x()));
    lastMouseY = int(std::round(event->position().y()));
    updateTracers(false);
    showReadout(plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(lastMouseX));
}

// Dragging the T0/T1/T2 marks of the comparison plot, as on the other panels.
void FastExtractiondrop::mouse_Move(QMouseEvent* event)
{
    ChartPanel::mouse_Move(event);
}

// The rows of the derived curves (from row 2 down) and which axes dragging and the wheel act on,
// in the chart and in the comparison plot.
namespace {
constexpr int kFirstCurveRow = 2;
constexpr int kFirstDerivedCurve = 12;
constexpr int kMinRowHeight = 50;
constexpr int kResetRowHeight = 130;
constexpr int kWidest = 16777215;
}

// Gives each row with a visible curve its own height, collapses the others and makes the chart
// exactly as tall as the sum. Rows with heights 130, 130 and 30 give 130 + 130 + 50 = 310.
void FastExtractiondrop::layoutCurveRows()
{
    QCPHighChart* chart = plotQh;
    QCustomPlot* plot = chart->plot();
    double total = 0.0;
    for (int row = kFirstCurveRow; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        const bool shown = ChartRows::hasVisibleGraph(rect);
        rect->setVisible(shown);
        if (shown) {
            // A row without the property reads as 0 and so gets the minimum of 50.
            const double h = qMax<double>(kMinRowHeight, rect->property("height").toDouble());
            total += h;
            rect->setMaximumSize(kWidest, int(h));
        } else {
            // The minimum has to go as well as the maximum, or the hidden row would still hold its
            // space.
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(kWidest, 0);
        }
        chart->title()->setRowVisible(row, shown);
    }
    chart->setFixedHeight(int(total));
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtractiondrop::GraphMoved()
{
    layoutCurveRows();
}

// Brings the derived curves back to rows of their own with fitted value axes and equal heights.
// Four visible rows make a chart 4 * 130 = 520 high.
void FastExtractiondrop::on_btnReallocate_clicked()
{
    QCPHighChart* chart = plotQh;
    QCustomPlot* plot = chart->plot();
    if (plot->graphCount() == 0 || chart->rowCount() == 0)
        return;
    // Curves are moved first, because the rescaling and the heights below apply to the rows they
    // end up in.
    ChartRows::giveOwnRows(chart, kFirstDerivedCurve);
    // A flat curve keeps the span of its row's value axis around its value.
    for (int k = kFirstDerivedCurve; k < plot->graphCount(); ++k)
        plot->graph(k)->rescaleValueAxis(false, false);
    chart->title()->refresh();

    int total = 0;
    for (int row = kFirstCurveRow; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        const bool shown = ChartRows::hasVisibleGraph(rect);
        rect->setVisible(shown);
        rect->setMinimumSize(0, 0);
        rect->setMaximumSize(kWidest, shown ? kResetRowHeight : 0);
        if (shown)
            total += kResetRowHeight;
        // Hidden rows get the height too, so a curve shown later comes back at 130 when
        // layoutCurveRows() runs.
        rect->setProperty("height", kResetRowHeight);
        chart->title()->setRowVisible(row, shown);
    }
    chart->setFixedHeight(total);
    chart->setMinimumHeight(total);
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtractiondrop::selectionChangedByUserQh()
{
    QCustomPlot* plot = plotQh->plot();
    for (int row = 0; row < plotQh->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        QCPAxis* key = rect->axis(QCPAxis::atBottom);
        // The row falls back to moving and zooming time alone; a selected value axis overrides
        // this below.
        rect->setRangeDragAxes(key, nullptr);
        rect->setRangeZoomAxes(key, nullptr);
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        if (value->selectedParts().testFlag(QCPAxis::spAxis) || value->selectedParts().testFlag(QCPAxis::spTickLabels)) {
            // Dragging then moves time and this row's values; the wheel zooms the values alone.
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(key, value);
            rect->setRangeZoomAxes(nullptr, value);
            return;
        }
    }
}

// Pairs right axis i with comparison graph i, so picking either one selects both and limits
// dragging and the wheel to time and that axis. The first pair found wins.
void FastExtractiondrop::selectionChangedByUser()
{
    QCPAxisRect* rect = plotM->axisRect(0);
    const QList<QCPAxis*> rights = rect->axes(QCPAxis::atRight);
    // The last right axis is left out: with three of them, 0 and 1 are looked at. Without any the
    // loop does not run.
    const int n = int(rights.size()) - 1;
    for (int i = 0; i < n; ++i) {
        QCPAxis* axis = rights.at(i);
        QCPGraph* graph = i < plotM->graphCount() ? plotM->graph(i) : nullptr;
        const bool axisPicked = axis->selectedParts().testFlag(QCPAxis::spAxis)
                                || axis->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (axisPicked || (graph && !graph->selection().isEmpty())) {
            axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            // Extends a click on part of the curve to all its points; the range's end is
            // exclusive.
            if (graph)
                graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
            rect->setRangeDragAxes(plotM->xAxis, axis);
            rect->setRangeZoomAxes(plotM->xAxis, axis);
            return;
        }
    }
    // With nothing picked, all axes of the comparison plot move and zoom together.
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}
