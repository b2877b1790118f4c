#pragma once

#include <QList>
#include <QString>

// The dip-extraction page's parameters that hold for the whole program run and for every page
// object alike: the base frequency and rated voltage of the parameter dialog, the samples in one
// cycle and the hysteresis of the period check. Read and written in the GUI thread only.
namespace ExtractionParameters {

extern int nominalFrequency;     // Hz, 50 or 60
extern int nominalVoltage;       // V
extern int samplesPerCycle;      // 12800 / nominalFrequency; worked out when a chart is prepared
extern double crossingThreshold; // V, nominalVoltage / 20 in whole numbers

// The parameter dialog's rated voltage as typed: a whole number (blanks around it allowed); one
// that is 0 or no whole number gives 220 V. The threshold follows.
void applyRatedVoltage(const QString& text);
// Works samplesPerCycle out again for the base frequency (which becomes 50 when it is not above 0).
void updateSamplesPerCycle();
// Samples of the RMS window: 128 x (50 / base frequency, whole numbers), 128 when that is 9 or less.
int windowLength();

}
