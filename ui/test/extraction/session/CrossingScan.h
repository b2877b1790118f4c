#pragma once

#include <QList>

// The period check of the dip-extraction page: one cycle of channel 1 (kept once per stream frame)
// is scanned for threshold crossings with a hysteresis of +-ExtractionParameters::crossingThreshold.
// The scan's state lives for the program run, shared by every page: the half wave it ended on is
// where the next scan starts from.
namespace CrossingScan {

extern QList<double> cycleSnapshot; // one cycle of channel 1, samplesPerCycle values
extern int crossingState;           // 0 start, 1 after a rise above +threshold, 2 after a fall below -threshold
extern int crossingPhase;           // 1 positive half wave, 2 negative; 0 before the first

// Twice the distance in samples between a fall below -threshold and the rise before it, as the
// period of the cycle; 0 when neither crossing was seen, -1 when only one was.
double crossingScan();
// One synthetic cycle at the base frequency and rated voltage with a 20 V ripple at 5 kHz.
void fillDemoCycle();

}
