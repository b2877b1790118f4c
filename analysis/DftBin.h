#pragma once

#include <QList>

#include <complex>

// Single-frequency DFT over samples[start, start + count) at `frequency`, scaled so that a
// sinusoid of peak amplitude A gives magnitude A. The phase refers to the window's first sample:
// A*cos(w*(n - start) + phi) gives A*(cos phi + j sin phi). A start below 0 counts as 0 and a
// count past the end is shortened; an empty window or a sample rate <= 0 gives 0.
std::complex<double> dftBin(const QList<double>& samples, int start, int count, double frequency,
                            double sampleRate);

// Length of a window of about `cycles` periods of samplesPerCycle samples within `available`
// samples: the nearest whole number of samples to cycles * samplesPerCycle, and when fewer
// samples are available, the whole periods that fit. Whole periods keep a sinusoid's mirror
// image and its neighbouring harmonics out of the bin even when the sample rate is not a
// multiple of the frequency (60 Hz at 12800 samples/s). May be 0 when not even one sample fits.
int wholeCycleWindow(int available, double samplesPerCycle, int cycles);

