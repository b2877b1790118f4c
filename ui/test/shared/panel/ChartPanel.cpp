/*
 * Builds the common parts of a test page's chart panel and handles the mouse and drag events on
 * them. The build methods depend on each other: buildChartPane makes the splitter, layout and
 * chart that buildStripRow and buildTabs then use, and the comparison plot goes into the grid made
 * by buildTabs. Afterwards, double clicks on the chart or the strip fix marks through m_strip,
 * drags in the comparison plot move marks through m_zoomMarks, and a dropped curve leaves the
 * panel as the seleGraph signal.
 */
#include "ui/test/shared/panel/ChartPanel.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

// Without setAcceptDrops the drag handlers below would get no events. Clearing WA_QuitOnClose
// keeps this window from counting when Qt decides whether closing the last window ends the
// application.
ChartPanel::ChartPanel(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_QuitOnClose, false);
}

ChartPanel::~ChartPanel() = default;

// Has to run before the other build methods, since splitter, verticalLayout and plotQh are set
// here.
void ChartPanel::buildChartPane(Qt::Alignment chartAlignment)
{
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    horizontalLayout->addWidget(splitter);

    const TestPanelStyle::ChartPane pane = TestPanelStyle::makeChartPane(splitter, chartAlignment);
    layoutWidget1 = pane.pane;
    verticalLayout = pane.layout;
    scrollArea = pane.scrollArea;
    scrollAreaWidgetContents = pane.contents;
    horizontalLayout_11 = pane.contentsLayout;
    plotQh = pane.chart;
}

// Needs verticalLayout, and sets widget_axis and both switches, so it comes before
// connectStripSwitches, addResetButton and addScrollBox.
void ChartPanel::buildStripRow()
{
    const TestPanelStyle::StripRow stripRow = TestPanelStyle::addStripRow(this, verticalLayout);
    horizontalLayout_15 = stripRow.layout;
    widget_axis = stripRow.strip;
    btnSpacer = stripRow.spacer;
    TestPanelStyle::addStripSwitches(widget_axis, chkTick, chkTrack);
}

// ABdata and splitter2 are made only when a second table is asked for; dropAllowedAt tests ABdata
// for null to tell the two forms apart.
void ChartPanel::buildTabs(bool secondTable)
{
    tabpg = TestPanelStyle::makeTabs(splitter);

    tab = new QWidget;
    tab->setObjectName("tab");
    auto* horizontalLayout_13 = new QHBoxLayout(tab);
    horizontalLayout_13->setObjectName("horizontalLayout_13");
    horizontalLayout_13->setSpacing(1);
    horizontalLayout_13->setContentsMargins(1, 1, 1, 1);
    if (secondTable) {
        splitter2 = new QSplitter(Qt::Horizontal, tab);
        splitter2->setObjectName("splitter2");
        splitter2->setHandleWidth(1);
        tablegrid = TestPanelStyle::makeValueTable(splitter2);
        ABdata = TestPanelStyle::makeSecondValueTable(splitter2);
        splitter2->addWidget(tablegrid);
        splitter2->addWidget(ABdata);
        // QSplitter shares out the real width in proportion to these sizes, so two equal large
        // numbers give each table half.
        splitter2->setSizes({50000, 50000});
        splitter2->setChildrenCollapsible(false);
        horizontalLayout_13->addWidget(splitter2);
    } else {
        tablegrid = TestPanelStyle::makeValueTable(tab);
        horizontalLayout_13->addWidget(tablegrid);
    }
    tabpg->addTab(tab, tr("Data"));

    tab_2 = new QWidget;
    tab_2->setObjectName("tab_2");
    gridLayout = new QGridLayout(tab_2);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(2);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    delALL = TestPanelStyle::makeDeleteCurveButton(tab_2);
    tabpg->addTab(tab_2, tr("Zoom"));
    tabpg->setCurrentIndex(0);
}

void ChartPanel::placeComparisonPlot(QCustomPlot* plot, int topMargin)
{
    plot->setObjectName("plotM");
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    plot->setMinimumSize(500, 188);
    // With this policy a right click emits customContextMenuRequested instead of opening a menu by
    // itself.
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    plot->plotLayout()->setMargins(QMargins(0, topMargin, 0, 0));
    gridLayout->addWidget(plot, 2, 1);
}

void ChartPanel::stackPanes()
{
    TestPanelStyle::stackPanes(splitter, layoutWidget1, tabpg);
}

QPushButton* ChartPanel::addResetButton(const QRect& geometry, const QString& objectName)
{
    auto* button = new QPushButton(tr("Y-Reset"), widget_axis);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; "
                          "padding-left: 3px;padding-right: 0px;min-height: 23px;max-width: 50px;");
    return button;
}

QCheckBox* ChartPanel::addScrollBox(const QRect& geometry, const QString& objectName)
{
    auto* box = new QCheckBox(tr("Scroll"), widget_axis);
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    box->setCheckable(true);
    box->setChecked(true);
    return box;
}

void ChartPanel::styleChartPlot(bool dragBothWays)
{
    QCustomPlot* plot = plotQh->plot();
    TestPanelStyle::styleChart(plot);
    if (!dragBothWays)
        return;
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
}

// The ticker must not be null. For a fixed ticker, a step of 1 with ssMultiples lets the spacing
// grow to whole multiples such as 2 or 5 when zoomed out, so ticks never fall between whole
// numbers.
void ChartPanel::setStepTicker(QCPAxis* axis, const QSharedPointer<QCPAxisTicker>& ticker)
{
    if (auto* fixed = dynamic_cast<QCPAxisTickerFixed*>(ticker.data())) {
        fixed->setTickStep(1);
        fixed->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    }
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    axis->setTicker(ticker);
}

// Sets the row heights anew and fits the chart widget to their total; without a first axis rect
// nothing changes.
void ChartPanel::resetRows(int channelGraphs, bool halfPane)
{
    QCustomPlot* plot = plotQh->plot();
    if (!plot->axisRect(0))
        return;
    ChartRows::giveOwnRows(plotQh, channelGraphs);
    ChartRows::Sizing sizing;
    sizing.storeHeight = true;
    if (halfPane) {
        // The chart takes the pane's height first, because the next line reads it back: a pane of
        // 600 pixels gives a sizing height of 300.
        plotQh->setFixedHeight(layoutWidget1->height());
        sizing.height = plotQh->height() / 2;
    } else {
        plotQh->title()->refresh();
        sizing.height = 150.0;
        sizing.minimum = ChartRows::Sizing::ZeroMinimum;
    }
    const int total = ChartRows::layout(plotQh, sizing);
    plotQh->setFixedHeight(total);
    if (!halfPane)
        plotQh->setMinimumHeight(total);
    plotQh->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartPanel::showStripTicks(bool on)
{
    widget_axis->xAxis->setTicks(on);
    widget_axis->xAxis->grid()->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void ChartPanel::connectStripSwitches()
{
    connect(chkTick, &QCheckBox::stateChanged, this, &ChartPanel::onTickCheckChanged);
    connect(chkTrack, &QCheckBox::stateChanged, this, &ChartPanel::onCursorCheckChanged);
}

void ChartPanel::onTickCheckChanged(int state)
{
    showStripTicks(state != Qt::Unchecked);
}

void ChartPanel::onCursorCheckChanged(int state)
{
    m_strip.showReadout(widget_axis, state != Qt::Unchecked);
}

void ChartPanel::connectDoubleClicks()
{
    connect(plotQh->plot(), &QCustomPlot::mouseDoubleClick, this, &ChartPanel::onChartDoubleClick);
    connect(widget_axis, &QCustomPlot::mouseDoubleClick, this, &ChartPanel::onAxisDoubleClick);
}

void ChartPanel::onChartDoubleClick(QMouseEvent* event)
{
    mydbClicked(event, plotQh->plot());
}

void ChartPanel::onAxisDoubleClick(QMouseEvent* event)
{
    mydbClicked(event, widget_axis);
}

// Releases the mark remembered by mousePressItem, so that the next right click on a mark can open
// a menu again.
void ChartPanel::onAxisLeftPress(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_strip.markWithMenu = nullptr;
}

// The pixel is converted with the strip's x axis, whichever plot sent the event, so a sender's x
// positions have to line up with the strip's.
void ChartPanel::myMoveEventA(QMouseEvent* event)
{
    if (plotQh->plot()->graphCount() < 1)
        return;
    showReadout(widget_axis->xAxis->pixelToCoord(std::round(event->position().x())));
}

// The mark signals are connected when the first mark is fixed, and only once: without the flag,
// every further double click would add a connection and one right click would run mousePressItem
// several times.
void ChartPanel::mydbClicked(QMouseEvent* event, QCustomPlot* plot)
{
    if (!m_strip.fix(widget_axis, plot, event) || m_markSignalsConnected)
        return;
    m_markSignalsConnected = true;
    connect(widget_axis, &QCustomPlot::itemClick, this, &ChartPanel::mousePressItem);
    connect(widget_axis, &QCustomPlot::mousePress, this, &ChartPanel::onAxisLeftPress);
}

// Opens the menu for a right click on a mark, but not on the readout label and not while another
// mark is still remembered. The mark is kept in m_strip because clsitem receives no argument and
// has to find it there.
void ChartPanel::mousePressItem(QCPAbstractItem* item, QMouseEvent* event)
{
    if (!item || m_strip.markWithMenu || item == m_strip.label.data() || event->button() != Qt::RightButton)
        return;
    m_strip.markWithMenu = item;
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Clear this mark"), this, &ChartPanel::clsitem);
    menu->addAction(tr("Clear all mark"), this, &ChartPanel::clearStripMarks);
    menu->popup(widget_axis->mapToGlobal(event->position().toPoint()));
    event->accept();
}

void ChartPanel::clsitem()
{
    m_strip.hideMarkWithMenu(widget_axis);
}

void ChartPanel::clearStripMarks()
{
    m_strip.clearAll(widget_axis, chkTrack);
}

void ChartPanel::createMarks(QCustomPlot* plot)
{
    m_zoomMarks.create(plot, comparisonPlot());
}

void ChartPanel::placeMarks(QCustomPlot* plot, double t0, double t1, double t2, double t3)
{
    const double keys[4] = {t0, t1, t2, t3};
    m_zoomMarks.place(plot, comparisonPlot(), keys);
}

void ChartPanel::mouse_Press(QMouseEvent* event)
{
    m_zoomMarks.press(comparisonPlot(), event);
}

// One drag can move several marks; zoomMarkDragged is called for each of them with the same key.
void ChartPanel::mouse_Move(QMouseEvent* event)
{
    double key = 0.0;
    const QList<int> moved = m_zoomMarks.drag(comparisonPlot(), event, key);
    for (int mark : moved)
        zoomMarkDragged(mark, key);
}

void ChartPanel::mouse_Release(QMouseEvent*)
{
    m_zoomMarks.release(comparisonPlot());
}

// Does nothing here, so a drag needs no further handling unless a page supplies its own.
void ChartPanel::zoomMarkDragged(int, double)
{
}

// The comparison entries appear only while a curve is selected. The position is relative to the
// widget that sent the request, so menuAtChartPlot has to match that sender or the menu opens in
// the wrong place.
void ChartPanel::contextMenuRequest(QPoint pos)
{
    QCustomPlot* chart = plotQh->plot();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!chart->selectedGraphs().isEmpty()) {
        menu->addAction(tr("Add to Comparison Area"), this, [this] { addToComparisonArea(false); });
        menu->addAction(tr("Add to Comparison Area (Right Axis)"), this, [this] { addToComparisonArea(true); });
    }
    menu->popup(menuAtChartPlot ? chart->mapToGlobal(pos) : plotQh->mapToGlobal(pos));
}

// Refuses only positions below the top of the tabs and left of ABdata. With tabpg at y = 300 and
// ABdata at x = 500, (100, 350) is refused, while (600, 350) and (100, 200) are allowed. A panel
// without ABdata takes drops anywhere.
bool ChartPanel::dropAllowedAt(const QPoint& pos) const
{
    return acceptDragsAnywhere || !ABdata || pos.x() >= ABdata->x() || pos.y() <= tabpg->y();
}

// The data format is not looked at on entry; dropEvent checks it. acceptProposedAction also takes
// over the action the source proposes, whereas accept leaves the event's drop action as it is.
void ChartPanel::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptProposedDrag)
        event->acceptProposedAction();
    else
        event->accept();
}

void ChartPanel::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropAllowedAt(event->position().toPoint()))
        event->accept();
    else
        event->ignore();
}

// Data in another format is dropped without a signal. The position is not tested again here, as
// dragMoveEvent has already answered for it.
void ChartPanel::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType))
        return;
    emit seleGraph(DataSourceMime::decode(mime->data(DataSourceMime::kMimeType)));
}
