#pragma once

#include <QList>
#include <QPair>

using HarmonicAmplitude = QPair<int, double>; // order, peak amplitude
using HarmonicPhase = QPair<int, double>;     // order, phase angle in degrees (-180 .. 180)
using ThdPoint = QPair<double, double>;       // window centre in s, THD in %
using Interharmonic = QPair<double, double>;  // frequency in Hz, peak amplitude

// Fundamental trend of two waveforms taken together, per window.
struct PairTrendPoint
{
    double meanFundamental = 0.0;     // (|A1| + |B1|) / 2
    double sumFundamental = 0.0;      // |A1 + B1|
    double secondHarmonicRatio = 0.0; // |A2 + B2| / |A1 + B1|
    double timeSec = 0.0;             // window centre
};

// Complex ratio A1 / B1 of two waveforms' fundamentals, per window.
struct RatioTrendPoint
{
    double re = 0.0;
    double im = 0.0;
    double timeSec = 0.0;
};

// Amplitudes of orders 1 .. maxOrder of `fundamental` over the last whole cycles of the samples
// (about ten). Orders at or above half the sample rate read 0. An empty list, a sample rate or
// fundamental <= 0 gives an empty list.
QList<HarmonicAmplitude> harmonicAmplitudes(const QList<double>& samples, double sampleRate,
                                            double fundamental, int maxOrder);

// Phase angles of the same orders over the same window as harmonicAmplitudes, referred to the
// window's first sample; orders at or above half the sample rate read 0.
QList<HarmonicPhase> harmonicPhaseAngles(const QList<double>& samples, double sampleRate,
                                         double fundamental, int maxOrder);

// Total harmonic distortion in percent: the root of the summed squares of orders 2 .. 50 over the
// order-1 amplitude; 0 when the order-1 amplitude is not above 1e-9 (a constant or silent signal).
double totalHarmonicDistortion(const QList<HarmonicAmplitude>& harmonics);

// THD (orders 2 .. 50) of sliding windows of windowSec, stepSec apart, at each window's centre.
QList<ThdPoint> thdTrend(const QList<double>& samples, double sampleRate, double fundamental,
                         double windowSec, double stepSec);

// Peaks of the Hann spectrum that reach relativeThreshold of the fundamental's peak and lie away
// from every harmonic, with their amplitude over the last ten cycles, in ascending frequency.
QList<Interharmonic> detectInterharmonics(const QList<double>& samples, double sampleRate,
                                          double fundamental, double relativeThreshold);

// Sliding windows of `cycles` periods, half a window apart, over the common length of a and b.
QList<PairTrendPoint> pairFundamentalTrend(const QList<double>& a, const QList<double>& b,
                                           double sampleRate, double fundamental, int cycles);
QList<RatioTrendPoint> fundamentalRatioTrend(const QList<double>& a, const QList<double>& b,
                                             double sampleRate, double fundamental, int cycles);
