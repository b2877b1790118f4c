/*
 * Holds the shared parameters as namespace globals; each function that takes or uses one first
 * replaces an unusable value by 220 V or 50 Hz.
 */
#include "ui/test/extraction/session/ExtractionParameters.h"

namespace ExtractionParameters {

int nominalFrequency = 50;
int nominalVoltage = 220;
int samplesPerCycle = 12800 / nominalFrequency;
double crossingThreshold = nominalVoltage / 20;

void applyRatedVoltage(const QString& text)
{
    bool ok = false;
    const int volts = text.trimmed().toInt(&ok);
    nominalVoltage = ok ? volts : 0;
    if (nominalVoltage == 0) {
        nominalVoltage = 220;
        crossingThreshold = 11.0;
    } else {
        crossingThreshold = double(nominalVoltage / 20);
    }
}

void updateSamplesPerCycle()
{
    if (nominalFrequency <= 0)
        nominalFrequency = 50;
    samplesPerCycle = 12800 / nominalFrequency;
}

int windowLength()
{
    if (nominalFrequency <= 0)
        nominalFrequency = 50;
    // Whole-number division: 25 Hz gives 128 * 2 = 256, but 60 Hz gives 128 * 0 = 0, hence the
    // fallback.
    const int length = 128 * (50 / nominalFrequency);
    return length > 9 ? length : 128;
}

}
