/*
 * Measures one frequency in a stretch of samples by correlating it with a rotating cosine and
 * sine, without a full transform. wholeCycleWindow gives a sample count that holds whole cycles;
 * used as the count for dftBin, it keeps the mean and other harmonics from leaking into the
 * result.
 */
#include "analysis/DftBin.h"

#include <algorithm>
#include <cmath>

std::complex<double> dftBin(const QList<double>& samples, int start, int count, double frequency,
                            double sampleRate)
{
    if (start < 0)
        start = 0;
    const qsizetype total = samples.size();
    if (start >= total)
        return {};
    if (qsizetype(start) + count > total)
        count = int(total - start);
    if (count < 1 || !(sampleRate > 0.0))
        return {};

    // The twiddle turns by a fixed step from sample to sample; it is set afresh from sine and
    // cosine every block so that the rounding of the rotation never builds up.
    constexpr int kBlock = 256;
    const double omega = 6.283185307179586 * frequency / sampleRate;
    const double stepRe = std::cos(omega);
    const double stepIm = -std::sin(omega);
    const double* x = samples.constData() + start;
    double re = 0.0;
    double im = 0.0;
    for (int blockStart = 0; blockStart < count; blockStart += kBlock) {
        const double phase = blockStart * omega;
        double wRe = std::cos(phase);
        double wIm = -std::sin(phase);
        const int blockEnd = std::min(count, blockStart + kBlock);
        for (int i = blockStart; i < blockEnd; ++i) {
            re += x[i] * wRe;
            im += x[i] * wIm;
            const double nextRe = wRe * stepRe - wIm * stepIm;
            wIm = wRe * stepIm + wIm * stepRe;
            wRe = nextRe;
        }
    }
    // The factor 2 / count makes the magnitude a peak value: a cosine of amplitude 3 over whole
    // cycles gives 3.
    return {re / count * 2.0, im / count * 2.0};
}

int wholeCycleWindow(int available, double samplesPerCycle, int cycles)
{
    if (available <= 0 || !(samplesPerCycle > 0.0))
        return 0;
    const double wanted = std::round(cycles * samplesPerCycle);
    int n = wanted < available ? int(wanted) : available;
    // With 80 samples per cycle, 10 cycles want 800; if 500 are available, 6 whole cycles fit and
    // 480 is returned. Less than one cycle keeps the count as it is.
    const double fitting = std::trunc(n / samplesPerCycle);
    if (fitting >= 1.0)
        n = int(std::round(fitting * samplesPerCycle));
    return n;
}
