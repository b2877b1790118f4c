#include "store/LevelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The series' envelopes of the level envelopes a thread makes one after the other (a fetch makes
// one or two for each kind of row) keep their list's storage from one to the next: one asked for
// anew each time would be a trip to the allocator, on memory a redraw does not find in the cache.
thread_local std::vector<PixelEnvelope> t_spareSeries;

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

#ifdef __SSE2__
// The lowest (a) and the highest (b) values of four series in a point, series j's at
// point[lows[j]] and point[highs[j]], loaded as Load (a GroupLoad) tells.
template <int Load>
inline void loadFour(const float* point, const int* lows, const int* highs, __m128& a, __m128& b)
{
    if constexpr (Load == int(GroupLoad::Runs)) {
        a = _mm_loadu_ps(point + lows[0]);
        b = a;
    } else if constexpr (Load == int(GroupLoad::Pairs)) {
        const __m128 zero = _mm_setzero_ps();
        const __m128 pair01 = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + lows[0])),
                                           reinterpret_cast<const __m64*>(point + lows[1]));
        const __m128 pair23 = _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(point + lows[2])),
                                           reinterpret_cast<const __m64*>(point + lows[3]));
        a = _mm_shuffle_ps(pair01, pair23, _MM_SHUFFLE(2, 0, 2, 0));
        b = _mm_shuffle_ps(pair01, pair23, _MM_SHUFFLE(3, 1, 3, 1));
    } else {
        a = _mm_setr_ps(point[lows[0]], point[lows[1]], point[lows[2]], point[lows[3]]);
        b = _mm_setr_ps(point[highs[0]], point[highs[1]], point[highs[2]], point[highs[3]]);
    }
}
#endif

// Points a column below which the points are asked for ahead (a level's rows hold every column
// of the recording; asking for whole rows measured faster than for the series' parts of them).
constexpr qint64 kAskAheadBelow = 32;

// Positioned buckets a few at a time (no more than kBucketsAtOnce) whose columns
// PixelEnvelope::bucketColumns() gave, for a group of series side by side.
constexpr qint64 kBucketsAtOnce = 64;
struct PositionedBuckets
{
    qint64 firstRow;
    qint64 factor;
    qint64 count;
    const float* values;
    qsizetype stride;
    const int* lows;
    const int* highs;
    const quint16* rows;
    qsizetype rowStride;
    const int* rowOffsets;
    const int* columns;
    const qint64* nextFrom;
};
// A series' records of a group's buckets: two values a bucket, and one before the first.
constexpr int kRecords = 2 * int(kBucketsAtOnce) + 2;

// A series' two rows in a bucket, the lowest's in the lower half.
inline qint32 rowPair(const quint16* at)
{
    qint32 pair = 0;
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

// Into each envelope of the group its records (addPositionedGroup): its first column joins the one
// it has open (or follows it), the columns after it are whole, its last stays open.
void putRecords(PixelEnvelope* series, int width, const float (*records)[kRecords][4], const int* written,
                const int* firstColumns, const int* lastColumns, double base)
{
    for (int j = 0; j < width; ++j) {
        PixelEnvelope& envelope = series[j];
        const float(*own)[4] = records[j];
        const int last = written[j];
        const auto rowOf = [base](const float* r, int i) {
            qint32 row = 0;
            std::memcpy(&row, r + i, sizeof row);
            return base + double(row);
        };
        const auto addColumn = [&](int column, const float* r) {
            envelope.addColumn(column, rowOf(r, 2), r[0] <= r[1], rowOf(r, 2), r[0], rowOf(r, 3), r[1]);
        };
        addColumn(firstColumns[j], own[1]);
        if (last < 2)
            continue;
        double* points = nullptr;
        double* keys = envelope.columnsFrom(last - 2, &points);
        qsizetype put = 0;
        for (int i = 2; i < last; ++i) {
            const float* r = own[i];
            put += PixelEnvelope::writeColumn(keys + put, points + put, r[0] <= r[1], rowOf(r, 2), rowOf(r, 2), r[0],
                                              rowOf(r, 3), r[1]);
        }
        envelope.columnsWritten(put);
        addColumn(lastColumns[j], own[last]);
    }
}

#ifdef __SSE2__
// Four series side by side in 128-bit registers.
struct FourLanes
{
    static constexpr int kWidth = 4;
    using Floats = __m128;
    using Ints = __m128i;
    static Floats floats(float v) { return _mm_set1_ps(v); }
    static Ints ints(int v) { return _mm_set1_epi32(v); }
    static Floats asFloats(Ints v) { return _mm_castsi128_ps(v); }
    static Ints asInts(Floats v) { return _mm_castps_si128(v); }
    static Floats choose(Floats mask, Floats a, Floats b)
    {
        return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
    }
    static Ints choose(Ints mask, Ints a, Ints b)
    {
        return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
    }
    static Floats both(Floats a, Floats b) { return _mm_and_ps(a, b); }
    static Ints both(Ints a, Ints b) { return _mm_and_si128(a, b); }
    static Floats less(Floats a, Floats b) { return _mm_cmplt_ps(a, b); }
    static Ints less(Ints a, Ints b) { return _mm_cmplt_epi32(a, b); }
    static Ints equal(Ints a, Ints b) { return _mm_cmpeq_epi32(a, b); }
    static Ints add(Ints a, Ints b) { return _mm_add_epi32(a, b); }
    static Floats finite(Floats v) { return _mm_cmpeq_ps(_mm_sub_ps(v, v), _mm_setzero_ps()); }
    static int mask(Ints v) { return _mm_movemask_ps(_mm_castsi128_ps(v)); }
    static void store(int* out, Ints v) { _mm_store_si128(reinterpret_cast<__m128i*>(out), v); }
    template <bool Pairs>
    static void load(const float* point, const int* lows, const int* highs, Floats& a, Floats& b)
    {
        loadFour<Pairs ? int(GroupLoad::Pairs) : int(GroupLoad::Gather)>(point, lows, highs, a, b);
    }
    // Each series' two rows in its bucket (rows[rowOffsets[j]] and the one after it), as 32-bit
    // numbers.
    static void rowsIn(const quint16* rows, const int* rowOffsets, Ints& lowIn, Ints& highIn)
    {
        const __m128i both = _mm_setr_epi32(rowPair(rows + rowOffsets[0]), rowPair(rows + rowOffsets[1]),
                                            rowPair(rows + rowOffsets[2]), rowPair(rows + rowOffsets[3]));
        lowIn = _mm_and_si128(both, _mm_set1_epi32(0xFFFF));
        highIn = _mm_srli_epi32(both, 16);
    }
    // The four series' states, each to its next record.
    static void record(Floats low, Floats high, Ints lowRow, Ints highRow, float (*records)[kRecords][4],
                       const int* written)
    {
        __m128 a = low;
        __m128 b = high;
        __m128 c = _mm_castsi128_ps(lowRow);
        __m128 d = _mm_castsi128_ps(highRow);
        _MM_TRANSPOSE4_PS(a, b, c, d);
        _mm_store_ps(records[0][written[0]], a);
        _mm_store_ps(records[1][written[1]], b);
        _mm_store_ps(records[2][written[2]], c);
        _mm_store_ps(records[3][written[3]], d);
    }
};

namespace four {
#include "store/LevelEnvelopeGroup.inc"
} // namespace four
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ZANTOR_EIGHT_LANES 1
#pragma GCC push_options
#pragma GCC target("avx2")
// Eight series side by side in 256-bit registers (AVX2): series 0 to 3 in the lower half, as
// FourLanes has them, series 4 to 7 in the upper.
struct EightLanes
{
    static constexpr int kWidth = 8;
    using Floats = __m256;
    using Ints = __m256i;
    static Floats floats(float v) { return _mm256_set1_ps(v); }
    static Ints ints(int v) { return _mm256_set1_epi32(v); }
    static Floats asFloats(Ints v) { return _mm256_castsi256_ps(v); }
    static Ints asInts(Floats v) { return _mm256_castps_si256(v); }
    static Floats choose(Floats mask, Floats a, Floats b) { return _mm256_blendv_ps(b, a, mask); }
    static Ints choose(Ints mask, Ints a, Ints b) { return _mm256_blendv_epi8(b, a, mask); }
    static Floats both(Floats a, Floats b) { return _mm256_and_ps(a, b); }
    static Ints both(Ints a, Ints b) { return _mm256_and_si256(a, b); }
    static Floats less(Floats a, Floats b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    static Ints less(Ints a, Ints b) { return _mm256_cmpgt_epi32(b, a); }
    static Ints equal(Ints a, Ints b) { return _mm256_cmpeq_epi32(a, b); }
    static Ints add(Ints a, Ints b) { return _mm256_add_epi32(a, b); }
    static Floats finite(Floats v) { return _mm256_cmp_ps(_mm256_sub_ps(v, v), _mm256_setzero_ps(), _CMP_EQ_OQ); }
    static int mask(Ints v) { return _mm256_movemask_ps(_mm256_castsi256_ps(v)); }
    static void store(int* out, Ints v) { _mm256_store_si256(reinterpret_cast<__m256i*>(out), v); }
    template <bool Pairs>
    static void load(const float* point, const int* lows, const int* highs, Floats& a, Floats& b)
    {
        __m128 a0;
        __m128 b0;
        __m128 a1;
        __m128 b1;
        FourLanes::load<Pairs>(point, lows, highs, a0, b0);
        FourLanes::load<Pairs>(point, lows + 4, highs + 4, a1, b1);
        a = _mm256_set_m128(a1, a0);
        b = _mm256_set_m128(b1, b0);
    }
    static void rowsIn(const quint16* rows, const int* rowOffsets, Ints& lowIn, Ints& highIn)
    {
        const __m256i both = _mm256_setr_epi32(
            rowPair(rows + rowOffsets[0]), rowPair(rows + rowOffsets[1]), rowPair(rows + rowOffsets[2]),
            rowPair(rows + rowOffsets[3]), rowPair(rows + rowOffsets[4]), rowPair(rows + rowOffsets[5]),
            rowPair(rows + rowOffsets[6]), rowPair(rows + rowOffsets[7]));
        lowIn = _mm256_and_si256(both, _mm256_set1_epi32(0xFFFF));
        highIn = _mm256_srli_epi32(both, 16);
    }
    static void record(Floats low, Floats high, Ints lowRow, Ints highRow, float (*records)[kRecords][4],
                       const int* written)
    {
        // Four by four in each half, as _MM_TRANSPOSE4_PS does.
        const __m256 c = _mm256_castsi256_ps(lowRow);
        const __m256 d = _mm256_castsi256_ps(highRow);
        const __m256 t0 = _mm256_unpacklo_ps(low, high);
        const __m256 t1 = _mm256_unpackhi_ps(low, high);
        const __m256 t2 = _mm256_unpacklo_ps(c, d);
        const __m256 t3 = _mm256_unpackhi_ps(c, d);
        const __m256 r0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
        const __m256 r1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
        const __m256 r2 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
        const __m256 r3 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
        _mm_store_ps(records[0][written[0]], _mm256_castps256_ps128(r0));
        _mm_store_ps(records[1][written[1]], _mm256_castps256_ps128(r1));
        _mm_store_ps(records[2][written[2]], _mm256_castps256_ps128(r2));
        _mm_store_ps(records[3][written[3]], _mm256_castps256_ps128(r3));
        _mm_store_ps(records[4][written[4]], _mm256_extractf128_ps(r0, 1));
        _mm_store_ps(records[5][written[5]], _mm256_extractf128_ps(r1, 1));
        _mm_store_ps(records[6][written[6]], _mm256_extractf128_ps(r2, 1));
        _mm_store_ps(records[7][written[7]], _mm256_extractf128_ps(r3, 1));
    }
};

namespace eight {
#include "store/LevelEnvelopeGroup.inc"
} // namespace eight

void addEightPositioned(bool pairs, PixelEnvelope* series, const PositionedBuckets& buckets, size_t k)
{
    if (pairs)
        eight::addPositionedGroup<EightLanes, true>(series, buckets, k);
    else
        eight::addPositionedGroup<EightLanes, false>(series, buckets, k);
}
#pragma GCC pop_options

// Whether this processor runs the AVX2 code.
const bool kEightLanes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

} // namespace

LevelEnvelope::LevelEnvelope(double from, double to, int pixels, int series, qsizetype expectedPoints,
                             QVector<double>* keys, QVector<double>* values)
{
    m_series.swap(t_spareSeries);
    m_series.clear();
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

LevelEnvelope::~LevelEnvelope()
{
    m_series.clear();
    if (m_series.capacity() > t_spareSeries.capacity())
        m_series.swap(t_spareSeries);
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
        written += PixelEnvelope::writeColumn(keys + written, values + written, f->lowAt >= 0, run.keyOf(from),
                                              run.keyOf(from + f->lowAt), f->low, run.keyOf(from + f->highAt),
                                              f->high);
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
        loadFour<Load>(point, lows + k, highs + k, a, b);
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

void LevelEnvelope::addPositionedBuckets(qint64 firstRow, qint64 factor, qint64 count, const float* values,
                                         qsizetype stride, const int* lows, const int* highs, const quint16* rows,
                                         qsizetype rowStride, const int* rowOffsets)
{
    const size_t n = m_series.size();
    if (n == 0)
        return;
#ifdef __SSE2__
    const size_t groups = n / 4 * 4;
    const bool pairs = groupLoad(groups, lows, highs) == GroupLoad::Pairs;
#else
    const size_t groups = 0;
#endif
    // A few buckets at a time, series after series: a series' open column stays at hand while the
    // buckets stay in the cache. Where the buckets lie over one or two columns, their columns are
    // the same for every series: worked out once, and four series take them at a time (eight where
    // the processor has AVX2).
    int columns[kBucketsAtOnce];
    qint64 nextFrom[kBucketsAtOnce];
    for (qint64 p = 0; p < count; p += kBucketsAtOnce) {
        const qint64 m = std::min(kBucketsAtOnce, count - p);
        const PositionedBuckets buckets{firstRow + p * factor, factor, m, values + p * stride, stride, lows, highs,
                                        rows + p * rowStride, rowStride, rowOffsets, columns, nextFrom};
        const bool shared = m_series.front().bucketColumns(buckets.firstRow, factor, m, columns, nextFrom);
        size_t k = 0;
        // The rows of the buckets, counted from the first, as 32-bit numbers.
        if (shared && m * factor < (qint64(1) << 30)) {
#ifdef ZANTOR_EIGHT_LANES
            if (kEightLanes) {
                for (; k + 8 <= groups; k += 8)
                    addEightPositioned(pairs, m_series.data() + k, buckets, k);
            }
#endif
#ifdef __SSE2__
            for (; k < groups; k += 4) {
                if (pairs)
                    four::addPositionedGroup<FourLanes, true>(m_series.data() + k, buckets, k);
                else
                    four::addPositionedGroup<FourLanes, false>(m_series.data() + k, buckets, k);
            }
#endif
        }
        for (; k < n; ++k) {
            const quint16* at = buckets.rows + rowOffsets[k];
            m_series[k].addPositionedBuckets(buckets.firstRow, factor, m, buckets.values + lows[k],
                                             buckets.values + highs[k], stride, at, at + 1, rowStride,
                                             shared ? columns : nullptr, shared ? nextFrom : nullptr);
        }
    }
}
