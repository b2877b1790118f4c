/*
 * Builds the ride-through panel, ties its signals to their handlers and manages which axes the
 * comparison plot drags and zooms. Construction goes from widgets to plot styling to connections,
 * because connecting needs the plots, the check box and the detail timer to exist. A change of the
 * comparison plot's time range then takes two paths: the per-unit overlay is stretched at once,
 * while curve data is read again after a short pause. Overlay graphs and items are told apart from
 * curves by dynamic properties set where they are created, so removing them depends on those
 * property names.
 */
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/MyTickerFixed.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "ui/test/ridethrough/RideThroughPage.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

// The profile is copied into a const member, so the caller's object need not outlive the panel.
RideThroughDrop::RideThroughDrop(const RideThroughPerUnitProfile& profile, QWidget* parent)
    : ChartPanel(parent)
    , perUnitProfile(profile)
{
    m_strip.style.alignment = Qt::AlignLeft | Qt::AlignCenter;
    ZoomMarks::Style& marks = m_zoomMarks.style;
    // Four marks leave three gaps between neighbours, which matches the sizes of the interval
    // label and arrow arrays in the header.
    marks.count = 4;
    marks.markFont = QFont(QStringLiteral("Arial"), 8);
    marks.spanFont = marks.markFont;
    marks.firstAlignment = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter;
    marks.alignment = Qt::AlignTop | Qt::AlignHCenter | Qt::AlignVCenter;
    buildWidgets();
    initMainPlot();
    initZoomPlot();
    initAxisWidget();
    ensureCursorItems();
    // Without this policy Qt does not emit customContextMenuRequested, and the connection to
    // contextMenuRequest would stay silent.
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots();
}

RideThroughDrop::~RideThroughDrop() = default;

void RideThroughDrop::buildWidgets()
{
    // Rows keep their heights from the top; the band below the last row stays empty.
    buildChartPane(Qt::AlignTop);
    buildStripRow();
    m_autoScroll = addScrollBox(QRect(10, 0, 70, 20), QStringLiteral("m_autoScroll"));
    btnReset = addResetButton(QRect(10, 22, 70, 22), QStringLiteral("Reset"));
    buildTabs(true);

    visPanel = new QWidget(tab_2);
    visPanel->setObjectName("visPanel");
    auto* visLayout = new QVBoxLayout(visPanel);
    visLayout->setContentsMargins(2, 2, 0, 0);
    visLayout->setSpacing(2);
    // The delete button heads the column. refreshCurveList() relies on finding it in this layout:
    // it keeps the button and replaces the entries around it.
    visLayout->addWidget(delALL, 0, Qt::AlignLeft | Qt::AlignVCenter);
    visLayout->addStretch(1);
    plotM = new QCPCompareZoomPlot(tab_2);
    placeComparisonPlot(plotM, 20);
    gridLayout->addWidget(visPanel, 1, 2, 2, 1);
    gridLayout->setRowStretch(1, 0);
    gridLayout->setRowStretch(2, 1);
    // Child of the plot with a fixed geometry instead of a grid cell, so it floats over the plot's
    // top left corner.
    chkPunit = new QCheckBox(tr("p.u."), plotM);
    chkPunit->setObjectName("chkPunit");
    chkPunit->setGeometry(6, 3, 90, 20);
    chkPunit->setChecked(false);
    chkPunit->setToolTip(perUnitProfile.checkTip);
    chkPunit->setToolTipDuration(2000);

    stackPanes();
}

void RideThroughDrop::initMainPlot()
{
    styleChartPlot(true);
}

void RideThroughDrop::initAxisWidget()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
}

void RideThroughDrop::initZoomPlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->yAxis->setVisible(false);
    setStepTicker(plotM->xAxis, QSharedPointer<MyTickerFixed>::create());
    // Runs before rangeChanged is connected, so this first scaling starts no reload.
    plotM->rescaleAxes(true);
    plotM->replot(QCustomPlot::rpRefreshHint);

    lodRefreshTimer = new QTimer(this);
    lodRefreshTimer->setSingleShot(true);
}

void RideThroughDrop::connectPlots()
{
    QCustomPlot* chart = plotQh->plot();
    connect(chart, &QCustomPlot::customContextMenuRequested, this, &RideThroughDrop::contextMenuRequest);
    // Two handlers take the chart's mouse moves: this one feeds the time read-out, the next but
    // one line's counterpart drags event marks and sets the cursor.
    connect(chart, &QCustomPlot::mouseMove, this, &RideThroughDrop::myMoveEvent);
    connect(chart, &QCustomPlot::mouseMove, this, &RideThroughDrop::onPlotMouseMove);
    connect(chart, &QCustomPlot::mousePress, this, &RideThroughDrop::onPlotMousePress);
    connect(chart, &QCustomPlot::mouseRelease, this, &RideThroughDrop::onPlotMouseRelease);
    connectDoubleClicks();
    connect(widget_axis, &QCustomPlot::mouseMove, this, &RideThroughDrop::myMoveEventA);
    connect(plotM, &QCustomPlot::mousePress, this, &RideThroughDrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseMove, this, &RideThroughDrop::mouse_Move);
    connect(plotM, &QCustomPlot::mouseRelease, this, &RideThroughDrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &RideThroughDrop::selectionChangedByUser);
    // The overlay follows each range step directly; reading the recording waits until the range
    // has come to rest.
    connect(plotM->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& range) {
        restartLodTimer();
        updatePuOverlayRange(range);
    });
    connect(lodRefreshTimer, &QTimer::timeout, this, &RideThroughDrop::refreshLodGraphs);
    connectStripSwitches();
    connect(btnReset, &QPushButton::clicked, this, &RideThroughDrop::onYResetClicked);
    connect(delALL, &QPushButton::clicked, this, &RideThroughDrop::clearZoomPlot);
    connect(chkPunit, &QCheckBox::stateChanged, this, &RideThroughDrop::onPuCheckChanged);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &RideThroughDrop::GraphMoved);
}

// Starting a running timer restarts it, so range changes at 0, 50 and 100 ms lead to one refresh
// at about 220 ms.
void RideThroughDrop::restartLodTimer()
{
    lodRefreshTimer->start(120);
}

QCustomPlot* RideThroughDrop::comparisonPlot() const
{
    return plotM;
}

void RideThroughDrop::addToComparisonArea(bool rightAxis)
{
    addCurves(rightAxis);
}

// Works on the plot that sent the signal; called directly there is no sender and nothing happens.
// The first graph with a selection decides which value axis the mouse drags and zooms.
void RideThroughDrop::selectionChangedByUser()
{
    auto* plot = qobject_cast<QCustomPlot*>(sender());
    if (!plot)
        return;
    QCPAxisRect* rect = plot->axisRect(0);
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        if (graph->selection().isEmpty())
            continue;
        if (graph->keyAxis()) {
            rect->setRangeDragAxes(plot->xAxis, graph->valueAxis());
            rect->setRangeZoomAxes(plot->xAxis, graph->valueAxis());
        }
        // Widens a partial selection to the whole curve, so it is highlighted from end to end.
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        return;
    }
    // Nothing is selected any more: dragging and zooming act on all axes of the rect again.
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}

void RideThroughDrop::onYResetClicked()
{
    on_btnReallocate_clicked();
}

void RideThroughDrop::on_btnReallocate_clicked()
{
    resetRows(12, false);
    if (plotQh->plot()->axisRect(0))
        RideThroughPage::applyAxisStyle(plotQh->plot());
}

void RideThroughDrop::GraphMoved()
{
    ChartRows::relayout(plotQh);
}

void RideThroughDrop::removePuOverlay()
{
    if (!plotM)
        return;
    // Both loops run backwards, because removing an entry shifts the indexes of those after it.
    for (int i = plotM->itemCount() - 1; i >= 0; --i) {
        QCPAbstractItem* item = plotM->item(i);
        if (item->property("puRef").toBool() || item->property("stdCurveMark").toBool())
            plotM->removeItem(item);
    }
    for (int i = plotM->graphCount() - 1; i >= 0; --i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("puRef").toBool() || graph->property("stdCurve").toBool())
            plotM->removeGraph(graph);
    }
    puRefLabel = nullptr;
}

double graphValueAtKey(QCPAbstractPlottable* plottable, double key)
{
    auto* graph = qobject_cast<QCPGraph*>(plottable);
    if (!graph || !graph->data())
        return 0.0;
    const auto data = graph->data();
    if (data->isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // The expanded search steps one point back from the first key that is not below the wanted
    // one. With points at 10, 20 and 30, key 25 gives the value at 20, key 20 the value at 10, and
    // key 5 the value at 10.
    auto it = data->findBegin(key, true);
    if (it == data->constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    return it->value;
}
