// The comparison plot "plotM": curves copied from the chart onto axes of their own, the choice of
// the axis that dragging and the wheel act on, and the value tooltip.
#include "ui/test/shared/panel/TestPageDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QDebug>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>

#include <cmath>
#include <exception>

void TestPageDrop::addCompare()
{
    addSelectedToComparison(false);
}

void TestPageDrop::addCompareR()
{
    addSelectedToComparison(true);
}

void TestPageDrop::addSelectedToComparison(bool rightAxis, bool axisPerCurve)
{
    ComparisonArea::Options options;
    options.axisPerCurve = axisPerCurve;
    options.axisUpFront = true;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options);
    tabpg->setVisible(true);
    tabpg->setCurrentIndex(1);
}

void TestPageDrop::clearCompare()
{
    ComparisonArea::clear(plotM, true);
    // A spectrum drawn here named the x axis in Hz; comparison curves share it in samples.
    plotM->xAxis->setLabel(QString());
    plotM->replot(QCustomPlot::rpRefreshHint);
}

void TestPageDrop::selectionChangedByUser()
{
    axisLocked = false;
    QCPAxisRect* rect = plotM->axisRect(0);
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        QCPAxis* value = graph->valueAxis();
        if (value->selectedParts() != QCPAxis::spNone) {
            rect->setRangeDragAxes(plotM->xAxis, value);
            rect->setRangeZoomAxes(nullptr, value);
            axisLocked = true;
            return;
        }
        if (!graph->selection().isEmpty()) {
            graph->setSelection(QCPDataSelection());
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(plotM->xAxis, value);
            rect->setRangeZoomAxes(nullptr, value);
            axisLocked = true;
            return;
        }
    }
    rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
    rect->setRangeZoomAxes(plotM->xAxis, nullptr);
}

void TestPageDrop::onComparisonWheel(QWheelEvent* event)
{
    if (axisLocked)
        return;
    QCPAxisRect* rect = plotM->axisRect(0);
    if (event->modifiers() & Qt::ControlModifier) {
        rect->setRangeDragAxes(rect->axes());
        rect->setRangeZoomAxes(rect->axes());
    } else {
        // Without Ctrl the wheel zooms time only.
        rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
        rect->setRangeZoomAxes(plotM->xAxis, nullptr);
    }
}

void TestPageDrop::mouse_Move(QMouseEvent* event)
{
    if (plotM->graphCount() == 0)
        return;
    try {
        const double key = plotM->xAxis->pixelToCoord(std::round(event->position().x()));
        QCPGraph* graph = plotM->graph(0);
        auto it = graph->data()->findBegin(key, false);
        // Right of the last point there is nothing to show.
        if (it == graph->data()->constEnd())
            return;
        const QString tip = QStringLiteral("x: ") + QString::number(it->key, 'f', 3) + QStringLiteral("\n")
                            + QStringLiteral("y: ") + QString::number(it->value, 'f', 3);
        QToolTip::showText(QCursor::pos(), tip, plotM, QRect(100, 100, 200, 200), 10000);
        plotM->replot(QCustomPlot::rpQueuedReplot);
    } catch (const std::exception&) {
        qDebug() << "Merr";
    }
}
