#include "analysis/FrequencyEstimate.h"

#include "analysis/DftBin.h"

#include <cmath>
#include <vector>

namespace {

// Half-width of the band around the mean that a crossing must pass, as a fraction of the RMS of
// the signal without its mean: 0.15 RMS is about a tenth of a sinusoid's peak, well above the
// noise of a measured waveform and well below its swing.
constexpr double kHysteresisOfRms = 0.15;

// Least-squares slope sums of crossing times against their running number.
struct PeriodFit
{
    double sxy = 0.0;
    double sxx = 0.0;

    void add(const std::vector<double>& times)
    {
        const int n = int(times.size());
        if (n < 2)
            return;
        double meanTime = 0.0;
        for (double t : times)
            meanTime += t;
        meanTime /= n;
        const double meanIndex = (n - 1) / 2.0;
        for (int k = 0; k < n; ++k) {
            sxy += (k - meanIndex) * (times[k] - meanTime);
            sxx += (k - meanIndex) * (k - meanIndex);
        }
    }
};

} // namespace

double estimateFrequencyByCrossings(const QList<double>& samples, double sampleRate, double fallback)
{
    const int count = int(samples.size());
    if (count < 8 || !(sampleRate > 0.0))
        return fallback;

    double mean = 0.0;
    for (double x : samples)
        mean += x;
    mean /= count;
    double power = 0.0;
    for (double x : samples)
        power += (x - mean) * (x - mean);
    const double band = kHysteresisOfRms * std::sqrt(power / count);
    if (!(band > 0.0))
        return fallback;

    // Times in samples, interpolated where the signal passes the band's edge.
    std::vector<double> rising;
    std::vector<double> falling;
    int state = 0; // 0 not yet known, 1 above the band, -1 below it
    for (int i = 0; i < count; ++i) {
        const double d = samples[i] - mean;
        if (d >= band && state != 1) {
            if (state == -1) {
                const double prev = samples[i - 1] - mean;
                rising.push_back(i - 1 + (band - prev) / (d - prev));
            }
            state = 1;
        } else if (d <= -band && state != -1) {
            if (state == 1) {
                const double prev = samples[i - 1] - mean;
                falling.push_back(i - 1 + (-band - prev) / (d - prev));
            }
            state = -1;
        }
    }

    const double seconds = count / sampleRate;
    double frequency = 0.0;
    PeriodFit fit;
    fit.add(rising);
    fit.add(falling);
    if (fit.sxx > 0.0) {
        const double periodSamples = fit.sxy / fit.sxx;
        if (!(periodSamples > 0.0))
            return fallback;
        frequency = sampleRate / periodSamples;
    } else {
        const size_t crossings = rising.size() + falling.size();
        if (crossings < 2)
            return fallback;
        frequency = crossings * 0.5 / seconds;
    }
    if (1.0 / seconds > frequency || frequency > sampleRate / 2.0)
        return fallback;
    return frequency;
}

double estimateFundamental(const QList<double>& samples, double sampleRate, double mainsRef)
{
    if (samples.isEmpty() || !(sampleRate > 0.0))
        return mainsRef;
    double peak = 0.0;
    for (double x : samples)
        peak = std::max(peak, std::abs(x));
    if (peak < 1e-9)
        return mainsRef;

    const double f = estimateFrequencyByCrossings(samples, sampleRate, mainsRef);
    if (!(f > 0.0))
        return mainsRef;
    const int count = int(samples.size());
    const double cycle = std::trunc(sampleRate / f);
    const int n = cycle < 1.0 ? 1 : (cycle > count ? count : int(cycle));
    if (std::abs(dftBin(samples, count - n, n, f, sampleRate)) >= 0.1 * peak)
        return f;
    return mainsRef;
}
