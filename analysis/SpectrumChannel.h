#pragma once

#include <QList>
#include <QString>

// One captured waveform handed to the spectrum dialog.
struct SpectrumChannel
{
    QString name;         // channel name such as "U1"
    QList<double> samples;
    double sampleRate = 0.0; // samples per second
};
