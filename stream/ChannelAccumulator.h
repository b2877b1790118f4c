#pragma once

#include "stream/PllTracker.h"

// Sliding one-period window over the voltage and current samples of one channel: RMS voltage and
// current, active power and reactive power (from a quadrature term that has no ripple for
// sinusoids), with a PLL that follows the frequency and resizes the window to one period.
struct ChannelAccumulator
{
    static constexpr int RingSize = 512;
    static constexpr int DefaultWindow = 256;
    static constexpr int MinWindow = 200;
    static constexpr int MaxWindow = 300;

    int sampleRate = 12800;
    PllTracker pll;
    double urmsValue = 0.0;
    double irmsValue = 0.0;
    double pValue = 0.0;
    double qValue = 0.0;
    double ringU2[RingSize] = {};
    double ringI2[RingSize] = {};
    double ringUI[RingSize] = {};
    double ringQ[RingSize] = {};
    int writePos = 0;
    int filled = 0;
    int window = DefaultWindow;
    double sumU2 = 0.0;
    double sumI2 = 0.0;
    double sumUI = 0.0;
    double sumQ = 0.0;
    int sampleCount = 0;
    double peakUrms = 0.0;
    double peakIrms = 0.0;
    double frequency = 50.0;
    bool ready = false;
    double smoothedFrequency = 50.0;
    int candidateWindow = DefaultWindow;
    int candidateCount = 0;
    double prevU = 0.0;
    double prevI = 0.0;

    void init(int rate);
    void update(double u, double i);

    double urms() const { return urmsValue; }
    double irms() const { return irmsValue; }
    double p() const { return pValue; }
    double q() const { return qValue; }
    double s() const { return urmsValue * irmsValue; }
    double pf() const;
    bool voltageValid() const { return ready && peakUrms > 0.0 && urmsValue > 0.01 * peakUrms; }

    // Called by update() once a new length has been proposed long enough.
    void resizeWindow(int length);
};
