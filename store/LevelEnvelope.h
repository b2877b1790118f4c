#pragma once

#include "store/PixelEnvelope.h"

#include <vector>

// One PixelEnvelope per series for points that come for all the series at once (the rows of a
// recording, the points of a pyramid level), read where they lie: a point is a pointer and series
// k's values sit at offsets given once. A point whose series share its key has its pixel column
// worked out once for all of them; each series gets exactly what its own PixelEnvelope fed the
// same points in the same order gives.
class LevelEnvelope
{
public:
    // expectedPoints: as PixelEnvelope counts them, per series. keys and values (null, or one
    // list each per series): storage the series' envelopes write into (PixelEnvelope), moved from.
    LevelEnvelope(double from, double to, int pixels, int series, qsizetype expectedPoints,
                  QVector<double>* keys = nullptr, QVector<double>* values = nullptr);
    ~LevelEnvelope();
    LevelEnvelope(const LevelEnvelope&) = delete;
    LevelEnvelope& operator=(const LevelEnvelope&) = delete;

    // Series k gets point[offsets[k]] at key (PixelEnvelope::add).
    void addValues(double key, const float* point, const int* offsets);
    // Series k gets the bucket (point[lows[k]], point[highs[k]]) at key (PixelEnvelope::addBucket).
    void addBuckets(double key, const float* point, const int* lows, const int* highs);
    // count points, point p at key firstKey + p * keyStep (keys ascending) with its floats at
    // values + p * stride: series k gets the value at offsets[k] (addValues), or the bucket at
    // lows[k] and highs[k] (addBuckets), point after point.
    void addValueRun(double firstKey, double keyStep, qint64 count, const float* values, qsizetype stride,
                     const int* offsets)
    {
        addRun(firstKey, keyStep, count, values, stride, offsets, offsets, false);
    }
    void addBucketRun(double firstKey, double keyStep, qint64 count, const float* values, qsizetype stride,
                      const int* lows, const int* highs)
    {
        addRun(firstKey, keyStep, count, values, stride, lows, highs, true);
    }
    // count buckets of factor rows from firstRow on, each extreme at the row where it was found
    // (PixelEnvelope::addPositionedBuckets): bucket p's floats at values + p * stride and its rows,
    // counted from its first, at rows + p * rowStride; series k's lowest at lows[k] and its highest
    // at highs[k], found rows[rowOffsets[k]] and rows[rowOffsets[k] + 1] rows into the bucket.
    void addPositionedBuckets(qint64 firstRow, qint64 factor, qint64 count, const float* values, qsizetype stride,
                              const int* lows, const int* highs, const quint16* rows, qsizetype rowStride,
                              const int* rowOffsets);
    // Series k's envelope itself.
    PixelEnvelope& series(int k) { return m_series[size_t(k)]; }
    int seriesCount() const { return int(m_series.size()); }
    // Series k's points, ending its last column.
    void take(int k, QVector<double>& keys, QVector<double>& values) { m_series[size_t(k)].take(keys, values); }

private:
    void addRun(double firstKey, double keyStep, qint64 count, const float* values, qsizetype stride, const int* lows,
                const int* highs, bool buckets);

    // A column's extremes in one series, each at the point (counted from the column's first) that
    // has it first; lowAt -1 for a column without a finite value.
    struct Found
    {
        float low;
        float high;
        qint32 lowAt;
        qint32 highAt;
    };
    // A run being added: its points, where each series finds its values in them, and its keys; the
    // extremes found per column slot and series (found[slot * series + k]), each slot's first
    // point, and per series the first slot whose points it has not been given yet.
    struct Run
    {
        double firstKey;
        double keyStep;
        qint64 count;
        const float* values;
        qsizetype stride;
        const int* lows;
        const int* highs;
        Found* found = nullptr;
        qint64* slotFrom = nullptr;
        size_t* pending = nullptr;
        double keyOf(qint64 p) const { return firstKey + double(p) * keyStep; }
    };
    // Points [from, to) of a run, every key of them in pixel column `column` (slot `slot` of the
    // run), to every series: the column's extremes worked out four series at a time, each group's
    // values loaded as Load (GroupLoad) tells.
    template <int Load>
    void reduceColumn(const Run& run, size_t slot, qint64 from, qint64 to, int column);
    // Series k's extremes in the column, low at point lowAt and high at point highAt (counted from
    // from): kept for the series' points when the run goes on past the column, else the column
    // stays open.
    void putExtremes(const Run& run, size_t slot, size_t k, qint64 from, qint64 to, int column, qint32 lowAt,
                     float low, qint32 highAt, float high);
    // Series k has no finite value in the column, which the run goes on past: one NaN point there.
    void putSilent(const Run& run, size_t slot, size_t k);
    // Series k takes points [from, to) one by one, by its envelope's own rule (its columns found
    // before first).
    void addByRule(const Run& run, size_t slot, size_t k, qint64 from, qint64 to, int column);
    // Series k gets the points of the columns found for it before slot upTo.
    void putFound(const Run& run, size_t k, size_t upTo);

    std::vector<PixelEnvelope> m_series;
    bool m_reduce = false;
};

inline void LevelEnvelope::addValues(double key, const float* point, const int* offsets)
{
    const size_t n = m_series.size();
    if (!m_reduce) {
        for (size_t k = 0; k < n; ++k)
            m_series[k].keep(key, point[offsets[k]]);
        return;
    }
    const int column = m_series.front().columnOf(key);
    for (size_t k = 0; k < n; ++k) {
        const double value = point[offsets[k]];
        m_series[k].addBucketInColumn(column, key, value, value);
    }
}

inline void LevelEnvelope::addBuckets(double key, const float* point, const int* lows, const int* highs)
{
    const size_t n = m_series.size();
    if (!m_reduce) {
        for (size_t k = 0; k < n; ++k) {
            m_series[k].keep(key, point[lows[k]]);
            m_series[k].keep(key, point[highs[k]]);
        }
        return;
    }
    const int column = m_series.front().columnOf(key);
    for (size_t k = 0; k < n; ++k)
        m_series[k].addBucketInColumn(column, key, point[lows[k]], point[highs[k]]);
}
