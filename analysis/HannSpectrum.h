#pragma once

#include <QList>
#include <QPair>

// (frequency in Hz, value), in ascending frequency.
using SpectrumPoint = QPair<double, double>;

// Longest transform the spectrum uses (2^20 points); samples beyond it are left out.
constexpr int kMaxSpectrumLength = 1 << 20;

// Transform length for `count` samples: with fftSize < 1 the smallest power of two holding them
// (1 for fewer than two, at most 2^20); otherwise min(fftSize, 2^20), taken down to a power of two.
int hannTransformLength(int count, int fftSize);

// One-sided amplitude spectrum of the first min(count, N) samples under a symmetric Hann window,
// zero-padded to N = hannTransformLength(count, fftSize): N/2 + 1 points fs/N apart. A sinusoid of
// peak amplitude A on a bin reads A; a constant c reads c at 0 Hz (the 0 Hz and fs/2 bins have no
// mirror image to fold in, so they are not doubled). An empty list gives no points.
QList<SpectrumPoint> hannSpectrum(const QList<double>& samples, double sampleRate, int fftSize);

// Power spectral density from hannSpectrum: every amplitude y becomes y^2 / (fs/N). A sample rate
// <= 0 gives no points.
QList<SpectrumPoint> hannPsd(const QList<double>& samples, double sampleRate, int fftSize);
