/*
 * Computes symmetrical components from one cycle of raw rows. Each phase is reduced to its
 * fundamental phasor, the three phasors are combined into positive, negative and zero sequence,
 * and peak magnitudes are scaled to RMS. The zero-sequence magnitudes take a separate path over
 * the raw samples.
 */
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

#include <cmath>
#include <complex>

namespace {

using Phasor = std::complex<double>;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPeakToRms = 0.7071067811865475;

// Peak-amplitude phasor of the component making one cycle per window, mean removed first.
Phasor fundamental(const float* rows, int n, int column)
{
    double mean = 0.0;
    for (int k = 0; k < n; ++k)
        mean += rows[k * LvrtSequenceValues::kRawWidth + column];
    mean /= n;
    double re = 0.0;
    double im = 0.0;
    for (int k = 0; k < n; ++k) {
        const double x = rows[k * LvrtSequenceValues::kRawWidth + column] - mean;
        const double theta = kTwoPi * k / n;
        re += x * std::cos(theta);
        im += x * std::sin(theta);
    }
    // For a cosine of amplitude A peaking at row 0, re sums to A * n / 2, and the factor 2 / n
    // restores A at angle 0. The minus sign makes a later peak a negative angle.
    return {2.0 / n * re, -2.0 / n * im};
}

struct Sequence
{
    Phasor positive;
    Phasor negative;
    Phasor zero;
};

Sequence fortescue(Phasor a, Phasor b, Phasor c)
{
    const Phasor op(-0.5, 0.8660254037844386);  // a = 1 at 120 degrees
    const Phasor op2 = std::conj(op);           // a squared
    // When b lags a by 120 degrees and c by 240, the rotations line all three up: positive equals
    // a, while negative and zero cancel out.
    return {(a + op * b + op2 * c) / 3.0, (a + op2 * b + op * c) / 3.0, (a + b + c) / 3.0};
}

// RMS over the window of the sample-wise mean of three columns, raw values as stored.
double zeroSequenceRms(const float* rows, int n, int ca, int cb, int cc)
{
    double acc = 0.0;
    for (int k = 0; k < n; ++k) {
        const float* row = rows + k * LvrtSequenceValues::kRawWidth;
        const float sum = row[ca] + row[cb] + row[cc];
        const double mean = double(sum) / 3.0;
        acc += mean * mean;
    }
    return std::sqrt(acc / n);
}

} // namespace

int LvrtSequenceValues::windowLength(double refFrequency)
{
    // The negated comparison also catches NaN.
    if (!(refFrequency > 1.0))
        return 256;
    // 50 Hz gives 256 rows and 60 Hz gives 213; 400 Hz would give 32 and is raised to 64.
    const double n = std::round(12800.0 / refFrequency);
    return n < 64.0 ? 64 : int(n);
}

LvrtSequenceValues LvrtSequenceValues::compute(const float* rows, int n, int group)
{
    LvrtSequenceValues v;
    // The early return leaves valid false, which is how callers recognise that nothing was
    // computed.
    if (!rows || n <= 0)
        return v;
    const int base = group == 1 ? 6 : 0;
    const int ua = base, ia = base + 1, ub = base + 2, ib = base + 3, uc = base + 4, ic = base + 5;

    const Sequence u = fortescue(fundamental(rows, n, ua), fundamental(rows, n, ub), fundamental(rows, n, uc));
    const Sequence i = fortescue(fundamental(rows, n, ia), fundamental(rows, n, ib), fundamental(rows, n, ic));

    v.u1 = std::abs(u.positive) * kPeakToRms;
    v.u2 = std::abs(u.negative) * kPeakToRms;
    v.i1 = std::abs(i.positive) * kPeakToRms;
    v.i2 = std::abs(i.negative) * kPeakToRms;
    v.u1Angle = std::arg(u.positive);
    v.u2Angle = std::arg(u.negative);
    // The zero-sequence angles come from the fundamental alone, whereas u0 and i0 below include
    // offsets and harmonics, so angle and magnitude do not form one phasor.
    v.u0Angle = std::arg(u.zero);
    v.i1Angle = std::arg(i.positive);
    v.i2Angle = std::arg(i.negative);
    v.i0Angle = std::arg(i.zero);
    v.u0 = zeroSequenceRms(rows, n, ua, ub, uc);
    v.i0 = zeroSequenceRms(rows, n, ia, ib, ic);
    v.valid = true;
    return v;
}
