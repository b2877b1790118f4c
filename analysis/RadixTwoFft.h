#pragma once

#include <complex>
#include <vector>

// In-place iterative radix-2 FFT (decimation in time, bit-reversed input order) without scaling.
// The stage roots turn counter-clockwise (exp(+j2pi/L)), which for real input gives the same
// magnitudes as the usual forward transform. The length must be a power of two; 0 or 1 entries
// are left as they are.
void radixTwoFft(std::vector<std::complex<double>>& data);
