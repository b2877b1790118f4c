#pragma once

#include "stream/ChannelAccumulator.h"
#include "stream/FreqDetector.h"
#include "stream/PowerResult.h"

#include <QList>
#include <QObject>
#include <QString>

// Turns packets of raw voltage and current samples into blocks of 64 samples per channel with
// RMS values, powers, reactive current, power factor and frequency, and watches the raw voltage
// for stuck values and spikes. Lives in its own thread and is driven by queued signals only.
class PowerWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxChannels = PowerResult::Channels;
    static constexpr int BlockSamples = PowerResult::Samples;
    static constexpr int DefaultSampleRate = 12800;
    static constexpr int FlatRunReport = 16;     // 17 equal samples in a row
    static constexpr double SpikeResidual = 80.0;
    static constexpr int SpikeMinRun = 4;

    explicit PowerWorker(QObject* parent = nullptr);
    ~PowerWorker() override;

    int channelCount() const { return m_channelCount; }
    double oscillatorCoefficient() const { return m_oscillatorCoefficient; }
    qint64 absIndex() const { return m_absIndex; }

signals:
    // Receivers in other threads get their own copy; the worker reuses its record for the next block.
    void blockReady(const PowerResult& result);
    void blockReadyForUI();
    void rawAnomaly(int channel, qlonglong absIndex, double value, double metric, QString type);

public slots:
    void processPacket(QList<float> packet);
    void configure(int sampleRate, int channelCount);

private:
    void accumulate(int k, int j, double u, double i);
    void checkRawAnomaly(int k, double x, qint64 n);
    void clearAnomalyState();

    ChannelAccumulator m_acc[MaxChannels];
    FreqDetector m_freq[MaxChannels];
    PowerResult m_result;
    int m_channelCount = MaxChannels;
    double m_oscillatorCoefficient = 0.0;

    double m_prev1[MaxChannels];
    double m_prev2[MaxChannels];
    int m_sampleState[MaxChannels];
    int m_flatRun[MaxChannels];
    int m_spikeRun[MaxChannels];
    double m_spikeMax[MaxChannels];
    qint64 m_absIndex = 0;
};
