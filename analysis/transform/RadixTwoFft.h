#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// The usual turn of the stage roots: 2 pi to double precision.
constexpr double kRadixTwoTurn = 6.283185307179586;

// In-place FFT of a power-of-two length without scaling:
// X[k] = sum over j of x[j] * exp(i * turn * j * k / n). The default turn (counter-clockwise)
// gives, for real input, the same magnitudes as the usual forward transform; a negative turn is
// the forward transform itself. A full turn (2 pi to double precision, either way) runs on FFTW;
// any other turn (an approximation of 2 pi a caller keeps for its results' sake) on the radix-2
// loop it always ran on, whose roots come from one table of n / 2 values computed directly.
// The length must be a power of two; 0 or 1 entries are left as they are.
void radixTwoFft(std::vector<std::complex<double>>& data, double turn = kRadixTwoTurn);

// Forward transform of n real samples (n a power of two, at least 2) on FFTW's real-input
// transform: bins[k] = sum over j of samples[j] * exp(-i * 2 pi * j * k / n) for k in [0, n/2],
// n/2 + 1 values (the others are their mirror images, conj(bins[n - k])). samples is only read.
// False, with nothing written, for any other n.
bool radixTwoRealFft(const double* samples, std::size_t n, std::complex<double>* bins);
