#include "toolkit/plot/QCPHighPlot.h"

#include "toolkit/plot/QCPHighSelectRange.h"

QCPHighPlot::QCPHighPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
}

void QCPHighPlot::mousePressEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMousePress(event))
        return;
    QCustomPlot::mousePressEvent(event);
}

void QCPHighPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMouseRelease())
        return;
    QCustomPlot::mouseReleaseEvent(event);
}

void QCPHighPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (selectRange && selectRange->handleMouseMove(event))
        return;
    QCustomPlot::mouseMoveEvent(event);
}

void QCPHighPlot::wheelEvent(QWheelEvent* event)
{
    const double y = event->position().y();
    QCPAxisRect* row = nullptr;
    const QList<QCPAxisRect*> rects = axisRects();
    for (QCPAxisRect* rect : rects) {
        if (rect->top() < y && y < rect->bottom()) {
            row = rect;
            break;
        }
    }
    if (!row && !rects.isEmpty())
        row = rects.first();

    if (row) {
        if (event->modifiers() & Qt::ControlModifier) {
            // Ctrl + wheel scales only this row's values; the time axis stays put.
            row->setRangeDragAxes(xAxis, row->axis(QCPAxis::atRight));
            row->setRangeZoomAxes(nullptr, row->axis(QCPAxis::atRight));
        } else {
            row->setRangeDragAxes(xAxis, yAxis);
            row->setRangeZoomAxes(xAxis, yAxis);
        }
    }
    QCustomPlot::wheelEvent(event);
}
