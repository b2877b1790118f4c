/*
 * Builds the waveform sample by sample as offset, cosine tones and seeded noise, so equal fields
 * give equal samples.
 */
#include "TestSignal.h"

#include <cmath>
#include <random>

QList<double> TestSignal::samples() const
{
    const int count = int(std::lround(seconds * sampleRate));
    std::mt19937 generator(seed);
    // The distribution needs a deviation above zero; 1.0 stands in when noise is off and is not
    // drawn from.
    std::normal_distribution<double> noise(0.0, noiseRms > 0.0 ? noiseRms : 1.0);
    QList<double> x;
    x.reserve(count);
    for (int n = 0; n < count; ++n) {
        const double t = (n - count) / sampleRate;
        double v = dc;
        for (const TestTone& tone : tones)
            v += tone.amplitude
                 * std::cos(2.0 * M_PI * tone.order * fundamental * t + tone.phaseDeg * M_PI / 180.0);
        if (noiseRms > 0.0)
            v += noise(generator);
        x.append(v);
    }
    return x;
}
