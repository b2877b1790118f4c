// The rows of the derived curves (from row 2 down) and which axes dragging and the wheel act on,
// in the chart and in the comparison plot.
#include "ui/test/extraction/FastExtractiondrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"

namespace {
// These two constants go with the offset 10 in on_btnReallocate_clicked(): graph 12 lies in row 12
// - 10 = 2 and graph 13 in row 3, so all three have to change together.
constexpr int kFirstCurveRow = 2;
constexpr int kFirstDerivedCurve = 12;
constexpr int kMinRowHeight = 50;
constexpr int kResetRowHeight = 130;
// Passed as the maximum width, so that only a row's height is limited.
constexpr int kWidest = 16777215;

bool hasVisibleGraph(QCPAxisRect* rect)
{
    for (QCPGraph* graph : rect->graphs()) {
        if (graph->visible())
            return true;
    }
    return false;
}

// Counts on the legend being the first element of the row's inset layout. A null row, an empty
// layout or another kind of element there gives nullptr, which callers have to test for.
QCPLegend* rowLegend(QCPAxisRect* rect)
{
    if (!rect || rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}
}

// Takes the chart's height from the rows that have a visible curve, so it has to run again after a
// curve is shown or hidden. An unset "height" property reads as 0 and is raised to 50: rows of 130
// and 20 give 130 + 50 = 180 pixels, and a hidden row adds nothing.
void FastExtractiondrop::layoutCurveRows()
{
    QCPHighChart* chart = plotQh;
    QCustomPlot* plot = chart->plot();
    double total = 0.0;
    for (int row = kFirstCurveRow; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        const bool shown = hasVisibleGraph(rect);
        rect->setVisible(shown);
        if (shown) {
            const double h = qMax<double>(kMinRowHeight, rect->property("height").toDouble());
            total += h;
            rect->setMaximumSize(kWidest, int(h));
        } else {
            // A minimum left on the row could keep space open, so it goes before the maximum
            // height becomes 0.
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(kWidest, 0);
        }
        chart->title()->setRowVisible(row, shown);
    }
    chart->setFixedHeight(int(total));
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtractiondrop::GraphMoved()
{
    layoutCurveRows();
}

void FastExtractiondrop::on_btnReallocate_clicked()
{
    QCPHighChart* chart = plotQh;
    QCustomPlot* plot = chart->plot();
    if (plot->graphCount() == 0 || chart->rowCount() == 0)
        return;
    QCPAxisRect* first = plot->axisRect(0);
    // The derived curves are parked on row 0's axes first, so that none still refers to the axes
    // of a row when that row is removed below.
    for (int k = kFirstDerivedCurve; k < plot->graphCount(); ++k) {
        plot->graph(k)->setKeyAxis(first->axis(QCPAxis::atBottom));
        plot->graph(k)->setValueAxis(first->axis(QCPAxis::atRight));
    }
    while (chart->rowCount() > kFirstCurveRow)
        chart->removeRow(kFirstCurveRow);

    for (int k = kFirstDerivedCurve; k < plot->graphCount(); ++k) {
        const int row = k - 10;
        chart->insertRow(row, false);
        // The index is held to the last row, so that axisRect() is not asked for a row beyond it.
        QCPAxisRect* rect = plot->axisRect(qMin(row, chart->rowCount() - 1));
        QCPGraph* graph = plot->graph(k);
        graph->setKeyAxis(rect->axis(QCPAxis::atBottom));
        graph->setValueAxis(rect->axis(QCPAxis::atRight));
        // Fits the axis to the curve's whole data, shrinking as well as growing, and not just to
        // the keys now in view.
        graph->rescaleValueAxis(false, false);
        if (QCPLegend* legend = rowLegend(rect))
            graph->addToLegend(legend);
        graph->setSelection(QCPDataSelection());
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }
    if (QCPLegend* legend = rowLegend(first)) {
        legend->clearItems();
        plot->graph(0)->addToLegend(legend);
    }
    chart->title()->refresh();

    int total = 0;
    for (int row = kFirstCurveRow; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        const bool shown = hasVisibleGraph(rect);
        rect->setVisible(shown);
        rect->setMinimumSize(0, 0);
        rect->setMaximumSize(kWidest, shown ? kResetRowHeight : 0);
        if (shown)
            total += kResetRowHeight;
        // Hidden rows get the height as well, so layoutCurveRows() opens them at 130 once their
        // curve is shown.
        rect->setProperty("height", kResetRowHeight);
        chart->title()->setRowVisible(row, shown);
    }
    chart->setFixedHeight(total);
    chart->setMinimumHeight(total);
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtractiondrop::selectionChangedByUserQh()
{
    QCustomPlot* plot = plotQh->plot();
    for (int row = 0; row < plotQh->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        QCPAxis* key = rect->axis(QCPAxis::atBottom);
        // A visited row first goes back to time alone, which takes value dragging away if its
        // right axis is no longer selected.
        rect->setRangeDragAxes(key, nullptr);
        rect->setRangeZoomAxes(key, nullptr);
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        if (value->selectedParts().testFlag(QCPAxis::spAxis) || value->selectedParts().testFlag(QCPAxis::spTickLabels)) {
            // Dragging then moves time and this row's values; the wheel zooms the values alone.
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(key, value);
            rect->setRangeZoomAxes(nullptr, value);
            return;
        }
    }
}

void FastExtractiondrop::selectionChangedByUser()
{
    QCPAxisRect* rect = plotM->axisRect(0);
    const QList<QCPAxis*> rights = rect->axes(QCPAxis::atRight);
    // Right axis i and graph i belong together by index. The last right axis is left out of the
    // search, so selecting it alone leads to the fallback after the loop.
    const int n = int(rights.size()) - 1;
    for (int i = 0; i < n; ++i) {
        QCPAxis* axis = rights.at(i);
        QCPGraph* graph = i < plotM->graphCount() ? plotM->graph(i) : nullptr;
        const bool axisPicked = axis->selectedParts().testFlag(QCPAxis::spAxis)
                                || axis->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (axisPicked || (graph && !graph->selection().isEmpty())) {
            axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            if (graph)
                graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
            rect->setRangeDragAxes(plotM->xAxis, axis);
            rect->setRangeZoomAxes(plotM->xAxis, axis);
            return;
        }
    }
    // No selected pair was found, so dragging and the wheel act on all axes of the plot again.
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}
