#pragma once

// Zero-crossing frequency tracker: measures the time between rising crossings (interpolated
// between samples) and smooths the accepted periods. Reports 50 Hz until the first period.
struct FreqDetector
{
    int sampleRate = 12800;
    double lastSample = 0.0;
    bool hasLast = false;
    double frequencyHz = 50.0;
    int sampleCount = 0;
    double lastCrossing = -1.0;

    // Candidates outside this range (both ends included) are not taken.
    static constexpr double MinHz = 40.0;
    static constexpr double MaxHz = 70.0;

    explicit FreqDetector(int rate = 12800) { reset(rate); }

    void reset(int rate);
    void push(double x);
    double frequency() const { return frequencyHz; }
};
