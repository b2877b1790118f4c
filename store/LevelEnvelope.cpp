#include "store/LevelEnvelope.h"

#include <cmath>

LevelEnvelope::LevelEnvelope(double from, double to, int pixels, int series, qsizetype expectedPoints)
{
    // Each its own storage (copies of one would share it until their first point).
    m_series.reserve(size_t(series > 0 ? series : 0));
    for (int k = 0; k < series; ++k)
        m_series.emplace_back(from, to, pixels, expectedPoints);
    m_reduce = !m_series.empty() && m_series.front().reduces();
}

void LevelEnvelope::addRun(double firstKey, double keyStep, qint64 count, const float* values, qsizetype stride,
                           const int* lows, const int* highs, bool buckets)
{
    const size_t n = m_series.size();
    if (n == 0)
        return;
    if (!m_reduce) {
        for (qint64 p = 0; p < count; ++p) {
            const float* point = values + p * stride;
            if (buckets)
                addBuckets(firstKey + double(p) * keyStep, point, lows, highs);
            else
                addValues(firstKey + double(p) * keyStep, point, lows);
        }
        return;
    }
    // Per pixel column, point by point over every series at once (the points are read in the order
    // they lie): the column's first point, and a series' points until it has a finite value, by
    // the general rule, the others by the finite extremes alone.
    const PixelEnvelope& geometry = m_series.front();
    qint64 p = 0;
    while (p < count) {
        const double key = firstKey + double(p) * keyStep;
        const int column = geometry.columnOf(key);
        const float* point = values + p * stride;
        for (size_t k = 0; k < n; ++k)
            m_series[k].addBucketInColumn(column, key, point[lows[k]], point[highs[k]]);
        qint64 q = p + 1;
        for (; q < count; ++q) {
            const double at = firstKey + double(q) * keyStep;
            if (geometry.columnOf(at) != column)
                break;
            const float* next = values + q * stride;
            for (size_t k = 0; k < n; ++k) {
                PixelEnvelope& series = m_series[k];
                if (series.hasFinite())
                    series.moveExtremes(at, next[lows[k]], next[highs[k]]);
                else
                    series.addBucketInColumn(column, at, next[lows[k]], next[highs[k]]);
            }
        }
        p = q;
    }
}
