/*
 * Fits a test panel's existing form with a second value table, strip controls and chart drawing
 * settings, then answers axis selection and row commands on the panel's two charts. The
 * constructor calls buildStripControls before it connects btnReset, since the button does not
 * exist until then. No row height is kept here: growing and shrinking read it back from the first
 * axis rect's "height" property and pass the new one to ChartRows, while a rebuild goes to the
 * panel with two values from m_traits.
 */
#include "ui/test/fast/FastPanel.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/TestPageDrop.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

FastPanel::FastPanel(TestPageDrop* panel, const Traits& traits)
    : QObject(panel)
    , m_panel(panel)
    , m_traits(traits)
{
    panel->verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The cast gives the braced list a single element type; without it the loop's type deduction
    // fails on the scroll area's own pointer type.
    for (QWidget* widget : {panel->layoutWidget1, static_cast<QWidget*>(panel->scrollArea),
                            panel->scrollAreaWidgetContents})
        widget->setContentsMargins(0, 0, 0, 0);
    panel->btnSpacer->setMinimumSize(0, 0);
    panel->btnSpacer->setMaximumSize(8, 1);
    panel->plotM->plotLayout()->setMargins(QMargins(0, 20, 0, 0));
    // Comparison curves bring left axes of their own.
    panel->plotM->yAxis->setVisible(false);
    if (traits.comparisonTicker) {
        QCPAxisTicker* ticker = traits.comparisonTicker.data();
        // Only a fixed ticker has a step to set. With step 1 and ssMultiples the spacing may widen
        // to whole multiples of 1 as the axis zooms out, but never falls to fractions.
        if (auto* fixed = dynamic_cast<QCPAxisTickerFixed*>(ticker)) {
            fixed->setTickStep(1);
            fixed->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
        }
        ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
        panel->plotM->xAxis->setTicker(traits.comparisonTicker);
    }
    buildTables();
    buildStripControls();
    styleChart();

    QCustomPlot* chart = panel->plotQh->plot();
    // Connected by name, so a renamed slot or a changed signature still compiles and shows up only
    // as a warning at run time.
    connect(chart, SIGNAL(customContextMenuRequested(QPoint)), panel, SLOT(contextMenuRequest(QPoint)));
    connect(chart, &QCustomPlot::selectionChangedByUser, this, &FastPanel::selectionChangedByUserQh);
    connect(panel->plotQh->title(), &QCPHighTitle::GraphDelete, this, &FastPanel::graphMoved);
    connect(btnReset, &QPushButton::clicked, this, &FastPanel::reallocateRows);
    panel->tabpg->hide();
}

void FastPanel::buildTables()
{
    QTableWidget* table = m_panel->tablegrid;
    QWidget* tab = table->parentWidget();
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    table->setDragEnabled(false);
    table->setDragDropOverwriteMode(false);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName("splitter2");
    splitter2->setHandleWidth(1);
    // The splitter must take the layout place while the table is still in it. Adding the table to
    // the splitter first would reparent it out of the layout, and replaceWidget would find nothing
    // to replace.
    delete tab->layout()->replaceWidget(table, splitter2);  // the table's old layout item is ours
    splitter2->addWidget(table);
    ABdata = TestPanelStyle::makeSecondValueTable(splitter2);
    splitter2->addWidget(ABdata);
    // Sizes beyond the real width act as weights, so equal numbers split the tab in half.
    splitter2->setSizes({50000, 50000});
    splitter2->setCollapsible(0, false);
    splitter2->setCollapsible(1, false);
}

void FastPanel::buildStripControls()
{
    btnReset = new QPushButton(tr("Y-Reset"), m_panel->widget_axis);
    btnReset->setObjectName(tr("Reset"));
    btnReset->setGeometry(10, 22, 70, 22);
    btnReset->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; padding-left: "
                            "3px;padding-right: 0px;min-height: 23px;max-width: 50px;");
    chkScroll = new QCheckBox(tr("Scroll"), m_panel->widget_axis);
    chkScroll->setObjectName("chkScroll");
    chkScroll->setCheckable(true);
    chkScroll->setChecked(true);
    chkScroll->setGeometry(10, 0, 70, 20);
    chkScroll->hide();
}

void FastPanel::styleChart()
{
    QCustomPlot* chart = m_panel->plotQh->plot();
    chart->setPlottingHint(QCP::phFastPolylines, true);
    chart->setNoAntialiasingOnDrag(true);
    // One buffer pixel per logical pixel: on a high-density screen this paints fewer pixels, at
    // the price of a coarser picture.
    chart->setBufferDevicePixelRatio(1);
    if (m_traits.openGl)
        chart->setOpenGl(true, 16);
    // Read back rather than taken from the traits, because QCustomPlot leaves OpenGL off when it
    // cannot set it up.
    qDebug() << "openGl:" << chart->openGl();
}

// Works in two passes. The first returns every rect to key-only dragging and zooming, which also
// undoes an earlier value-axis choice. The second gives the first rect with a selected right axis
// its value axis and returns, so at most one row is scaled by value; with none selected the first
// pass stands.
void FastPanel::selectionChangedByUserQh()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    for (QCPAxisRect* rect : plot->axisRects()) {
        QCPAxis* key = rect->axis(QCPAxis::atBottom);
        rect->setRangeDragAxes(key, nullptr);
        rect->setRangeZoomAxes(key, nullptr);
    }
    for (QCPAxisRect* rect : plot->axisRects()) {
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        if (value->selectedParts().testFlag(QCPAxis::spAxis) || value->selectedParts().testFlag(QCPAxis::spTickLabels)) {
            // Line and numbers are selected together, whichever of them was hit.
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(rect->axis(QCPAxis::atBottom), value);
            // The null horizontal axis keeps the wheel from zooming the keys of this row, while
            // dragging still moves both axes.
            rect->setRangeZoomAxes(nullptr, value);
            return;
        }
    }
}

void FastPanel::comparisonSelectionChanged()
{
    // Dragging and the wheel move every copied curve together.
    QCPAxisRect* rect = m_panel->plotM->axisRect(0);
    // The axes are listed at the time of the call, so an axis added later joins only after another
    // call.
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}

void FastPanel::graphMoved()
{
    qDebug() << "m";
    ChartRows::relayout(m_panel->plotQh);
}

void FastPanel::reallocateRows()
{
    m_panel->resetRows(m_traits.channelGraphs, m_traits.halfPaneRows);
}

void FastPanel::growRows()
{
    QCPHighChart* chart = m_panel->plotQh;
    // Without rows there may be no axis rect 0 to read the height from.
    if (chart->rowCount() == 0)
        return;
    const double h = chart->plot()->axisRect(0)->property("height").toDouble() * 1.05;
    ChartRows::resizeShownRows(chart, h);
    chart->title()->UpdateHeight();
    chart->plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastPanel::shrinkRows()
{
    QCPHighChart* chart = m_panel->plotQh;
    if (chart->rowCount() == 0)
        return;
    // Row 0 stands for all shown rows. From 100 pixels the result is 90.25; at 21 pixels one step
    // gives 19.95, so 20 is used. Growing does not exactly undo shrinking: 90.25 × 1.05 is about
    // 94.76.
    const double height = chart->plot()->axisRect(0)->property("height").toDouble();
    // 0.95 twice, as the page has always shrunk; 20 pixels when one step would reach them.
    const double h = height * 0.95 <= 20.0 ? 20.0 : height * 0.95 * 0.95;
    ChartRows::resizeShownRows(chart, h);
    chart->title()->UpdateHeight();
    chart->plot()->replot(QCustomPlot::rpQueuedReplot);
}
