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
    const qsizetype points = m_reduce ? 2 * qsizetype(m_last + 1) : std::max<qsizetype>(expectedPoints, 0);
    m_keys.resize(points);
    m_values.resize(points);
    m_keyAt = m_keys.data();
    m_valueAt = m_values.data();
    m_room = points;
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

void PixelEnvelope::closeColumn()
{
    if (m_column < 0)
        return;
    if (!m_finite) {
        keep(m_firstKey, std::numeric_limits<double>::quiet_NaN());
    } else if (m_lowKey == m_highKey && m_low == m_high) {
        keep(m_lowKey, m_low);
    } else if (m_lowKey <= m_highKey) {
        keep(m_lowKey, m_low);
        keep(m_highKey, m_high);
    } else {
        keep(m_highKey, m_high);
        keep(m_lowKey, m_low);
    }
    m_column = -1;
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
