/*
 * Cuts each packet into blocks and turns every voltage and current pair into one column of a
 * PowerResult, emitted when its block is full. For each sample accumulate feeds the channel's
 * ChannelAccumulator and FreqDetector, then checkRawAnomaly looks at the raw voltage. Filter state
 * and the sample index carry over from packet to packet until configure clears them.
 */
#include "stream/PowerWorker.h"

#include <QDebug>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double TwoPi = 6.283185307179586476925286766559;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

PowerWorker::PowerWorker(QObject* parent)
    : QObject(parent)
{
    PowerResult::registerMetaType();
    for (int k = 0; k < MaxChannels; ++k) {
        m_acc[k].init(DefaultSampleRate);
        m_freq[k].reset(DefaultSampleRate);
    }
    std::memset(&m_result, 0, sizeof m_result);
    clearAnomalyState();
    m_oscillatorCoefficient = 2.0 * std::cos(TwoPi * 50.0 / DefaultSampleRate);
}

PowerWorker::~PowerWorker() = default;

void PowerWorker::clearAnomalyState()
{
    for (int k = 0; k < MaxChannels; ++k) {
        m_prev1[k] = 0.0;
        m_prev2[k] = 0.0;
        m_sampleState[k] = 0;
        m_flatRun[k] = 0;
        m_spikeRun[k] = 0;
        m_spikeMax[k] = 0.0;
    }
    m_absIndex = 0;
}

void PowerWorker::configure(int sampleRate, int channelCount)
{
    m_channelCount = qBound(1, channelCount, MaxChannels);
    const int rate = sampleRate < 1 ? DefaultSampleRate : sampleRate;
    m_oscillatorCoefficient = 2.0 * std::cos(TwoPi * 50.0 / rate);
    for (int k = 0; k < MaxChannels; ++k) {
        m_acc[k].init(rate);
        m_freq[k].reset(rate);
    }
    clearAnomalyState();
}

void PowerWorker::processPacket(QList<float> packet)
{
    if (packet.isEmpty()) {
        qDebug() << "[PowerWorker] empty packet received";
        return;
    }
    const int C = m_channelCount;
    // With two channels a block reads u0 u1 i0 i1, each BlockSamples long. A shorter remainder at
    // the packet's end is dropped, not kept for the next packet.
    const qsizetype B = qsizetype(2) * BlockSamples * C;
    const float* data = packet.constData();
    for (qsizetype o = 0; o + B <= packet.size(); o += B) {
        for (int j = 0; j < BlockSamples; ++j) {
            for (int k = 0; k < C; ++k) {
                const double u = data[o + BlockSamples * k + j];
                const double i = data[o + BlockSamples * C + BlockSamples * k + j];
                accumulate(k, j, u, i);
                checkRawAnomaly(k, u, m_absIndex);
            }
            // Unused channels are fed zeros so that their rows hold nothing left from an earlier
            // configuration.
            for (int k = C; k < MaxChannels; ++k)
                accumulate(k, j, 0.0, 0.0);
            ++m_absIndex;
        }
        emit blockReady(m_result);
        emit blockReadyForUI();
    }
}

void PowerWorker::accumulate(int k, int j, double u, double i)
{
    ChannelAccumulator& acc = m_acc[k];
    m_result.u[k][j] = u;
    m_result.i[k][j] = i;
    acc.update(u, i);
    m_freq[k].push(u);
    const double urms = acc.urms();
    m_result.urms[k][j] = urms;
    m_result.irms[k][j] = acc.irms();
    m_result.p[k][j] = acc.p();
    m_result.q[k][j] = acc.q();
    // voltageValid() implies an RMS voltage above zero, so the division is defined.
    m_result.iq[k][j] = acc.voltageValid() ? acc.q() / urms : NaN;
    m_result.s[k][j] = acc.s();
    m_result.pf[k][j] = acc.pf();
    // The detector reports 50 Hz from its reset on; NaN hides that until an RMS value exists.
    m_result.freq[k][j] = std::isnan(urms) ? NaN : m_freq[k].frequency();
    m_result.flags[k] = 0;
}

void PowerWorker::checkRawAnomaly(int k, double x, qint64 n)
{
    const int seen = m_sampleState[k];
    if (seen < 2)
        m_sampleState[k] = seen + 1;
    if (seen >= 1) {
        if (x == m_prev1[k]) {
            ++m_flatRun[k];
            // The run counts repeats, so this fires once, at FlatRunReport + 1 equal samples; the
            // end report carries the full count.
            if (m_flatRun[k] == FlatRunReport)
                emit rawAnomaly(k, n, x, double(FlatRunReport), QStringLiteral("flat"));
        } else {
            if (m_flatRun[k] > FlatRunReport - 1)
                emit rawAnomaly(k, n - 1, m_prev1[k], double(m_flatRun[k]), QStringLiteral("flat-end"));
            m_flatRun[k] = 0;
        }
    }
    if (seen >= 2) {
        // A sampled 50 Hz sine obeys x[n] = c * x[n-1] - x[n-2] with c = 2 cos(2 pi 50 / rate), so
        // r measures the departure from it. One sample off by d gives residuals of about d, 2d and
        // d, a run of three if all exceed the limit.
        const double r = std::fabs(x - m_oscillatorCoefficient * m_prev1[k] + m_prev2[k]);
        if (r > SpikeResidual) {
            if (m_spikeRun[k] == 0 || r > m_spikeMax[k])
                m_spikeMax[k] = r;
            ++m_spikeRun[k];
        } else if (r <= SpikeResidual && m_spikeRun[k] > 0) {
            // Reported when the run ends, at its last sample, because the largest residual is
            // known only then.
            if (m_spikeRun[k] >= SpikeMinRun)
                emit rawAnomaly(k, n - 1, m_prev1[k], m_spikeMax[k], QStringLiteral("spike"));
            m_spikeRun[k] = 0;
        }
    }
    m_prev2[k] = m_prev1[k];
    m_prev1[k] = x;
}
