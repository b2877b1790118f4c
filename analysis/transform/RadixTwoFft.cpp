#include "analysis/transform/RadixTwoFft.h"

#include <cmath>
#include <utility>

namespace {

using Complex = std::complex<double>;

// Plain product: std::complex's operator* checks for infinities on every call.
inline Complex times(const Complex& a, const Complex& b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}

void radixTwoFft(std::vector<Complex>& data, double turn)
{
    const size_t n = data.size();
    if (n < 2)
        return;

    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }

    // root[j] = exp(i * turn * j / n); a stage of length L takes every (n / L)-th of them.
    const size_t half = n / 2;
    std::vector<Complex> root(half);
    const double step = turn / double(n);
    for (size_t j = 0; j < half; ++j) {
        const double angle = double(j) * step;
        root[j] = Complex(std::cos(angle), std::sin(angle));
    }

    for (size_t length = 2; length <= n; length <<= 1) {
        const size_t stageHalf = length / 2;
        const size_t stride = n / length;
        for (size_t block = 0; block < n; block += length) {
            for (size_t k = 0; k < stageHalf; ++k) {
                const size_t a = block + k;
                const size_t b = a + stageHalf;
                const Complex t = times(root[k * stride], data[b]);
                data[b] = data[a] - t;
                data[a] += t;
            }
        }
    }
}
