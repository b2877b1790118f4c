#include "store/PixelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>


PixelEnvelope::PixelEnvelope(double from, double to, int pixels, qsizetype expectedPoints, QVector<double> keys,
                             QVector<double> values)
    : m_from(from)
    , m_scale(to > from && pixels > 0 ? pixels / (to - from) : 0.0)
    , m_last(std::max(pixels, 1) - 1)
    , m_reduce(expectedPoints > 2 * qsizetype(std::max(pixels, 1)) && m_scale > 0.0)
{
    const qsizetype points = m_reduce ? 2 * qsizetype(m_last + 1) : std::max<qsizetype>(expectedPoints, 0);
    if (keys.isDetached() && values.isDetached()) {
        m_keys = std::move(keys);
        m_values = std::move(values);
    }
    m_keys.resize(points);
    m_values.resize(points);
    m_keyAt = m_keys.data();
    m_valueAt = m_values.data();
    m_room = points;
}

PixelEnvelope::PixelEnvelope(PixelEnvelope&& other) noexcept
    : m_from(other.m_from)
    , m_scale(other.m_scale)
    , m_last(other.m_last)
    , m_reduce(other.m_reduce)
{
    *this = std::move(other);
}

PixelEnvelope& PixelEnvelope::operator=(PixelEnvelope&& other) noexcept
{
    if (this == &other)
        return *this;
    m_from = other.m_from;
    m_scale = other.m_scale;
    m_last = other.m_last;
    m_reduce = other.m_reduce;
    m_column = other.m_column;
    m_firstKey = other.m_firstKey;
    m_lowKey = other.m_lowKey;
    m_low = other.m_low;
    m_highKey = other.m_highKey;
    m_high = other.m_high;
    m_finite = other.m_finite;
    m_keys = std::move(other.m_keys);
    m_values = std::move(other.m_values);
    // The points stay where they lie, now this envelope's; the other starts empty.
    m_keyAt = std::exchange(other.m_keyAt, nullptr);
    m_valueAt = std::exchange(other.m_valueAt, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_room = std::exchange(other.m_room, 0);
    other.m_keys = QVector<double>();
    other.m_values = QVector<double>();
    other.m_column = -1;
    return *this;
}

void PixelEnvelope::grow()
{
    const qsizetype points = std::max<qsizetype>(2 * m_room, 16);
    m_keys.resize(points);
    m_values.resize(points);
    m_keyAt = m_keys.data();
    m_valueAt = m_values.data();
    m_room = points;
}

void PixelEnvelope::take(QVector<double>& keys, QVector<double>& values)
{
    closeColumn();
    m_keys.resize(m_size);
    m_values.resize(m_size);
    keys = std::move(m_keys);
    values = std::move(m_values);
    m_keys = QVector<double>();
    m_values = QVector<double>();
    m_keyAt = nullptr;
    m_valueAt = nullptr;
    m_size = 0;
    m_room = 0;
}

bool PixelEnvelope::bucketColumns(qint64 firstRow, qint64 factor, qint64 count, int* columns, qint64* nextFrom) const
{
    if (!m_reduce || factor <= 0 || 2.0 * double(factor) * m_scale <= 1.0)
        return false;
    for (qint64 p = 0; p < count; ++p) {
        const qint64 start = firstRow + p * factor;
        const qint64 end = start + factor;
        const int first = columnOf(double(start));
        const int last = columnOf(double(end - 1));
        qint64 next = end;
        if (last == first + 1) {
            // The first row in the next column: near where the column's edge falls, then exactly
            // where columnOf() puts it.
            const double edge = std::ceil(m_from + double(last) / m_scale);
            next = edge <= double(start + 1) ? start + 1 : (edge >= double(end - 1) ? end - 1 : qint64(edge));
            while (next > start + 1 && columnOf(double(next - 1)) == last)
                --next;
            while (columnOf(double(next)) == first)
                ++next;
        } else if (last != first) {
            return false;
        }
        columns[p] = first;
        nextFrom[p] = next;
    }
    return true;
}

void PixelEnvelope::addPositionedBuckets(qint64 firstRow, qint64 factor, qint64 count, const float* lows,
                                         const float* highs, qsizetype stride, const quint16* lowRows,
                                         const quint16* highRows, qsizetype rowStride, const int* columns,
                                         const qint64* nextFrom)
{
    const qint64 positionsIn = bucketRows(factor);
    const auto keysOf = [&](qint64 p, double* lowKey, double* highKey) {
        const qint64 start = firstRow + p * factor;
        const qint64 lowAt = lowRows[p * rowStride];
        const qint64 highAt = highRows[p * rowStride];
        *lowKey = double(lowAt < positionsIn ? start + lowAt : start);
        *highKey = double(highAt < positionsIn ? start + highAt : start + factor / 2);
    };
    if (!m_reduce) {
        for (qint64 p = 0; p < count; ++p) {
            double lowKey = 0.0;
            double highKey = 0.0;
            keysOf(p, &lowKey, &highKey);
            const KeyOrder points = inKeyOrder(lowKey, lows[p * stride], highKey, highs[p * stride]);
            keep(points.firstKey, points.firstValue);
            keep(points.secondKey, points.secondValue);
        }
        return;
    }
    // The open column in locals for the whole run; without a finite value yet its lowest is +inf
    // and its highest -inf, so the first finite value moves both.
    int column = m_column;
    double firstKey = m_firstKey;
    double low = m_finite ? m_low : HUGE_VAL;
    double lowKey = m_lowKey;
    double high = m_finite ? m_high : -HUGE_VAL;
    double highKey = m_highKey;
    // The geometry in locals too: the points written go where the members lie.
    const double from = m_from;
    const double scale = m_scale;
    const int last = m_last;
    // The open column ends (its points go out) and column at opens, its first key key.
    const auto openColumnAt = [&](int at, double key) __attribute__((always_inline)) {
        if (column >= 0)
            putExtremes(firstKey, low <= high, lowKey, low, highKey, high);
        column = at;
        firstKey = key;
        low = HUGE_VAL;
        high = -HUGE_VAL;
    };
    // columnOf() on the locals.
    const auto columnAt = [&](double key) __attribute__((always_inline)) {
        const double x = (key - from) * scale;
        return x <= 0.0 ? 0 : (x >= last ? last : int(x));
    };
    // The value at key, to column at (the column key lies in).
    const auto put = [&](int at, double key, double value) __attribute__((always_inline)) {
        if (at != column)
            openColumnAt(at, key);
        // NaN and the infinities move nothing.
        const bool finite = std::isfinite(value);
        if (finite && value < low) {
            low = value;
            lowKey = key;
        }
        if (finite && value > high) {
            high = value;
            highKey = key;
        }
    };
    // The points lie a row of the level apart: those a few on are asked for while these are added
    // (16 on: 6 left a bucket's rows still on their way).
    constexpr qint64 kAhead = 16;
    // Bucket p's two values at their keys, in key order, each to the column columnOfKey gives it.
    const auto putBucketWith = [&](qint64 p, auto columnOfKey) __attribute__((always_inline)) {
        __builtin_prefetch(lowRows + (p + kAhead) * rowStride);
        __builtin_prefetch(lows + (p + kAhead) * stride);
        double lowKeyOf = 0.0;
        double highKeyOf = 0.0;
        keysOf(p, &lowKeyOf, &highKeyOf);
        const KeyOrder points = inKeyOrder(lowKeyOf, lows[p * stride], highKeyOf, highs[p * stride]);
        put(columnOfKey(points.firstKey), points.firstKey, points.firstValue);
        put(columnOfKey(points.secondKey), points.secondKey, points.secondValue);
    };
    const auto putBucket = [&](qint64 p) __attribute__((always_inline)) { putBucketWith(p, columnAt); };
    // With the bucket's columns given: a value goes to the column after the bucket's first when its
    // row is nextFrom[p] or later.
    const auto putBucketIn = [&](qint64 p) __attribute__((always_inline)) {
        const double next = double(nextFrom[p]);
        const int first = columns[p];
        putBucketWith(p, [next, first](double key) { return first + int(key >= next); });
    };
    // Buckets [p, end), every row of them in column at: what putBucket one after the other gives,
    // worked out from the values alone, the rows read only for the buckets whose values the column
    // keeps. Bucket by bucket the values come in key order; the first of the lowest finite values
    // stays, and so does the first of the highest.
    const auto putColumnRun = [&](qint64 p, qint64 end, int at) {
        if (at != column) {
            double first = 0.0;
            double second = 0.0;
            keysOf(p, &first, &second);
            openColumnAt(at, std::min(first, second));
        }
        // The extremes so far came from floats (or are the infinities of none): compared as floats.
        float lowest = float(low);
        float highest = float(high);
        qint64 lowAt = -1;
        qint64 highAt = -1;
        for (qint64 q = p; q < end; ++q) {
            const float a = lows[q * stride];
            const float b = highs[q * stride];
            // NaN and the infinities move nothing.
            const bool aCounts = std::isfinite(a);
            const bool bCounts = std::isfinite(b);
            const float la = aCounts ? a : HUGE_VALF;
            const float lb = bCounts ? b : HUGE_VALF;
            const float ha = aCounts ? a : -HUGE_VALF;
            const float hb = bCounts ? b : -HUGE_VALF;
            const float bucketLow = lb < la ? lb : la;
            const float bucketHigh = hb > ha ? hb : ha;
            const bool lower = bucketLow < lowest;
            const bool higher = bucketHigh > highest;
            lowest = lower ? bucketLow : lowest;
            lowAt = lower ? q : lowAt;
            highest = higher ? bucketHigh : highest;
            highAt = higher ? q : highAt;
        }
        // Of a bucket's two values the first in key order that has the extreme.
        const auto keyOf = [&](qint64 q, float extreme) {
            double lowKeyOfQ = 0.0;
            double highKeyOfQ = 0.0;
            keysOf(q, &lowKeyOfQ, &highKeyOfQ);
            const bool a = lows[q * stride] == extreme;
            const bool b = highs[q * stride] == extreme;
            return a && b ? std::min(lowKeyOfQ, highKeyOfQ) : (a ? lowKeyOfQ : highKeyOfQ);
        };
        if (lowAt >= 0) {
            low = lowest;
            lowKey = keyOf(lowAt, lowest);
        }
        if (highAt >= 0) {
            high = highest;
            highKey = keyOf(highAt, highest);
        }
    };
    // Where a column holds two buckets or more, most lie wholly in one and go in runs; narrower
    // columns take each bucket's two values one by one.
    const bool inRuns = 2.0 * double(factor) * scale <= 1.0;
    if (!inRuns && columns) {
        for (qint64 p = 0; p < count; ++p)
            putBucketIn(p);
    } else if (!inRuns) {
        for (qint64 p = 0; p < count; ++p)
            putBucket(p);
    }
    qint64 p = 0;
    while (inRuns && p < count) {
        const qint64 start = firstRow + p * factor;
        const int at = columnAt(double(start));
        if (at != columnAt(double(start + factor - 1))) {
            putBucket(p); // over two columns or more
            ++p;
            continue;
        }
        // The buckets after it that end in its column lie wholly in it.
        qint64 end = p + 1;
        while (end < count && columnAt(double(firstRow + (end + 1) * factor - 1)) == at)
            ++end;
        putColumnRun(p, end, at);
        p = end;
    }
    m_column = column;
    m_firstKey = firstKey;
    m_finite = low <= high;
    m_low = low;
    m_lowKey = lowKey;
    m_high = high;
    m_highKey = highKey;
}
