#pragma once

#include <QtGlobal>

#include <vector>

class LevelEnvelope;

// Coarser tiers over a level of buckets (per bucket and column its lowest and its highest value),
// grown with the level: tier t holds a node for every kFanOut^t whole buckets with, per column, the
// lowest and the highest finite value among them and the first bucket that has each. A pixel
// column over thousands of buckets (the whole of a day's recording on a chart) takes its extremes
// from the nodes it covers and from the buckets and nodes at its two edges: the work and the
// memory read per column stay about 2 x kFanOut a tier, however long the recording, and the
// column gets exactly what its buckets one after the other give.
class BucketTree
{
public:
    static constexpr int kFanOut = 16;

    // Empties the tree for buckets of `width` columns.
    void clear(int width);
    // The level now holds `count` buckets, bucket p's lowest value of column c at
    // pairs[p * 2 * width + 2 * c] and its highest right after it: the nodes they complete are added.
    void grow(const float* pairs, qint64 count);

    qint64 count() const { return m_count; }
    // Bytes of the nodes.
    qint64 memoryBytes() const;

    // Whether a window of `count` buckets on `pixels` pixel columns is reduced faster by tiers than
    // bucket by bucket (and within the buckets the tiers count).
    static bool pays(qint64 count, int pixels);
    // Whether the tiers serve column c: every bucket of it has both values finite or neither (a
    // bucket with one finite value opens a pixel column otherwise than it goes into one).
    bool serves(int column) const;

    // Buckets [first, first + count) of the level (pairs as given to grow()), bucket first + p at
    // key firstKey + p * keyStep, to the series of envelope, series k being column columns[k]:
    // each series' pixel columns get what its envelope fed the buckets one by one
    // (PixelEnvelope::addBucket) gives. The envelope reduces (PixelEnvelope::reduces()) and the
    // tiers serve every column asked for.
    void reduce(const float* pairs, qint64 first, qint64 count, double firstKey, double keyStep, const int* columns,
                LevelEnvelope& envelope) const;

private:
    // A column's extremes over some buckets; lowAt -1 when none of them has a finite value.
    struct Node
    {
        float low;
        float high;
        qint32 lowAt;
        qint32 highAt;
    };
    // child's extremes into node's, child's buckets coming after node's.
    static void join(Node& node, const Node& child);
    void addNode(size_t tier, const float* pairs, qint64 index);

    int m_width = 0;
    qint64 m_count = 0;
    // m_tiers[t]: tier t + 1, node j's columns at j * width.
    std::vector<std::vector<Node>> m_tiers;
    // Columns with a bucket that has one finite value and one not.
    std::vector<char> m_uneven;
};
