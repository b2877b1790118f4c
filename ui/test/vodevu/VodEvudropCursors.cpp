// The pointer-driven read-outs of the fault recorder's plot panel: the hover tracker over the chart
// and the time read-out on the strip; the strip's marks and the T0/T1/T2 analysis cursors are the
// shared panel's.
#include "ui/test/vodevu/VodEvudrop.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"

#include <QCheckBox>

void VodEvudrop::updateCursorReadout(double key)
{
    if (!widget_axis)
        return;
    if (!readoutText) {
        readoutText = m_strip.makeText(widget_axis, QColor(0xff, 0xaa, 0x00));
        // Only shown and hidden with the read-out, never placed.
        readoutLine = new QCPItemLine(widget_axis);
        readoutLine->setVisible(false);
    }
    readoutText->position->setCoords(key, 1.0);
    readoutText->setText(m_strip.seconds(key));
    if (chkTrack)
        readoutText->setVisible(chkTrack->isChecked());
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

QString VodEvudrop::readoutTextValue() const
{
    return readoutText ? readoutText->text() : QString();
}

void VodEvudrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11)
        return;
    mouseSeen = true;
    mouseX = qRound(event->position().x());
    mouseY = qRound(event->position().y());
    updateTracker(false);
    updateCursorReadout(plot->xAxis->pixelToCoord(mouseX));
}

void VodEvudrop::myMoveEventA(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const double key = widget_axis->xAxis->pixelToCoord(qRound(event->position().x()));
    updateCursorReadout(key);
    if (plotQh->rowCount() > 0) {
        const QRect r = plot->axisRect(0)->rect();
        mouseX = qBound(r.left(), qRound(plot->xAxis->coordToPixel(key)), r.right());
        mouseSeen = true;
        updateTracker(false);
        updateCursorReadout(key);
    }
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::updateTracker(bool)
{
    QCustomPlot* plot = plotQh->plot();
    if (plotQh->rowCount() == 0)
        return;
    const double key = plot->xAxis->pixelToCoord(mouseX);
    updateCursorReadout(key);
    if (!trackerLine)
        trackerLine = new XyTraceLine(plot, XyTraceLine::VerticalLine);
    trackerLine->updatePosition(key, 1.0);
    if (trackerLine->label())
        trackerLine->label()->setVisible(false);
    while (tracers.size() < plot->graphCount())
        tracers.append(nullptr);
    for (int k = plot->graphCount(); k < tracers.size(); ++k)
        if (tracers[k])
            tracers[k]->setVisible(false);
    for (int k = 12; k < plot->graphCount(); ++k) {
        QCPGraph* graph = plot->graph(k);
        if (!tracers[k])
            tracers[k] = new XyTracer(plot, XyTracer::DataTracer);
        XyTracer* tracer = tracers[k];
        if (graph->data()->isEmpty()) {
            tracer->setVisible(false);
            continue;
        }
        tracer->setPen(graph->pen());
        tracer->setBrush(Qt::NoBrush);
        tracer->setStyle(graph->pen(), Qt::black);
        if (k == 36)
            tracer->setPrecision(3);
        tracer->updatePosition(key, 0, k);
        tracer->setVisible(graph->visible());
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

int VodEvudrop::timeMarkCount() const
{
    int n = 0;
    for (int i = 0; i < widget_axis->itemCount(); ++i)
        if (widget_axis->item(i)->property("timeMark").toBool() && widget_axis->item(i)->visible())
            ++n;
    return n;
}

