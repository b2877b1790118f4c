/*
 * Builds a panel's plots once and then answers its pointer, button and selection events. The data
 * view replaces the form's table and the comparison plot is made before finish sizes, styles and
 * connects them. A pointer move runs from pixel to key in moveOverChart, then in showCursor from
 * key to table row to time text. Selected curves go to the comparison plot, where selectionChanged
 * picks the axes that drag and wheel act on. No state is kept here: it lives in the panel, the
 * plots and the StripMarks passed in.
 */
#include "ui/test/motor/MotorChart.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/ChartPanel.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTraceTable.h"
#include "ui/test/shared/panel/ComparisonArea.h"
#include "ui/test/shared/session/PageText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <cmath>

namespace {
// Selecting plottables and axes must stay enabled: selectionChanged reads both kinds of selection
// to choose the axes to move.
const QCP::Interactions kInteractions =
    QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend;
}

QTableView* MotorChart::makeDataTable(ChartPanel& panel)
{
    QTableWidget* form = panel.tablegrid;
    auto* view = new QTableView;
    view->setObjectName("tablegrid");
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    view->setMinimumSize(0, 0);
    view->setDragEnabled(false);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setDragDropOverwriteMode(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The splitter gives the replaced widget no parent, so nothing else would delete the old
    // table.
    panel.splitter2->replaceWidget(panel.splitter2->indexOf(form), view);
    delete form;
    // ChartPanel's pointer is of type QTableWidget and cannot hold the view; null keeps it from
    // dangling.
    panel.tablegrid = nullptr;
    return view;
}

QCustomPlot* MotorChart::makeComparisonPlot(ChartPanel& panel, const char* context)
{
    // Tab 1 must be the comparison tab, since addToComparison brings the same index to the front.
    panel.tabpg->setTabText(1, pageText(context, "MotorPage", QT_TRANSLATE_NOOP("MotorPage", "Curve comparison")));
    panel.gridLayout->addWidget(panel.delALL, 1, 2);
    auto* compare = new QCustomPlot(panel.tab_2);
    // With the button as context object the connection ends when the button goes; the lambda holds
    // only a bare pointer to the plot.
    QObject::connect(panel.delALL, &QPushButton::clicked, panel.delALL, [compare] { deleteAllCurves(compare); });
    return compare;
}

void MotorChart::finish(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip, Qt::Orientations compareZoom)
{
    // The sizes exceed any usual window, so the splitter scales them down and only their 3:1 ratio
    // counts: 800 pixels to share become about 600 and 200, minimum sizes permitting.
    panel.splitter->setSizes({30000, 10000});
    panel.splitter2->setSizes({30000, 10000});
    panel.splitter2->setChildrenCollapsible(false);
    // Hidden until MotorCurves::rangDis fills and shows it together with the band.
    panel.ABdata->hide();

    setUp(panel, compare, strip);
    compare->axisRect(0)->setRangeZoom(compareZoom);
    // Both items belong to the strip's plot, which deletes them; StripMarks only points at them.
    strip.label = new QCPItemText(panel.widget_axis);
    strip.line = new QCPItemLine(panel.widget_axis);

    QCustomPlot* chart = panel.plotQh->plot();
    // Without this policy Qt never emits customContextMenuRequested.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    // These string connections are looked up at run time in the panel's actual class, so
    // ChartPanel need not declare the slots. A renamed slot still compiles and only gives a
    // warning when the panel is built.
    QObject::connect(chart, SIGNAL(customContextMenuRequested(QPoint)), &panel, SLOT(contextMenuRequest(QPoint)));
    QObject::connect(chart, SIGNAL(mouseMove(QMouseEvent*)), &panel, SLOT(myMoveEvent(QMouseEvent*)));
    QObject::connect(panel.widget_axis, SIGNAL(mouseMove(QMouseEvent*)), &panel, SLOT(myMoveEventA(QMouseEvent*)));
    QObject::connect(compare, SIGNAL(selectionChangedByUser()), &panel, SLOT(selectionChangedByUser()));
}

void MotorChart::setUp(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip)
{
    TestPanelStyle::styleChart(panel.plotQh->plot());

    TestPanelStyle::styleComparisonPlot(compare, kInteractions);
    // Only the time axis shows; value axes come with the compared curves.
    compare->yAxis->setVisible(false);
    compare->replot(QCustomPlot::rpRefreshHint);

    // The strip's switches stand in its left margin, beside its time axis.
    TestPanelStyle::styleTimeStrip(panel.widget_axis, panel.plotQh);
    panel.chkTick->show();
    panel.chkTrack->show();

    // Cursor and marks centred on their key; keys taken in single precision.
    strip.style.alignment = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter;
    strip.style.singlePrecision = true;
}

void MotorChart::deleteAllCurves(QCustomPlot* compare)
{
    // Curves go first, so that no graph is left on an axis removed below.
    compare->clearGraphs();
    QCPAxisRect* rect = compare->axisRect(0);
    // Counting down keeps the remaining indexes valid: of three axes on a side, 2 and then 1 are
    // removed, and 0 stays as the plot's own yAxis or yAxis2.
    for (QCPAxis::AxisType side : {QCPAxis::atRight, QCPAxis::atLeft})
        for (int i = rect->axisCount(side) - 1; i >= 1; --i)
            rect->removeAxis(rect->axis(side, i));
    compare->replot(QCustomPlot::rpRefreshHint);
}

void MotorChart::moveOverChart(ChartPanel& panel, QTableView* table, StripMarks& strip, QMouseEvent* event)
{
    if (panel.plotQh->rowCount() == 0)
        return;
    // The first row's time axis serves the whole chart because the other rows follow it, so the
    // pointer may be over any row.
    QCPAxis* key = panel.plotQh->plot()->axisRect(0)->axis(panel.plotQh->keyAxisType());
    showCursor(panel, table, strip, key->pixelToCoord(std::round(event->position().x())));
}

QString MotorChart::cursorText(const QString& rowText)
{
    // For example "d 10:20:30 123" becomes "d", a line break and "10:20:30.123". Parts after the
    // third are dropped; two parts are just put on two lines.
    QString text = rowText.trimmed();
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() > 2)
        return parts.at(0) + QLatin1Char('\n') + parts.at(1) + QLatin1Char('.') + parts.at(2);
    return text.replace(QLatin1Char(' '), QLatin1Char('\n'));
}

void MotorChart::showCursor(ChartPanel& panel, QTableView* table, StripMarks& strip, double key)
{
    QCustomPlot* axisStrip = panel.widget_axis;
    // Rounding to float can move a key onto the next row: 2.99999999 becomes 3.0 and so reads row
    // 3, not 2.
    const double at = double(float(key));
    // A key far beyond the rows has no row.
    const int row = std::isfinite(at) && std::fabs(at) < 1e9 ? int(std::floor(at)) : -1;
    // The model may yield no table, and row may be -1 or past the end; the cursor then still
    // moves, but without text and without scrolling the table.
    const MotorTraceTable* data = MotorTableModel::tableOf(table->model());
    const bool hasTime = data && data->hasCell(row, 0);
    // While the view scrolls by item the slider counts rows, so this brings the row to the top, or
    // as near as the end of the table allows.
    if (hasTime)
        table->verticalScrollBar()->setSliderPosition(row);
    const QString text = hasTime ? cursorText(data->text(row, 0)) : QString();

    if (!strip.label)
        strip.label = new QCPItemText(axisStrip);
    // Styled again on every move: that also lifts the cursor over every mark.
    strip.styleText(strip.label, Qt::green);
    strip.label->setText(QString());
    if (!strip.line)
        strip.line = new QCPItemLine(axisStrip);
    StripMarks::styleArrow(strip.line,
                           QPen(QBrush(Qt::green, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    strip.label->position->setCoords(at, 1);
    strip.label->setText(text);
    // Anchored without keeping its pixel position, the arrow's tip sits on the label's top edge
    // and follows it when the text changes height.
    strip.line->end->setParentAnchor(strip.label->top, false);
    // The upper end is read from the current range on each call, so the arrow starts at the
    // strip's top edge even after that range changed.
    strip.line->start->setCoords(at, axisStrip->yAxis->range().upper);
    axisStrip->replot(QCustomPlot::rpQueuedReplot);
}

void MotorChart::addToComparison(ChartPanel& panel, QCustomPlot* compare, bool rightAxis)
{
    ComparisonArea::Options options;
    options.axisUpFront = true;
    options.keepSelection = true;
    QCustomPlot* chart = panel.plotQh->plot();
    // The copies take their points through MotorCurvePoints::shared, because a MotorCurveGraph's
    // own container holds just what is drawn for the present view, not every sample.
    ComparisonArea::addSelected(chart, compare, rightAxis, options,
                                [chart](int graph) { return MotorCurvePoints::shared(chart->graph(graph)); });
    panel.tabpg->setCurrentIndex(1);
}

void MotorChart::selectionChanged(QCustomPlot* compare)
{
    QCPAxisRect* rect = compare->axisRect(0);
    for (int i = 0; i < compare->graphCount(); ++i) {
        QCPGraph* graph = compare->graph(i);
        QCPAxis* value = graph->valueAxis();
        const QCPAxis::SelectableParts picked = value->selectedParts();
        // A curve counts as picked through itself or through its axis. Where several curves share
        // a picked axis, the first in graph order is taken.
        if (!graph->selected() && !picked.testFlag(QCPAxis::spAxis) && !picked.testFlag(QCPAxis::spTickLabels))
            continue;
        // Axis and curve are selected together, so the user sees which scale belongs to the curve
        // whichever was clicked. QCustomPlot replots by itself after this signal.
        value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->data()->size())));
        rect->setRangeDragAxes(compare->xAxis, value);
        rect->setRangeZoomAxes(compare->xAxis, value);
        return;
    }
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}
