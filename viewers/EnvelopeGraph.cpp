#include "viewers/EnvelopeGraph.h"

#include "store/SeriesShares.h"
#include "viewers/data/UnfilledList.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// Below this many points per pixel column the graph's own sampling is cheap enough.
constexpr double kPointsPerPixel = 4.0;

QVector<QCPGraphData> rowPoints(int firstRow, const QVector<double>& values, EnvelopeGraph::Missing missing)
{
    const qsizetype n = values.size();
    const double* in = values.constData();
    // The points of a column of ten million rows are written (and their pages touched) on a few
    // threads; a column with rows to skip is packed on one.
    QVector<QCPGraphData> points = unfilledList<QCPGraphData>(n);
    QCPGraphData* out = points.data();
    std::atomic<bool> skipped{false};
    SeriesShares::run(n, 4096, n, [&](qsizetype a, qsizetype b) {
        bool nan = false;
        for (qsizetype i = a; i < b; ++i) {
            const double value = in[i];
            nan = nan || std::isnan(value);
            out[i] = QCPGraphData(double(firstRow + i), std::isnan(value) ? 0.0 : value);
        }
        if (nan)
            skipped = true;
    });
    if (!skipped || missing != EnvelopeGraph::Missing::Skipped)
        return points;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (!std::isnan(in[i]))
            out[kept++] = out[i];
    points.resize(kept);
    return points;
}
} // namespace

EnvelopeGraph::EnvelopeGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPHighGraph(keyAxis, valueAxis)
{
}

EnvelopeGraph::Rows EnvelopeGraph::makeRows(const QVector<double>& values, Missing missing)
{
    Rows rows;
    rows.points = rowPoints(0, values, missing);
    const QCPGraphData* points = rows.points.constData();
    rows.envelope.build(points ? &points->value : nullptr, rows.points.size(), sizeof(QCPGraphData));
    return rows;
}

void EnvelopeGraph::setRows(Rows rows)
{
    // The container takes the points without a copy, so the envelope reads them where it was
    // built on them; held nowhere else, they never move by a copy on write.
    data()->set(rows.points, true);
    m_envelope = rows.envelope;
    const bool same = !data()->isEmpty() && m_envelope.readsFrom(&data()->constBegin()->value);
    rows.points = QVector<QCPGraphData>();
    if (!same)
        rebuildEnvelope();
}

void EnvelopeGraph::setRowValues(const QVector<double>& values, Missing missing)
{
    setRows(makeRows(values, missing));
}

QCPRange EnvelopeGraph::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain, const QCPRange& inKeyRange) const
{
    const qint64 count = m_envelope.count();
    if (inSignDomain != QCP::sdBoth || inKeyRange != QCPRange() || count != mDataContainer->size() || count == 0
        || !m_envelope.readsFrom(&mDataContainer->constBegin()->value))
        return QCPGraph::getValueRange(foundRange, inSignDomain, inKeyRange);
    QCPRange range;
    m_envelope.span(0, count, count, range.lower, range.upper);
    foundRange = range.lower <= range.upper;
    return range;
}

void EnvelopeGraph::appendRowValues(int firstRow, const QVector<double>& values, Missing missing)
{
    data()->add(rowPoints(firstRow, values, missing), true);
    rebuildEnvelope();
}

void EnvelopeGraph::rebuildEnvelope()
{
    if (data()->isEmpty())
        m_envelope.build(nullptr, 0, sizeof(QCPGraphData));
    else
        m_envelope.build(&data()->constBegin()->value, data()->size(), sizeof(QCPGraphData));
}

void EnvelopeGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                         const QCPGraphDataContainer::const_iterator& begin,
                                         const QCPGraphDataContainer::const_iterator& end) const
{
    QCPAxis* key = mKeyAxis.data();
    const qint64 count = end - begin;
    if (!lineData || !key || m_envelope.count() != mDataContainer->size() || count < 2
        || !m_envelope.readsFrom(&mDataContainer->constBegin()->value)) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    const double firstPixel = key->coordToPixel(begin->key);
    const double lastPixel = key->coordToPixel((end - 1)->key);
    const double pixels = std::abs(lastPixel - firstPixel);
    if (pixels < 1.0 || count / pixels < kPointsPerPixel) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    // One stroke from the smallest to the largest value in every pixel column the points cover.
    // Pixel x spans x .. x + 1, and the stroke goes a quarter pixel into it: the painter rounds
    // (to the nearest pixel or down, by path), and a stroke placed on a whole or a half pixel
    // lands on either side of it by the last bit of the key, two strokes on one column and none
    // on the next: dark gaps in a dense curve.
    const qint64 base = begin - mDataContainer->constBegin();
    const int from = int(std::floor(std::min(firstPixel, lastPixel)));
    const int to = int(std::ceil(std::max(firstPixel, lastPixel)));
    const qint64 maxBlock = std::max<qint64>(1, qint64(count / pixels / 2));
    const auto keyLess = [](const QCPGraphData& p, double k) { return p.key < k; };
    lineData->clear();
    lineData->reserve(2 * (to - from + 1) + 2);
    double last = begin->value;
    lineData->append(*begin);
    for (int x = from; x <= to; ++x) {
        double a = key->pixelToCoord(x);
        double b = key->pixelToCoord(x + 1);
        if (a > b)
            std::swap(a, b);
        const auto first = std::lower_bound(begin, end, a, keyLess);
        const auto stop = std::lower_bound(first, end, b, keyLess);
        if (first == stop)
            continue;
        double lo = 0.0;
        double hi = 0.0;
        m_envelope.span(base + (first - begin), base + (stop - begin), maxBlock, lo, hi);
        const double at = key->pixelToCoord(x + 0.25);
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
    lineData->append(*(end - 1));
}
