/*
 * Turns samples into a one-sided spectrum by windowing them, padding with zeros to a power of two
 * and running a real-input transform. The density variant squares the amplitude points and divides
 * by the bin width. Both take the transform length from the same helper, so the width matches the
 * bins.
 */
#include "analysis/HannSpectrum.h"

#include "analysis/transform/FftAlignedAllocator.h"
#include "analysis/transform/RadixTwoFft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

int hannTransformLength(int count, int fftSize)
{
    if (fftSize >= 1) {
        // The radix-2 transform needs a power of two: any other size is taken down to one.
        int n = 1;
        // A size of 1000 gives 512. The cap also keeps n * 2 far from int overflow.
        while (n * 2 <= fftSize && n < kMaxSpectrumLength)
            n <<= 1;
        return n;
    }
    if (count < 2)
        return 1;
    int n = 2;
    // A count of 1000 gives 1024, and exactly 1024 stays 1024.
    while (n < count && n < kMaxSpectrumLength)
        n <<= 1;
    return n;
}

QList<SpectrumPoint> hannSpectrum(const QList<double>& samples, double sampleRate, int fftSize)
{
    QList<SpectrumPoint> result;
    if (samples.isEmpty())
        return result;
    const int count = int(std::min<qsizetype>(samples.size(), kMaxSpectrumLength));
    const int n = hannTransformLength(count, fftSize);
    const int used = std::min(count, n);

    // A real signal: the real-input transform gives the n / 2 + 1 bins the spectrum shows.
    std::vector<double, FftAlignedAllocator<double>> windowed(static_cast<size_t>(n), 0.0);
    double windowSum = 0.0;
    for (int j = 0; j < used; ++j) {
        // A single sample gets weight 1, since used - 1 would divide by zero.
        const double w = used == 1 ? 1.0 : 0.5 - 0.5 * std::cos(6.283185307179586 * j / (used - 1));
        windowed[size_t(j)] = samples[j] * w;
        windowSum += w;
    }
    std::vector<std::complex<double>, FftAlignedAllocator<std::complex<double>>> buffer(static_cast<size_t>(n / 2 + 1));
    if (n >= 2)
        radixTwoRealFft(windowed.data(), size_t(n), buffer.data());
    else
        buffer[0] = windowed[0];

    // Dividing by the window sum undoes the window's attenuation. Two samples both have a weight
    // of about 0, so the sum may be 0 and the fallback avoids dividing by it.
    const double single = windowSum > 0.0 ? 1.0 / windowSum : 1.0 / used;
    const double folded = 2.0 * single;
    const double step = sampleRate / n;
    const int last = n / 2;
    result.reserve(last + 1);
    for (int k = 0; k <= last; ++k) {
        const bool ownMirror = k == 0 || 2 * k == n;
        result.append({k * step, std::abs(buffer[size_t(k)]) * (ownMirror ? single : folded)});
    }
    return result;
}

QList<SpectrumPoint> hannPsd(const QList<double>& samples, double sampleRate, int fftSize)
{
    if (!(sampleRate > 0.0))
        return {};
    QList<SpectrumPoint> result = hannSpectrum(samples, sampleRate, fftSize);
    const int count = int(std::min<qsizetype>(samples.size(), kMaxSpectrumLength));
    const double binWidth = sampleRate / hannTransformLength(count, fftSize);
    for (SpectrumPoint& p : result)
        p.second = p.second * p.second / binWidth;
    return result;
}
