/*
 * Chooses which axis of axis rect 0 a press or wheel turn will move, before QCustomPlot handles
 * the event and acts on that choice. A press looks at the edge zones first, then at the curve
 * under the pointer, and falls back to the time axis; the curve it picks stays in activePlottable,
 * which steers later wheel turns.
 */
#include "toolkit/plot/QCPCompareZoomPlot.h"

namespace {
const char* const kTopLayer = "compareTop";
constexpr int kMinZone = 30;
}

QCPCompareZoomPlot::QCPCompareZoomPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    addLayer(kTopLayer, currentLayer(), limAbove);
}

void QCPCompareZoomPlot::resetActivePlottable()
{
    activePlottable = nullptr;
}

void QCPCompareZoomPlot::forgetRemovedActive()
{
    // A curve can be deleted between two events. hasPlottable() only compares addresses, so the
    // old pointer is not followed here; activate() does follow it, which is why both handlers call
    // this first.
    if (activePlottable && !hasPlottable(activePlottable))
        activePlottable = nullptr;
}

bool QCPCompareZoomPlot::inRightZone(QCPAxisRect* rect, double x) const
{
    // The zone reaches inward from the rect's inner edge and has no outer limit: with the edge at
    // 500 and a margin of 12, it starts at 470.
    return x >= rect->right() - qMax(rect->margins().right(), kMinZone);
}

bool QCPCompareZoomPlot::inLeftZone(QCPAxisRect* rect, double x) const
{
    return x <= rect->left() + qMax(rect->margins().left(), kMinZone);
}

// The outermost value axis on the side under the pointer that carries a graph.
QCPAxis* QCPCompareZoomPlot::edgeAxis(QCPAxisRect* rect, double x) const
{
    auto outermostWithGraph = [](const QList<QCPAxis*>& axes) -> QCPAxis* {
        // Axes are listed from the inside out, so the search runs backwards.
        for (int i = int(axes.size()) - 1; i >= 0; --i) {
            if (!axes[i]->graphs().isEmpty())
                return axes[i];
        }
        return nullptr;
    };
    QCPAxis* found = nullptr;
    // In a rect so narrow that both zones overlap, the right side wins.
    if (inRightZone(rect, x))
        found = outermostWithGraph(rect->axes(QCPAxis::atRight));
    if (!found && inLeftZone(rect, x))
        found = outermostWithGraph(rect->axes(QCPAxis::atLeft));
    return found;
}

void QCPCompareZoomPlot::activate(QCPAbstractPlottable* plottable)
{
    // The previous curve goes back to "main", so that at most one curve chosen here is in front.
    if (activePlottable && activePlottable != plottable)
        activePlottable->setLayer("main");
    if (plottable)
        plottable->setLayer(kTopLayer);
    activePlottable = plottable;
}

void QCPCompareZoomPlot::mousePressEvent(QMouseEvent* event)
{
    forgetRemovedActive();
    QCPAxisRect* rect = axisRect(0);
    if (!rect) {
        QCustomPlot::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (QCPAxis* axis = edgeAxis(rect, pos.x())) {
        rect->setRangeDragAxes(nullptr, axis);
        rect->setRangeDrag(Qt::Vertical);
        activate(axis->graphs().first());
    } else if (QCPAbstractPlottable* hit = plottableAt(pos, false)) {
        activate(hit);
        rect->setRangeDragAxes(nullptr, hit->valueAxis());
        rect->setRangeDrag(Qt::Vertical);
    } else {
        activate(nullptr);
        rect->setRangeDragAxes(xAxis, nullptr);
        rect->setRangeDrag(Qt::Horizontal);
    }
    if (!selectedPlottables().isEmpty())
        deselectAll();
    QCustomPlot::mousePressEvent(event);
}

void QCPCompareZoomPlot::wheelEvent(QWheelEvent* event)
{
    forgetRemovedActive();
    QCPAxisRect* rect = axisRect(0);
    if (!rect) {
        QCustomPlot::wheelEvent(event);
        return;
    }
    // A selected value axis outranks the active curve, which outranks the edge zone; time is
    // zoomed when none of them applies.
    QCPAxis* selectedVertical = nullptr;
    for (QCPAxis* axis : selectedAxes()) {
        if (axis->orientation() == Qt::Vertical) {
            selectedVertical = axis;
            break;
        }
    }
    if (selectedVertical)
        rect->setRangeZoomAxes(nullptr, selectedVertical);
    else if (activePlottable && activePlottable->valueAxis())
        rect->setRangeZoomAxes(nullptr, activePlottable->valueAxis());
    else if (QCPAxis* axis = edgeAxis(rect, event->position().x()))
        rect->setRangeZoomAxes(nullptr, axis);
    else
        rect->setRangeZoomAxes(xAxis, nullptr);
    QCustomPlot::wheelEvent(event);
}
