#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

// Builds the binary frames an analyser streams (0xA5, ll, pp, scales, 64 rows of int16 samples,
// 0x5A) from a scripted signal: a sine per channel, an optional dip or step of the amplitude, and
// the frame counters, which can be made to jump, repeat or restart.
class FakeFrameBuilder
{
public:
    explicit FakeFrameBuilder(int channels = 12, int sampleRate = 12800);

    int channels() const { return m_channels; }
    int frameSize() const { return 132 * m_channels + 11; }

    // Sine of the given peak amplitude; scale 0 picks one that uses most of the int16 range.
    void setChannel(int channel, double amplitude, double frequencyHz, double phaseDeg = 0.0, float scale = 0.0f);
    // Every voltage channel (even index) gets amplitude/frequency, every current channel the same
    // shape at currentAmplitude, lagging by currentLagDeg.
    void setAllChannels(double voltageAmplitude, double currentAmplitude, double frequencyHz,
                        double currentLagDeg = 0.0);
    // Between sample rows startRow (inclusive) and endRow (exclusive) the amplitude of the masked
    // channels is multiplied by factor; endRow < 0 makes it a step that lasts.
    void setDip(qint64 startRow, qint64 endRow, double factor, quint32 channelMask = 0x555);
    // One more dip beside those set before (setDip replaces them all). A factor above 1 raises the
    // amplitude, and the channel's scale (when not set) leaves room for it.
    void addDip(qint64 startRow, qint64 endRow, double factor, quint32 channelMask = 0x555);
    // A three-phase swell: from startRow for `rows` sample rows the voltages U1, U2 and U3 are at
    // perUnit times their amplitude. Their scales leave room for it, so nothing clips.
    void setSwell(qint64 startRow, qint64 rows, double perUnit);

    void setCounters(quint32 ll, quint16 pp, quint32 stride = 1);
    quint32 counter() const { return m_ll; }
    quint16 sequence() const { return m_pp; }
    qint64 row() const { return m_row; }

    float scale(int channel) const;
    double value(int channel, qint64 row) const;   // the exact signal
    qint16 sample(int channel, qint64 row) const;  // as sent

    // The next frame; counters and the sample clock move on.
    QByteArray next();
    // Frames that are lost on the way: counters and signal move on, nothing is built.
    void skip(int frames);
    // value added to the masked channels' signal for `rows` sample rows from startRow.
    void addSpike(qint64 startRow, int rows, double value, quint32 channelMask);

    // A frame with explicit content.
    static QByteArray frame(int channels, quint32 ll, quint16 pp, const QVector<float>& scales,
                            const QVector<qint16>& samples);

private:
    struct Channel {
        double amplitude = 0.0;
        double frequency = 50.0;
        double phase = 0.0;
        float scale = 0.0f;
    };

    int m_channels;
    int m_sampleRate;
    QVector<Channel> m_signal;
    struct Dip
    {
        qint64 start;
        qint64 end;
        double factor;
        quint32 mask;
    };
    QVector<Dip> m_dips;
    struct Spike
    {
        qint64 start;
        qint64 end;
        double add;  // value added to the signal
        quint32 mask;
    };
    QVector<Spike> m_spikes;
    quint32 m_ll = 0;
    quint16 m_pp = 0;
    quint32 m_stride = 1;
    qint64 m_row = 0;
};
