#include "store/LevelEnvelope.h"

#include <cmath>

LevelEnvelope::LevelEnvelope(double from, double to, int pixels, int series, qsizetype expectedPoints)
{
    // Each its own storage (copies of one would share it until their first point).
    m_series.reserve(size_t(series > 0 ? series : 0));
    for (int k = 0; k < series; ++k)
        m_series.emplace_back(from, to, pixels, expectedPoints);
    m_reduce = !m_series.empty() && m_series.front().reduces();
    m_low.resize(m_series.size());
    m_high.resize(m_series.size());
    m_lowAt.resize(m_series.size());
    m_highAt.resize(m_series.size());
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
    // Per pixel column: its first point, and a series' points until it has a finite value, by the
    // general rule, point by point over every series at once (the points are read in the order
    // they lie); once every series has a finite value, series by series over the column's
    // points, by the finite extremes alone and without a branch on the values.
    const PixelEnvelope& geometry = m_series.front();
    qint64 p = 0;
    while (p < count) {
        const double key = firstKey + double(p) * keyStep;
        const int column = geometry.columnOf(key);
        const float* point = values + p * stride;
        for (size_t k = 0; k < n; ++k)
            m_series[k].addBucketInColumn(column, key, point[lows[k]], point[highs[k]]);
        qint64 end = p + 1;
        while (end < count && geometry.columnOf(firstKey + double(end) * keyStep) == column)
            ++end;
        bool allFinite = true;
        for (size_t k = 0; k < n; ++k)
            allFinite = allFinite && m_series[k].hasFinite();
        if (allFinite) {
            moveInColumn(firstKey, keyStep, p + 1, end, values, stride, lows, highs);
            p = end;
            continue;
        }
        for (qint64 q = p + 1; q < end; ++q) {
            const double at = firstKey + double(q) * keyStep;
            const float* next = values + q * stride;
            for (size_t k = 0; k < n; ++k) {
                PixelEnvelope& series = m_series[k];
                if (series.hasFinite())
                    series.moveExtremes(at, next[lows[k]], next[highs[k]]);
                else
                    series.addBucketInColumn(column, at, next[lows[k]], next[highs[k]]);
            }
        }
        p = end;
    }
}

void LevelEnvelope::moveInColumn(double firstKey, double keyStep, qint64 from, qint64 to, const float* values,
                                 qsizetype stride, const int* lows, const int* highs)
{
    // What moveExtremes point after point gives: the first point of a new extreme keeps it, NaN
    // and the infinities move nothing. Point by point, in the order the points lie; the series'
    // extremes so far in arrays of their own, so that the series are independent of each other.
    const size_t n = m_series.size();
    double* low = m_low.data();
    double* high = m_high.data();
    qint64* lowAt = m_lowAt.data();
    qint64* highAt = m_highAt.data();
    for (size_t k = 0; k < n; ++k) {
        low[k] = m_series[k].lowest();
        high[k] = m_series[k].highest();
        lowAt[k] = -1;
        highAt[k] = -1;
    }
    for (qint64 q = from; q < to; ++q) {
        const float* point = values + q * stride;
        for (size_t k = 0; k < n; ++k) {
            const double a = point[lows[k]];
            const double b = point[highs[k]];
            const bool lower = a < low[k] && a > -HUGE_VAL;
            const bool higher = b > high[k] && b < HUGE_VAL;
            low[k] = lower ? a : low[k];
            lowAt[k] = lower ? q : lowAt[k];
            high[k] = higher ? b : high[k];
            highAt[k] = higher ? q : highAt[k];
        }
    }
    for (size_t k = 0; k < n; ++k) {
        if (lowAt[k] >= 0)
            m_series[k].setLowest(firstKey + double(lowAt[k]) * keyStep, low[k]);
        if (highAt[k] >= 0)
            m_series[k].setHighest(firstKey + double(highAt[k]) * keyStep, high[k]);
    }
}
