/*
 * Measures amplitude and phase of one frequency in sampled waveforms by a single DFT bin over
 * whole cycles. computePhasor does the measuring; computePhasors first settles on one frequency
 * for the whole set, while threePhasePhasors takes the frequency from its caller and combines
 * three phasors into sequence magnitudes.
 */
#include "analysis/PhasorAnalysis.h"

#include "analysis/DftBin.h"
#include "analysis/FrequencyEstimate.h"

#include <cmath>
#include <complex>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kPhasorCycles = 10;

// An empty list counts as silent, and so does one whose samples all stay below 1e-9 in size.
bool isSilent(const QList<double>& samples)
{
    for (double x : samples) {
        if (std::abs(x) >= 1e-9)
            return false;
    }
    return true;
}

} // namespace

PhasorValue computePhasor(const QList<double>& samples, double sampleRate, double frequency)
{
    PhasorValue result;
    // The negated comparisons also reject NaN, which would slip through a plain <= 0 test.
    if (samples.isEmpty() || !(sampleRate > 0.0) || !(frequency > 0.0) || !(frequency < sampleRate / 2.0))
        return result;
    const double samplesPerCycle = sampleRate / frequency;
    if (samplesPerCycle < 2.0)
        return result;
    const int count = int(samples.size());
    const int n = wholeCycleWindow(count, samplesPerCycle, kPhasorCycles);
    if (n <= 0)
        return result;

    // The window is the last n samples of this list, so lists of equal length are measured over
    // the same window.
    const std::complex<double> bin = dftBin(samples, count - n, n, frequency, sampleRate);
    result.magnitude = std::abs(bin);
    result.angleDeg = std::atan2(bin.imag(), bin.real()) * 180.0 / kPi;
    result.frequency = frequency;
    return result;
}

QList<PhasorValue> computePhasors(const QList<QList<double>>& waveforms, double sampleRate,
                                  double referenceHz)
{
    double frequency = referenceHz;
    for (const QList<double>& samples : waveforms) {
        if (!isSilent(samples)) {
            frequency = estimateFundamental(samples, sampleRate, referenceHz);
            break;
        }
    }
    QList<PhasorValue> phasors;
    phasors.reserve(waveforms.size());
    for (const QList<double>& samples : waveforms)
        phasors.append(computePhasor(samples, sampleRate, frequency));
    return phasors;
}

SequenceComponents threePhasePhasors(const QList<double>& a, const QList<double>& b,
                                     const QList<double>& c, double sampleRate, double frequency)
{
    SequenceComponents result;
    if (a.isEmpty() || b.isEmpty() || c.isEmpty())
        return result;

    // A phase that computePhasor rejects enters the sums as zero instead of stopping the
    // calculation.
    auto complexOf = [&](const QList<double>& samples) {
        const PhasorValue p = computePhasor(samples, sampleRate, frequency);
        return std::polar(p.magnitude, p.angleDeg * kPi / 180.0);
    };
    const std::complex<double> va = complexOf(a);
    const std::complex<double> vb = complexOf(b);
    const std::complex<double> vc = complexOf(c);
    const std::complex<double> alpha(-0.5, 0.8660254037844386);
    const std::complex<double> alpha2(-0.5, -0.8660254037844386);

    // Multiplying by alpha turns a phasor by +120 degrees. For a balanced set 1∠0, 1∠-120, 1∠120
    // the three terms line up here and give 3 / 3 = 1, while the negative and zero sums cancel to
    // 0.
    result.positive = std::abs((va + alpha * vb + alpha2 * vc) / 3.0);
    result.negative = std::abs((va + alpha2 * vb + alpha * vc) / 3.0);
    result.zero = std::abs((va + vb + vc) / 3.0);
    return result;
}
