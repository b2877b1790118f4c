#include "store/BucketTree.h"

#include "store/LevelEnvelope.h"

#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace {

// Spans of one tier, [from, to) in its units, every bucket of a pixel column once, in bucket order.
struct Span
{
    int tier;
    qint64 from;
    qint64 to;
};

// Bucket indexes are kept in 32 bits: the tiers stop growing where they would not count.
constexpr qint64 kMaxBuckets = std::numeric_limits<qint32>::max();
constexpr int kMaxTiers = 8;

// Below about this many buckets a pixel column, the edges' buckets are most of the column (measured).
constexpr qint64 kBucketsAColumn = 64;

} // namespace

void BucketTree::clear(int width)
{
    m_width = width > 0 ? width : 0;
    m_count = 0;
    m_tiers.clear();
    m_uneven.assign(size_t(m_width), 0);
}

qint64 BucketTree::memoryBytes() const
{
    qint64 bytes = 0;
    for (const std::vector<Node>& tier : m_tiers)
        bytes += qint64(tier.size() * sizeof(Node));
    return bytes;
}

bool BucketTree::pays(qint64 count, int pixels)
{
    return pixels > 0 && count >= kBucketsAColumn * qint64(pixels) && count <= kMaxBuckets;
}

bool BucketTree::serves(int column) const
{
    return column >= 0 && column < m_width && !m_uneven[size_t(column)];
}

void BucketTree::join(Node& node, const Node& child)
{
    // The nodes come in bucket order: of equal extremes the first stays.
    if (child.lowAt < 0)
        return;
    if (node.lowAt < 0) {
        node = child;
        return;
    }
    if (child.low < node.low) {
        node.low = child.low;
        node.lowAt = child.lowAt;
    }
    if (child.high > node.high) {
        node.high = child.high;
        node.highAt = child.highAt;
    }
}

void BucketTree::addNode(size_t tier, const float* pairs, qint64 index)
{
    if (m_tiers.size() <= tier)
        m_tiers.resize(tier + 1);
    std::vector<Node>& nodes = m_tiers[tier];
    const size_t width = size_t(m_width);
    const size_t at = nodes.size();
    nodes.resize(at + width, Node{0.0f, 0.0f, -1, -1});
    Node* node = nodes.data() + at;
    const qint64 first = index * kFanOut;
    if (tier == 0) {
        for (qint64 p = first; p < first + kFanOut; ++p) {
            const float* bucket = pairs + p * 2 * qint64(width);
            for (size_t c = 0; c < width; ++c) {
                const float low = bucket[2 * c];
                const float high = bucket[2 * c + 1];
                // A tier serves only columns whose buckets are finite in both values or in neither.
                if (!std::isfinite(low) || !std::isfinite(high))
                    continue;
                join(node[c], Node{low, high, qint32(p), qint32(p)});
            }
        }
    } else {
        const Node* children = m_tiers[tier - 1].data() + first * qint64(width);
        for (qint64 j = 0; j < kFanOut; ++j)
            for (size_t c = 0; c < width; ++c)
                join(node[c], children[size_t(j) * width + c]);
    }
    if (tier + 1 < size_t(kMaxTiers) && (at / width + 1) % kFanOut == 0)
        addNode(tier + 1, pairs, qint64(at / width + 1) / kFanOut - 1);
}

void BucketTree::grow(const float* pairs, qint64 count)
{
    const size_t width = size_t(m_width);
    if (width == 0)
        return;
    count = std::min(count, kMaxBuckets);
    for (qint64 p = m_count; p < count; ++p) {
        const float* bucket = pairs + p * 2 * qint64(width);
        for (size_t c = 0; c < width; ++c)
            if (std::isfinite(bucket[2 * c]) != std::isfinite(bucket[2 * c + 1]))
                m_uneven[c] = 1;
        m_count = p + 1;
        if (m_count % kFanOut == 0)
            addNode(0, pairs, m_count / kFanOut - 1);
    }
}

void BucketTree::reduce(const float* pairs, qint64 first, qint64 count, double firstKey, double keyStep,
                        const int* columns, LevelEnvelope& envelope) const
{
    const int n = envelope.seriesCount();
    if (n <= 0 || count <= 0)
        return;
    const qsizetype stride = 2 * qsizetype(m_width);
    const auto keyOf = [firstKey, keyStep](qint64 p) { return firstKey + double(p) * keyStep; };
    const PixelEnvelope& geometry = envelope.series(0);
    // Each series' extremes in the pixel column being reduced.
    QVarLengthArray<Node, 64> found(n);
    // Nodes kept for the tiers: only whole ones, as many as the buckets the tree has seen fill.
    const auto nodesIn = [this](int tier) {
        return tier == 0 ? m_count : qint64(m_tiers[size_t(tier - 1)].size()) / m_width;
    };
    const int tiers = int(m_tiers.size());

    const auto visitBuckets = [&](qint64 from, qint64 to) {
        for (qint64 q = from; q < to; ++q) {
            const float* bucket = pairs + q * stride;
            for (int k = 0; k < n; ++k) {
                const float low = bucket[2 * columns[k]];
                const float high = bucket[2 * columns[k] + 1];
                // Both finite or neither (serves()); NaN and the infinities move nothing.
                if (low - low == 0.0f)
                    join(found[k], Node{low, high, qint32(q), qint32(q)});
            }
        }
    };
    const auto visitNodes = [&](int tier, qint64 from, qint64 to) {
        const Node* nodes = m_tiers[size_t(tier - 1)].data();
        for (qint64 j = from; j < to; ++j) {
            const Node* node = nodes + j * m_width;
            for (int k = 0; k < n; ++k) {
                join(found[k], node[columns[k]]);
            }
        }
    };

    qint64 p = 0;
    while (p < count) {
        const int column = geometry.columnOf(keyOf(p));
        // The first bucket past the column (the keys ascend, and so do their columns).
        qint64 lo = p + 1;
        qint64 hi = count;
        while (lo < hi) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (geometry.columnOf(keyOf(mid)) > column)
                hi = mid;
            else
                lo = mid + 1;
        }
        const qint64 end = lo;

        // The column's buckets as whole nodes of the coarsest tiers they fill and the buckets and
        // nodes at either edge, left to right.
        Span left[kMaxTiers + 1];
        Span right[kMaxTiers + 1];
        int lefts = 0;
        int rights = 0;
        qint64 a = first + p;
        qint64 b = first + end;
        for (int tier = 0; a < b; ++tier) {
            if (tier >= tiers) {
                left[lefts++] = Span{tier, a, b};
                break;
            }
            qint64 inner = (a + kFanOut - 1) / kFanOut * kFanOut;
            qint64 outer = b / kFanOut * kFanOut;
            outer = std::min(outer, nodesIn(tier + 1) * kFanOut);
            if (inner >= outer) {
                left[lefts++] = Span{tier, a, b};
                break;
            }
            if (a < inner)
                left[lefts++] = Span{tier, a, inner};
            if (outer < b)
                right[rights++] = Span{tier, outer, b};
            a = inner / kFanOut;
            b = outer / kFanOut;
        }
        for (int k = 0; k < n; ++k)
            found[k] = Node{0.0f, 0.0f, -1, -1};
        const auto visit = [&](const Span& span) {
            if (span.tier == 0)
                visitBuckets(span.from, span.to);
            else
                visitNodes(span.tier, span.from, span.to);
        };
        for (int i = 0; i < lefts; ++i)
            visit(left[i]);
        for (int i = rights - 1; i >= 0; --i)
            visit(right[i]);

        const double columnKey = keyOf(p);
        for (int k = 0; k < n; ++k) {
            const Node& e = found[k];
            envelope.series(k).addColumn(column, columnKey, e.lowAt >= 0, keyOf(e.lowAt - first), double(e.low),
                                         keyOf(e.highAt - first), double(e.high));
        }
        p = end;
    }
}
