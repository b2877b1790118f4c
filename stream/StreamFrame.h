#pragma once

#include <QList>
#include <QtGlobal>

// Read-only view of one binary frame of the analyser's waveform stream. Every multi-byte field is
// big-endian; the frame carries no length, so the channel count must come from the set-up reply.
//
//   0        0xA5
//   1..2     not interpreted
//   3..6     ll: frame counter (u32)
//   7..8     pp: frame sequence number, cycles 0..399 (u16)
//   9        N float32 scale factors
//   9+4N     64 rows x N channels of int16 samples, row-major
//   9+132N   0x5A, then one byte that is never read
class StreamFrame
{
public:
    static constexpr unsigned char StartMarker = 0xA5;
    static constexpr unsigned char EndMarker = 0x5A;
    static constexpr int RowsPerFrame = 64;
    static constexpr int SequenceCycle = 400;

    // F = 132 * N + 11
    static constexpr int size(int channels) { return 132 * channels + 11; }

    // First position i (0 <= i <= size - frameSize) holding both markers of a frame of frameSize
    // bytes, searching from position from; -1 when there is none.
    static qsizetype findCandidate(const char* data, qsizetype size, int frameSize, qsizetype from = 0);
    static bool hasMarkersAt(const char* data, qsizetype size, int frameSize, qsizetype pos);

    // data must hold at least size(channels) bytes.
    StreamFrame(const char* data, int channels) : m_data(data), m_channels(channels) {}

    quint32 counter() const;   // ll
    quint16 sequence() const;  // pp
    float scale(int channel) const;
    qint16 sample(int row, int channel) const;
    float value(int row, int channel) const { return float(sample(row, channel)) * scale(channel); }

    // The packet of the ride-through workers: 64 * 2 * (N / 2) floats, all voltage runs of 64
    // samples pair by pair, then all current runs in the same order. An odd last channel is left out.
    QList<float> toPacket() const;
    // Same layout written into out (must hold 64 * 2 * (N / 2) floats), for callers reusing storage.
    void fillPacket(float* out) const;

    // The packet of the fast-sampling worker: 128 * N floats, N voltage runs then N current runs,
    // of which only the first N / 2 runs of each half carry data; the rest stay 0.
    QList<float> toWidePacket() const;

private:
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(m_data); }

    const char* m_data;
    int m_channels;
};
