/*
 * Turns a stream of sample rows into thinned curve points. Each push() takes the oldest record out
 * of the running sums, puts the new one in its place, and from the first full window on decides
 * whether the sample is plotted; if so, derive() reads the sums into the point. Rows have to
 * arrive in order without gaps, because keys, energy and the frequency step are all counted from
 * the sample number.
 */
#include "ui/test/extraction/session/DipCurveAccumulator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace {
double threeDecimals(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}
}

DipCurveAccumulator::DipCurveAccumulator()
{
    reset(Settings());
}

void DipCurveAccumulator::reset(const Settings& settings)
{
    m_settings = settings;
    // The lower bounds keep the divisors in push() above zero: it divides by half the window
    // length, by the cycle buffer's size and by samplesPerPoint.
    m_settings.windowLength = qMax(2, settings.windowLength);
    m_settings.samplesPerCycle = qMax(1, settings.samplesPerCycle);
    m_settings.samplesPerPoint = qMax(1, settings.samplesPerPoint);
    // Both lists start full, so every sample takes one record out and puts one in.
    m_window = QList<std::array<double, kChannels>>(m_settings.windowLength, std::array<double, kChannels> {});
    m_oldest = 0;
    m_cycle = QList<double>(m_settings.samplesPerCycle, 0.0);
    m_cycleOldest = 0;
    m_sumSquares.fill(0.0);
    m_sumProducts.fill(0.0);
    m_current.fill(0.0);
    m_freqDetector.reset(12800);
    m_freqHistory.clear();
    m_frequency = 50.0;
    m_referenceRms = 0.0;
    m_fullRateCount = 0;
    m_sampleCount = 0;
    m_energyRow = 0;
    m_energyKWh = 0.0;
}

DipCurveAccumulator::Step DipCurveAccumulator::push(const double* values, int count, Point& point)
{
    Step step;
    const quint64 s = m_sampleCount;
    const int w = m_settings.windowLength;

    // This is a reference into the ring, so the old record has to be subtracted before the new one
    // is written over it further down.
    std::array<double, kChannels>& leaving = m_window[m_oldest];
    for (int c = 0; c < kChannels; ++c)
        m_sumSquares[size_t(c)] -= leaving[size_t(c)] * leaving[size_t(c)];
    for (int k = 0; k < kPairs; ++k)
        m_sumProducts[size_t(k)] -= leaving[size_t(2 * k)] * leaving[size_t(2 * k + 1)];

    for (int c = 0; c < kChannels && c < count; ++c) {
        m_current[size_t(c)] = values[c];
        m_sumSquares[size_t(c)] += values[c] * values[c];
    }
    leaving = m_current;
    m_oldest = (m_oldest + 1) % w;
    m_cycle[m_cycleOldest] = m_current[0];
    m_cycleOldest = (m_cycleOldest + 1) % int(m_cycle.size());
    m_freqDetector.push(m_current[0]);
    for (int k = 0; k < kPairs; ++k)
        m_sumProducts[size_t(k)] += m_current[size_t(2 * k)] * m_current[size_t(2 * k + 1)];

    // Once per stream frame the cycle is kept for the period check and the frequency taken.
    if ((s + 1) % quint64(w / 2) == 0 && s != 0) {
        step.cycleTaken = true;
        const double raw = m_freqDetector.frequency();
        m_freqHistory.append(raw);
        while (m_freqHistory.size() > 1)
            m_freqHistory.removeFirst();
        QList<double> sorted = m_freqHistory;
        std::sort(sorted.begin(), sorted.end());
        m_frequency = sorted.at(sorted.size() / 2);
        spdlog::info("Freq(reuse FreqDetector) raw{0} median{1} pointF{2}", raw, m_frequency, w);
    }

    if (s >= quint64(w)) {
        double maxRms = 0.0;
        for (double sum : m_sumSquares) {
            // Rounding can leave a running sum slightly below zero, and its square root would be
            // NaN, so such a channel is passed over.
            if (sum >= 0.0)
                maxRms = std::max(maxRms, std::sqrt(sum / w));
        }
        if (m_referenceRms <= 0.0) {
            m_referenceRms = maxRms;
        } else if (std::abs(maxRms - m_referenceRms) > 0.1 * m_referenceRms && m_fullRateCount == 0) {
            if (m_settings.fastSampling)
                m_fullRateCount = kFullRateSamples;
            m_referenceRms = maxRms;
        } else if (maxRms > m_referenceRms) {
            m_referenceRms = maxRms;
        }

        // The sample that starts a burst is its first: a change at sample 1000 plots 1000 to 1255.
        // Whenever the count stands at 0 here, after a burst or at a thinned point, the reference
        // is set to the present RMS.
        if (s % quint64(m_settings.samplesPerPoint) == 0 || m_fullRateCount > 0) {
            if (m_fullRateCount > 0)
                --m_fullRateCount;
            if (m_fullRateCount == 0)
                m_referenceRms = maxRms;
            point = Point();
            point.key = double(s - quint64(w));
            point.channel1 = threeDecimals(m_current[0]);
            derive(s, point);
            step.plotted = true;
        }
    }
    m_sampleCount = s + 1;
    return step;
}

void DipCurveAccumulator::derive(quint64 s, Point& point)
{
    const double w = m_settings.windowLength;
    if (s >= kDerivedFrom) {
        point.derived = true;
        for (int c = 0; c < kChannels; ++c)
            point.rms[size_t(c)] = std::sqrt(m_sumSquares[size_t(c)] / w);
        double sumPower = 0.0;
        for (int k = 0; k < kPairs; ++k) {
            const double p = m_sumProducts[size_t(k)] / w;
            point.power[size_t(k)] = p / 1000.0;
            sumPower += point.power[size_t(k)];
            const double u = point.rms[size_t(2 * k)];
            const double i = point.rms[size_t(2 * k + 1)];
            point.reactive[size_t(k)] = (u * i - p) / u;
        }
        point.sumPower = sumPower;
        // 64 samples are 5 ms; the energy grows by the power over the time since the last point.
        m_energyKWh += double(s - m_energyRow) / 64.0 * 5.0 / 1000.0 / 60.0 / 60.0 * sumPower;
        m_energyRow = s;
        // Only the shown value is held at 0 below 0.1; the running total keeps the small amounts.
        point.energy = m_energyKWh < 0.1 ? 0.0 : m_energyKWh;
    }
    const quint64 perCycle = quint64(m_settings.samplesPerCycle);
    // The sample number is unsigned, so without this test the key's subtraction would wrap around
    // in the first cycle.
    if (s >= perCycle) {
        point.hasFrequency = true;
        point.frequencyKey = double(s - perCycle);
        const double f = threeDecimals(m_frequency);
        point.frequency = f < 1.0 ? 0.0 : f;
    }
}

// Starts at the slot to be overwritten next, which puts the values in time order, oldest first.
// Until a full cycle has been pushed, the list begins with the zeros from reset().
QList<double> DipCurveAccumulator::cycle() const
{
    QList<double> ordered;
    ordered.reserve(m_cycle.size());
    for (int i = 0; i < m_cycle.size(); ++i)
        ordered.append(m_cycle.at((m_cycleOldest + i) % int(m_cycle.size())));
    return ordered;
}
