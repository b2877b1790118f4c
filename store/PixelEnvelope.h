#pragma once

#include <QVector>

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <limits>

// Reduces points in key order to what a chart of `pixels` pixel columns over [from, to) can show:
// per column its lowest and its highest finite value, each at its own key and in key order (one
// point when they are the same, one NaN point for a column without a finite value, so a gap stays
// a gap). When no more than two points a column come, every point is kept as it is. Keys before
// from count to the first column, keys at or after to to the last.
class PixelEnvelope
{
public:
    // expectedPoints: how many points add() will receive (decides whether they are reduced).
    // keys and values, when no other list shares them, lend their storage (their points go): a
    // caller that fetches window after window writes where the last window's points were.
    PixelEnvelope(double from, double to, int pixels, qsizetype expectedPoints, QVector<double> keys = {},
                  QVector<double> values = {});
    // It writes its points where they lie: a copy would share them.
    PixelEnvelope(const PixelEnvelope&) = delete;
    PixelEnvelope& operator=(const PixelEnvelope&) = delete;
    PixelEnvelope(PixelEnvelope&& other) noexcept;
    PixelEnvelope& operator=(PixelEnvelope&& other) noexcept;

    void add(double key, double value);
    // A bucket whose lowest and highest value stand at one key (the pair, or the one value, when
    // every point is kept).
    void addBucket(double key, double low, double high);
    // The points so far, ending the last column; the envelope starts empty again.
    void take(QVector<double>& keys, QVector<double>& values);

    // A positioned bucket's rows are kept counted from its first row, in 16 bits: a count from
    // bucketRows(factor) on, kNoRow among them, is none (no row recorded, a row outside the bucket,
    // or one further in than 16 bits count).
    static constexpr quint16 kNoRow = 0xFFFF;
    static qint64 bucketRows(qint64 factor) { return std::min<qint64>(factor, kNoRow); }

    // count buckets of factor rows, bucket p from row firstRow + p * factor on, whose lowest value
    // lows[p * stride] was found lowRows[p * rowStride] rows into the bucket and whose highest
    // highs[p * stride] highRows[p * rowStride] rows into it (none: the bucket's start and its
    // middle stand for it): per bucket its two values at their rows as keys, in key order, the
    // lowest first at equal keys, exactly as add() one after the other gives them.
    // columns and nextFrom, when given, are what bucketColumns() gave for these buckets.
    void addPositionedBuckets(qint64 firstRow, qint64 factor, qint64 count, const float* lows, const float* highs,
                              qsizetype stride, const quint16* lowRows, const quint16* highRows, qsizetype rowStride,
                              const int* columns = nullptr, const qint64* nextFrom = nullptr);
    // Where count buckets of factor rows from firstRow on lie, worked out once for all the series
    // whose positioned buckets they are: bucket p starts in column columns[p], and its rows from
    // nextFrom[p] on lie in the column after it (nextFrom[p] is past its end when it lies in one).
    // False where the series do as well without: buckets that go in runs (two or more a column),
    // a bucket over more than two columns, or every point kept.
    bool bucketColumns(qint64 firstRow, qint64 factor, qint64 count, int* columns, qint64* nextFrom) const;

    // For callers that feed several envelopes of one geometry with points at one key: the column
    // of a key, worked out once, and the bucket added in it (column must be columnOf(key)).
    bool reduces() const { return m_reduce; }
    int columnOf(double key) const
    {
        const double at = (key - m_from) * m_scale;
        return at <= 0.0 ? 0 : (at >= m_last ? m_last : int(at));
    }
    void addBucketInColumn(int column, double key, double low, double high);
    // Points in column (the open one or one after it) whose lowest and highest finite values, when
    // they had one, are low at lowKey and high at highKey; firstKey is the first point's key. As
    // add() fed them one by one gives.
    void addColumn(int column, double firstKey, bool finite, double lowKey, double low, double highKey, double high)
    {
        if (column != m_column) {
            closeColumn();
            m_column = column;
            m_firstKey = firstKey;
            m_finite = false;
        }
        if (!finite)
            return;
        if (!m_finite) {
            m_finite = true;
            m_low = low;
            m_lowKey = lowKey;
            m_high = high;
            m_highKey = highKey;
            return;
        }
        if (low < m_low) {
            m_low = low;
            m_lowKey = lowKey;
        }
        if (high > m_high) {
            m_high = high;
            m_highKey = highKey;
        }
    }
    // The open column (-1 when none is).
    int column() const { return m_column; }
    // Opens column (not the open one) with its finite extremes, as its points would have.
    void openColumn(int column, double firstKey, double lowKey, double low, double highKey, double high)
    {
        addColumn(column, firstKey, true, lowKey, low, highKey, high);
    }
    // Whole columns after the open one (which ends first), written by the caller, as
    // writeExtremes() writes a column: room for two points a column, and where the next point's
    // key and value go. columnsWritten() then counts the points written. Nothing may come later in
    // the last of them.
    double* columnsFrom(qsizetype columns, double** values)
    {
        if (m_column >= 0)
            closeColumn();
        while (m_room - m_size < 2 * columns)
            grow();
        *values = m_valueAt + m_size;
        return m_keyAt + m_size;
    }
    void columnsWritten(qsizetype points) { m_size += points; }
    // Two points, each value at its key, in key order (the low one first at equal keys): picked by
    // masks, as which one comes first follows the signal and no branch predicts it (written as a
    // choice, the compiler branches on it).
    struct KeyOrder
    {
        double firstKey;
        double firstValue;
        double secondKey;
        double secondValue;
    };
    static KeyOrder inKeyOrder(double lowKey, double low, double highKey, double high)
    {
#ifdef __SSE2__
        const __m128d lowKeys = _mm_set_sd(lowKey);
        const __m128d highKeys = _mm_set_sd(highKey);
        const __m128d highFirst = _mm_cmplt_sd(highKeys, lowKeys);
        const __m128d lows = _mm_set_sd(low);
        const __m128d highs = _mm_set_sd(high);
        return {_mm_cvtsd_f64(_mm_min_sd(highKeys, lowKeys)),
                _mm_cvtsd_f64(_mm_or_pd(_mm_and_pd(highFirst, highs), _mm_andnot_pd(highFirst, lows))),
                _mm_cvtsd_f64(_mm_max_sd(lowKeys, highKeys)),
                _mm_cvtsd_f64(_mm_or_pd(_mm_and_pd(highFirst, lows), _mm_andnot_pd(highFirst, highs)))};
#else
        return highKey < lowKey ? KeyOrder{highKey, high, lowKey, low} : KeyOrder{lowKey, low, highKey, high};
#endif
    }
    // A column's finite extremes as its points: both, in key order, the lowest first at equal keys;
    // one when they are the same (both are written, the second counts only when they differ).
    // Returns how many were written.
    static qsizetype writeExtremes(double* key, double* value, double lowKey, double low, double highKey, double high)
    {
        const KeyOrder points = inKeyOrder(lowKey, low, highKey, high);
        key[0] = points.firstKey;
        key[1] = points.secondKey;
        value[0] = points.firstValue;
        value[1] = points.secondValue;
        __builtin_prefetch(key + kWriteAhead, 1);
        __builtin_prefetch(value + kWriteAhead, 1);
        return lowKey == highKey && low == high ? 1 : 2;
    }
    // A whole column's points as closing it gives them: its extremes (writeExtremes()) when it had
    // a finite value, else one NaN point at its first key. Returns how many were written.
    static qsizetype writeColumn(double* key, double* value, bool finite, double firstKey, double lowKey, double low,
                                 double highKey, double high)
    {
        if (finite)
            return writeExtremes(key, value, lowKey, low, highKey, high);
        key[0] = firstKey;
        value[0] = std::numeric_limits<double>::quiet_NaN();
        return 1;
    }
    // Every point kept: the one value, or the bucket's pair.
    void keep(double key, double value)
    {
        if (m_size == m_room)
            grow();
        m_keyAt[m_size] = key;
        m_valueAt[m_size] = value;
        // The envelopes of a level write as many lists at once as it has series, more than the
        // processor follows by itself: the lines a few points on are asked for ahead.
        __builtin_prefetch(m_keyAt + m_size + kWriteAhead, 1);
        __builtin_prefetch(m_valueAt + m_size + kWriteAhead, 1);
        ++m_size;
    }

private:
    static constexpr qsizetype kWriteAhead = 24;

    void closeColumn();
    // The points of a column with these extremes (finite: it had a finite value; else one NaN
    // point at its first key), as closing it gives them.
    void putExtremes(double firstKey, bool finite, double lowKey, double low, double highKey, double high);
    void grow();

    double m_from;
    double m_scale;
    int m_last;
    bool m_reduce;
    int m_column = -1;
    double m_firstKey = 0.0;
    double m_lowKey = 0.0;
    double m_low = 0.0;
    double m_highKey = 0.0;
    double m_high = 0.0;
    bool m_finite = false;
    // Sized for every point the envelope can give (two a column, or the expected points when it
    // keeps them all), m_room; m_size of them are given, written through m_keyAt and m_valueAt.
    QVector<double> m_keys;
    QVector<double> m_values;
    double* m_keyAt = nullptr;
    double* m_valueAt = nullptr;
    qsizetype m_size = 0;
    qsizetype m_room = 0;
};

inline void PixelEnvelope::add(double key, double value)
{
    if (!m_reduce)
        keep(key, value);
    else
        addBucketInColumn(columnOf(key), key, value, value);
}

inline void PixelEnvelope::addBucket(double key, double low, double high)
{
    if (!m_reduce) {
        keep(key, low);
        keep(key, high);
        return;
    }
    addBucketInColumn(columnOf(key), key, low, high);
}

inline void PixelEnvelope::addBucketInColumn(int column, double key, double low, double high)
{
    if (column != m_column) {
        closeColumn();
        m_column = column;
        m_firstKey = key;
        m_finite = false;
    }
    const bool lowFinite = std::isfinite(low);
    const bool highFinite = std::isfinite(high);
    if (!lowFinite && !highFinite)
        return;
    if (!m_finite) {
        m_finite = true;
        m_lowKey = m_highKey = key;
        m_low = lowFinite ? low : high;
        m_high = highFinite ? high : low;
        return;
    }
    if (lowFinite && low < m_low) {
        m_low = low;
        m_lowKey = key;
    }
    if (highFinite && high > m_high) {
        m_high = high;
        m_highKey = key;
    }
}

// Always inline: the positioned buckets end a column this way every few points.
inline __attribute__((always_inline)) void PixelEnvelope::putExtremes(double firstKey, bool finite, double lowKey,
                                                                      double low, double highKey, double high)
{
    if (!finite) {
        keep(firstKey, std::numeric_limits<double>::quiet_NaN());
    } else if (lowKey == highKey && low == high) {
        keep(lowKey, low);
    } else {
        const KeyOrder points = inKeyOrder(lowKey, low, highKey, high);
        keep(points.firstKey, points.firstValue);
        keep(points.secondKey, points.secondValue);
    }
}

inline void PixelEnvelope::closeColumn()
{
    if (m_column < 0)
        return;
    putExtremes(m_firstKey, m_finite, m_lowKey, m_low, m_highKey, m_high);
    m_column = -1;
}
