#pragma once

#include "analysis/WaveChannel.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Channels for the viewer tests.
namespace ViewerFixtures {

WaveChannel channel(const QString& name, const QString& group, const QList<double>& samples,
                    double sampleRate = 1.0);
WaveChannel digital(const QString& name, const QList<double>& samples, double sampleRate = 1.0);
// A 50 Hz sine of the given amplitude and phase (degrees), count samples at rate.
QList<double> sine(int count, double rate, double amplitude, double phaseDegrees,
                   double frequency = 50.0);
// count values in [-1000, 1000) from a fixed seed.
QList<double> randomSamples(qsizetype count, quint32 seed);

} // namespace ViewerFixtures

Q_DECLARE_METATYPE(WaveChannel)
