#include "ui/test/vodevu/VodEvudrop.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/plot/VodEvuSecTicker.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

VodEvudrop::VodEvudrop(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    buildWidgets();
    initMainPlot();
    initComparePlot();
    initTimeStrip();
    updateCursorReadout(0.0);
    if (readoutText)
        readoutText->setText(QString());
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots();
    setAttribute(Qt::WA_QuitOnClose, false);
}

VodEvudrop::~VodEvudrop()
{
    qDeleteAll(tracers);
    delete trackerLine;
}

void VodEvudrop::buildWidgets()
{
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    horizontalLayout->addWidget(splitter);

    const TestPanelStyle::ChartPane pane = TestPanelStyle::makeChartPane(splitter, Qt::AlignTop);
    layoutWidget1 = pane.pane;
    verticalLayout = pane.layout;
    scrollArea = pane.scrollArea;
    scrollAreaWidgetContents = pane.contents;
    horizontalLayout_11 = pane.contentsLayout;
    plotQh = pane.chart;
    plotQh->plot()->plotLayout()->setMargins(QMargins(0, 0, 0, 0));

    const TestPanelStyle::StripRow stripRow = TestPanelStyle::addStripRow(this, verticalLayout);
    horizontalLayout_15 = stripRow.layout;
    widget_axis = stripRow.strip;
    btnSpacer = stripRow.spacer;

    TestPanelStyle::addStripSwitches(widget_axis, chkTick, chkTrack);
    btnReset = new QPushButton(tr("Y-Reset"), widget_axis);
    btnReset->setObjectName(tr("Reset"));
    btnReset->setGeometry(0, 22, 60, 22);
    btnReset->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; padding-left: 3px;"
                            "padding-right: 0px;min-height: 23px;max-width: 50px;");
    chkScroll = new QCheckBox(tr("Scroll"), widget_axis);
    chkScroll->setObjectName("chkScroll");
    chkScroll->setCheckable(true);
    chkScroll->setChecked(true);
    chkScroll->setGeometry(0, 0, 60, 20);

    tabpg = TestPanelStyle::makeTabs(splitter);
    tab = new QWidget;
    tab->setObjectName("tab");
    auto* tabLayout = new QHBoxLayout(tab);
    tabLayout->setSpacing(1);
    tabLayout->setContentsMargins(1, 1, 1, 1);
    splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName("splitter2");
    splitter2->setHandleWidth(1);
    tablegrid = TestPanelStyle::makeValueTable(splitter2);
    ABdata = TestPanelStyle::makeSecondValueTable(splitter2);
    splitter2->addWidget(tablegrid);
    splitter2->addWidget(ABdata);
    splitter2->setSizes({50000, 50000});
    splitter2->setChildrenCollapsible(false);
    tabLayout->addWidget(splitter2);
    tabpg->addTab(tab, tr("Data"));

    tab_2 = new QWidget;
    tab_2->setObjectName("tab_2");
    gridLayout = new QGridLayout(tab_2);
    gridLayout->setSpacing(2);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    delALL = TestPanelStyle::makeDeleteCurveButton(tab_2);
    gridLayout->addWidget(delALL, 1, 2);
    plotM = new QCPCompareZoomPlot(tab_2);
    plotM->setObjectName("plotM");
    plotM->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    plotM->setMinimumSize(500, 188);
    plotM->plotLayout()->setMargins(QMargins(0, 20, 0, 0));
    gridLayout->addWidget(plotM, 2, 1);
    tabpg->addTab(tab_2, tr("Zoom"));
    tabpg->setCurrentIndex(0);

    TestPanelStyle::stackPanes(splitter, layoutWidget1, tabpg);
}

void VodEvudrop::initMainPlot()
{
    QCustomPlot* plot = plotQh->plot();
    TestPanelStyle::styleChart(plot);
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
}

void VodEvudrop::initComparePlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->xAxis->setRange(-8, 8);
    plotM->yAxis->setRange(-100, 100);
    plotM->yAxis->setVisible(false);
    auto ticker = QSharedPointer<VodEvuSecTicker>::create();
    ticker->setTickStep(1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    plotM->xAxis->setTicker(ticker);
    plotM->replot(QCustomPlot::rpRefreshHint);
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
    connect(chart, &QCustomPlot::mouseDoubleClick, this, [this, chart](QMouseEvent* e) { mydbClicked(e, chart); });
    connect(widget_axis, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* e) { mydbClicked(e, widget_axis); });
    connect(plotM, &QCustomPlot::mousePress, this, &VodEvudrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseMove, this, &VodEvudrop::mouse_Move);
    connect(plotM, &QCustomPlot::mouseRelease, this, &VodEvudrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &VodEvudrop::selectionChangedByUser);
    connect(plotM->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { lodTimer->start(120); });
    connect(lodTimer, &QTimer::timeout, this, &VodEvudrop::refreshComparisonLod);
    connect(chkTick, &QCheckBox::stateChanged, this, [this](int state) {
        widget_axis->xAxis->setTicks(state == Qt::Checked);
        widget_axis->xAxis->grid()->setVisible(state == Qt::Checked);
        widget_axis->replot(QCustomPlot::rpQueuedReplot);
    });
    connect(chkTrack, &QCheckBox::stateChanged, this, [this](int state) {
        if (readoutText)
            readoutText->setVisible(state == Qt::Checked);
        if (readoutLine)
            readoutLine->setVisible(state == Qt::Checked);
        widget_axis->replot(QCustomPlot::rpQueuedReplot);
        selectedMark = nullptr;
    });
    connect(btnReset, &QPushButton::clicked, this, &VodEvudrop::on_btnReallocate_clicked);
    connect(delALL, &QPushButton::clicked, this, &VodEvudrop::clearComparison);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &VodEvudrop::GraphMoved);
}

void VodEvudrop::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void VodEvudrop::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pos.x() >= ABdata->x() || pos.y() <= tabpg->y())
        event->accept();
    else
        event->ignore();
}

void VodEvudrop::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType))
        return;
    emit seleGraph(DataSourceMime::decode(mime->data(DataSourceMime::kMimeType)));
}

void VodEvudrop::selectionChangedByUser()
{
    QCustomPlot* plot = plotM;
    QCPAxisRect* rect = plot->axisRect(0);
    if (!rect)
        return;
    const QList<QCPAxis*> rights = rect->axes(QCPAxis::atRight);
    for (int i = 0; i + 1 < rights.size() && i < plot->graphCount(); ++i) {
        QCPAxis* axis = rights.at(i);
        QCPGraph* graph = plot->graph(i);
        const bool axisPicked = axis->selectedParts().testFlag(QCPAxis::spAxis)
                                || axis->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (!axisPicked && graph->selection().isEmpty())
            continue;
        axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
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
}

void VodEvudrop::clearComparison()
{
    plotM->resetActivePlottable();
    plotM->clearGraphs();
    if (QCPAxisRect* rect = plotM->axisRect(0)) {
        for (QCPAxis* axis : rect->axes(QCPAxis::atRight))
            rect->removeAxis(axis);
        for (QCPAxis* axis : rect->axes(QCPAxis::atLeft))
            rect->removeAxis(axis);
    }
    plotM->clearItems();
    plotM->replot(QCustomPlot::rpRefreshHint);
}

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
    for (const QPointer<QCPItemLine>& line : eventMarks)
        if (line)
            plot->removeItem(line.data());
    eventMarks.clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::markEvent(double startKey, double endKey)
{
    clearMarks();
    QCustomPlot* plot = plotQh->plot();
    for (double key : {qMin(startKey, endKey), qMax(startKey, endKey)}) {
        auto* line = new QCPItemLine(plot);
        line->setSelectable(false);
        if (plot->layer(QStringLiteral("overlay")))
            line->setLayer(QStringLiteral("overlay"));
        line->setPen(QPen(QColor(255, 190, 60), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        line->setHead(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
        line->setTail(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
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
