/*
 * Builds wave channels and sample lists for the viewer tests. The results depend on the arguments
 * alone, the random ones on their seed, so a failing case can be repeated exactly.
 */
#include "ViewerFixtures.h"

#include <QRandomGenerator>

#include <cmath>

namespace ViewerFixtures {

WaveChannel channel(const QString& name, const QString& group, const QList<double>& samples,
                    double sampleRate)
{
    WaveChannel ch;
    ch.name = name;
    ch.group = group;
    ch.color = QColor(255, 255, 0);
    ch.samples = samples;
    ch.sampleRate = sampleRate;
    return ch;
}

WaveChannel digital(const QString& name, const QList<double>& samples, double sampleRate)
{
    // Digital channels go through channel() with an empty group, so the two kinds differ only in
    // group and flag.
    WaveChannel ch = channel(name, QString(), samples, sampleRate);
    ch.isDigital = true;
    return ch;
}

QList<double> sine(int count, double rate, double amplitude, double phaseDegrees,
                   double frequency)
{
    QList<double> out(count);
    const double phase = phaseDegrees * M_PI / 180.0;
    // Sample i lies at i / rate seconds: at 12800 samples/s and 50 Hz a cycle is 256 samples, and
    // with zero phase sample 64 is the crest.
    for (int i = 0; i < count; ++i)
        out[i] = amplitude * std::sin(2 * M_PI * frequency * i / rate + phase);
    return out;
}

QList<double> randomSamples(qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> out(count);
    for (double& v : out)
        v = random.generateDouble() * 2000.0 - 1000.0;
    return out;
}

} // namespace ViewerFixtures
