/*
 * Spreads the harmonic bar graphs over axis rects stacked one under another, and moves, zooms,
 * fits and clears them. A graph changes rect by being given the axes of another one; moving down
 * from the last rect adds a new rect first. Bottom axes are linked in pairs, so a key range set on
 * one rect reaches the others, while left axes are scaled rect by rect. New rects copy settings
 * from the one before, so the plot must hold at least one, and clearCurves keeps the first, which
 * owns xAxis and yAxis.
 */
#include "viewers/UiInputHarm.h"

#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/CustomBars.h"
#include "viewers/UiInputDropHarm.h"

#include <QMenu>
#include <qcustomplot.h>

namespace {
void styleGreyAxis(QCPAxis* axis)
{
    const QColor grey = TestPanelStyle::axisGrey();
    axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    axis->setBasePen(QPen(grey));
    axis->setTickPen(QPen(grey));
    axis->setSubTickPen(QPen(grey));
    axis->setTickLabelColor(grey);
    axis->grid()->setVisible(true);
}

// Moves each end inwards by the given fraction of the width; a negative fraction moves them
// outwards. With 0.1 the range 0 to 100 becomes 10 to 90, and -0.1 then makes it 2 to 98, so the
// two steps do not cancel exactly.
void scaleRange(QCPAxis* axis, double fraction)
{
    const QCPRange r = axis->range();
    const double w = r.size();
    axis->setRange(r.lower + fraction * w, r.upper - fraction * w);
}
} // namespace

QCPAxisRect* UiInputHarm::addAxisRect()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    QCPAxisRect* previous = plot->axisRect(plot->axisRectCount() - 1);
    auto* rect = new QCPAxisRect(plot, true);
    // The new rect is not in the layout yet, so the count is the next free row: with rects in rows
    // 0 and 1 it goes to row 2.
    plot->plotLayout()->addElement(plot->axisRectCount(), 0, rect);

    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    bottom->setTickLabelRotation(0);
    bottom->setSubTicks(false);
    bottom->setTickLength(0, 3);
    // Set before linkBottomAxes, so the new rect joins on the key range the others already show.
    bottom->setRange(previous->axis(QCPAxis::atBottom)->range());
    styleGreyAxis(bottom);
    bottom->setTicker(orderTicker());

    QCPAxis* left = rect->axis(QCPAxis::atLeft);
    const QCPAxis* previousLeft = previous->axis(QCPAxis::atLeft);
    left->setRange(0, 1.2);
    left->setPadding(10);
    left->setLabelFont(previousLeft->labelFont());
    left->setTickLabelFont(previousLeft->labelFont());
    left->setLabelColor(Qt::white);
    styleGreyAxis(left);

    linkBottomAxes();
    plot->replot(QCustomPlot::rpQueuedReplot);
    return rect;
}

// Connects every pair of rects both ways: three rects give three pairs and six connections.
// setRange emits nothing when the range is unchanged, which ends the echo between two linked axes.
// Qt::UniqueConnection lets this run again after each new rect without doubling the links already
// made.
void UiInputHarm::linkBottomAxes()
{
    const QList<QCPAxisRect*> rects = plotPanel->plotMBar->axisRects();
    for (int a = 0; a < rects.size(); ++a) {
        for (int b = a + 1; b < rects.size(); ++b) {
            QCPAxis* first = rects.at(a)->axis(QCPAxis::atBottom);
            QCPAxis* second = rects.at(b)->axis(QCPAxis::atBottom);
            connect(first, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), second,
                    qOverload<const QCPRange&>(&QCPAxis::setRange), Qt::UniqueConnection);
            connect(second, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), first,
                    qOverload<const QCPRange&>(&QCPAxis::setRange), Qt::UniqueConnection);
        }
    }
}

void UiInputHarm::moveGraphInto(CustomBars* graph, QCPAxisRect* rect)
{
    graph->setKeyAxis(rect->axis(QCPAxis::atBottom));
    graph->setValueAxis(rect->axis(QCPAxis::atLeft));
}

void UiInputHarm::contextMenuRequest(QPoint pos)
{
    QCustomPlot* plot = plotPanel->plotMBar;
    if (plot->selectedPlottables().isEmpty())
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QCPAxisRect*> rects = plot->axisRects();
    // A click strictly inside no rect keeps this value, one past the last index, so the up entry
    // then targets the last rect.
    int index = int(rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i)->top() < pos.y() && pos.y() < rects.at(i)->bottom()) {
            index = i;
            break;
        }
    }
    if (index != 0) {
        // Kept in a member because popup returns at once and the action runs later. A click in
        // rect 2 stores 1; rect 0 has nothing above it and gets no up entry.
        upTargetRect = index - 1;
        menu->addSeparator();
        menu->addAction(tr("Move into the UP Axis"), this, &UiInputHarm::moveSelectedUp);
        menu->addSeparator();
    }
    menu->addAction(tr("Move into Down Axis"), this, &UiInputHarm::moveSelectedDown);
    menu->popup(plot->mapToGlobal(pos));
}

// Works on the rect index that contextMenuRequest stored; axisRect gives null for an index out of
// range, and nothing moves then.
void UiInputHarm::moveSelectedUp()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    QCPAxisRect* target = plot->axisRect(upTargetRect);
    if (!target)
        return;
    for (CustomBars* graph : std::as_const(barGraphs))
        if (graph->selected())
            moveGraphInto(graph, target);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The rect of the first selected graph decides the target: the rect beneath it if there is one,
// otherwise a new one at the bottom.
void UiInputHarm::moveSelectedDown()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    CustomBars* first = nullptr;
    for (CustomBars* graph : std::as_const(barGraphs)) {
        if (graph->selected()) {
            first = graph;
            break;
        }
    }
    if (!first)
        return;
    const QList<QCPAxisRect*> rects = plot->axisRects();
    const int j = int(rects.indexOf(first->keyAxis()->axisRect()));
    // With three rects, a graph in rect 1 goes to rect 2, while one in rect 2 falls through to
    // addAxisRect. An index of -1, for a rect not found, falls through too.
    if (j >= 0 && j < rects.size() - 1) {
        moveGraphInto(first, rects.at(j + 1));
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    QCPAxisRect* rect = addAxisRect();
    // Above 50 orders the vertical grid lines are hidden, as addGraph does.
    if (maxOrder() > 50)
        rect->axis(QCPAxis::atBottom)->grid()->setVisible(false);
    for (CustomBars* graph : std::as_const(barGraphs))
        if (graph->selected())
            moveGraphInto(graph, rect);
    linkBottomAxes();
    fitAllAxes();
}

// The plottables go first, as they hang on the axes of the rects removed next. The three lists run
// in parallel, one entry per graph, and barGraphs holds pointers to graphs deleted here, so they
// must be emptied together.
void UiInputHarm::clearCurves()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    plot->clearPlottables();
    while (plot->axisRectCount() > 1)
        plot->plotLayout()->remove(plot->axisRect(plot->axisRectCount() - 1));
    // Collapses the rows left empty by the removed rects, which would otherwise stay in the
    // layout.
    plot->plotLayout()->simplify();
    plot->replot();
    curveBaseColumns.clear();
    curveSources.clear();
    barGraphs.clear();
    currentRow = 0;
}

// Scales the first rect's key axis only; the links made by linkBottomAxes carry the new range to
// the rects below.
void UiInputHarm::narrowKeyRange()
{
    scaleRange(plotPanel->plotMBar->xAxis, 0.01);
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputHarm::widenKeyRange()
{
    scaleRange(plotPanel->plotMBar->xAxis, -0.01);
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}

// Left axes are not linked, so each rect is scaled here. A range of 0 to 1.2 becomes 0.12 to 1.08.
void UiInputHarm::narrowValueRanges()
{
    for (QCPAxisRect* rect : plotPanel->plotMBar->axisRects())
        scaleRange(rect->axis(QCPAxis::atLeft), 0.1);
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputHarm::widenValueRanges()
{
    for (QCPAxisRect* rect : plotPanel->plotMBar->axisRects())
        scaleRange(rect->axis(QCPAxis::atLeft), -0.1);
    plotPanel->plotMBar->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputHarm::fitAllAxes()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    if (plot->plottableCount() == 0)
        return;
    for (int i = 0; i < plot->plottableCount(); ++i)
        plot->plottable(i)->rescaleValueAxis(false, false);
    plot->yAxis->rescale(true);
    // rescale fits an axis to its plottables and leaves the range alone when it has none. The
    // margins are added afterwards, since a rescale would undo them.
    for (QCPAxisRect* rect : plot->axisRects())
        for (QCPAxis* axis : rect->axes())
            axis->rescale();
    widenKeyRange();
    widenValueRanges();
}

// Keeps a graph and its left axis selected together and limits zoom and drag to that axis and
// xAxis. Graphs and left axes of the first rect are matched by position; value() gives null past
// the last axis, and the graph is then handled alone. The first match ends the search.
void UiInputHarm::selectionChangedByUser()
{
    QCustomPlot* plot = plotPanel->plotMBar;
    QCPAxisRect* rect = plot->axisRect(0);
    const QList<QCPAxis*> leftAxes = rect->axes(QCPAxis::atLeft);
    for (int i = 0; i + 1 < barGraphs.size(); ++i) {
        CustomBars* graph = barGraphs.at(i);
        QCPAxis* axis = leftAxes.value(i);
        const bool axisPicked = axis && (axis->selectedParts().testFlag(QCPAxis::spAxis)
                                         || axis->selectedParts().testFlag(QCPAxis::spTickLabels));
        if (axisPicked || graph->selected()) {
            if (axis)
                axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            // Selects the graph's whole data range, even if the click hit a single bar.
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
            rect->setRangeZoomAxes(plot->xAxis, axis);
            rect->setRangeDragAxes(plot->xAxis, axis);
            return;
        }
    }
    // With no match, zoom and drag act on all axes of the first rect again.
    rect->setRangeZoomAxes(rect->axes());
    rect->setRangeDragAxes(rect->axes());
}
