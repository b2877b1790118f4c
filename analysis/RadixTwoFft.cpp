/*
 * Transforms the data in place by reordering it and then merging blocks of doubling length. The
 * size must be a power of two, the exponent has a positive sign and the result is not scaled.
 */
#include "analysis/RadixTwoFft.h"

#include <cmath>
#include <utility>

void radixTwoFft(std::vector<std::complex<double>>& data)
{
    const size_t n = data.size();
    if (n < 2)
        return;

    // j counts in bit-reversed order: for n = 8 it runs 4, 2, 6 while i runs 1, 2, 3.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }

    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = 6.283185307179586 / double(length);
        const std::complex<double> root(std::cos(angle), std::sin(angle));
        const size_t half = length / 2;
        for (size_t block = 0; block < n; block += length) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < half; ++k) {
                const size_t a = block + k;
                const size_t b = a + half;
                const std::complex<double> t = w * data[b];
                // data[b] is written first, while data[a] still holds its old value.
                data[b] = data[a] - t;
                data[a] += t;
                w *= root;
            }
        }
    }
}
