#pragma once

#include "stream/FreqDetector.h"

#include <QList>

#include <array>

// The curves the dip-extraction page derives from its twelve channels (U1, I1, ... U6, I6), sample
// by sample, over a sliding window of windowLength samples (a half cycle, 128 at 50 and 60 Hz):
// the RMS of each channel, the active power of each pair in kW, (U I - P) / U of each pair, the
// frequency of channel 1 and the energy of all pairs in kWh. Sums are kept running (one record
// leaves, one enters), so a sample costs the same whatever the window.
//
// Plotting is thinned to one sample in samplesPerPoint. With fastSampling, a change of more than
// 10 % in the largest RMS plots the next 256 samples in full.
class DipCurveAccumulator
{
public:
    static constexpr int kChannels = 12;
    static constexpr int kPairs = 6;
    // Derived points start once this many samples have filled the window.
    static constexpr quint64 kDerivedFrom = 128;
    static constexpr int kFullRateSamples = 256;

    struct Settings
    {
        int windowLength = 128;
        int samplesPerCycle = 256;
        int samplesPerPoint = 1;
        bool fastSampling = false;
    };

    // A plotted sample: channel 1's point and the derived values at key = sample - windowLength.
    struct Point
    {
        double key = 0.0;
        double channel1 = 0.0;   // three decimals
        bool derived = false;    // the derived values below are set
        std::array<double, kChannels> rms {};
        std::array<double, kPairs> power {};    // kW
        std::array<double, kPairs> reactive {}; // (U I - P) / U
        double sumPower = 0.0;                  // kW, all pairs
        bool hasFrequency = false;
        double frequencyKey = 0.0;              // sample - samplesPerCycle
        double frequency = 0.0;                 // Hz, three decimals, 0 below 1
        double energy = 0.0;                    // kWh, 0 below 0.1
    };

    struct Step
    {
        bool plotted = false;
        bool cycleTaken = false; // the cycle buffer was just copied (once per 64 samples)
    };

    DipCurveAccumulator();

    // Empties the window (all zero records), the cycle buffer, the sums and the counters.
    void reset(const Settings& settings);

    // One sample row: channels 0 .. count - 1 take the values, the others keep theirs.
    Step push(const double* values, int count, Point& point);

    quint64 sampleCount() const { return m_sampleCount; }
    double frequency() const { return m_frequency; }
    double energy() const { return m_energyKWh; }
    double referenceRms() const { return m_referenceRms; }
    int fullRateCount() const { return m_fullRateCount; }
    // The last samplesPerCycle values of channel 1.
    QList<double> cycle() const;

private:
    void derive(quint64 s, Point& point);

    Settings m_settings;
    // Ring of windowLength records; m_oldest is the next to leave.
    QList<std::array<double, kChannels>> m_window;
    int m_oldest = 0;
    QList<double> m_cycle;
    int m_cycleOldest = 0;
    std::array<double, kChannels> m_sumSquares {};
    std::array<double, kPairs> m_sumProducts {};
    std::array<double, kChannels> m_current {};
    FreqDetector m_freqDetector;
    QList<double> m_freqHistory;
    double m_frequency = 50.0;
    double m_referenceRms = 0.0;
    int m_fullRateCount = 0;
    quint64 m_sampleCount = 0;
    quint64 m_energyRow = 0;
    double m_energyKWh = 0.0;
};
