#include "toolkit/plot/QCPHighGraph.h"

#include "toolkit/plot/QCPHighPlot.h"

#include <algorithm>
#include <cmath>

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

double QCPHighGraph::linePixels() const
{
    if (!mKeyAxis || !mValueAxis || mKeyAxis->range().size() <= 0 || mValueAxis->range().size() <= 0)
        return 0;
    const double keyScale = mKeyAxis->axisRect()->width() / mKeyAxis->range().size();
    const double valueScale = mValueAxis->axisRect()->height() / mValueAxis->range().size();
    auto it = mDataContainer->findBegin(mKeyAxis->range().lower);
    const auto end = mDataContainer->findEnd(mKeyAxis->range().upper);
    if (it == end)
        return 0;
    double pixels = 0;
    double key = it->key;
    double value = it->value;
    for (++it; it != end; ++it) {
        pixels += std::max(std::abs(it->key - key) * keyScale, std::abs(it->value - value) * valueScale);
        key = it->key;
        value = it->value;
    }
    return pixels;
}

void QCPHighGraph::draw(QCPPainter* painter)
{
    auto* plot = qobject_cast<QCPHighPlot*>(mParentPlot);
    if (plot && canRenderInBatch() && plot->drawBatched(this, painter))
        return;
    QCPGraph::draw(painter);
}
