// Event marks T0..T3 on the chart, dragged with the mouse and followed by the marks of the
// comparison plot, and the time read-out on the axis strip.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QCheckBox>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
// clearEventMarks() empties this layer completely, so nothing but event marks may be put on it.
const char* const kMarkLayer = "EventMarks";
const QColor kReadoutColour(0xff, 0xaa, 0x00);

// The stored pointers become null when their item is destroyed; hasItem() adds the check that the
// item belongs to this very plot.
bool isItemOf(QCustomPlot* plot, QCPAbstractItem* item)
{
    return plot && item && plot->hasItem(item);
}
}

// Keys count samples, and one sample lasts 5/64 ms (12800 per second). Key 1280 of mark 0 gives
// "T0 100.0ms".
QString RideThroughDrop::eventMarkText(int idx, double key)
{
    return QStringLiteral("%1 %2ms").arg(QStringLiteral("T%1").arg(idx)).arg(QString::number(key * 5.0 / 64.0, 'f', 1));
}

QColor RideThroughDrop::eventMarkColor(int idx)
{
    // The values carry no alpha; QColor built from a QRgb ignores it and comes out opaque. An
    // index outside 0..3 takes the nearest end's colour.
    static const QRgb colours[4] = {0xffaa00, 0x00d0ff, 0x66ff66, 0xff66ff};
    return QColor(colours[qBound(0, idx, 3)]);
}

// Does nothing once the layer exists, so it may be called before each use. The layer goes above
// "overlay", or above the topmost layer if there is no overlay.
void RideThroughDrop::ensureMarkLayers()
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (!plot || plot->layer(kMarkLayer))
        return;
    QCPLayer* overlay = plot->layer("overlay");
    if (!overlay)
        overlay = plot->layer(plot->layerCount() - 1);
    plot->addLayer(kMarkLayer, overlay, QCustomPlot::limAbove);
}

// Replaces any earlier marks, so repeated calls do not pile up items. Unlike setEventMarkKey() it
// neither moves the comparison plot's marks nor emits eventMarkMoved.
void RideThroughDrop::setEventMarks(double t0, double t1, double t2, double t3)
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (!plot)
        return;
    ensureMarkLayers();
    clearEventMarks();
    const int H = plot->height();
    const double keys[4] = {t0, t1, t2, t3};
    QCPLayer* layer = plot->layer(kMarkLayer);
    for (int n = 0; n < 4; ++n) {
        const QColor colour = eventMarkColor(n);
        auto* line = new QCPItemLine(plot);
        line->setLayer(layer);
        // The line spans nearly the plot's full height and would otherwise be cut off at the axis
        // rect.
        line->setClipToAxisRect(false);
        QPen pen(colour, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
        line->setPen(pen);
        // The key is a plot coordinate, so the mark follows panning and zooming in time; the
        // height is in pixels, so changes of the value range leave it alone.
        line->start->setTypeX(QCPItemPosition::ptPlotCoords);
        line->start->setTypeY(QCPItemPosition::ptAbsolute);
        line->end->setTypeX(QCPItemPosition::ptPlotCoords);
        line->end->setTypeY(QCPItemPosition::ptAbsolute);
        line->start->setAxes(plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atBottom) : plot->xAxis,
                             plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atRight) : plot->yAxis2);
        line->end->setAxes(line->start->keyAxis(), line->start->valueAxis());
        // Coordinates come after types and axes, because changing a position's type converts its
        // present coordinates. A plot 400 pixels high gets a line from 2 to 398; one without
        // height yet still gets an end at 12.
        line->start->setCoords(keys[n], 2);
        line->end->setCoords(keys[n], std::max(H - 2, 12));

        auto* label = new QCPItemText(plot);
        label->setLayer(layer);
        label->setClipToAxisRect(false);
        label->position->setTypeX(QCPItemPosition::ptPlotCoords);
        label->position->setTypeY(QCPItemPosition::ptAbsolute);
        label->position->setAxes(line->start->keyAxis(), line->start->valueAxis());
        label->position->setCoords(keys[n], 2);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(QFont("Arial", 8));
        label->setColor(colour);
        label->setPadding(QMargins(2, 0, 2, 0));
        label->setText(eventMarkText(n, keys[n]));

        eventMarkLines[n] = line;
        eventMarkLabels[n] = label;
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughDrop::clearEventMarks()
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (plot) {
        if (QCPLayer* layer = plot->layer(kMarkLayer)) {
            // Iterates over a copy, since removing an item takes it off the layer's own list.
            const QList<QCPLayerable*> children = layer->children();
            for (QCPLayerable* child : children) {
                if (auto* item = qobject_cast<QCPAbstractItem*>(child))
                    plot->removeItem(item);
                else
                    delete child;
            }
        }
    }
    for (int n = 0; n < 4; ++n) {
        eventMarkLines[n] = nullptr;
        eventMarkLabels[n] = nullptr;
    }
    markDragIndex = -1;
}

// True with all four lines on the chart; the labels are not checked.
bool RideThroughDrop::hasEventMarks() const
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plot, eventMarkLines[n]))
            return false;
    return true;
}

// 0.0 also stands for a missing mark or a bad index. The per-unit view therefore treats T0 as set
// when its key is above zero.
double RideThroughDrop::eventMarkKey(int idx) const
{
    if (idx < 0 || idx > 3)
        return 0.0;
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (!isItemOf(plot, eventMarkLines[idx]))
        return 0.0;
    return eventMarkLines[idx]->start->key();
}

int RideThroughDrop::hitEventMark(const QPoint& pos) const
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (!plot)
        return -1;
    for (int n = 0; n < 4; ++n) {
        if (!isItemOf(plot, eventMarkLines[n]))
            continue;
        // The distance is in pixels, and false lets items that cannot be selected count too. Where
        // marks lie within 6 pixels of each other, the lowest index wins.
        const double d = eventMarkLines[n]->selectTest(QPointF(pos), false);
        if (d >= 0 && d <= 6)
            return n;
    }
    return -1;
}

// Drags on the chart and on the comparison plot both end here, which keeps line, label, comparison
// mark and listeners on the same key. The key is taken as given, without a check against the
// neighbouring marks.
void RideThroughDrop::setEventMarkKey(int idx, double key, bool replot)
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    if (idx < 0 || idx > 3 || !plot || !isItemOf(plot, eventMarkLines[idx]))
        return;
    QCPItemLine* line = eventMarkLines[idx];
    line->start->setCoords(key, line->start->value());
    line->end->setCoords(key, line->end->value());
    if (isItemOf(plot, eventMarkLabels[idx])) {
        eventMarkLabels[idx]->position->setCoords(key, eventMarkLabels[idx]->position->value());
        eventMarkLabels[idx]->setText(eventMarkText(idx, key));
    }
    if (replot)
        plot->replot(QCustomPlot::rpQueuedReplot);
    // Comparison marks follow once that plot holds curves and items; before that there is nothing
    // to move.
    if (plotM && plotM->graphCount() > 0 && plotM->itemCount() > 0)
        moveZoomMark(idx, key);
    emit eventMarkMoved(idx, key);
}

// Needs all four ticks on the plot, because the call at the end reads the keys back from them. The
// moved tick must therefore be set first.
void RideThroughDrop::moveZoomMark(int idx, double key)
{
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plotM, zoomMarkTicks[n]))
            return;
    if (idx < 0 || idx > 3)
        return;
    // A hidden T3 stays where it is, and its key is passed on as 0.0 when another mark moves.
    if (idx == 3 && !zoomMarkTicks[3]->visible())
        return;
    zoomMarkTicks[idx]->start->setCoords(key, 28);
    zoomMarkTicks[idx]->end->setCoords(key, 38);
    updateZoomMarks(plotM, zoomMarkTicks[0]->start->key(), zoomMarkTicks[1]->start->key(),
                    zoomMarkTicks[2]->start->key(), zoomMarkTicks[3]->visible() ? zoomMarkTicks[3]->start->key() : 0.0);
}

void RideThroughDrop::onPlotMousePress(QMouseEvent* event)
{
    markDragIndex = -1;
    if (event->button() != Qt::LeftButton)
        return;
    const int n = hitEventMark(event->position().toPoint());
    if (n < 0)
        return;
    markDragIndex = n;
    QCustomPlot* plot = plotQh->plot();
    plot->setCursor(Qt::SizeHorCursor);
    // The plot would otherwise pan under the mark being dragged. onPlotMouseRelease() switches
    // range dragging on again.
    plot->setInteraction(QCP::iRangeDrag, false);
}

void RideThroughDrop::onPlotMouseMove(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    const QPoint pos = event->position().toPoint();
    if (markDragIndex >= 0) {
        QCPAxisRect* rect = plot->axisRect(0);
        if (!rect)
            return;
        const double key = rect->axis(QCPAxis::atBottom)->pixelToCoord(pos.x());
        setEventMarkKey(markDragIndex, key, true);
        return;
    }
    // Within 5 pixels of a visible selection band's edge the cursor is left alone, so this handler
    // does not override the one shown there. An edge at 200 covers 195 to 205.
    QCPHighSelectRange* band = plotQh->selectRange();
    if (band && band->visible()
        && (std::abs(pos.x() - band->leftPixel) <= 5 || std::abs(pos.x() - band->rightPixel) <= 5))
        return;
    plot->setCursor(hitEventMark(pos) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void RideThroughDrop::onPlotMouseRelease(QMouseEvent*)
{
    // Cursor and range dragging are restored just when a mark was held; other releases leave them
    // unchanged.
    if (markDragIndex >= 0) {
        QCustomPlot* plot = plotQh->plot();
        plot->setCursor(Qt::ArrowCursor);
        plot->setInteraction(QCP::iRangeDrag, true);
    }
    markDragIndex = -1;
}

void RideThroughDrop::zoomMarkDragged(int mark, double key)
{
    setEventMarkKey(mark, key, true);
}

// Time read-out on the strip.

void RideThroughDrop::ensureCursorItems()
{
    // Items are created when missing, so each read-out can call this first. Visibility is taken
    // from the tracking check box on every call.
    if (!axisCursorLabel) {
        QCPItemText* label = m_strip.makeText(widget_axis, kReadoutColour);
        label->position->setCoords(0, 1.0);
        label->setText(QString());
        axisCursorLabel = label;
    }
    if (!axisCursorLine) {
        QCPItemLine* line = m_strip.makeArrow(widget_axis);
        // The arrow's end hangs on the label, so moving the label takes it along; showReadout()
        // has to set the start alone.
        line->end->setParentAnchor(axisCursorLabel->top);
        axisCursorLine = line;
    }
    axisCursorLabel->setVisible(chkTrack->isChecked());
    axisCursorLine->setVisible(chkTrack->isChecked());
}

void RideThroughDrop::showReadout(double key)
{
    ensureCursorItems();
    axisCursorLabel->position->setCoords(key, 1.0);
    axisCursorLabel->setText(m_strip.seconds(key));
    axisCursorLine->start->setCoords(key, widget_axis->yAxis->range().upper);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughDrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    // A chart with fewer than 12 graphs gets no read-out.
    if (plot->graphCount() < 12 || !plot->graph(0) || !plot->axisRect(0))
        return;
    showReadout(plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(qRound(event->position().x())));
}
