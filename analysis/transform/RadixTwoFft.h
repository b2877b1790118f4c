#pragma once

#include <complex>
#include <vector>

// The usual turn of the stage roots: 2 pi to double precision.
constexpr double kRadixTwoTurn = 6.283185307179586;

// In-place iterative radix-2 FFT (decimation in time, bit-reversed input order) without scaling:
// X[k] = sum over j of x[j] * exp(i * turn * j * k / n). The default turn (counter-clockwise)
// gives, for real input, the same magnitudes as the usual forward transform; a negative turn is
// the forward transform itself. The roots come from one table of n / 2 values computed directly,
// so their error does not grow with n. The length must be a power of two; 0 or 1 entries are left
// as they are.
void radixTwoFft(std::vector<std::complex<double>>& data, double turn = kRadixTwoTurn);
