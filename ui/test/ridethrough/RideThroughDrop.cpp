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

RideThroughDrop::RideThroughDrop(const RideThroughPerUnitProfile& profile, QWidget* parent)
    : QWidget(parent)
    , perUnitProfile(profile)
{
    setAcceptDrops(true);
    buildWidgets();
    initMainPlot();
    initZoomPlot();
    initAxisWidget();
    ensureCursorItems();
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots();
    setAttribute(Qt::WA_QuitOnClose, false);
}

RideThroughDrop::~RideThroughDrop() = default;

void RideThroughDrop::buildWidgets()
{
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    horizontalLayout->addWidget(splitter);

    // Rows keep their heights from the top; the band below the last row stays empty.
    const TestPanelStyle::ChartPane pane = TestPanelStyle::makeChartPane(splitter, Qt::AlignTop);
    layoutWidget1 = pane.pane;
    verticalLayout = pane.layout;
    scrollArea = pane.scrollArea;
    scrollAreaWidgetContents = pane.contents;
    horizontalLayout_11 = pane.contentsLayout;
    plotQh = pane.chart;

    const TestPanelStyle::StripRow stripRow = TestPanelStyle::addStripRow(this, verticalLayout);
    horizontalLayout_15 = stripRow.layout;
    widget_axis = stripRow.strip;
    btnSpacer = stripRow.spacer;

    TestPanelStyle::addStripSwitches(widget_axis, chkTick, chkTrack);
    m_autoScroll = new QCheckBox(tr("Scroll"), widget_axis);
    m_autoScroll->setObjectName("m_autoScroll");
    m_autoScroll->setGeometry(10, 0, 70, 20);
    m_autoScroll->setCheckable(true);
    m_autoScroll->setChecked(true);
    btnReset = new QPushButton(tr("Y-Reset"), widget_axis);
    btnReset->setObjectName("Reset");
    btnReset->setGeometry(10, 22, 70, 22);
    btnReset->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; "
                            "padding-left: 3px;padding-right: 0px;min-height: 23px;max-width: 50px;");

    tabpg = TestPanelStyle::makeTabs(splitter);

    tab = new QWidget;
    tab->setObjectName("tab");
    auto* horizontalLayout_13 = new QHBoxLayout(tab);
    horizontalLayout_13->setObjectName("horizontalLayout_13");
    horizontalLayout_13->setSpacing(1);
    horizontalLayout_13->setContentsMargins(1, 1, 1, 1);
    splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName("splitter2");
    splitter2->setHandleWidth(1);
    tablegrid = TestPanelStyle::makeValueTable(splitter2);
    ABdata = TestPanelStyle::makeSecondValueTable(splitter2);
    splitter2->addWidget(tablegrid);
    splitter2->addWidget(ABdata);
    splitter2->setSizes({50000, 50000});
    splitter2->setChildrenCollapsible(false);
    horizontalLayout_13->addWidget(splitter2);
    tabpg->addTab(tab, tr("Data"));

    tab_2 = new QWidget;
    tab_2->setObjectName("tab_2");
    gridLayout = new QGridLayout(tab_2);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(2);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    visPanel = new QWidget(tab_2);
    visPanel->setObjectName("visPanel");
    auto* visLayout = new QVBoxLayout(visPanel);
    visLayout->setContentsMargins(2, 2, 0, 0);
    visLayout->setSpacing(2);
    delALL = TestPanelStyle::makeDeleteCurveButton(tab_2);
    visLayout->addWidget(delALL, 0, Qt::AlignLeft | Qt::AlignVCenter);
    visLayout->addStretch(1);
    plotM = new QCPCompareZoomPlot(tab_2);
    plotM->setObjectName("plotM");
    plotM->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    plotM->setMinimumSize(500, 188);
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);
    plotM->plotLayout()->setMargins(QMargins(0, 20, 0, 0));
    gridLayout->addWidget(plotM, 2, 1);
    gridLayout->addWidget(visPanel, 1, 2, 2, 1);
    gridLayout->setRowStretch(1, 0);
    gridLayout->setRowStretch(2, 1);
    chkPunit = new QCheckBox(tr("p.u."), plotM);
    chkPunit->setObjectName("chkPunit");
    chkPunit->setGeometry(6, 3, 90, 20);
    chkPunit->setChecked(false);
    chkPunit->setToolTip(perUnitProfile.checkTip);
    chkPunit->setToolTipDuration(2000);
    tabpg->addTab(tab_2, tr("Zoom"));
    tabpg->setCurrentIndex(0);

    TestPanelStyle::stackPanes(splitter, layoutWidget1, tabpg);
}

void RideThroughDrop::initMainPlot()
{
    QCustomPlot* plot = plotQh->plot();
    TestPanelStyle::styleChart(plot);
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
}

void RideThroughDrop::initAxisWidget()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
}

void RideThroughDrop::initZoomPlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->yAxis->setVisible(false);
    auto ticker = QSharedPointer<MyTickerFixed>::create();
    ticker->setTickStep(1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    plotM->xAxis->setTicker(ticker);
    plotM->rescaleAxes(true);
    plotM->replot(QCustomPlot::rpRefreshHint);

    lodRefreshTimer = new QTimer(this);
    lodRefreshTimer->setSingleShot(true);
}

void RideThroughDrop::connectPlots()
{
    QCustomPlot* chart = plotQh->plot();
    connect(chart, &QCustomPlot::customContextMenuRequested, this, &RideThroughDrop::contextMenuRequest);
    connect(chart, &QCustomPlot::mouseMove, this, &RideThroughDrop::myMoveEvent);
    connect(chart, &QCustomPlot::mouseMove, this, &RideThroughDrop::onPlotMouseMove);
    connect(chart, &QCustomPlot::mousePress, this, &RideThroughDrop::onPlotMousePress);
    connect(chart, &QCustomPlot::mouseRelease, this, &RideThroughDrop::onPlotMouseRelease);
    connect(chart, &QCustomPlot::mouseDoubleClick, this, &RideThroughDrop::onChartDoubleClick);
    connect(widget_axis, &QCustomPlot::mouseMove, this, &RideThroughDrop::myMoveEventA);
    connect(widget_axis, &QCustomPlot::mouseDoubleClick, this, &RideThroughDrop::onAxisDoubleClick);
    connect(plotM, &QCustomPlot::mousePress, this, &RideThroughDrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseMove, this, &RideThroughDrop::mouse_Move);
    connect(plotM, &QCustomPlot::mouseRelease, this, &RideThroughDrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &RideThroughDrop::selectionChangedByUser);
    connect(plotM->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& range) {
        restartLodTimer();
        updatePuOverlayRange(range);
    });
    connect(lodRefreshTimer, &QTimer::timeout, this, &RideThroughDrop::refreshLodGraphs);
    connect(chkTick, &QCheckBox::stateChanged, this, &RideThroughDrop::onTickCheckChanged);
    connect(chkTrack, &QCheckBox::stateChanged, this, &RideThroughDrop::onCursorCheckChanged);
    connect(btnReset, &QPushButton::clicked, this, &RideThroughDrop::onYResetClicked);
    connect(delALL, &QPushButton::clicked, this, &RideThroughDrop::clearZoomPlot);
    connect(chkPunit, &QCheckBox::stateChanged, this, &RideThroughDrop::onPuCheckChanged);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &RideThroughDrop::GraphMoved);
}

void RideThroughDrop::restartLodTimer()
{
    lodRefreshTimer->start(120);
}

void RideThroughDrop::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void RideThroughDrop::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pos.x() < ABdata->x() && pos.y() > tabpg->y())
        event->ignore();
    else
        event->accept();
}

void RideThroughDrop::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType))
        return;
    emit seleGraph(DataSourceMime::decode(mime->data(DataSourceMime::kMimeType)));
}

void RideThroughDrop::contextMenuRequest(QPoint pos)
{
    QCustomPlot* chart = plotQh->plot();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!chart->selectedGraphs().isEmpty()) {
        menu->addAction(tr("Add to Comparison Area"), this, &RideThroughDrop::addToComparison);
        menu->addAction(tr("Add to Comparison Area (Right Axis)"), this, &RideThroughDrop::addToComparisonRight);
    }
    menu->popup(chart->mapToGlobal(pos));
}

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
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        return;
    }
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}

void RideThroughDrop::onYResetClicked()
{
    on_btnReallocate_clicked();
}

void RideThroughDrop::on_btnReallocate_clicked()
{
    QCustomPlot* plot = plotQh->plot();
    if (!plot->axisRect(0))
        return;
    ChartRows::giveOwnRows(plotQh, 12);
    plotQh->title()->refresh();
    ChartRows::Sizing sizing;
    sizing.height = 150.0;
    sizing.minimum = ChartRows::Sizing::ZeroMinimum;
    sizing.storeHeight = true;
    const int total = ChartRows::layout(plotQh, sizing);
    plotQh->setFixedHeight(total);
    plotQh->setMinimumHeight(total);
    plotQh->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
    RideThroughPage::applyAxisStyle(plot);
}

void RideThroughDrop::GraphMoved()
{
    ChartRows::relayout(plotQh);
}

void RideThroughDrop::removePuOverlay()
{
    if (!plotM)
        return;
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
    auto it = data->findBegin(key, true);
    if (it == data->constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    return it->value;
}
