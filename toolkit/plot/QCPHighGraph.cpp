#include "toolkit/plot/QCPHighGraph.h"

#include "toolkit/plot/QCPHighPlot.h"

QCPHighGraph::QCPHighGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

bool QCPHighGraph::canRenderInBatch() const
{
    QCPAxis* key = keyAxis();
    QCPAxis* value = valueAxis();
    return key && value && key->axisRect() == value->axisRect() && key->orientation() == Qt::Horizontal
        && lineStyle() == lsLine && scatterStyle().isNone() && brush().style() == Qt::NoBrush
        && !channelFillGraph() && selection().isEmpty();
}

void QCPHighGraph::renderLine(QCPPainter* painter) const
{
    if (!mKeyAxis || !mValueAxis || mKeyAxis->range().size() <= 0 || mDataContainer->isEmpty())
        return;
    QVector<QPointF> lines;
    getLines(&lines, QCPDataRange(0, dataCount()));
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    drawLinePlot(painter, lines);
}

void QCPHighGraph::draw(QCPPainter* painter)
{
    auto* plot = qobject_cast<QCPHighPlot*>(mParentPlot);
    if (plot && canRenderInBatch() && plot->drawBatched(this, painter))
        return;
    QCPGraph::draw(painter);
}
