// The pointer over the panel: the time read-out on the strip, the tracers on the chart, and the
// dragging of the T0/T1/T2 marks on the comparison plot.
#include "ui/test/extraction/FastExtractiondrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QDebug>
#include <QMouseEvent>

#include <cmath>
#include <exception>

namespace {
constexpr double kMsPerKey = 0.078125;
constexpr double kGrabPixels = 5.0;

QString msText(double keys)
{
    return QString::number(keys * kMsPerKey, 'f', 1);
}

// Items count as absent once their plot has dropped them.
bool alive(QCustomPlot* plot, QCPAbstractItem* item)
{
    return item && plot->hasItem(item);
}
}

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

void FastExtractiondrop::myMoveEventA(QMouseEvent* event)
{
    if (plotQh->plot()->graphCount() < 1)
        return;
    showReadout(widget_axis->xAxis->pixelToCoord(std::round(event->position().x())));
}

void FastExtractiondrop::mouse_Move(QMouseEvent* event)
{
    if (plotM->graphCount() == 0 || plotM->itemCount() == 0)
        return;
    try {
        const QPointF pos(std::round(event->position().x()), event->position().y());
        const double key = plotM->xAxis->pixelToCoord(pos.x());
        const QString text = msText(key);
        bool near = false;
        for (QCPItemLine* line : {lineT0.data(), lineT1.data(), lineT2.data()})
            near = near || (alive(plotM, line) && line->selectTest(pos, false) <= kGrabPixels);
        plotM->setCursor(near ? Qt::ClosedHandCursor : Qt::ArrowCursor);
        if (near)
            plotM->setInteraction(QCP::iRangeDrag, false);

        const struct {
            bool armed;
            QCPItemLine* line;
            QCPItemText* label;
            const char* name;
        } marks[] = {{dragT0, lineT0, labelT0, "T0"}, {dragT1, lineT1, labelT1, "T1"}, {dragT2, lineT2, labelT2, "T2"}};
        for (const auto& mark : marks) {
            if (!mark.armed)
                continue;
            if (alive(plotM, mark.line)) {
                mark.line->start->setCoords(key, 28);
                mark.line->end->setCoords(key, 38);
            }
            if (alive(plotM, mark.label)) {
                mark.label->position->setCoords(key, 20);
                mark.label->setText(text + QStringLiteral("\n  %1 ms").arg(QLatin1String(mark.name)));
            }
        }
        if (alive(plotM, lineT0) && alive(plotM, lineT1) && alive(plotM, lineT2)) {
            const double t0 = lineT0->start->coords().x();
            const double t1 = lineT1->start->coords().x();
            const double t2 = lineT2->start->coords().x();
            if (alive(plotM, spanT01)) {
                spanT01->position->setCoords((t0 + t1) / 2, 25);
                spanT01->setText(msText(t1 - t0));
            }
            if (alive(plotM, spanT12)) {
                spanT12->position->setCoords((t1 + t2) / 2, 25);
                spanT12->setText(msText(t2 - t1));
            }
        }
        plotM->replot(QCustomPlot::rpQueuedReplot);
    } catch (const std::exception&) {
        qDebug() << "Merr";
    }
}
