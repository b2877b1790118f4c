/*
 * Keeps running sums over the newest samples, so an update adds one entry and drops one instead of
 * summing a whole period again. Each sample first steps the PLL, whose frequency scales the
 * reactive term and, once steady, proposes a new window length. The rings hold more than the
 * longest window, which lets resizeWindow take older entries back into the sums.
 */
#include "stream/ChannelAccumulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double Pi = 3.14159265358979323846264338327950;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

static_assert((ChannelAccumulator::RingSize & (ChannelAccumulator::RingSize - 1)) == 0, "ring size must be a power of two");

// Masking also wraps slots before the start: -1 becomes 511, so callers may subtract without a
// check.
inline int ringIndex(int slot)
{
    return slot & (ChannelAccumulator::RingSize - 1);
}
}

void ChannelAccumulator::init(int rate)
{
    *this = ChannelAccumulator{};
    // Must follow the assignment above, which puts the default rate back.
    sampleRate = rate;
    pll.reset(rate);
}

void ChannelAccumulator::update(double u, double i)
{
    pll.update(u);
    const double fp = pll.frequency;
    frequency = fp;

    // For sinusoids the bracket is constant: peak U * peak I * sin(phi) * sin(2 pi f / rate).
    // Taking the last sine as its small angle, the factor leaves U * I * sin(phi) / 2, the
    // reactive power. The PLL keeps fp within 45 to 65 Hz, so the divisor is never zero.
    const double qt = (prevU * i - prevI * u) * double(sampleRate) / (4.0 * Pi * fp);
    prevU = u;
    prevI = i;

    const int filledBefore = filled;
    const double u2 = u * u;
    const double i2 = i * i;
    const double ui = u * i;
    sumU2 += u2;
    sumI2 += i2;
    sumUI += ui;
    sumQ += qt;
    ringU2[writePos] = u2;
    ringI2[writePos] = i2;
    ringUI[writePos] = ui;
    ringQ[writePos] = qt;
    filled = std::min(filled + 1, RingSize);
    if (window < filled) {
        const int out = ringIndex(writePos - window);
        sumU2 -= ringU2[out];
        sumI2 -= ringI2[out];
        sumUI -= ringUI[out];
        sumQ -= ringQ[out];
    }

    // Values start with the 256th sample, when the sums first cover a full default window.
    if (filledBefore >= 255) {
        const double perSample = 1.0 / double(std::min(filled, window));
        urmsValue = std::sqrt(sumU2 * perSample);
        irmsValue = std::sqrt(sumI2 * perSample);
        pValue = sumUI * perSample;
        qValue = sumQ * perSample;
        ready = true;

        peakUrms = urmsValue > peakUrms ? urmsValue : 0.999999 * peakUrms;
        peakIrms = irmsValue > peakIrms ? irmsValue : 0.999999 * peakIrms;
        pll.holdLevel = 0.05 * peakUrms * 0.707;

        if (sampleCount > 5999 && peakUrms > 0.0 && urmsValue > 0.01 * peakUrms && pll.locked) {
            smoothedFrequency += (fp - smoothedFrequency) / 12800.0;
            const int g = std::clamp(int(double(sampleRate) / smoothedFrequency + 0.5), MinWindow, MaxWindow);
            if (g == candidateWindow) {
                ++candidateCount;
                // At 12800 samples per second 49.5 Hz gives 259, only 3 from 256, and changes
                // nothing; 49.2 Hz gives 260 and resizes once that length has been repeated 12800
                // times without a break.
                if (candidateCount >= 12800 && std::abs(g - window) > 3) {
                    resizeWindow(g);
                    candidateCount = 0;
                }
            } else {
                candidateWindow = g;
                candidateCount = 0;
            }
        } else {
            candidateCount = 0;
        }
    } else {
        urmsValue = irmsValue = pValue = qValue = NaN;
        candidateCount = 0;
    }

    ++sampleCount;
    writePos = ringIndex(writePos + 1);
}

// Runs while writePos still points at the newest entry, so the window holds the slots
// writePos - w + 1 .. writePos; the sums are brought to exactly the newest `length` entries.
void ChannelAccumulator::resizeWindow(int length)
{
    const int w = window;
    if (length > w) {
        // Growing from 256 to 260 adds the 4 entries just older than the window, or fewer if the
        // ring has not filled that far.
        const int k = std::min(length, filled) - w;
        for (int n = 0; n < k; ++n) {
            const int slot = ringIndex(writePos - w - n);
            sumU2 += ringU2[slot];
            sumI2 += ringI2[slot];
            sumUI += ringUI[slot];
            sumQ += ringQ[slot];
        }
    } else if (length < w) {
        for (int slot = writePos - w + 1; slot <= writePos - length; ++slot) {
            const int s = ringIndex(slot);
            sumU2 -= ringU2[s];
            sumI2 -= ringI2[s];
            sumUI -= ringUI[s];
            sumQ -= ringQ[s];
        }
    }
    window = length;
}

// Gives 0 while either RMS value is at or below 1 % of its slowly decaying peak; the product test
// keeps the divisor away from zero.
double ChannelAccumulator::pf() const
{
    if (ready && peakUrms > 0.0 && urmsValue > 0.01 * peakUrms && peakIrms > 0.0 && irmsValue > 0.01 * peakIrms
        && urmsValue * irmsValue > 1e-12)
        return pValue / (urmsValue * irmsValue);
    return 0.0;
}
