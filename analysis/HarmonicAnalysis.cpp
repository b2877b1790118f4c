/*
 * Measures harmonics, distortion and interharmonics of sampled waveforms by evaluating single DFT
 * bins at chosen frequencies. Harmonic amplitudes and phases come from bins over the end of the
 * capture, while the trends slide a window forward from its start. The interharmonic search finds
 * candidates in a Hann spectrum and then measures each with a DFT bin. The functions keep no state
 * between calls, and unusable input gives an empty list or 0.
 */
#include "analysis/HarmonicAnalysis.h"

#include "analysis/DftBin.h"
#include "analysis/HannSpectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kAnalysisCycles = 10;
constexpr int kThdMaxOrder = 50;
// An order-1 amplitude at or below this is rounding noise (a constant or silent signal), not a
// fundamental to relate harmonics to.
constexpr double kNoFundamental = 1e-9;

// Bins of orders 1 .. maxOrder over the last whole cycles; empty for unusable input.
QList<std::complex<double>> harmonicBins(const QList<double>& samples, double sampleRate,
                                         double fundamental, int maxOrder)
{
    QList<std::complex<double>> bins;
    if (samples.isEmpty() || !(sampleRate > 0.0) || !(fundamental > 0.0))
        return bins;
    const int count = int(samples.size());
    const int n = wholeCycleWindow(count, sampleRate / fundamental, kAnalysisCycles);
    // Compared as a double before the cast, because a tiny fundamental can give a ratio too large
    // for int. At 12800 samples/s and 60 Hz the limit is 106, so 50 orders are all computed.
    const double belowNyquist = std::trunc(sampleRate / (2.0 * fundamental));
    const int maxK = belowNyquist < maxOrder ? int(belowNyquist) : maxOrder;
    bins.reserve(std::max(maxOrder, 0));
    // Orders past the limit still get a zero entry, because perOrder derives the order from the
    // list position.
    for (int h = 1; h <= maxOrder; ++h)
        bins.append(h <= maxK ? dftBin(samples, count - n, n, h * fundamental, sampleRate)
                              : std::complex<double>());
    return bins;
}

// (order, value of its bin) for orders 1, 2, ...
template <typename Value>
QList<QPair<int, double>> perOrder(const QList<std::complex<double>>& bins, Value value)
{
    QList<QPair<int, double>> result;
    result.reserve(bins.size());
    for (int i = 0; i < bins.size(); ++i)
        result.append({i + 1, value(bins[i])});
    return result;
}

// Window length in samples of `cycles` periods, or 0 when it does not fit an int.
int cyclesToSamples(double cycles, double sampleRate, double fundamental)
{
    const double length = std::trunc(cycles * sampleRate / fundamental);
    // Casting a double outside the int range is undefined, so the length is checked first.
    return length > 0.0 && length < 2147483647.0 ? int(length) : 0;
}

// Runs both waveforms through the same windows and hands the two fundamental bins to makePoint,
// which decides whether to append a point. At 12800 samples/s, 50 Hz and 2 cycles the length is
// 512 and the step 256, so 1280 samples give windows at 0, 256, 512 and 768.
template <typename Point, typename MakePoint>
QList<Point> slidingPairWindows(const QList<double>& a, const QList<double>& b, double sampleRate,
                                double fundamental, int cycles, MakePoint makePoint)
{
    QList<Point> points;
    if (a.isEmpty() || b.isEmpty() || !(sampleRate > 0.0) || !(fundamental > 0.0))
        return points;
    int length = cyclesToSamples(cycles, sampleRate, fundamental);
    int step = length / 2;
    // The minimum keeps the step above zero; otherwise a length of 0 or 1 would never advance the
    // loop.
    if (length <= 4) {
        length = 4;
        step = 2;
    }
    const int n = int(std::min(a.size(), b.size()));
    for (int offset = 0; n >= length && offset + length <= n; offset += step) {
        const std::complex<double> a1 = dftBin(a, offset, length, fundamental, sampleRate);
        const std::complex<double> b1 = dftBin(b, offset, length, fundamental, sampleRate);
        makePoint(points, offset, length, a1, b1);
    }
    return points;
}

} // namespace

QList<HarmonicAmplitude> harmonicAmplitudes(const QList<double>& samples, double sampleRate,
                                            double fundamental, int maxOrder)
{
    return perOrder(harmonicBins(samples, sampleRate, fundamental, maxOrder),
                    [](const std::complex<double>& bin) { return std::abs(bin); });
}

QList<HarmonicPhase> harmonicPhaseAngles(const QList<double>& samples, double sampleRate,
                                         double fundamental, int maxOrder)
{
    return perOrder(harmonicBins(samples, sampleRate, fundamental, maxOrder), [](const std::complex<double>& bin) {
        return std::atan2(bin.imag(), bin.real()) * 180.0 / kPi;
    });
}

// Orders are matched by number, not by position, and those outside 1 .. 50 are ignored. Amplitudes
// 10, 3 and 4 for orders 1, 3 and 5 give 100 * sqrt(25) / 10 = 50 %.
double totalHarmonicDistortion(const QList<HarmonicAmplitude>& harmonics)
{
    double fundamental = 0.0;
    double harmonicPower = 0.0;
    for (const HarmonicAmplitude& h : harmonics) {
        if (h.first == 1)
            fundamental = h.second;
        else if (h.first >= 2 && h.first <= kThdMaxOrder)
            harmonicPower += h.second * h.second;
    }
    return fundamental > kNoFundamental ? 100.0 * std::sqrt(harmonicPower) / fundamental : 0.0;
}

QList<ThdPoint> thdTrend(const QList<double>& samples, double sampleRate, double fundamental,
                         double windowSec, double stepSec)
{
    QList<ThdPoint> points;
    const int count = int(samples.size());
    if (count < 4 || !(sampleRate > 0.0) || !(fundamental > 0.0))
        return points;
    const double windowLength = std::trunc(windowSec * sampleRate);
    // A window longer than the capture becomes count + 1, which avoids casting a huge double and
    // makes the check below return no points. 0.2 s at 12800 samples/s is 2560 samples.
    const int window = windowLength > count ? count + 1 : std::max(int(windowLength), 4);
    const double stepLength = std::trunc(stepSec * sampleRate);
    const int step = stepLength <= 0.0 ? 1 : (stepLength > count ? count : int(stepLength));
    if (count < window)
        return points;

    for (int start = 0;; start += step) {
        const double a1 = std::abs(dftBin(samples, start, window, fundamental, sampleRate));
        double harmonicPower = 0.0;
        for (int h = 2; h <= kThdMaxOrder; ++h)
            harmonicPower += std::norm(dftBin(samples, start, window, h * fundamental, sampleRate));
        const double thd = a1 > kNoFundamental ? 100.0 * std::sqrt(harmonicPower) / a1 : 0.0;
        points.append({(start + window * 0.5) / sampleRate, thd});
        // Widened to 64 bits because the sum of three ints can overflow. With 12800 samples, a
        // window of 2560 and a step of 256, the last start is 10240, giving 41 points.
        if (qint64(start) + step + window > count)
            break;
    }
    return points;
}

QList<Interharmonic> detectInterharmonics(const QList<double>& samples, double sampleRate,
                                          double fundamental, double relativeThreshold)
{
    QList<Interharmonic> result;
    const int count = int(samples.size());
    if (count < 8 || !(sampleRate > 0.0) || !(fundamental > 0.0))
        return result;
    const QList<SpectrumPoint> spectrum = hannSpectrum(samples, sampleRate, 0);
    if (spectrum.isEmpty())
        return result;

    double reference = 0.0;
    // The fundamental need not fall on a bin, so the highest point within 2.5 Hz stands for it. If
    // none is that near, the reference stays 0 and nothing is reported.
    for (const SpectrumPoint& p : spectrum) {
        if (std::abs(p.first - fundamental) < 2.5)
            reference = std::max(reference, p.second);
    }
    if (reference < 1e-9)
        return result;

    // wholeCycleWindow may give 0, so at least one sample is used.
    const int n = std::max(wholeCycleWindow(count, sampleRate / fundamental, kAnalysisCycles), 1);
    const double minDistance = std::max(0.02 * fundamental, 1.0);
    for (int i = 0; i + 2 < spectrum.size(); ++i) {
        const SpectrumPoint& p = spectrum[i + 1];
        // The right neighbour must be strictly lower but the left may be equal, so a flat top of
        // two equal points is taken once.
        if (p.second < reference * relativeThreshold || spectrum[i].second > p.second
            || !(p.second > spectrum[i + 2].second))
            continue;
        // At 50 Hz a peak at 130 Hz is nearest to order 3 at 150 Hz and is kept; below 25 Hz the
        // nearest multiple is 0 Hz.
        const double nearestHarmonic = std::round(p.first / fundamental) * fundamental;
        if (std::abs(p.first - nearestHarmonic) < minDistance)
            continue;
        result.append({p.first, std::abs(dftBin(samples, count - n, n, p.first, sampleRate))});
    }
    return result;
}

QList<PairTrendPoint> pairFundamentalTrend(const QList<double>& a, const QList<double>& b,
                                           double sampleRate, double fundamental, int cycles)
{
    return slidingPairWindows<PairTrendPoint>(
        a, b, sampleRate, fundamental, cycles,
        [&](QList<PairTrendPoint>& points, int offset, int length, std::complex<double> a1,
            std::complex<double> b1) {
            const std::complex<double> a2 = dftBin(a, offset, length, 2.0 * fundamental, sampleRate);
            const std::complex<double> b2 = dftBin(b, offset, length, 2.0 * fundamental, sampleRate);
            // Added as complex values, so equal waveforms in opposite phase give 0 here while
            // their mean stays at full amplitude.
            const double sum1 = std::abs(a1 + b1);
            PairTrendPoint p;
            p.meanFundamental = (std::abs(a1) + std::abs(b1)) / 2.0;
            p.sumFundamental = sum1;
            p.secondHarmonicRatio = sum1 > 1e-9 ? std::abs(a2 + b2) / sum1 : 0.0;
            p.timeSec = (offset + length * 0.5) / sampleRate;
            points.append(p);
        });
}

QList<RatioTrendPoint> fundamentalRatioTrend(const QList<double>& a, const QList<double>& b,
                                             double sampleRate, double fundamental, int cycles)
{
    return slidingPairWindows<RatioTrendPoint>(
        a, b, sampleRate, fundamental, cycles,
        [&](QList<RatioTrendPoint>& points, int offset, int length, std::complex<double> a1,
            std::complex<double> b1) {
            // The window is dropped here, so the points may have gaps and must be placed by their
            // time, not their index.
            if (std::abs(b1) < 1e-9)
                return;
            const std::complex<double> ratio = a1 / b1;
            points.append({ratio.real(), ratio.imag(), (length * 0.5 + offset) / sampleRate});
        });
}
