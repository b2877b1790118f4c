/*
 * Offers a graph's line to its plot for batched drawing when it qualifies, and falls back to
 * QCPGraph's drawing when the plot declines. The plot calls back into renderLine from its workers,
 * weighs whether batches pay with linePixels, and splits a row over several images only if
 * paintsWholePixels holds for its graphs.
 */
#include "toolkit/plot/QCPHighGraph.h"

#include "toolkit/plot/QCPHighPlot.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

QCPHighGraph::QCPHighGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

bool QCPHighGraph::canRenderInBatch() const
{
    QCPAxis* key = keyAxis();
    QCPAxis* value = valueAxis();
    // renderLine strokes the line and nothing else, so scatters, a fill or a selection would be
    // lost in a batch. The shared axis rect matters because a batch's image covers just the key
    // axis's rect.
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
    // With 1000 px over 10 key units and 200 px over 4 value units the scales are 100 and 50: a
    // segment 0.01 long that rises by 2 counts max(1, 100) = 100 pixels.
    const double keyScale = mKeyAxis->axisRect()->width() / mKeyAxis->range().size();
    const double valueScale = mValueAxis->axisRect()->height() / mValueAxis->range().size();
    auto it = mDataContainer->findBegin(mKeyAxis->range().lower);
    const auto end = mDataContainer->findEnd(mKeyAxis->range().upper);
    if (it == end)
        return 0;
    // In runs between looks at `enough`; a point is its key and value side by side, so with SSE2
    // one subtraction gives both extents of a segment, and two segments share the rest.
    const QCPGraphData* points = &*it;
    const qsizetype count = end - it;
    constexpr qsizetype kRun = 1024;
    double pixels = 0;
    qsizetype i = 1;
#ifdef __SSE2__
    static_assert(sizeof(QCPGraphData) == 2 * sizeof(double), "a point is its key and value");
    const double* raw = &points->key;
    const __m128d scale = _mm_set_pd(valueScale, keyScale);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    __m128d sums = _mm_setzero_pd();
    while (i + 2 <= count && pixels < enough) {
        const qsizetype to = std::min(count, i + kRun);
        for (; i + 2 <= to; i += 2) {
            const __m128d p0 = _mm_loadu_pd(raw + 2 * (i - 1));
            const __m128d p1 = _mm_loadu_pd(raw + 2 * i);
            const __m128d p2 = _mm_loadu_pd(raw + 2 * (i + 1));
            const __m128d a = _mm_mul_pd(_mm_and_pd(_mm_sub_pd(p1, p0), magnitude), scale);
            const __m128d b = _mm_mul_pd(_mm_and_pd(_mm_sub_pd(p2, p1), magnitude), scale);
            // The unpacks regroup a and b into both key extents and both value extents, so the
            // maximum picks each segment's longer one.
            sums = _mm_add_pd(sums, _mm_max_pd(_mm_unpacklo_pd(a, b), _mm_unpackhi_pd(a, b)));
        }
        double lanes[2];
        _mm_storeu_pd(lanes, sums);
        pixels = lanes[0] + lanes[1];
    }
#endif
    // After the SSE2 pairs at most one segment is left to count: 6 points have 5 segments, the
    // pairs take four and this loop the fifth.
    for (; i < count && pixels < enough; ++i) {
        pixels += std::max(std::abs(points[i].key - points[i - 1].key) * keyScale,
                           std::abs(points[i].value - points[i - 1].value) * valueScale);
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
    // True also comes back when an earlier graph of the batch already put the shared image down,
    // so nothing more may be drawn here.
    if (plot && canRenderInBatch() && plot->drawBatched(this, painter))
        return;
    QCPGraph::draw(painter);
}
