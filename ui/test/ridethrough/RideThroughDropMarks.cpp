// Event marks T0..T3 on the chart and their ticks on the comparison plot, the time read-out on
// the axis strip and the cursor marks fixed from it.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
const char* const kMarkLayer = "EventMarks";
const QColor kReadoutColour(0xff, 0xaa, 0x00);

bool isItemOf(QCustomPlot* plot, QCPAbstractItem* item)
{
    return plot && item && plot->hasItem(item);
}
}

QString RideThroughDrop::eventMarkText(int idx, double key)
{
    return QStringLiteral("%1 %2ms").arg(QStringLiteral("T%1").arg(idx)).arg(QString::number(key * 5.0 / 64.0, 'f', 1));
}

QColor RideThroughDrop::eventMarkColor(int idx)
{
    static const QRgb colours[4] = {0xffaa00, 0x00d0ff, 0x66ff66, 0xff66ff};
    return QColor(colours[qBound(0, idx, 3)]);
}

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
        line->setClipToAxisRect(false);
        QPen pen(colour, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
        line->setPen(pen);
        line->start->setTypeX(QCPItemPosition::ptPlotCoords);
        line->start->setTypeY(QCPItemPosition::ptAbsolute);
        line->end->setTypeX(QCPItemPosition::ptPlotCoords);
        line->end->setTypeY(QCPItemPosition::ptAbsolute);
        line->start->setAxes(plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atBottom) : plot->xAxis,
                             plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atRight) : plot->yAxis2);
        line->end->setAxes(line->start->keyAxis(), line->start->valueAxis());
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

bool RideThroughDrop::hasEventMarks() const
{
    QCustomPlot* plot = plotQh ? plotQh->plot() : nullptr;
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plot, eventMarkLines[n]))
            return false;
    return true;
}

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
        const double d = eventMarkLines[n]->selectTest(QPointF(pos), false);
        if (d >= 0 && d <= 6)
            return n;
    }
    return -1;
}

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
    if (plotM && plotM->graphCount() > 0 && plotM->itemCount() > 0)
        moveZoomMark(idx, key);
    emit eventMarkMoved(idx, key);
}

void RideThroughDrop::moveZoomMark(int idx, double key)
{
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plotM, zoomMarkTicks[n]))
            return;
    if (idx < 0 || idx > 3)
        return;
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
    QCPHighSelectRange* band = plotQh->selectRange();
    if (band && band->visible()
        && (std::abs(pos.x() - band->leftPixel) <= 5 || std::abs(pos.x() - band->rightPixel) <= 5))
        return;
    plot->setCursor(hitEventMark(pos) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void RideThroughDrop::onPlotMouseRelease(QMouseEvent*)
{
    if (markDragIndex >= 0) {
        QCustomPlot* plot = plotQh->plot();
        plot->setCursor(Qt::ArrowCursor);
        plot->setInteraction(QCP::iRangeDrag, true);
    }
    markDragIndex = -1;
}

// Time read-out on the strip.

void RideThroughDrop::ensureCursorItems()
{
    if (!axisCursorLabel) {
        auto* label = new QCPItemText(widget_axis);
        label->setLayer("axes");
        label->setClipToAxisRect(false);
        label->setFont(QFont("Arial", 10));
        label->setColor(kReadoutColour);
        label->setPadding(QMargins(5, 1, 5, 5));
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignCenter);
        label->position->setTypeX(QCPItemPosition::ptPlotCoords);
        label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        label->position->setCoords(0, 1.0);
        label->setText(QString());
        axisCursorLabel = label;
    }
    if (!axisCursorLine) {
        auto* line = new QCPItemLine(widget_axis);
        line->setLayer("axes");
        line->setClipToAxisRect(false);
        line->setPen(QPen(kReadoutColour));
        line->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        line->end->setParentAnchor(axisCursorLabel->top);
        axisCursorLine = line;
    }
    axisCursorLabel->setVisible(chkTrack->isChecked());
    axisCursorLine->setVisible(chkTrack->isChecked());
}

void RideThroughDrop::placeCursorReadout(double key)
{
    ensureCursorItems();
    axisCursorLabel->position->setCoords(key, 1.0);
    axisCursorLabel->setText(QString::number(key * 5.0 / 64.0 / 1000.0, 'f', 3) + "s");
    axisCursorLine->start->setCoords(key, widget_axis->yAxis->range().upper);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughDrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() < 12 || !plot->graph(0) || !plot->axisRect(0))
        return;
    placeCursorReadout(plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(qRound(event->position().x())));
}

void RideThroughDrop::myMoveEventA(QMouseEvent* event)
{
    if (plotQh->plot()->graphCount() < 1)
        return;
    placeCursorReadout(widget_axis->xAxis->pixelToCoord(qRound(event->position().x())));
}

void RideThroughDrop::onChartDoubleClick(QMouseEvent* event)
{
    mydbClicked(event, plotQh->plot());
}

void RideThroughDrop::onAxisDoubleClick(QMouseEvent* event)
{
    mydbClicked(event, widget_axis);
}

void RideThroughDrop::mydbClicked(QMouseEvent* event, QCustomPlot* plot)
{
    if (!axisCursorLabel || axisCursorLabel->text().isEmpty() || !plot)
        return;
    QCPAxis* keyAxis = plot == widget_axis ? widget_axis->xAxis
                                           : (plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atBottom) : nullptr);
    if (!keyAxis)
        return;
    const double key = keyAxis->pixelToCoord(qRound(event->position().x()));

    auto* label = new QCPItemText(widget_axis);
    label->setLayer("axes");
    label->setClipToAxisRect(false);
    label->setFont(QFont("Arial", 10));
    label->setColor(Qt::yellow);
    label->setPadding(QMargins(5, 1, 5, 5));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignCenter);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(key, 1.0);
    label->setText(axisCursorLabel->text());

    auto* line = new QCPItemLine(widget_axis);
    line->setLayer("axes");
    line->setClipToAxisRect(false);
    line->setPen(QPen(QBrush(Qt::yellow), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    line->start->setParentAnchor(label->top, false);
    line->end->setCoords(key, widget_axis->yAxis->range().upper);
    line->setParent(label);

    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    if (!m_axisItemsConnected) {
        m_axisItemsConnected = true;
        connect(widget_axis, &QCustomPlot::itemClick, this, &RideThroughDrop::mousePressItem);
        connect(widget_axis, &QCustomPlot::mousePress, this, &RideThroughDrop::onAxisLeftPress);
    }
}

void RideThroughDrop::mousePressItem(QCPAbstractItem* item, QMouseEvent* event)
{
    if (!item || pendingCursorMark || item == axisCursorLabel.data() || event->button() != Qt::RightButton)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    pendingCursorMark = item;
    menu->addAction(tr("Clear this mark"), this, &RideThroughDrop::clsitem);
    menu->addAction(tr("Clear all mark"), this, &RideThroughDrop::clearCursorMarks);
    menu->popup(widget_axis->mapToGlobal(event->position().toPoint()));
    event->accept();
}

void RideThroughDrop::clsitem()
{
    if (!pendingCursorMark)
        return;
    const QObjectList children = pendingCursorMark->children();
    if (!children.isEmpty())
        if (auto* line = qobject_cast<QCPItemLine*>(children.first()))
            line->setVisible(false);
    pendingCursorMark->setVisible(false);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    pendingCursorMark = nullptr;
}

void RideThroughDrop::clearCursorMarks()
{
    widget_axis->clearItems();
    axisCursorLabel = nullptr;
    axisCursorLine = nullptr;
    chkTrack->setChecked(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    pendingCursorMark = nullptr;
}

void RideThroughDrop::onAxisLeftPress(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pendingCursorMark = nullptr;
}

void RideThroughDrop::onCursorCheckChanged(int)
{
    if (axisCursorLabel)
        axisCursorLabel->setVisible(chkTrack->isChecked());
    if (axisCursorLine)
        axisCursorLine->setVisible(chkTrack->isChecked());
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    pendingCursorMark = nullptr;
}

void RideThroughDrop::onTickCheckChanged(int)
{
    const bool on = chkTick->isChecked();
    widget_axis->xAxis->setTicks(on);
    widget_axis->xAxis->grid()->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

// Dragging the zoom ticks on the comparison plot.

void RideThroughDrop::mouse_Press(QMouseEvent* event)
{
    if (plotM->graphCount() < 1 || plotM->itemCount() < 1)
        return;
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plotM, zoomMarkTicks[n]))
            return;
    const QPointF pos = event->position().toPoint();
    for (int n = 0; n < 4; ++n) {
        const double d = zoomMarkTicks[n]->selectTest(pos, false);
        zoomMarkGrab[n] = event->button() == Qt::LeftButton && d >= 0 && d <= 5;
    }
    plotM->replot(QCustomPlot::rpRefreshHint);
}

void RideThroughDrop::mouse_Move(QMouseEvent* event)
{
    if (plotM->graphCount() < 1 || plotM->itemCount() < 1)
        return;
    for (int n = 0; n < 4; ++n)
        if (!isItemOf(plotM, zoomMarkTicks[n]))
            return;
    try {
        const QPoint pos = event->position().toPoint();
        const double key = plotM->xAxis->pixelToCoord(pos.x());
        const QString ms = QString::number(key * 5.0 / 64.0, 'f', 1);
        bool near = false;
        for (int n = 0; n < 4; ++n) {
            const double d = zoomMarkTicks[n]->selectTest(QPointF(pos), false);
            near = near || (d >= 0 && d <= 5);
        }
        if (near) {
            plotM->setCursor(Qt::SizeHorCursor);
            plotM->setInteraction(QCP::iRangeDrag, false);
        } else {
            plotM->setCursor(Qt::ArrowCursor);
        }
        for (int n = 0; n < 4; ++n) {
            if (!zoomMarkGrab[n])
                continue;
            zoomMarkTicks[n]->start->setCoords(key, 28);
            zoomMarkTicks[n]->end->setCoords(key, 38);
            if (zoomMarkLabels[n]) {
                zoomMarkLabels[n]->position->setCoords(key, 20);
                zoomMarkLabels[n]->setText(ms + QStringLiteral("\n  T%1 ms").arg(n));
            }
            setEventMarkKey(n, key, true);
        }
        const double t0 = zoomMarkTicks[0]->start->key();
        const double t1 = zoomMarkTicks[1]->start->key();
        const double t2 = zoomMarkTicks[2]->start->key();
        const bool t3Shown = zoomMarkTicks[3]->visible();
        const double t3 = t3Shown ? zoomMarkTicks[3]->start->key() : 0.0;
        auto place = [](QCPItemText* label, double a, double b) {
            if (!label)
                return;
            label->setText(QString::number((b - a) * 5.0 / 64.0, 'f', 1));
            label->position->setCoords((a + b) / 2.0, 25);
        };
        place(zoomIntervalLabels[0], t0, t1);
        place(zoomIntervalLabels[1], t1, t2);
        if (t3Shown)
            place(zoomIntervalLabels[2], t2, t3);
        plotM->replot(QCustomPlot::rpQueuedReplot);
    } catch (...) {
        qDebug() << "err";
    }
}

void RideThroughDrop::mouse_Release(QMouseEvent*)
{
    for (bool& grab : zoomMarkGrab)
        grab = false;
    plotM->setInteraction(QCP::iRangeDrag, true);
}
