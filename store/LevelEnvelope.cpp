#include "store/LevelEnvelope.h"

#include <cmath>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
        bool inFloats = true;
        for (size_t k = 0; k < n; ++k)
            inFloats = inFloats && m_series[k].hasFinite();
        // Every point of a run is a float, and so is every extreme it gave (checked all the same).
        for (size_t k = 0; k < n && inFloats; ++k)
            inFloats = double(float(m_series[k].lowest())) == m_series[k].lowest()
                && double(float(m_series[k].highest())) == m_series[k].highest();
        if (inFloats && end - p - 1 < std::numeric_limits<qint32>::max()) {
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
    // The points' values are floats, and so are the extremes a run gives: they are compared as
    // floats, four series at a time.
    const size_t n = m_series.size();
    float* low = m_low.data();
    float* high = m_high.data();
    qint32* lowAt = m_lowAt.data();
    qint32* highAt = m_highAt.data();
    for (size_t k = 0; k < n; ++k) {
        low[k] = float(m_series[k].lowest());
        high[k] = float(m_series[k].highest());
        lowAt[k] = -1;
        highAt[k] = -1;
    }
    const qint32 count = qint32(to - from);
    const float* first = values + from * stride;
    size_t k = 0;
#ifdef __SSE2__
    const __m128 lowest = _mm_set1_ps(-HUGE_VALF);
    const __m128 highest = _mm_set1_ps(HUGE_VALF);
    for (; k + 4 <= n; k += 4) {
        __m128 lo = _mm_loadu_ps(low + k);
        __m128 hi = _mm_loadu_ps(high + k);
        __m128i loAt = _mm_set1_epi32(-1);
        __m128i hiAt = _mm_set1_epi32(-1);
        const int* l = lows + k;
        const int* h = highs + k;
        const float* point = first;
        for (qint32 q = 0; q < count; ++q, point += stride) {
            const __m128 a = _mm_setr_ps(point[l[0]], point[l[1]], point[l[2]], point[l[3]]);
            const __m128 b = _mm_setr_ps(point[h[0]], point[h[1]], point[h[2]], point[h[3]]);
            const __m128 lower = _mm_and_ps(_mm_cmplt_ps(a, lo), _mm_cmpgt_ps(a, lowest));
            const __m128 higher = _mm_and_ps(_mm_cmpgt_ps(b, hi), _mm_cmplt_ps(b, highest));
            const __m128i at = _mm_set1_epi32(q);
            lo = _mm_or_ps(_mm_and_ps(lower, a), _mm_andnot_ps(lower, lo));
            hi = _mm_or_ps(_mm_and_ps(higher, b), _mm_andnot_ps(higher, hi));
            const __m128i lowerI = _mm_castps_si128(lower);
            const __m128i higherI = _mm_castps_si128(higher);
            loAt = _mm_or_si128(_mm_and_si128(lowerI, at), _mm_andnot_si128(lowerI, loAt));
            hiAt = _mm_or_si128(_mm_and_si128(higherI, at), _mm_andnot_si128(higherI, hiAt));
        }
        _mm_storeu_ps(low + k, lo);
        _mm_storeu_ps(high + k, hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lowAt + k), loAt);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(highAt + k), hiAt);
    }
#endif
    for (; k < n; ++k) {
        float lo = low[k];
        float hi = high[k];
        qint32 loAt = -1;
        qint32 hiAt = -1;
        const float* point = first;
        for (qint32 q = 0; q < count; ++q, point += stride) {
            const float a = point[lows[k]];
            const float b = point[highs[k]];
            const bool lower = a < lo && a > -HUGE_VALF;
            const bool higher = b > hi && b < HUGE_VALF;
            lo = lower ? a : lo;
            loAt = lower ? q : loAt;
            hi = higher ? b : hi;
            hiAt = higher ? q : hiAt;
        }
        low[k] = lo;
        high[k] = hi;
        lowAt[k] = loAt;
        highAt[k] = hiAt;
    }
    for (k = 0; k < n; ++k) {
        if (lowAt[k] >= 0)
            m_series[k].setLowest(firstKey + double(from + lowAt[k]) * keyStep, low[k]);
        if (highAt[k] >= 0)
            m_series[k].setHighest(firstKey + double(from + highAt[k]) * keyStep, high[k]);
    }
}
