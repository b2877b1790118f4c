#include "store/LevelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// How the four series of a group of reduceColumn find their values in a point.
enum class GroupLoad {
    Gather, // anywhere: one float at a time
    Runs,   // the four values one after the other, lowest and highest the same (a mean, a row)
    Pairs,  // each series' highest right after its lowest (a bucket)
};

GroupLoad groupLoad(size_t groups, const int* lows, const int* highs)
{
    bool runs = true;
    bool pairs = true;
    for (size_t k = 0; k < groups; ++k) {
        runs = runs && lows[k] == highs[k] && (k % 4 == 0 || lows[k] == lows[k - 1] + 1);
        pairs = pairs && highs[k] == lows[k] + 1;
    }
    return runs ? GroupLoad::Runs : pairs ? GroupLoad::Pairs : GroupLoad::Gather;
}

} // namespace

LevelEnvelope::LevelEnvelope(double from, double to, int pixels, int series, qsizetype expectedPoints,
                             QVector<double>* keys, QVector<double>* values)
{
    // Each its own storage (copies of one would share it until their first point).
    m_series.reserve(size_t(series > 0 ? series : 0));
    for (int k = 0; k < series; ++k) {
        if (keys && values)
            m_series.emplace_back(from, to, pixels, expectedPoints, std::move(keys[k]), std::move(values[k]));
        else
            m_series.emplace_back(from, to, pixels, expectedPoints);
    }
    m_reduce = !m_series.empty() && m_series.front().reduces();
    m_low.resize(m_series.size());
    m_high.resize(m_series.size());
    m_lowAt.resize(m_series.size());
    m_highAt.resize(m_series.size());
    m_mode.resize(m_series.size());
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
    // Per pixel column, series by series over all its points (in the order they lie, every series
    // at once), by the finite extremes alone and without a branch on the values: a series whose
    // first point in the column is finite opens the column with it, any other takes that point by
    // the general rule and goes on from there once it has a finite value (the point, seen again,
    // moves nothing). A series without a finite value yet goes point by point by the general rule.
    const PixelEnvelope& geometry = m_series.front();
    const auto keyOf = [firstKey, keyStep](qint64 p) { return firstKey + double(p) * keyStep; };
#ifdef __SSE2__
    m_groupLoad = int(groupLoad(n / 4 * 4, lows, highs));
#endif
    enum : unsigned char { Opens, GoesOn, General };
    qint64 p = 0;
    while (p < count) {
        const double key = keyOf(p);
        const int column = geometry.columnOf(key);
        const float* point = values + p * stride;
        qint64 end = p + 1;
        while (end < count && geometry.columnOf(keyOf(end)) == column)
            ++end;
        const bool fits = end - p < std::numeric_limits<qint32>::max();
        m_general.clear();
        for (size_t k = 0; k < n; ++k) {
            PixelEnvelope& series = m_series[k];
            const float a = point[lows[k]];
            const float b = point[highs[k]];
            if (fits && std::isfinite(a) && std::isfinite(b) && series.column() != column) {
                m_mode[k] = Opens;
                m_low[k] = HUGE_VALF;
                m_high[k] = -HUGE_VALF;
                continue;
            }
            series.addBucketInColumn(column, key, a, b);
            // Every point of a run is a float, and so is every extreme it gave (checked all the same).
            const bool goesOn = fits && series.hasFinite() && double(float(series.lowest())) == series.lowest()
                && double(float(series.highest())) == series.highest();
            m_mode[k] = goesOn ? GoesOn : General;
            m_low[k] = goesOn ? float(series.lowest()) : HUGE_VALF;
            m_high[k] = goesOn ? float(series.highest()) : -HUGE_VALF;
            if (!goesOn)
                m_general.push_back(k);
        }
        reduceColumn(p, end, values, stride, lows, highs);
        for (size_t k = 0; k < n; ++k) {
            PixelEnvelope& series = m_series[k];
            if (m_mode[k] == Opens) {
                // A column the run ends before is whole: its points go out at once.
                if (end < count)
                    series.putColumn(keyOf(p + m_lowAt[k]), m_low[k], keyOf(p + m_highAt[k]), m_high[k]);
                else
                    series.openColumn(column, key, keyOf(p + m_lowAt[k]), m_low[k], keyOf(p + m_highAt[k]),
                                      m_high[k]);
            } else if (m_mode[k] == GoesOn) {
                if (m_lowAt[k] >= 0)
                    series.setLowest(keyOf(p + m_lowAt[k]), m_low[k]);
                if (m_highAt[k] >= 0)
                    series.setHighest(keyOf(p + m_highAt[k]), m_high[k]);
            }
        }
        for (const size_t k : m_general) {
            PixelEnvelope& series = m_series[k];
            for (qint64 q = p + 1; q < end; ++q) {
                const float* next = values + q * stride;
                if (series.hasFinite())
                    series.moveExtremes(keyOf(q), next[lows[k]], next[highs[k]]);
                else
                    series.addBucketInColumn(column, keyOf(q), next[lows[k]], next[highs[k]]);
            }
        }
        p = end;
    }
}

void LevelEnvelope::reduceColumn(qint64 from, qint64 to, const float* values, qsizetype stride, const int* lows,
                                 const int* highs)
{
#ifdef __SSE2__
    switch (GroupLoad(m_groupLoad)) {
    case GroupLoad::Runs:
        reduceColumnAs<int(GroupLoad::Runs)>(from, to, values, stride, lows, highs);
        return;
    case GroupLoad::Pairs:
        reduceColumnAs<int(GroupLoad::Pairs)>(from, to, values, stride, lows, highs);
        return;
    case GroupLoad::Gather:
        break;
    }
#endif
    reduceColumnAs<int(GroupLoad::Gather)>(from, to, values, stride, lows, highs);
}

template <int Load>
void LevelEnvelope::reduceColumnAs(qint64 from, qint64 to, const float* values, qsizetype stride, const int* lows,
                                   const int* highs)
{
    // What moveExtremes point after point gives: the first point of a new extreme keeps it, NaN
    // and the infinities move nothing. The points' values are floats, and so are the extremes: they
    // are compared as floats, four series at a time. Point by point, in the order the points lie.
    const size_t n = m_series.size();
    float* low = m_low.data();
    float* high = m_high.data();
    qint32* lowAt = m_lowAt.data();
    qint32* highAt = m_highAt.data();
    std::fill(m_lowAt.begin(), m_lowAt.end(), -1);
    std::fill(m_highAt.begin(), m_highAt.end(), -1);
    const qint32 count = qint32(to - from);
    const float* point = values + from * stride;
#ifdef __SSE2__
    const size_t groups = n / 4 * 4;
    const __m128 lowest = _mm_set1_ps(-HUGE_VALF);
    const __m128 highest = _mm_set1_ps(HUGE_VALF);
#else
    const size_t groups = 0;
#endif
    // The reduction waits on memory: the points a few ahead are asked for while it works on this one.
    constexpr qsizetype kAhead = 4;
    const qsizetype pointBytes = stride * qsizetype(sizeof(float));
    for (qint32 q = 0; q < count; ++q, point += stride) {
        const char* ahead = reinterpret_cast<const char*>(point + kAhead * stride);
        for (qsizetype b = 0; b < pointBytes; b += 64)
            __builtin_prefetch(ahead + b);
#ifdef __SSE2__
        const __m128i at = _mm_set1_epi32(q);
        for (size_t k = 0; k < groups; k += 4) {
            const int* l = lows + k;
            const int* h = highs + k;
            __m128 a;
            __m128 b;
            if constexpr (Load == int(GroupLoad::Runs)) {
                a = _mm_loadu_ps(point + l[0]);
                b = a;
            } else if constexpr (Load == int(GroupLoad::Pairs)) {
                const __m128 zero = _mm_setzero_ps();
                const __m128 first = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + l[0])),
                                                  reinterpret_cast<const __m64*>(point + l[1]));
                const __m128 second = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + l[2])),
                                                   reinterpret_cast<const __m64*>(point + l[3]));
                a = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
                b = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
            } else {
                a = _mm_setr_ps(point[l[0]], point[l[1]], point[l[2]], point[l[3]]);
                b = _mm_setr_ps(point[h[0]], point[h[1]], point[h[2]], point[h[3]]);
            }
            const __m128 lo = _mm_loadu_ps(low + k);
            const __m128 hi = _mm_loadu_ps(high + k);
            const __m128 lower = _mm_and_ps(_mm_cmplt_ps(a, lo), _mm_cmpgt_ps(a, lowest));
            const __m128 higher = _mm_and_ps(_mm_cmpgt_ps(b, hi), _mm_cmplt_ps(b, highest));
            _mm_storeu_ps(low + k, _mm_or_ps(_mm_and_ps(lower, a), _mm_andnot_ps(lower, lo)));
            _mm_storeu_ps(high + k, _mm_or_ps(_mm_and_ps(higher, b), _mm_andnot_ps(higher, hi)));
            const __m128i lowerI = _mm_castps_si128(lower);
            const __m128i higherI = _mm_castps_si128(higher);
            __m128i* loAt = reinterpret_cast<__m128i*>(lowAt + k);
            __m128i* hiAt = reinterpret_cast<__m128i*>(highAt + k);
            _mm_storeu_si128(loAt, _mm_or_si128(_mm_and_si128(lowerI, at), _mm_andnot_si128(lowerI, _mm_loadu_si128(loAt))));
            _mm_storeu_si128(hiAt, _mm_or_si128(_mm_and_si128(higherI, at), _mm_andnot_si128(higherI, _mm_loadu_si128(hiAt))));
        }
#endif
        for (size_t k = groups; k < n; ++k) {
            const float a = point[lows[k]];
            const float b = point[highs[k]];
            const bool lower = a < low[k] && a > -HUGE_VALF;
            const bool higher = b > high[k] && b < HUGE_VALF;
            low[k] = lower ? a : low[k];
            lowAt[k] = lower ? q : lowAt[k];
            high[k] = higher ? b : high[k];
            highAt[k] = higher ? q : highAt[k];
        }
    }
}
