#pragma once

#include "analysis/PhasorValue.h"

#include <QList>

// Symmetrical components of a three-phase set: magnitudes of the positive-, negative- and
// zero-sequence phasors (peak amplitudes).
struct SequenceComponents
{
    QString name;
    QColor color;
    double positive = 0.0;
    double negative = 0.0;
    double zero = 0.0;
};

// Phasor of `frequency` over the last whole cycles of the samples (about ten). Name and colour
// are left for the caller. An empty list, a sample rate <= 0 or a frequency outside (0, fs/2)
// gives magnitude 0, angle 0 and frequency 50.0.
PhasorValue computePhasor(const QList<double>& samples, double sampleRate, double frequency);

// Phasors of several waveforms of one capture at one common frequency: the fundamental estimated
// from the first waveform that is not silent (estimateFundamental), or referenceHz when none is
// or nothing can be measured. One phasor per waveform, in order, so their angles compare.
QList<PhasorValue> computePhasors(const QList<QList<double>>& waveforms, double sampleRate,
                                  double referenceHz);

// Positive-, negative- and zero-sequence magnitudes of phases a, b, c at `frequency`.
SequenceComponents threePhasePhasors(const QList<double>& a, const QList<double>& b,
                                     const QList<double>& c, double sampleRate, double frequency);
