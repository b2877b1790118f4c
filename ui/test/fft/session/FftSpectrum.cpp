#include "ui/test/fft/session/FftSpectrum.h"

#include "analysis/transform/RadixTwoFft.h"

#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSqrt2 = 1.4142135623730951;

using Complex = std::complex<double>;

// The bins of a real block: 0 to n / 2 as the real-input transform gives them, the others their
// mirror images.
struct RealBins
{
    const std::vector<Complex>& half;
    int n;

    Complex at(int j) const
    {
        j = (j % n + n) % n;
        return j <= n / 2 ? half[size_t(j)] : std::conj(half[size_t(n - j)]);
    }
};

// Bin j of the Hann-windowed block, from the unwindowed transform: the periodic Hann window
// (0.5 - 0.5 cos) multiplies the spectrum by the kernel -1/4, 1/2, -1/4.
Complex hannBin(const RealBins& x, int j)
{
    return 0.5 * x.at(j) - 0.25 * (x.at(j - 1) + x.at(j + 1));
}

// Interpolated estimate around the strongest bin: with the Hann window the ratio of the two
// largest neighbouring bins gives the tone's offset from the bin, and the offset the loss of the
// bin's magnitude. A tone of amplitude A at offset d (|d| < 1) gives
// |H[k]| = A N / 4 * sin(pi d) / (pi d (1 - d^2)), and |H[k +- 1]| / |H[k]| = (1 + d) / (2 - d).
void refineFundamental(const RealBins& x, double sampleRate, FftSpectrum& s)
{
    const int n = x.n;
    const int last = n / 2 - 1;
    int k = s.fundamentalBin;
    double peak = std::abs(hannBin(x, k));
    for (int j : {k - 1, k + 1}) {
        if (j < 1 || j > last)
            continue;
        const double v = std::abs(hannBin(x, j));
        if (v > peak) {
            peak = v;
            k = j;
        }
    }
    const double below = std::abs(hannBin(x, k - 1));
    const double above = std::abs(hannBin(x, k + 1));
    const int side = above > below ? 1 : -1;
    double offset = 0.0;
    if (peak > 0.0) {
        const double ratio = std::max(above, below) / peak;
        offset = side * (2.0 * ratio - 1.0) / (ratio + 1.0);
    }
    const double d = std::abs(offset);
    const double loss = d < 1e-12 ? 1.0 : (kPi * d * (1.0 - d * d)) / std::sin(kPi * d);
    const double amplitude = 4.0 * peak / n * loss;
    s.fundamentalRms = amplitude / kSqrt2;
    s.fundamentalFrequency = (k + offset) * sampleRate / n;
}

}

int FftSpectrum::blockLength(qint64 count)
{
    if (count < 2)
        return 0;
    qint64 n = 2;
    while (n * 2 <= count && n * 2 <= (qint64(1) << 30))
        n *= 2;
    return int(n);
}

FftSpectrum FftSpectrum::analyse(const QList<double>& samples, double sampleRate)
{
    return analyse(samples.constData(), samples.size(), sampleRate);
}

FftSpectrum FftSpectrum::analyse(const double* samples, qsizetype count, double sampleRate)
{
    FftSpectrum s;
    if (count < 2 || count > (qsizetype(1) << 30) || blockLength(count) != count)
        return s;
    const int n = int(count);
    // A real block on the real-input transform: n / 2 + 1 bins, the rest mirror images.
    std::vector<Complex> half(size_t(n / 2 + 1));
    if (!radixTwoRealFft(samples, size_t(n), half.data()))
        return s;
    const RealBins output {half, n};

    const int bins = n / 2;
    s.frequencies.resize(bins);
    s.rms.resize(bins);
    for (int j = 0; j < bins; ++j) {
        const double magnitude = std::abs(half[size_t(j)]) / n;
        s.frequencies[j] = j * sampleRate / n;
        s.rms[j] = j == 0 ? magnitude : magnitude * 2.0 / kSqrt2;
    }

    // DC is no candidate: an offset larger than the line would otherwise be reported as a
    // fundamental of 0 Hz. On equal values the lower bin wins.
    for (int j = 1; j < bins; ++j) {
        if (s.fundamentalBin < 0 || s.rms.at(j) > s.rms.at(s.fundamentalBin))
            s.fundamentalBin = j;
    }
    if (s.fundamentalBin > 0)
        refineFundamental(output, sampleRate, s);
    return s;
}
