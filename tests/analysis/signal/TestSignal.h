#pragma once

#include <QList>

// Closed-form test waveforms: a DC offset, harmonics of a fundamental and seeded Gaussian noise.
// Phases refer to the instant just after the last sample (n = count), so any window of whole
// cycles that ends with the capture sees them unchanged.
struct TestTone
{
    double order = 1.0;    // multiple of the fundamental (non-integer for an interharmonic)
    double amplitude = 0.0;
    double phaseDeg = 0.0;
};

struct TestSignal
{
    double fundamental = 50.0;
    double sampleRate = 12800.0;
    double seconds = 1.0;
    double dc = 0.0;
    double noiseRms = 0.0;
    unsigned seed = 1;
    QList<TestTone> tones;

    QList<double> samples() const;
};
