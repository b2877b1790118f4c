#include "ui/test/fft/session/FftSpectrum.h"

#include "analysis/transform/RadixTwoFft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <new>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSqrt2 = 1.4142135623730951;

using Complex = std::complex<double>;

// The bins of a real block: 0 to n / 2 as the real-input transform gives them, the others their
// mirror images.
struct RealBins
{
    const Complex* half;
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

// The transform's vector code moves 32 bytes at a time where both of its arrays are aligned to
// that; the plans are kept per alignment, so an unaligned block runs on narrower code.
constexpr std::align_val_t kBlockAlignment {64};

double* newAligned(size_t count)
{
    return static_cast<double*>(::operator new[](count * sizeof(double), kBlockAlignment));
}

struct AlignedDelete
{
    void operator()(double* p) const { ::operator delete[](p, kBlockAlignment); }
};

}

std::shared_ptr<double[]> FftSpectrum::newBlock(qsizetype count)
{
    return std::shared_ptr<double[]>(newAligned(size_t(std::max<qsizetype>(count, 1))), AlignedDelete());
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
    // A real block on the real-input transform: n / 2 + 1 bins, the rest mirror images. The
    // transform writes every bin, so the array is not cleared first (doubles, two a bin, as
    // std::complex lays them out).
    const std::unique_ptr<double[], AlignedDelete> storage(newAligned(2 * size_t(n / 2 + 1)));
    auto* half = reinterpret_cast<Complex*>(storage.get());
    if (!radixTwoRealFft(samples, size_t(n), half))
        return s;
    const RealBins output {half, n};

    const int bins = n / 2;
    s.frequencies.resize(bins);
    s.rms.resize(bins);
    double* frequencies = s.frequencies.data();
    double* rms = s.rms.data();
    // |X| as the root of the sum of squares: the bins of any signal the page holds are far from
    // where std::abs's guard against overflow would matter, and it costs several times more.
    const auto magnitude = [](const Complex& x) { return std::sqrt(x.real() * x.real() + x.imag() * x.imag()); };
    rms[0] = magnitude(half[0]) / n;
    frequencies[0] = 0.0;
    // DC is no candidate: an offset larger than the line would otherwise be reported as a
    // fundamental of 0 Hz. On equal values the lower bin wins.
    double strongest = -1.0;
    for (int j = 1; j < bins; ++j) {
        const double value = magnitude(half[size_t(j)]) / n * 2.0 / kSqrt2;
        frequencies[j] = j * sampleRate / n;
        rms[j] = value;
        if (value > strongest) {
            strongest = value;
            s.fundamentalBin = j;
        }
    }
    if (s.fundamentalBin > 0)
        refineFundamental(output, sampleRate, s);
    return s;
}
