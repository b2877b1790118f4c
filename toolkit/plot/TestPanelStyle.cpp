/*
 * Builds and styles the widgets that test panels have in common: dark plots with grey axes, a time
 * strip, the chart pane, tabs and value tables. The functions keep no state; the makers return
 * plain pointers, while the widgets belong to their Qt parents and go away with them. A panel
 * creates the chart pane and the tabs on one splitter and then passes both to stackPanes().
 * Signals are left for the caller to connect.
 */
#include "toolkit/plot/TestPanelStyle.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace TestPanelStyle {

namespace {
}

QColor background()
{
    return QColor(48, 47, 47);
}

QColor axisGrey()
{
    return QColor(170, 170, 170);
}

// clearItems() deletes the items on the plot, including the labels and lines of a selection band
// if it has one, so style the plot before adding items. No replot is done here.
void styleChart(QCustomPlot* plot)
{
    plot->clearItems();
    plot->setBackground(QBrush(background()));
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                          | QCP::iSelectLegend);
    // Switches antialiasing off for the whole plot, whatever the single elements ask for.
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setAntialiasedElements(QCP::aeNone);
}

// Expects the default axis rect and legend of a QCustomPlot, since it uses both without checks.
// Range dragging and zooming work only if the interactions passed in include them.
void styleComparisonPlot(QCustomPlot* plot, QCP::Interactions interactions)
{
    plot->clearItems();
    plot->setBackground(QBrush(background()));
    plot->setInteractions(interactions);
    // Starting ranges that remain when there is nothing to fit; rescaleAxes() below replaces them
    // with the extent of the visible data.
    plot->xAxis->setRange(-8, 8);
    plot->yAxis->setRange(-100, 100);
    plot->axisRect(0)->setupFullAxesBox(false);
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setAntialiasedElements(QCP::aeNone);
    QFont tickFont;
    tickFont.setStyleStrategy(QFont::NoAntialias);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(QPen(axisGrey()));
        axis->setTickPen(QPen(axisGrey()));
        axis->setSubTickPen(QPen(axisGrey()));
        axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
        axis->setTickLabelColor(axisGrey());
        axis->setTickLabelFont(tickFont);
    }
    plot->axisRect(0)->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect(0)->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    // Hidden, but styled all the same, so that a panel can show it later without further setup.
    plot->legend->setVisible(false);
    QFont legendFont;
    legendFont.setPointSize(9);
    plot->legend->setFont(legendFont);
    plot->legend->setBrush(QBrush(QColor(48, 47, 47, 200)));
    plot->legend->setBorderPen(QPen(axisGrey()));
    plot->axisRect(0)->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    // Has to follow setupFullAxesBox(), which makes the top and right axes visible.
    plot->xAxis2->setVisible(false);
    plot->yAxis2->setVisible(false);
    plot->rescaleAxes(true);
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Prepares the strip and also removes the rows the chart has at that moment, so it must run before
// the panel adds its own.
void styleTimeStrip(QCustomPlot* strip, QCPHighChart* chart)
{
    strip->setBackground(QBrush(background()));
    strip->plotLayout()->setMargins(QMargins(136, 0, 0, 0));
    QCPAxisRect* rect = strip->axisRect(0);
    rect->setMinimumMargins(QMargins(0, 0, 0, 0));
    rect->axis(QCPAxis::atLeft)->setVisible(false);
    rect->axis(QCPAxis::atRight)->setVisible(true);
    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    // Comes before the grey pens and label colour set below, so that those are the ones that
    // remain.
    chart->styleAxis(bottom);
    strip->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Makes a replot with the refresh hint repaint at once instead of waiting for the event loop.
    strip->setPlottingHints(QCP::phImmediateRefresh);
    strip->setNoAntialiasingOnDrag(true);
    bottom->setBasePen(QPen(axisGrey()));
    bottom->setTickPen(QPen(axisGrey()));
    bottom->setSubTickPen(QPen(axisGrey()));
    bottom->setTickLabelColor(axisGrey());

    // The right axis stays visible but is drawn with no pens and transparent labels: its labels
    // still count towards the automatic margin, which hiding the axis would give up.
    QCPAxis* right = rect->axis(QCPAxis::atRight);
    right->setTickLabelColor(Qt::transparent);
    right->setSubTicks(false);
    right->setBasePen(Qt::NoPen);
    right->setTickPen(Qt::NoPen);

    // Runs from the last row to the first, because each removal shifts the rows behind it.
    // Counting upwards over 3 rows, removing 0 and then 1 would skip the old row 1.
    for (int row = chart->rowCount() - 1; row >= 0; --row)
        chart->removeRow(row);
}

void showGreyAxis(QCPAxis* axis)
{
    axis->setVisible(true);
    const QPen grey(axisGrey());
    axis->setBasePen(grey);
    axis->setTickPen(grey);
    axis->setSubTickPen(grey);
    axis->setLabelColor(axisGrey());
    axis->setTickLabelColor(axisGrey());
}

// Creates both boxes as children of the strip, placed by fixed geometry over the plot, and hands
// them back through the references; pointers held there before are overwritten. Both start checked
// but hidden, and the caller shows them when needed.
void addStripSwitches(QCustomPlot* strip, QCheckBox*& tick, QCheckBox*& track)
{
    tick = new QCheckBox(QCoreApplication::translate("TestPanelStyle", "scale"), strip);
    tick->setObjectName("chkTick");
    tick->setGeometry(70, 12, 51, 21);
    tick->setChecked(true);
    tick->hide();
    track = new QCheckBox(QCoreApplication::translate("TestPanelStyle", "Cursor"), strip);
    track->setObjectName("chkTrack");
    track->setGeometry(10, 12, 51, 21);
    track->setChecked(true);
    // Set before the size hint is read below, since the bold font changes the width it reports.
    track->setStyleSheet("color:#00ff00;  font-size: 12px;  font-weight:bold;");
    // As wide as its bold text needs.
    track->resize(qMax(51, track->sizeHint().width()), 21);
    track->setToolTip(QCoreApplication::translate("TestPanelStyle", "Double-click on the graph with the mouse to fix the cursor as an X-axis label."));
    track->setToolTipDuration(1000);
    track->hide();
}

QPushButton* makeDeleteCurveButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("delALL");
    // The icon is empty if the current icon theme has none by this name; the tooltip still tells
    // what the button does.
    button->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(10, 10);
    button->setMaximumSize(18, 12);
    button->setToolTip(QCoreApplication::translate("TestPanelStyle", "Delete curve"));
    return button;
}

// The pane is created as a child of the splitter, which is enough for QSplitter to insert it. The
// alignment decides how the chart sits in the contents row.
ChartPane makeChartPane(QSplitter* splitter, Qt::Alignment chartAlignment)
{
    ChartPane p;
    p.pane = new QWidget(splitter);
    p.pane->setObjectName("layoutWidget1");
    p.layout = new QVBoxLayout(p.pane);
    p.layout->setObjectName("verticalLayout");
    p.layout->setContentsMargins(0, 0, 0, 0);

    p.scrollArea = new QScrollArea(p.pane);
    p.scrollArea->setObjectName("scrollArea");
    p.scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    p.scrollArea->setMinimumSize(500, 300);
    p.scrollArea->setLineWidth(0);
    p.scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The contents follow the size of the viewport, so the geometry set below is just a starting
    // value. Once the viewport is narrower than the chart's minimum of 500, the area scrolls.
    p.scrollArea->setWidgetResizable(true);
    p.contents = new QWidget;
    p.contents->setObjectName("scrollAreaWidgetContents");
    p.contents->setGeometry(0, 0, 682, 298);
    p.contents->setMinimumSize(0, 0);
    p.contents->setAutoFillBackground(true);
    p.contentsLayout = new QHBoxLayout(p.contents);
    p.contentsLayout->setObjectName("horizontalLayout_11");
    p.contentsLayout->setSpacing(0);
    p.contentsLayout->setContentsMargins(0, 0, 0, 0);
    p.chart = new QCPHighChart(p.contents);
    p.chart->setObjectName("plotQh");
    p.chart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    p.chart->setMinimumSize(500, 0);
    // A right click emits customContextMenuRequested, so no menu appears until the panel handles
    // that signal.
    p.chart->setContextMenuPolicy(Qt::CustomContextMenu);
    p.chart->setAutoFillBackground(false);
    p.chart->plot()->plotLayout()->setMargins(QMargins(0, 0, 0, 0));
    p.contentsLayout->addWidget(p.chart, 0, chartAlignment);
    // The contents have no parent until here, where the scroll area takes ownership. Their layout
    // is already in place, as QScrollArea expects.
    p.scrollArea->setWidget(p.contents);
    p.layout->addWidget(p.scrollArea);
    return p;
}

QTabWidget* makeTabs(QSplitter* splitter)
{
    auto* tabs = new QTabWidget(splitter);
    tabs->setObjectName("tabpg");
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tabs->setMinimumSize(500, 0);
    QFont tabFont = tabs->font();
    tabFont.setHintingPreference(QFont::PreferDefaultHinting);
    tabs->setFont(tabFont);
    // The tab bar shows no scroll arrows when the tabs need more room than there is.
    tabs->setUsesScrollButtons(false);
    return tabs;
}

QTableWidget* makeValueTable(QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName("tablegrid");
    table->setColumnCount(1);
    // An empty item, so that horizontalHeaderItem(0) is not null when a panel sets the title.
    table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    // A column is never narrower than its title.
    LabelBoxHeaderView::install(table);
    // The cast is unchecked and holds only because install() has just replaced the table's header;
    // it must not move above that call.
    static_cast<LabelBoxHeaderView*>(table->horizontalHeader())->keepLabelsWhole();
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    table->setMinimumSize(0, 0);
    table->setDragEnabled(false);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setDragDropOverwriteMode(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

// Puts the strip and a narrow spacer side by side and appends them below what the pane layout
// already holds. The spacer is disabled and at most 8 pixels wide, and keeps the strip off the
// right end of the row.
StripRow addStripRow(QWidget* owner, QVBoxLayout* paneLayout)
{
    StripRow row;
    row.layout = new QHBoxLayout;
    row.layout->setObjectName("horizontalLayout_15");
    row.layout->setSpacing(0);
    row.strip = new QCustomPlot(owner);
    row.strip->setObjectName("widget_axis");
    row.strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row.strip->setMinimumSize(0, 50);
    row.layout->addWidget(row.strip);
    row.spacer = new QWidget(owner);
    row.spacer->setObjectName("btnSpacer");
    row.spacer->setEnabled(false);
    row.spacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row.spacer->setMaximumSize(8, 1);
    row.layout->addWidget(row.spacer);
    // The row layout has no parent until this call, which passes it to the pane layout.
    paneLayout->addLayout(row.layout);
    return row;
}

void stackPanes(QSplitter* splitter, QWidget* chartPane, QTabWidget* tabs)
{
    // addWidget() moves a widget that is already in the splitter to its end. So the chart pane
    // comes before the tabs whichever was created first, and with no other children they have the
    // indices 0 and 1 used below.
    splitter->addWidget(chartPane);
    splitter->addWidget(tabs);
    // Far larger than a real panel, so QSplitter scales the values down and only the ratio of 5 to
    // 3 counts: 800 pixels are split into about 500 and 300.
    splitter->setSizes({50000, 30000});
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
}

QTableWidget* makeSecondValueTable(QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName("ABdata");
    table->setColumnCount(4);
    for (int c = 0; c < 4; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // Ignored drops the width hint: the table takes the width it is given, down to the minimum of
    // 100.
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    table->setMinimumSize(100, 0);
    return table;
}

}
