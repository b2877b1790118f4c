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

void PixelEnvelope::addPositionedBuckets(qint64 firstRow, qint64 factor, qint64 count, const float* lows,
                                         const float* highs, qsizetype stride, const qint64* lowRows,
                                         const qint64* highRows, qsizetype rowStride)
{
    const auto keysOf = [&](qint64 p, double* lowKey, double* highKey) {
        const qint64 start = firstRow + p * factor;
        const qint64 lowAt = lowRows[p * rowStride];
        const qint64 highAt = highRows[p * rowStride];
        *lowKey = lowAt >= start && lowAt < start + factor ? double(lowAt) : double(start);
        *highKey = highAt >= start && highAt < start + factor ? double(highAt) : double(start + factor / 2);
    };
    if (!m_reduce) {
        for (qint64 p = 0; p < count; ++p) {
            double keys[2];
            keysOf(p, &keys[0], &keys[1]);
            const double values[2] = {lows[p * stride], highs[p * stride]};
            const int highFirst = keys[1] < keys[0] ? 1 : 0;
            keep(keys[highFirst], values[highFirst]);
            keep(keys[1 - highFirst], values[1 - highFirst]);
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
    const auto put = [&](double key, double value) {
        const double x = (key - from) * scale;
        const int at = x <= 0.0 ? 0 : (x >= last ? last : int(x));
        if (at != column) {
            if (column >= 0)
                putExtremes(firstKey, low <= high, lowKey, low, highKey, high);
            column = at;
            firstKey = key;
            low = HUGE_VAL;
            high = -HUGE_VAL;
        }
        // NaN and the infinities move nothing.
        const bool finite = std::isfinite(value);
        const bool lower = finite && value < low;
        const bool higher = finite && value > high;
        low = lower ? value : low;
        lowKey = lower ? key : lowKey;
        high = higher ? value : high;
        highKey = higher ? key : highKey;
    };
    // The points lie a row of the level apart: those a few on are asked for while these are added.
    constexpr qint64 kAhead = 6;
    for (qint64 p = 0; p < count; ++p) {
        __builtin_prefetch(lowRows + (p + kAhead) * rowStride);
        __builtin_prefetch(lows + (p + kAhead) * stride);
        double lowKey = 0.0;
        double highKey = 0.0;
        keysOf(p, &lowKey, &highKey);
        const double lowValue = lows[p * stride];
        const double highValue = highs[p * stride];
        const bool highFirst = highKey < lowKey;
        put(highFirst ? highKey : lowKey, highFirst ? highValue : lowValue);
        put(highFirst ? lowKey : highKey, highFirst ? lowValue : highValue);
    }
    m_column = column;
    m_firstKey = firstKey;
    m_finite = low <= high;
    m_low = low;
    m_lowKey = lowKey;
    m_high = high;
    m_highKey = highKey;
}
