// The pointer over the panel: the time read-out on the strip, the tracers on the chart, and the
// dragging of the T0/T1/T2 marks on the comparison plot.
#include "ui/test/extraction/FastExtractiondrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QMouseEvent>

#include <cmath>

void FastExtractiondrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11 || !plot->graph(0) || plotQh->rowCount() == 0)
        return;
    lastMouseX = int(std::round(event->position().x()));
    lastMouseY = int(std::round(event->position().y()));
    updateTracers(false);
    showReadout(plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(lastMouseX));
}

// Dragging the T0/T1/T2 marks of the comparison plot, as on the other panels.
void FastExtractiondrop::mouse_Move(QMouseEvent* event)
{
    ChartPanel::mouse_Move(event);
}
