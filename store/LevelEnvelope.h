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
    // Series k's envelope itself.
    PixelEnvelope& series(int k) { return m_series[size_t(k)]; }
    // Series k's points, ending its last column.
    void take(int k, QVector<double>& keys, QVector<double>& values) { m_series[size_t(k)].take(keys, values); }

private:
    void addRun(double firstKey, double keyStep, qint64 count, const float* values, qsizetype stride, const int* lows,
                const int* highs, bool buckets);

    // Points [from, to) of a run in one pixel column, series k starting from the extremes
    // m_low[k] and m_high[k]: the extremes they move to, and the points (counted from from) that
    // moved them last in m_lowAt[k] and m_highAt[k], -1 for none.
    void reduceColumn(qint64 from, qint64 to, const float* values, qsizetype stride, const int* lows,
                      const int* highs);
    // The same, the values of each group of four series loaded as Load (GroupLoad) tells.
    template <int Load>
    void reduceColumnAs(qint64 from, qint64 to, const float* values, qsizetype stride, const int* lows,
                        const int* highs);

    std::vector<PixelEnvelope> m_series;
    // Per series, for reduceColumn: its extremes so far and the points that gave them.
    std::vector<float> m_low;
    std::vector<float> m_high;
    std::vector<qint32> m_lowAt;
    std::vector<qint32> m_highAt;
    std::vector<unsigned char> m_mode;
    // The series of the column being reduced that take its points by the general rule.
    std::vector<size_t> m_general;
    bool m_reduce = false;
    // How reduceColumn loads the groups of four series of the run being added.
    int m_groupLoad = 0;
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
