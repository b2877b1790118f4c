// The time read-out that follows the pointer along the strip under the chart.
#include "ui/test/shared/panel/TestPageDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QMouseEvent>

#include <cmath>

namespace {
const QColor kReadoutColour(0xffaa00);
}

void TestPageDrop::makeStyledReadout()
{
    if (!readoutLabel) {
        readoutLabel = m_strip.makeText(widget_axis, kReadoutColour);
        readoutLabel->setText(QString());
    }
    // A derived panel that clears readoutWithArrow gets no arrow here, and showReadout then moves
    // the label alone.
    if (!readoutArrow && readoutWithArrow)
        readoutArrow = m_strip.makeArrow(widget_axis);
}

void TestPageDrop::showReadout(double key)
{
    makeStyledReadout();
    const double at = double(float(key));
    readoutLabel->position->setCoords(at, 1);
    readoutLabel->setText(m_strip.seconds(key));
    if (readoutArrow) {
        // The arrow's tip hangs on the label's top edge and follows it without being set again;
        // only its start at the upper end of the value axis needs new coordinates.
        readoutArrow->end->setParentAnchor(readoutLabel->top);
        readoutArrow->start->setCoords(at, widget_axis->yAxis->range().upper);
    }
    // A queued replot merges several pointer moves within one event loop pass into a single
    // redraw.
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void TestPageDrop::myMoveEvent(QMouseEvent* event)
{
    // Only once the twelve channel curves of a capture are there.
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11 || !plot->graph(0) || plotQh->rowCount() == 0)
        return;
    QCPAxis* key = plot->axisRect(0)->axis(plotQh->keyAxisType());
    showReadout(key->pixelToCoord(std::round(event->position().x())));
}

