/*
 * Shows, hides and sizes the rows of a stacked chart by writing visibility and size limits onto
 * its axis rects, with the axis rect index serving as the row number throughout. layout() does the
 * core pass, and relayout() adds the chart height, the title column and the replot.
 * resizeShownRows() decides nothing about visibility itself: it goes by what an earlier pass left
 * on the rects. giveOwnRows() moves graphs between rows and gives the new rows no height of their
 * own.
 */
#include "toolkit/plot/ChartRows.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"

namespace ChartRows {

namespace {
constexpr int kMaxWidth = 16777215;
constexpr double kLeastHeight = 50.0;

// The legend has to be the first inset element; an empty inset, or another kind of element in
// first place, gives null.
QCPLegend* rowLegend(QCPAxisRect* rect)
{
    if (rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}
}

bool hasVisibleGraph(QCPAxisRect* rect)
{
    for (QCPGraph* graph : rect->graphs()) {
        if (graph->visible())
            return true;
    }
    return false;
}

int layout(QCPHighChart* chart, const Sizing& sizing)
{
    QCustomPlot* plot = chart->plot();
    int sum = 0;
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        const bool shown = hasVisibleGraph(rect);
        double h = sizing.height;
        // A row without the property reads as 0 and so gets 50 pixels, while a stored 120.7 gives
        // 120 in both the size and the sum.
        if (h <= 0.0)
            h = qMax(kLeastHeight, rect->property("height").toDouble());
        rect->setVisible(shown);
        if (shown) {
            rect->setMaximumSize(kMaxWidth, int(h));
            if (sizing.minimum == Sizing::ZeroMinimum)
                rect->setMinimumSize(0, 0);
            else if (sizing.minimum == Sizing::HeightMinimum)
                rect->setMinimumSize(kMaxWidth, int(h));
            sum += int(h);
        } else {
            // The minimum has to go to zero too, or one left by an earlier HeightMinimum pass
            // would contradict the zero maximum.
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(kMaxWidth, 0);
        }
        if (sizing.storeHeight)
            rect->setProperty("height", h);
        chart->title()->setRowVisible(row, shown);
    }
    return sum;
}

void relayout(QCPHighChart* chart)
{
    chart->setFixedHeight(layout(chart, Sizing()));
    chart->title()->refresh();
    chart->plot()->replot(QCustomPlot::rpQueuedReplot);
}

int resizeShownRows(QCPHighChart* chart, double h)
{
    QCustomPlot* plot = chart->plot();
    double total = 0.0;
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        if (rect->visible()) {
            rect->setMinimumSize(kMaxWidth, int(h));
            rect->setMaximumSize(kMaxWidth, int(h));
            // The sum is cut to whole pixels once, at the end: three shown rows at 100.5 are 100
            // pixels each and the chart is 301.
            total += h;
        }
        rect->setProperty("height", h);
    }
    chart->setFixedHeight(int(total));
    return int(total);
}

void giveOwnRows(QCPHighChart* chart, int firstOwnGraph)
{
    QCustomPlot* plot = chart->plot();
    QCPAxisRect* first = plot->axisRect(0);
    if (!first)
        return;
    const int graphs = plot->graphCount();
    // The graphs are parked on row 0 first, because removing a row also removes the graphs that
    // sit on it.
    for (int g = firstOwnGraph; g < graphs; ++g) {
        QCPGraph* graph = plot->graph(g);
        graph->setKeyAxis(first->axis(QCPAxis::atBottom));
        graph->setValueAxis(first->axis(QCPAxis::atRight));
    }
    // Index 2 each time, since the rows below move up after a removal.
    while (chart->rowCount() > 2)
        chart->removeRow(2);
    for (int g = firstOwnGraph; g < graphs; ++g) {
        // With firstOwnGraph 6, graph 6 goes to row 2 and graph 8 to row 4.
        const int row = g - firstOwnGraph + 2;
        chart->insertRow(row, false);
        QCPAxisRect* rect = plot->axisRect(row);
        QCPGraph* graph = plot->graph(g);
        graph->setKeyAxis(rect->axis(QCPAxis::atBottom));
        graph->setValueAxis(rect->axis(QCPAxis::atRight));
        bool found = false;
        const QCPRange range = graph->getValueRange(found, QCP::sdBoth, QCPRange());
        // A graph without points reports no range, and its axis then keeps the one it has.
        if (found)
            graph->valueAxis()->setRange(range);
        if (QCPLegend* legend = rowLegend(rect))
            graph->addToLegend(legend);
        graph->setSelection(QCPDataSelection());
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }
    if (QCPLegend* legend = rowLegend(first)) {
        legend->clearItems();
        if (plot->graphCount() > 0)
            plot->graph(0)->addToLegend(legend);
    }
}

} // namespace ChartRows
