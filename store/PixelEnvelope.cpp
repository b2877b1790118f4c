#include "store/PixelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

PixelEnvelope::PixelEnvelope(double from, double to, int pixels, qsizetype expectedPoints)
    : m_from(from)
    , m_scale(to > from && pixels > 0 ? pixels / (to - from) : 0.0)
    , m_last(std::max(pixels, 1) - 1)
    , m_reduce(expectedPoints > 2 * qsizetype(std::max(pixels, 1)) && m_scale > 0.0)
{
    const qsizetype reserve = m_reduce ? 2 * qsizetype(m_last + 1) : expectedPoints;
    m_keys.reserve(reserve);
    m_values.reserve(reserve);
}

void PixelEnvelope::add(double key, double value)
{
    if (!m_reduce) {
        m_keys.append(key);
        m_values.append(value);
        return;
    }
    addBucket(key, value, value);
}

void PixelEnvelope::addBucket(double key, double low, double high)
{
    if (!m_reduce) {
        add(key, low);
        add(key, high);
        return;
    }
    const double at = (key - m_from) * m_scale;
    const int column = at <= 0.0 ? 0 : (at >= m_last ? m_last : int(at));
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

void PixelEnvelope::closeColumn()
{
    if (m_column < 0)
        return;
    if (!m_finite) {
        m_keys.append(m_firstKey);
        m_values.append(std::numeric_limits<double>::quiet_NaN());
    } else if (m_lowKey == m_highKey && m_low == m_high) {
        m_keys.append(m_lowKey);
        m_values.append(m_low);
    } else if (m_lowKey <= m_highKey) {
        m_keys.append(m_lowKey);
        m_values.append(m_low);
        m_keys.append(m_highKey);
        m_values.append(m_high);
    } else {
        m_keys.append(m_highKey);
        m_values.append(m_high);
        m_keys.append(m_lowKey);
        m_values.append(m_low);
    }
    m_column = -1;
}

void PixelEnvelope::take(QVector<double>& keys, QVector<double>& values)
{
    closeColumn();
    keys = std::move(m_keys);
    values = std::move(m_values);
    m_keys = QVector<double>();
    m_values = QVector<double>();
}
