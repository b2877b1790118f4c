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
