/*
 * Draws a long trace with no more points than the chart's width can show. setSamples stores the
 * trace; from then on each replot first calls updateDrawnPoints, which refills the graph's
 * container if the trace, key range or width changed. That container therefore covers only the
 * view, and the range methods must read the samples instead. sharedPoints keeps a separate,
 * complete container for other plots. Until setSamples is called, all of this falls back to plain
 * QCPGraph behaviour.
 */
#include "ui/test/motor/MotorCurveGraph.h"

#include "ui/test/motor/engine/MotorTraceTable.h"

#include <algorithm>
#include <cmath>

namespace {
// Slices per pixel column of the drawn points; at least this many slices over any width.
constexpr int kSlicesPerPixel = 2;
// This floor decides up to 1024 pixels, where 2 * 1024 gives the same 2048; at 1500 pixels there
// are 3000 slices.
constexpr int kLeastSlices = 2048;
} // namespace

MotorCurveGraph::MotorCurveGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPHighGraph(keyAxis, valueAxis)
{
    // beforeReplot comes ahead of the drawing, so a range just dragged or zoomed is drawn with
    // points made for it.
    connect(parentPlot(), &QCustomPlot::beforeReplot, this, &MotorCurveGraph::updateDrawnPoints);
}

void MotorCurveGraph::setSamples(const QVector<float>& samples)
{
    m_samples = samples;
    // Set for an empty trace too, which then counts as a curve with no rows, not as one without
    // samples.
    m_hasSamples = true;
    // A fresh Made has count -1, which no trace has, so the comparison in updateDrawnPoints cannot
    // skip the new samples.
    m_made = Made();
    updateDrawnPoints();
    if (m_shared)
        fillSharedPoints();
}

QSharedPointer<QCPGraphDataContainer> MotorCurveGraph::sharedPoints()
{
    // Here the graph's own container is already complete, so it is handed out itself.
    if (!m_hasSamples)
        return data();
    if (!m_shared) {
        m_shared = QSharedPointer<QCPGraphDataContainer>::create();
        fillSharedPoints();
    }
    return m_shared;
}

void MotorCurveGraph::fillSharedPoints()
{
    QVector<QCPGraphData> points(m_samples.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        points[i] = QCPGraphData(double(i), sampleValue(int(i)));
    // Replacing the content and not the container keeps it in use by every copy holding the
    // pointer. The keys rise from 0, so no sorting is needed.
    m_shared->set(points, true);
}

double MotorCurveGraph::sampleValue(int i) const
{
    return MotorTraceTable::shownValue(m_samples.at(i));
}

void MotorCurveGraph::updateDrawnPoints()
{
    // The key axis is null once it has been removed from the plot.
    if (!m_hasSamples || !mKeyAxis)
        return;
    const qsizetype n = m_samples.size();
    const QCPRange range = mKeyAxis->range();
    const int width = mKeyAxis->axisRect() ? std::max(1, mKeyAxis->axisRect()->width()) : 1;
    const Made made{m_samples.constData(), n, range.lower, range.upper, std::max(kLeastSlices, kSlicesPerPixel * width)};
    // Replots that change neither trace, key range nor slice count, such as a pan along the value
    // axis, cost nothing here.
    if (made == m_made)
        return;
    m_made = made;

    QVector<QCPGraphData> points;
    if (n > 0) {
        // The rows in view and one beyond each side, so that the line reaches the chart's edges.
        const double low = std::clamp(std::floor(range.lower) - 1, 0.0, double(n - 1));
        // Clamped while still double, since a far zoomed-out range might not fit an integer. A
        // view of 10.4 to 20.2 gives rows 9 to 22; a view wholly past the data gives just the
        // nearest end row.
        const double high = std::clamp(std::ceil(range.upper) + 1, 0.0, double(n - 1));
        const qsizetype first = qsizetype(low);
        const qsizetype count = qsizetype(high) - first + 1;
        // A slice yields up to two points, so up to 4096 rows at 2048 slices are drawn as they
        // are. Above that every slice spans at least two rows, so none is empty.
        if (count <= 2 * qsizetype(made.slices)) {
            points.resize(count);
            for (qsizetype i = 0; i < count; ++i)
                points[i] = QCPGraphData(double(first + i), sampleValue(int(first + i)));
        } else {
            points.reserve(2 * made.slices + 2);
            const float* samples = m_samples.constData();
            for (int s = 0; s < made.slices; ++s) {
                // Multiplying before dividing makes the slices meet without gap or overlap: 5000
                // rows in 2048 slices start with rows 0-1, 2-3 and 4-6 of the view.
                const qsizetype from = first + count * s / made.slices;
                const qsizetype to = first + count * (s + 1) / made.slices;
                qsizetype lowest = from;
                qsizetype highest = from;
                for (qsizetype i = from + 1; i < to; ++i) {
                    if (samples[i] < samples[lowest])
                        lowest = i;
                    if (samples[i] > samples[highest])
                        highest = i;
                }
                // Put in row order, because the container is told below that its keys are already
                // sorted.
                const qsizetype a = std::min(lowest, highest);
                const qsizetype b = std::max(lowest, highest);
                points.append(QCPGraphData(double(a), sampleValue(int(a))));
                // In a flat slice both extremes are the same row, which must appear only once.
                if (b != a)
                    points.append(QCPGraphData(double(b), sampleValue(int(b))));
            }
        }
    }
    // A selection is a range of point indexes, so it no longer fits once the number of points
    // changes: 100 selected points would leave a redrawn curve of 4000 highlighted only at its
    // start. The whole curve is selected again.
    const bool wasSelected = selected();
    mDataContainer->set(points, true);
    if (wasSelected)
        setSelection(QCPDataSelection(QCPDataRange(0, dataCount())));
}

QCPRange MotorCurveGraph::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const
{
    if (!m_hasSamples)
        return QCPGraph::getKeyRange(foundRange, inSignDomain);
    const qsizetype n = m_samples.size();
    double lower = 0;
    const double upper = double(n - 1);
    // Keys are the rows 0 to n - 1, so none is negative, and a positive one needs a second row.
    // Five rows give 0 to 4, or 1 to 4 in the positive domain.
    if (inSignDomain == QCP::sdNegative || n == 0 || (inSignDomain == QCP::sdPositive && n < 2)) {
        foundRange = false;
        return QCPRange();
    }
    if (inSignDomain == QCP::sdPositive)
        lower = 1;
    foundRange = true;
    return QCPRange(lower, upper);
}

QCPRange MotorCurveGraph::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                        const QCPRange& inKeyRange) const
{
    if (!m_hasSamples)
        return QCPGraph::getValueRange(foundRange, inSignDomain, inKeyRange);
    qsizetype first = 0;
    qsizetype end = m_samples.size();
    // A default QCPRange stands for no restriction on the keys.
    if (inKeyRange != QCPRange()) {
        // Keys 2.3 to 6.7 take rows 3 to 6, with end at 7. Clamping end to at least first leaves
        // an empty span when no row lies inside.
        first = qsizetype(std::clamp(std::ceil(inKeyRange.lower), 0.0, double(end)));
        end = qsizetype(std::clamp(std::floor(inKeyRange.upper) + 1, double(first), double(end)));
    }
    foundRange = false;
    if (inSignDomain == QCP::sdBoth) {
        // The shown value rises with the sample: the extremes are those of the samples.
        const float* samples = m_samples.constData();
        float lowest = 0;
        float highest = 0;
        for (qsizetype i = first; i < end; ++i) {
            const float v = samples[i];
            if (std::isnan(v))
                continue;
            if (!foundRange) {
                lowest = highest = v;
                foundRange = true;
                continue;
            }
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        return foundRange ? QCPRange(MotorTraceTable::shownValue(lowest), MotorTraceTable::shownValue(highest))
                          : QCPRange();
    }
    // The sign is tested on the shown value, so here every sample is converted; zero belongs to
    // neither domain.
    double lower = 0;
    double upper = 0;
    for (qsizetype i = first; i < end; ++i) {
        const double v = sampleValue(int(i));
        if (std::isnan(v))
            continue;
        if ((inSignDomain == QCP::sdPositive && v <= 0) || (inSignDomain == QCP::sdNegative && v >= 0))
            continue;
        if (!foundRange) {
            lower = upper = v;
            foundRange = true;
            continue;
        }
        lower = std::min(lower, v);
        upper = std::max(upper, v);
    }
    return foundRange ? QCPRange(lower, upper) : QCPRange();
}
