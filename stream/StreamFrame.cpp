#include "stream/StreamFrame.h"

#include <QtEndian>

#include <cstring>

qsizetype StreamFrame::findCandidate(const char* data, qsizetype size, int frameSize, qsizetype from)
{
    if (frameSize < 2)
        return -1;
    const qsizetype last = size - frameSize;
    qsizetype i = from;
    while (i <= last) {
        const void* hit = std::memchr(data + i, StartMarker, size_t(last - i + 1));
        if (!hit)
            return -1;
        i = static_cast<const char*>(hit) - data;
        if (static_cast<unsigned char>(data[i + frameSize - 2]) == EndMarker)
            return i;
        ++i;
    }
    return -1;
}

bool StreamFrame::hasMarkersAt(const char* data, qsizetype size, int frameSize, qsizetype pos)
{
    return pos >= 0 && pos + frameSize - 2 < size
        && static_cast<unsigned char>(data[pos]) == StartMarker
        && static_cast<unsigned char>(data[pos + frameSize - 2]) == EndMarker;
}

quint32 StreamFrame::counter() const
{
    return qFromBigEndian<quint32>(bytes() + 3);
}

quint16 StreamFrame::sequence() const
{
    return qFromBigEndian<quint16>(bytes() + 7);
}

float StreamFrame::scale(int channel) const
{
    const quint32 raw = qFromBigEndian<quint32>(bytes() + 9 + 4 * channel);
    float f;
    std::memcpy(&f, &raw, sizeof f);
    return f;
}

qint16 StreamFrame::sample(int row, int channel) const
{
    return qFromBigEndian<qint16>(bytes() + 9 + 4 * m_channels + 2 * (row * m_channels + channel));
}

void StreamFrame::fillPacket(float* out) const
{
    const int pairs = m_channels / 2;
    if (pairs <= 0)
        return;
    // Scales and samples go through stack scratch first; N is at most 12 on the ride-through link.
    float scales[64];
    const int n = qMin(m_channels, 64);
    for (int c = 0; c < n; ++c)
        scales[c] = scale(c);
    const unsigned char* samples = bytes() + 9 + 4 * m_channels;
    float* voltage = out;
    float* current = out + RowsPerFrame * pairs;
    for (int k = 0; k < pairs; ++k) {
        const int cu = 2 * k;
        const int ci = cu + 1;
        const float su = cu < 64 ? scales[cu] : scale(cu);
        const float si = ci < 64 ? scales[ci] : scale(ci);
        for (int j = 0; j < RowsPerFrame; ++j) {
            const unsigned char* row = samples + 2 * (j * m_channels);
            voltage[RowsPerFrame * k + j] = float(qFromBigEndian<qint16>(row + 2 * cu)) * su;
            current[RowsPerFrame * k + j] = float(qFromBigEndian<qint16>(row + 2 * ci)) * si;
        }
    }
}

QList<float> StreamFrame::toPacket() const
{
    const int pairs = m_channels / 2;
    QList<float> packet;
    if (pairs <= 0)
        return packet;
    packet.resize(2 * RowsPerFrame * pairs);
    fillPacket(packet.data());
    return packet;
}

QList<float> StreamFrame::toWidePacket() const
{
    const int pairs = m_channels / 2;
    QList<float> packet(2 * RowsPerFrame * m_channels, 0.0f);
    for (int k = 0; k < pairs; ++k) {
        const float su = scale(2 * k);
        const float si = scale(2 * k + 1);
        for (int j = 0; j < RowsPerFrame; ++j) {
            packet[RowsPerFrame * k + j] = float(sample(j, 2 * k)) * su;
            packet[RowsPerFrame * m_channels + RowsPerFrame * k + j] = float(sample(j, 2 * k + 1)) * si;
        }
    }
    return packet;
}
