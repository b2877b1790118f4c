/*
 * Finds rising zero crossings at fractional sample positions and turns the gap between two of them
 * into a smoothed frequency.
 */
#include "stream/FreqDetector.h"

void FreqDetector::reset(int rate)
{
    sampleRate = rate;
    lastSample = 0.0;
    hasLast = false;
    frequencyHz = 50.0;
    sampleCount = 0;
    lastCrossing = -1.0;
}

void FreqDetector::push(double x)
{
    const int n = sampleCount;
    if (hasLast && lastSample < 0.0 && x >= 0.0) {
        // From -1 at sample 9 to 3 at sample 10 the crossing lies at 9 + 1/4 = 9.25.
        const double pos = double(n - 1) + (-lastSample) / (x - lastSample);
        if (lastCrossing >= 0.0 && pos - lastCrossing > 1e-6) {
            const double f = double(sampleRate) / (pos - lastCrossing);
            if (f >= MinHz && f <= MaxHz)
                frequencyHz = 0.4 * frequencyHz + 0.6 * f;
        }
        // Moves on after a rejected period too, so the next one starts here.
        lastCrossing = pos;
    }
    lastSample = x;
    hasLast = true;
    sampleCount = n + 1;
}
