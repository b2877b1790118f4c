#include "viewers/EnvelopeGraph.h"

#include <cmath>

namespace {
// Below this many rows per pixel column the graph's own sampling is cheap enough.
constexpr double kRowsPerPixel = 4.0;
}

EnvelopeGraph::EnvelopeGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPHighGraph(keyAxis, valueAxis)
{
}

void EnvelopeGraph::setRowValues(const QVector<double>& values)
{
    QVector<QCPGraphData> points(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        points[i].key = double(i);
        points[i].value = values[i];
    }
    data()->set(points, true);
    if (data()->isEmpty()) {
        m_envelope.build(nullptr, 0, sizeof(QCPGraphData));
        return;
    }
    m_envelope.build(&data()->constBegin()->value, data()->size(), sizeof(QCPGraphData));
}

void EnvelopeGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                         const QCPGraphDataContainer::const_iterator& begin,
                                         const QCPGraphDataContainer::const_iterator& end) const
{
    const qint64 first = begin - mDataContainer->constBegin();
    const qint64 stop = end - mDataContainer->constBegin();
    QCPAxis* key = mKeyAxis.data();
    if (!lineData || !key || m_envelope.count() != mDataContainer->size() || stop - first < 2) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    const double fromPixel = key->coordToPixel(double(first));
    const double toPixel = key->coordToPixel(double(stop - 1));
    const double pixels = std::abs(toPixel - fromPixel);
    if (pixels < 1.0 || (stop - first) / pixels < kRowsPerPixel) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    const double rowsPerPixel = (stop - first) / pixels;
    const qint64 maxBlock = std::max<qint64>(1, qint64(rowsPerPixel / 2));
    const int columns = int(std::ceil(pixels));
    lineData->clear();
    lineData->reserve(2 * columns + 2);
    double last = m_envelope.value(first);
    lineData->append(QCPGraphData(double(first), last));
    for (int c = 0; c < columns; ++c) {
        const qint64 a = first + qint64(std::llround(c * rowsPerPixel));
        const qint64 b = std::min<qint64>(stop, first + qint64(std::llround((c + 1) * rowsPerPixel)));
        if (a >= b)
            continue;
        double lo = 0.0;
        double hi = 0.0;
        m_envelope.span(a, b, maxBlock, lo, hi);
        const double at = double(a);
        // Start each column at the end nearer to where the line stands, so columns join up.
        if (std::abs(last - lo) <= std::abs(last - hi)) {
            lineData->append(QCPGraphData(at, lo));
            lineData->append(QCPGraphData(at, hi));
            last = hi;
        } else {
            lineData->append(QCPGraphData(at, hi));
            lineData->append(QCPGraphData(at, lo));
            last = lo;
        }
    }
    lineData->append(QCPGraphData(double(stop - 1), m_envelope.value(stop - 1)));
}
