#include "store/LevelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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

// Points a column below which the points are asked for ahead (a level's rows hold every column
// of the recording; asking for whole rows measured faster than for the series' parts of them).
constexpr qint64 kAskAheadBelow = 32;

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
    // Pixel column by pixel column, the points of a column to every series at once. The extremes
    // found go to a table of the columns first and into the series' lists afterwards, series by
    // series (the lists of every series written at once wait on memory, one at a time they
    // stream); a series that takes a column by its envelope's rule gets its columns before it first.
    if (count <= 0)
        return;
    Run run{firstKey, keyStep, count, values, stride, lows, highs};
    const PixelEnvelope& geometry = m_series.front();
    // The columns the run's points lie in, one slot each (the keys ascend: as many as the columns
    // from the first point's to the last's, at most).
    const qint64 span = qint64(geometry.columnOf(run.keyOf(count - 1))) - qint64(geometry.columnOf(run.keyOf(0))) + 1;
    const qint64 columns = keyStep > 0.0 && span > 0 ? std::min(count, span) : count;
    thread_local std::vector<Found> found;
    thread_local std::vector<qint64> slotFrom;
    thread_local std::vector<size_t> pending;
    if (found.size() < size_t(columns) * n)
        found.resize(size_t(columns) * n);
    if (slotFrom.size() < size_t(columns))
        slotFrom.resize(size_t(columns));
    pending.assign(n, 0);
    run.found = found.data();
    run.slotFrom = slotFrom.data();
    run.pending = pending.data();
#ifdef __SSE2__
    const GroupLoad load = groupLoad(n / 4 * 4, lows, highs);
#else
    const GroupLoad load = GroupLoad::Gather;
#endif
    // Where a column holds few buckets, the points two columns on are asked for while a column is
    // reduced: the work on each column leaves the processor too few loads in flight to keep the
    // memory busy. Longer columns stream by themselves, and asking would only cost; so do the
    // values of a level's means and of full-rate rows (measured).
    const char* const pointsEnd = reinterpret_cast<const char*>(values + count * stride);
    const bool askAhead = buckets && count < kAskAheadBelow * columns;
    const char* asked = askAhead ? reinterpret_cast<const char*>(values) : pointsEnd;
    qint64 p = 0;
    size_t slot = 0;
    while (p < count) {
        const int column = geometry.columnOf(run.keyOf(p));
        qint64 end = p + 1;
        while (end < count && geometry.columnOf(run.keyOf(end)) == column)
            ++end;
        const char* ahead = reinterpret_cast<const char*>(values + std::min(count, 3 * end - 2 * p) * stride);
        for (; asked < ahead; asked += 64)
            __builtin_prefetch(asked);
        slotFrom[slot] = p;
        switch (load) {
        case GroupLoad::Runs:
            reduceColumn<int(GroupLoad::Runs)>(run, slot, p, end, column);
            break;
        case GroupLoad::Pairs:
            reduceColumn<int(GroupLoad::Pairs)>(run, slot, p, end, column);
            break;
        case GroupLoad::Gather:
            reduceColumn<int(GroupLoad::Gather)>(run, slot, p, end, column);
            break;
        }
        ++slot;
        p = end;
    }
    for (size_t k = 0; k < n; ++k)
        putFound(run, k, slot);
}

void LevelEnvelope::putFound(const Run& run, size_t k, size_t upTo)
{
    const size_t first = run.pending[k];
    if (first >= upTo)
        return;
    run.pending[k] = upTo;
    // The columns' points written in place, two at most a column.
    PixelEnvelope& series = m_series[k];
    double* values = nullptr;
    double* keys = series.columnsFrom(qsizetype(upTo - first), &values);
    const size_t n = m_series.size();
    const Found* f = run.found + first * n + k;
    qsizetype written = 0;
    for (size_t slot = first; slot < upTo; ++slot, f += n) {
        const qint64 from = run.slotFrom[slot];
        if (f->lowAt < 0) {
            // A column without a finite value: one NaN point at its first key.
            keys[written] = run.keyOf(from);
            values[written] = std::numeric_limits<double>::quiet_NaN();
            ++written;
            continue;
        }
        written += PixelEnvelope::writeExtremes(keys + written, values + written, run.keyOf(from + f->lowAt), f->low,
                                                run.keyOf(from + f->highAt), f->high);
    }
    series.columnsWritten(written);
}

inline void LevelEnvelope::putExtremes(const Run& run, size_t slot, size_t k, qint64 from, qint64 to, int column,
                                       qint32 lowAt, float low, qint32 highAt, float high)
{
    // A column the run ends before is whole: its points go out later. The run's last column stays
    // open for what may come after it.
    if (to < run.count) {
        run.found[slot * m_series.size() + k] = {low, high, lowAt, highAt};
        return;
    }
    putFound(run, k, slot);
    run.pending[k] = slot + 1;
    m_series[k].openColumn(column, run.keyOf(from), run.keyOf(from + lowAt), low, run.keyOf(from + highAt), high);
}

inline void LevelEnvelope::putSilent(const Run& run, size_t slot, size_t k)
{
    run.found[slot * m_series.size() + k] = {0.0f, 0.0f, -1, -1};
}

void LevelEnvelope::addByRule(const Run& run, size_t slot, size_t k, qint64 from, qint64 to, int column)
{
    putFound(run, k, slot);
    run.pending[k] = slot + 1;
    PixelEnvelope& series = m_series[k];
    const float* point = run.values + from * run.stride;
    for (qint64 q = from; q < to; ++q, point += run.stride)
        series.addBucketInColumn(column, run.keyOf(q), point[run.lows[k]], point[run.highs[k]]);
}

template <int Load>
void LevelEnvelope::reduceColumn(const Run& run, size_t slot, qint64 from, qint64 to, int column)
{
    // What the series' envelopes fed the points one by one give, for a series whose first point
    // in the column has two finite values and whose envelope has another column open (or none):
    // the first point of a new extreme keeps it, NaN and the infinities move nothing. The points'
    // values are floats and so are the extremes: they are compared as floats, four series at a
    // time, each group's extremes and the points that gave them held in registers over the
    // column's points. A minimum passes NaN over (it gives its second value) and so does a
    // comparison; an infinity beyond the extremes would stay as one, and a series that ends with
    // one takes the column again by its envelope's own rule, as does any other series.
    const size_t n = m_series.size();
    // Point numbers are counted as floats, exact below 2^24.
    const bool fits = to - from < (qint64(1) << 24);
    const qint32 count = qint32(to - from);
    const qsizetype stride = run.stride;
    const float* first = run.values + from * stride;
    const int* lows = run.lows;
    const int* highs = run.highs;
    // Past the run's first column no series has this column open: a column a series takes by its
    // own rule stays open only until the next.
    const auto opens = [&](size_t k) { return fits && (slot != 0 || m_series[k].column() != column); };
    // Series k has no finite value in the column (nor did it have the column open).
    const auto silent = [&](size_t k) {
        if (!opens(k))
            return false;
        const float* point = first;
        for (qint32 q = 0; q < count; ++q, point += stride) {
            const float a = point[lows[k]];
            const float b = point[highs[k]];
            if (a - a == 0.0f || b - b == 0.0f)
                return false;
        }
        return true;
    };
    // The run goes on past the column.
    const bool whole = to < run.count;
    // A series the fast pass leaves: its gap in a column the run goes on past, else by its rule.
    const auto takeApart = [&](size_t k) {
        if (whole && silent(k))
            putSilent(run, slot, k);
        else
            addByRule(run, slot, k, from, to, column);
    };
#ifdef __SSE2__
    const size_t groups = n / 4 * 4;
    const __m128 lowest = _mm_set1_ps(-HUGE_VALF);
    const __m128 highest = _mm_set1_ps(HUGE_VALF);
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const auto loadGroup = [&](const float* point, size_t k, __m128& a, __m128& b) {
        const int* l = lows + k;
        const int* h = highs + k;
        if constexpr (Load == int(GroupLoad::Runs)) {
            a = _mm_loadu_ps(point + l[0]);
            b = a;
        } else if constexpr (Load == int(GroupLoad::Pairs)) {
            const __m128 pair01 = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + l[0])),
                                               reinterpret_cast<const __m64*>(point + l[1]));
            const __m128 pair23 = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + l[2])),
                                               reinterpret_cast<const __m64*>(point + l[3]));
            a = _mm_shuffle_ps(pair01, pair23, _MM_SHUFFLE(2, 0, 2, 0));
            b = _mm_shuffle_ps(pair01, pair23, _MM_SHUFFLE(3, 1, 3, 1));
        } else {
            a = _mm_setr_ps(point[l[0]], point[l[1]], point[l[2]], point[l[3]]);
            b = _mm_setr_ps(point[h[0]], point[h[1]], point[h[2]], point[h[3]]);
        }
    };
    // The groups of a column in one pass (up to six, their extremes and points held in registers
    // as far as they go), point after point in the order the points lie.
    const auto reduceGroups = [&](size_t k0, auto groupCount) {
        constexpr size_t g = decltype(groupCount)::value;
        __m128 lo[g];
        __m128 hi[g];
        __m128 loAt[g];
        __m128 hiAt[g];
        int reduced[g];
        int any = 0;
        for (size_t i = 0; i < g; ++i) {
            const size_t k = k0 + 4 * i;
            __m128 a;
            __m128 b;
            loadGroup(first, k, a, b);
            // The first point, finite, gives the extremes; the points after it move them.
            lo[i] = a;
            hi[i] = b;
            loAt[i] = zero;
            hiAt[i] = zero;
            // x - x is 0 for a finite x, NaN for NaN and the infinities.
            const __m128 finite
                = _mm_and_ps(_mm_cmpeq_ps(_mm_sub_ps(a, a), zero), _mm_cmpeq_ps(_mm_sub_ps(b, b), zero));
            reduced[i] = _mm_movemask_ps(finite);
            for (size_t j = 0; j < 4; ++j)
                reduced[i] &= opens(k + j) ? ~0 : ~(1 << j);
            any |= reduced[i];
        }
        if (any != 0) {
            __m128 at = zero;
            const float* point = first + stride;
            for (qint32 q = 1; q < count; ++q, point += stride) {
                at = _mm_add_ps(at, one);
                for (size_t i = 0; i < g; ++i) {
                    __m128 a;
                    __m128 b;
                    loadGroup(point, k0 + 4 * i, a, b);
                    // The point numbers grow: a point that moves an extreme has the highest so far.
                    loAt[i] = _mm_max_ps(loAt[i], _mm_and_ps(_mm_cmplt_ps(a, lo[i]), at));
                    hiAt[i] = _mm_max_ps(hiAt[i], _mm_and_ps(_mm_cmpgt_ps(b, hi[i]), at));
                    lo[i] = _mm_min_ps(a, lo[i]);
                    hi[i] = _mm_max_ps(b, hi[i]);
                }
            }
        }
        for (size_t i = 0; i < g; ++i) {
            const size_t k = k0 + 4 * i;
            if (reduced[i] != 0)
                reduced[i] &= ~_mm_movemask_ps(_mm_or_ps(_mm_cmpeq_ps(lo[i], lowest), _mm_cmpeq_ps(hi[i], highest)));
            if (reduced[i] == 0xF && whole) {
                // The four series' extremes into their slots at once, a Found a series.
                __m128 low = lo[i];
                __m128 high = hi[i];
                __m128 lowAt = _mm_castsi128_ps(_mm_cvttps_epi32(loAt[i]));
                __m128 highAt = _mm_castsi128_ps(_mm_cvttps_epi32(hiAt[i]));
                _MM_TRANSPOSE4_PS(low, high, lowAt, highAt);
                float* out = reinterpret_cast<float*>(run.found + slot * n + k);
                _mm_storeu_ps(out, low);
                _mm_storeu_ps(out + 4, high);
                _mm_storeu_ps(out + 8, lowAt);
                _mm_storeu_ps(out + 12, highAt);
                continue;
            }
            if (reduced[i] != 0) {
                alignas(16) float low[4];
                alignas(16) float high[4];
                alignas(16) float lowAt[4];
                alignas(16) float highAt[4];
                _mm_store_ps(low, lo[i]);
                _mm_store_ps(high, hi[i]);
                _mm_store_ps(lowAt, loAt[i]);
                _mm_store_ps(highAt, hiAt[i]);
                for (size_t j = 0; j < 4; ++j) {
                    if (reduced[i] & (1 << j))
                        putExtremes(run, slot, k + j, from, to, column, qint32(lowAt[j]), low[j], qint32(highAt[j]),
                                    high[j]);
                }
            }
            if (reduced[i] != 0xF) {
                for (size_t j = 0; j < 4; ++j) {
                    if (!(reduced[i] & (1 << j)))
                        takeApart(k + j);
                }
            }
        }
    };
    for (size_t k0 = 0; k0 < groups; k0 += 24) {
        const size_t left = (groups - k0) / 4;
        if (left >= 6)
            reduceGroups(k0, std::integral_constant<size_t, 6>());
        else if (left == 5)
            reduceGroups(k0, std::integral_constant<size_t, 5>());
        else if (left == 4)
            reduceGroups(k0, std::integral_constant<size_t, 4>());
        else if (left == 3)
            reduceGroups(k0, std::integral_constant<size_t, 3>());
        else if (left == 2)
            reduceGroups(k0, std::integral_constant<size_t, 2>());
        else
            reduceGroups(k0, std::integral_constant<size_t, 1>());
    }
#else
    const size_t groups = 0;
#endif
    for (size_t k = groups; k < n; ++k) {
        if (!(opens(k) && std::isfinite(first[lows[k]]) && std::isfinite(first[highs[k]]))) {
            takeApart(k);
            continue;
        }
        float low = first[lows[k]];
        float high = first[highs[k]];
        qint32 lowAt = 0;
        qint32 highAt = 0;
        const float* point = first + stride;
        for (qint32 q = 1; q < count; ++q, point += stride) {
            const float a = point[lows[k]];
            const float b = point[highs[k]];
            const bool lower = a < low && a > -HUGE_VALF;
            const bool higher = b > high && b < HUGE_VALF;
            low = lower ? a : low;
            lowAt = lower ? q : lowAt;
            high = higher ? b : high;
            highAt = higher ? q : highAt;
        }
        putExtremes(run, slot, k, from, to, column, lowAt, low, highAt, high);
    }
}
