#include "ui/test/shared/panel/TestPageDrop.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/MyTickerTTF.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QCP::Interactions kChartInteractions =
    QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend;
}

TestPageDrop::TestPageDrop(QWidget* parent)
    : TestPageDrop(parent, Parts())
{
}

TestPageDrop::TestPageDrop(QWidget* parent, const Parts& parts)
    : QWidget(parent)
{
    setAcceptDrops(true);
    buildForm();
    initChartPlot();
    initComparePlot();
    initStrip();
    if (parts.zoomMarks)
        createZoomMarkItems(plotM);
    // Until the strip's items are first cleared the read-out keeps the library's default look.
    if (parts.readout) {
        readoutLabel = new QCPItemText(widget_axis);
        readoutArrow = new QCPItemLine(widget_axis);
    }
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots(parts.comparisonPointer);
    setAttribute(Qt::WA_QuitOnClose, false);
}

TestPageDrop::~TestPageDrop() = default;

void TestPageDrop::buildForm()
{
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    horizontalLayout->addWidget(splitter);

    const TestPanelStyle::ChartPane pane = TestPanelStyle::makeChartPane(splitter, Qt::Alignment());
    layoutWidget1 = pane.pane;
    verticalLayout = pane.layout;
    scrollArea = pane.scrollArea;
    scrollAreaWidgetContents = pane.contents;
    scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotQh = pane.chart;

    buildStrip();
    buildTabs();

    splitter->addWidget(layoutWidget1);
    splitter->addWidget(tabpg);
    splitter->setSizes({50000, 30000});
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
}

void TestPageDrop::buildStrip()
{
    auto* horizontalLayout_15 = new QHBoxLayout;
    horizontalLayout_15->setObjectName("horizontalLayout_15");
    horizontalLayout_15->setSpacing(0);
    widget_axis = new QCustomPlot(layoutWidget1);
    widget_axis->setObjectName("widget_axis");
    widget_axis->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    widget_axis->setMinimumSize(0, 50);
    horizontalLayout_15->addWidget(widget_axis);
    btnSpacer = new QPushButton(layoutWidget1);
    btnSpacer->setObjectName("btnSpacer");
    btnSpacer->setEnabled(false);
    btnSpacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    btnSpacer->setFixedWidth(7);
    horizontalLayout_15->addWidget(btnSpacer);
    verticalLayout->addLayout(horizontalLayout_15);

    TestPanelStyle::addStripSwitches(widget_axis, chkTick, chkTrack);
}

void TestPageDrop::buildTabs()
{
    tabpg = TestPanelStyle::makeTabs(splitter);

    auto* tab = new QWidget;
    tab->setObjectName("tab");
    auto* horizontalLayout_13 = new QHBoxLayout(tab);
    horizontalLayout_13->setObjectName("horizontalLayout_13");
    horizontalLayout_13->setSpacing(1);
    horizontalLayout_13->setContentsMargins(1, 1, 1, 1);
    tablegrid = TestPanelStyle::makeValueTable(tab);
    horizontalLayout_13->addWidget(tablegrid);
    tabpg->addTab(tab, tr("Data"));

    auto* tab_2 = new QWidget;
    tab_2->setObjectName("tab_2");
    gridLayout = new QGridLayout(tab_2);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(2);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    delALL = TestPanelStyle::makeDeleteCurveButton(tab_2);
    gridLayout->addWidget(delALL, 1, 2);
    plotM = new QCustomPlot(tab_2);
    plotM->setObjectName("plotM");
    plotM->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    plotM->setMinimumSize(500, 188);
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);
    plotM->plotLayout()->setMargins(QMargins(0, 0, 0, 0));
    gridLayout->addWidget(plotM, 2, 1);
    tabpg->addTab(tab_2, tr("Zoom"));
}

void TestPageDrop::initChartPlot()
{
    TestPanelStyle::styleChart(plotQh->plot());
}

void TestPageDrop::initComparePlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, kChartInteractions);
}

void TestPageDrop::initStrip()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    widget_axis->plotLayout()->setMinimumMargins(QMargins(0, 0, 0, 0));
    QCPAxis* right = widget_axis->axisRect(0)->axis(QCPAxis::atRight);
    right->setNumberFormat("f");
    right->setNumberPrecision(3);
    auto ticker = QSharedPointer<MyTickerTTF>::create();
    ticker->setTickStep(1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    widget_axis->axisRect(0)->axis(QCPAxis::atBottom)->setTicker(ticker);
}

void TestPageDrop::connectPlots(bool comparisonPointer)
{
    connect(plotQh->plot(), SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEvent(QMouseEvent*)));
    connect(widget_axis, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEventA(QMouseEvent*)));
    if (comparisonPointer) {
        connect(plotM, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(mouse_Move(QMouseEvent*)));
        connect(plotM, &QCustomPlot::mouseWheel, this, &TestPageDrop::onComparisonWheel);
    }
    connect(plotM, SIGNAL(selectionChangedByUser()), this, SLOT(selectionChangedByUser()));
    connect(chkTick, &QCheckBox::stateChanged, this, &TestPageDrop::onTickCheckChanged);
    connect(chkTrack, &QCheckBox::stateChanged, this, &TestPageDrop::onCursorCheckChanged);
    connect(delALL, &QPushButton::clicked, this, &TestPageDrop::clearCompare);
}

void TestPageDrop::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void TestPageDrop::dragMoveEvent(QDragMoveEvent*)
{
}

void TestPageDrop::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType))
        return;
    emit seleGraph(DataSourceMime::decode(mime->data(DataSourceMime::kMimeType)));
}

QString TestPageDrop::exportChartPicture()
{
    const QString path = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png"));
    if (plotQh->plot()->savePng(path, 1920, 1080, 1.0, 50, 96)) {
        QMessageBox::information(nullptr, tr("Export out curve"), path + tr(" Export succeeded!"));
        return path;
    }
    QMessageBox::warning(nullptr, tr("Export out curve"), path + tr(" Export failed!"));
    return QString();
}
