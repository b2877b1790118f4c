/*
 * Finds frames in raw bytes by their two markers and decodes big-endian fields at fixed offsets,
 * without copying the frame. findCandidate and hasMarkersAt work before a frame view exists; the
 * accessors then read without bounds checks, so the caller must already hold a whole frame.
 * fillPacket regroups the row-major samples into one run of 64 floats per channel, toPacket
 * supplies storage for it, and toWidePacket builds the wider layout through the accessors.
 */
#include "stream/StreamFrame.h"

#include <QtEndian>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

// Both markers must match: a two-channel frame has 275 bytes, so a start marker at i needs the end
// marker at i + 273.
qsizetype StreamFrame::findCandidate(const char* data, qsizetype size, int frameSize, qsizetype from)
{
    if (frameSize < 2)
        return -1;
    // Last start at which a whole frame fits; negative for shorter data, which skips the loop and
    // gives -1.
    const qsizetype last = size - frameSize;
    qsizetype i = from;
    while (i <= last) {
        const void* hit = std::memchr(data + i, StartMarker, size_t(last - i + 1));
        if (!hit)
            return -1;
        i = static_cast<const char*>(hit) - data;
        if (static_cast<unsigned char>(data[i + frameSize - 2]) == EndMarker)
            return i;
        // The start value can also occur inside sample data, so the search moves on by one byte,
        // not by a frame.
        ++i;
    }
    return -1;
}

// Needs the bytes only up to the end marker, so it can hold while the frame's final byte is still
// absent; findCandidate asks for the whole frame.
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
    // Copies the bit pattern unchanged; a numeric conversion of raw would give a different value.
    std::memcpy(&f, &raw, sizeof f);
    return f;
}

qint16 StreamFrame::sample(int row, int channel) const
{
    return qFromBigEndian<qint16>(bytes() + 9 + 4 * m_channels + 2 * (row * m_channels + channel));
}

// With four channels, the runs of channels 0 to 3 start at floats 0, 128, 64 and 192: both
// voltages first, then both currents.
void StreamFrame::fillPacket(float* out) const
{
    const int pairs = m_channels / 2;
    if (pairs <= 0)
        return;
    const int used = 2 * pairs; // an odd last channel is left out
    const unsigned char* samples = bytes() + 9 + 4 * m_channels;
    const int stride = 2 * m_channels; // bytes from a row to the next
    // Channel c's run: voltages (even c) pair by pair, then currents in the same order.
    const auto runOf = [out, pairs](int c) { return out + (c % 2) * RowsPerFrame * pairs + RowsPerFrame * (c / 2); };
    int c = 0;
#ifdef __SSE2__
    // Four channels by four rows at a time: the big-endian samples are swapped, widened and
    // scaled as the rows lie, then turned into four runs. The arithmetic is the scalar one
    // (an exact int-to-float conversion and one product), so the values are the same.
    for (; c + 4 <= used; c += 4) {
        const __m128 scale = _mm_setr_ps(this->scale(c), this->scale(c + 1), this->scale(c + 2), this->scale(c + 3));
        float* r0 = runOf(c);
        float* r1 = runOf(c + 1);
        float* r2 = runOf(c + 2);
        float* r3 = runOf(c + 3);
        const unsigned char* at = samples + 2 * c;
        for (int j = 0; j < RowsPerFrame; j += 4) {
            __m128 v[4];
            for (int q = 0; q < 4; ++q) {
                // Loads exactly eight bytes, four samples of one row, so the read never passes the
                // used channels.
                const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + (j + q) * stride));
                const __m128i swapped = _mm_or_si128(_mm_slli_epi16(raw, 8), _mm_srli_epi16(raw, 8));
                // Each sample is doubled into a 32-bit lane and shifted down with its sign: 0xFFFE
                // becomes 0xFFFEFFFE, then -2.
                const __m128i wide = _mm_srai_epi32(_mm_unpacklo_epi16(swapped, swapped), 16);
                v[q] = _mm_mul_ps(_mm_cvtepi32_ps(wide), scale);
            }
            _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]);
            _mm_storeu_ps(r0 + j, v[0]);
            _mm_storeu_ps(r1 + j, v[1]);
            _mm_storeu_ps(r2 + j, v[2]);
            _mm_storeu_ps(r3 + j, v[3]);
        }
    }
#endif
    // Takes the channels left over from the groups of four, or every used channel when SSE2 is not
    // available.
    for (; c < used; ++c) {
        const float s = scale(c);
        float* run = runOf(c);
        const unsigned char* at = samples + 2 * c;
        for (int j = 0; j < RowsPerFrame; ++j)
            run[j] = float(qFromBigEndian<qint16>(at + j * stride)) * s;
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

// With 12 channels the current half starts at float 768, and runs 6 to 11 of each half stay 0.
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
