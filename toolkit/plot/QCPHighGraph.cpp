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

double QCPHighGraph::linePixels(double enough) const
{
    if (!mKeyAxis || !mValueAxis || mKeyAxis->range().size() <= 0 || mValueAxis->range().size() <= 0)
        return 0;
    const double keyScale = mKeyAxis->axisRect()->width() / mKeyAxis->range().size();
    const double valueScale = mValueAxis->axisRect()->height() / mValueAxis->range().size();
    auto it = mDataContainer->findBegin(mKeyAxis->range().lower);
    const auto end = mDataContainer->findEnd(mKeyAxis->range().upper);
    if (it == end)
        return 0;
    // Four sums side by side, in runs between looks at `enough`: the loop runs on full lanes.
    const QCPGraphData* points = &*it;
    const qsizetype count = end - it;
    constexpr qsizetype kRun = 1024;
    double sums[4] = {0, 0, 0, 0};
    const auto segment = [points, keyScale, valueScale](qsizetype i) {
        return std::max(std::abs(points[i].key - points[i - 1].key) * keyScale,
                        std::abs(points[i].value - points[i - 1].value) * valueScale);
    };
    double pixels = 0;
    for (qsizetype from = 1; from < count && pixels < enough; from += kRun) {
        const qsizetype to = std::min(count, from + kRun);
        qsizetype i = from;
        for (; i + 4 <= to; i += 4) {
            for (int lane = 0; lane < 4; ++lane)
                sums[lane] += segment(i + lane);
        }
        for (; i < to; ++i)
            sums[0] += segment(i);
        pixels = sums[0] + sums[1] + sums[2] + sums[3];
    }
    return pixels;
}

bool QCPHighGraph::paintsWholePixels() const
{
    // The hint QCPLayerable applies when the line is drawn: the plot's overrides, else the graph's own.
    bool antialiased = mAntialiased;
    if (mParentPlot && mParentPlot->notAntialiasedElements().testFlag(QCP::aePlottables))
        antialiased = false;
    else if (mParentPlot && mParentPlot->antialiasedElements().testFlag(QCP::aePlottables))
        antialiased = true;
    return !antialiased && mPen.brush().style() == Qt::SolidPattern && mPen.color().alpha() == 255;
}

void QCPHighGraph::draw(QCPPainter* painter)
{
    auto* plot = qobject_cast<QCPHighPlot*>(mParentPlot);
    if (plot && canRenderInBatch() && plot->drawBatched(this, painter))
        return;
    QCPGraph::draw(painter);
}
