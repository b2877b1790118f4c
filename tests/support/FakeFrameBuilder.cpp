/*
 * Computes a sampled test signal and packs it into big-endian binary frames. Each value follows
 * from the absolute row number, the channel's sine and the dips and spikes covering that row, so
 * the signal runs on smoothly from frame to frame. next() builds a frame at the current counters
 * and then calls skip(), which alone moves the row and the counters on.
 */
#include "tests/support/FakeFrameBuilder.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double Pi = 3.14159265358979323846;
}

FakeFrameBuilder::FakeFrameBuilder(int channels, int sampleRate)
    : m_channels(channels)
    , m_sampleRate(sampleRate)
    , m_signal(channels)
{
}

void FakeFrameBuilder::setChannel(int channel, double amplitude, double frequencyHz, double phaseDeg, float scale)
{
    Channel& c = m_signal[channel];
    c.amplitude = amplitude;
    c.frequency = frequencyHz;
    c.phase = phaseDeg * Pi / 180.0;
    c.scale = scale;
}

void FakeFrameBuilder::setAllChannels(double voltageAmplitude, double currentAmplitude, double frequencyHz,
                                      double currentLagDeg)
{
    for (int c = 0; c + 1 < m_channels; c += 2) {
        setChannel(c, voltageAmplitude, frequencyHz);
        setChannel(c + 1, currentAmplitude, frequencyHz, -currentLagDeg);
    }
}

void FakeFrameBuilder::setDip(qint64 startRow, qint64 endRow, double factor, quint32 channelMask)
{
    m_dips.clear();
    addDip(startRow, endRow, factor, channelMask);
}

void FakeFrameBuilder::addDip(qint64 startRow, qint64 endRow, double factor, quint32 channelMask)
{
    m_dips.append(Dip{startRow, endRow, factor, channelMask});
}

void FakeFrameBuilder::setSwell(qint64 startRow, qint64 rows, double perUnit)
{
    constexpr quint32 kThreePhaseVoltages = 0x15;  // channels 0, 2, 4: U1, U2, U3
    setDip(startRow, startRow + rows, perUnit, kThreePhaseVoltages);
    for (int c = 0; c < 6 && c < m_channels; c += 2) {
        Channel& ch = m_signal[c];
        // The wider scale is stored in the channel, so scale() returns it without looking at the
        // dips. Amplitude 300 at 1.2 per unit gives 360 / 30000 = 0.012.
        ch.scale = std::max(ch.scale, float(ch.amplitude * std::max(perUnit, 1.0) / 30000.0));
    }
}

void FakeFrameBuilder::setCounters(quint32 ll, quint16 pp, quint32 stride)
{
    m_ll = ll;
    m_pp = pp;
    m_stride = stride;
}

float FakeFrameBuilder::scale(int channel) const
{
    const Channel& c = m_signal[channel];
    if (c.scale != 0.0f)
        return c.scale;
    // A dip that raises the amplitude (factor above 1) widens the scale, so its samples still fit.
    double peak = c.amplitude;
    for (const Dip& dip : m_dips) {
        if (((dip.mask >> channel) & 1u) && dip.factor > 1.0)
            peak *= dip.factor;
    }
    // Dividing by 30000 instead of 32767 keeps some headroom. A channel without amplitude still
    // needs a nonzero scale, because sample() divides by it.
    return peak > 0.0 ? float(peak / 30000.0) : 1.0f / 32767.0f;
}

double FakeFrameBuilder::value(int channel, qint64 row) const
{
    const Channel& c = m_signal[channel];
    double amplitude = c.amplitude;
    for (const Dip& dip : m_dips) {
        // Overlapping dips multiply: 0.5 and 0.8 together leave 0.4 of the amplitude. A dip with a
        // negative start never applies here.
        if (((dip.mask >> channel) & 1u) && dip.start >= 0 && row >= dip.start && (dip.end < 0 || row < dip.end))
            amplitude *= dip.factor;
    }
    double added = 0.0;
    for (const Spike& e : m_spikes)
        if (((e.mask >> channel) & 1u) && row >= e.start && row < e.end)
            added += e.add;
    return amplitude * std::sin(2.0 * Pi * c.frequency * double(row) / m_sampleRate + c.phase) + added;
}

void FakeFrameBuilder::addSpike(qint64 startRow, int rows, double value, quint32 channelMask)
{
    m_spikes.append(Spike{startRow, startRow + rows, value, channelMask});
}

qint16 FakeFrameBuilder::sample(int channel, qint64 row) const
{
    const double v = std::round(value(channel, row) / double(scale(channel)));
    // Spikes are not counted in scale(), so a large one can exceed the int16 range; it is clamped
    // here instead of wrapping to the opposite sign.
    return qint16(qBound(-32768.0, v, 32767.0));
}

QByteArray FakeFrameBuilder::next()
{
    QVector<float> scales(m_channels);
    for (int c = 0; c < m_channels; ++c)
        scales[c] = scale(c);
    QVector<qint16> samples(64 * m_channels);
    for (int j = 0; j < 64; ++j)
        for (int c = 0; c < m_channels; ++c)
            samples[j * m_channels + c] = sample(c, m_row + j);
    const QByteArray bytes = frame(m_channels, m_ll, m_pp, scales, samples);
    skip(1);
    return bytes;
}

void FakeFrameBuilder::skip(int frames)
{
    for (int n = 0; n < frames; ++n) {
        m_ll += m_stride;
        // The sequence number runs from 0 to 399 and starts again, while ll moves by the stride
        // and wraps at 32 bits.
        m_pp = quint16((m_pp + 1) % 400);
        m_row += 64;
    }
}

QByteArray FakeFrameBuilder::frame(int channels, quint32 ll, quint16 pp, const QVector<float>& scales,
                                   const QVector<qint16>& samples)
{
    // Per channel 4 bytes of scale and 128 of samples, plus 9 bytes before and 2 after: 1595 bytes
    // for 12 channels. Bytes not written below stay zero, among them the last one.
    QByteArray bytes(132 * channels + 11, '\0');
    uchar* d = reinterpret_cast<uchar*>(bytes.data());
    d[0] = 0xA5;
    qToBigEndian<quint32>(ll, d + 3);
    qToBigEndian<quint16>(pp, d + 7);
    for (int c = 0; c < channels; ++c) {
        quint32 raw;
        const float f = c < scales.size() ? scales[c] : 1.0f;
        std::memcpy(&raw, &f, sizeof raw);
        qToBigEndian<quint32>(raw, d + 9 + 4 * c);
    }
    for (int k = 0; k < 64 * channels; ++k)
        qToBigEndian<qint16>(k < samples.size() ? samples[k] : 0, d + 9 + 4 * channels + 2 * k);
    d[9 + 132 * channels] = 0x5A;
    return bytes;
}
