/*
 * Builds a chart pane with a shared time strip beneath it and turns drops into a signal. The
 * constructor first creates the widgets and then styles them, as the styling methods use the
 * stored pointers. Selecting a value axis in the chart decides which axis dragging and zooming act
 * on. Dropped data is decoded and emitted through seleGraph(), so adding rows is left to the
 * receiver.
 */
#include "views/consolidation/UiViewDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

UiViewDrop::UiViewDrop(QWidget* parent)
    : QWidget(parent)
    , timeTicker(new QCPAxisTickerDateTime)
{
    setAcceptDrops(true);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    const TestPanelStyle::ChartPane pane = TestPanelStyle::makeChartPane(nullptr, Qt::Alignment());
    horizontalLayout->addWidget(pane.pane);
    verticalLayout = pane.layout;
    scrollArea = pane.scrollArea;
    scrollAreaWidgetContents = pane.contents;
    plotQh = pane.chart;
    plotQh->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    const TestPanelStyle::StripRow strip = TestPanelStyle::addStripRow(this, verticalLayout);
    widget_axis = strip.strip;
    btnSpacer = strip.spacer;
    // The spacer is capped at 6 pixels wide and the stretch of 100 to 1 leaves nearly all the
    // width to the time strip.
    btnSpacer->setMaximumSize(6, 1);
    strip.layout->setStretch(0, 100);
    strip.layout->setStretch(1, 1);
    styleChart();
    initAxisWidget();
    connect(plotQh->plot(), &QCustomPlot::selectionChangedByUser, this, &UiViewDrop::selectionChangedByUser);
}

void UiViewDrop::styleChart()
{
    QCustomPlot* plot = plotQh->plot();
    TestPanelStyle::styleChart(plot);
    // Set after the common style so that these drag and zoom directions are the ones that hold. A
    // plot without axis rects is left as it is.
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
}

// The strip also empties the chart: rows come only from drops.
void UiViewDrop::initAxisWidget()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    QCPAxis* bottom = widget_axis->xAxis;
    bottom->setTicks(true);
    bottom->setSubTicks(true);
    bottom->setTickLabels(true);
    timeTicker->setDateTimeFormat(QStringLiteral("yyyy-MM-dd\nhh:mm:ss.zzz"));
    timeTicker->setTickCount(6);
    // The ticker is held by a shared pointer, so the strip and other axes can use the same format
    // and tick count.
    bottom->setTicker(timeTicker);
}

void UiViewDrop::selectionChangedByUser()
{
    QCustomPlot* plot = plotQh->plot();
    QCPAxisRect* first = plot->axisRect(0);
    if (!first)
        return;
    // The first row's bottom axis serves as the time axis for whichever row is selected, so
    // dragging in a lower row moves that same axis.
    QCPAxis* time = first->axis(QCPAxis::atBottom);
    for (QCPAxisRect* rect : plot->axisRects()) {
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        // A click on either the axis line or its labels counts, and both parts are then marked so
        // that they look selected together.
        if (value && (value->selectedParts() & (QCPAxis::spAxis | QCPAxis::spTickLabels))) {
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            // Dragging and zooming in this row now act on the selected value axis. The search ends
            // at the first selected axis; with none selected, the earlier assignment stays.
            rect->setRangeDragAxes(time, value);
            rect->setRangeZoomAxes(time, value);
            return;
        }
    }
}

void UiViewDrop::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags are accepted whatever they carry; the data is not looked at until the drop.
    event->accept();
}

void UiViewDrop::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void UiViewDrop::dropEvent(QDropEvent* event)
{
    // With directly connected slots, the receiver has finished by the time the action is accepted
    // below.
    emit seleGraph(DataSourceMime::decode(event->mimeData()->data(DataSourceMime::kMimeType)));
    event->acceptProposedAction();
}
