/*
 * Follows a signal's frequency one sample at a time: update() advances the phase, derives an error
 * and corrects the frequency from it.
 */
#include "instrument/PllTracker.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double TwoPi = 6.283185307179586476925286766559;
}

void PllTracker::reset(int rate)
{
    *this = PllTracker{};
    // All fields return to their defaults, holdLevel included, so settings have to follow reset().
    sampleRate = rate;
}

void PllTracker::update(double x)
{
    const double fs = double(sampleRate);
    phase += TwoPi * frequency / fs;
    while (phase > TwoPi)
        phase -= TwoPi;
    while (phase < 0.0)
        phase += TwoPi;

    const double sn = std::sin(phase);
    const double cs = std::cos(phase);
    magnitude = std::sqrt((sn * x) * (sn * x) + (cs * x) * (cs * x));
    // A weak signal lets the phase run on at the last frequency.
    if (holdLevel > 0.0 && magnitude < holdLevel) {
        holding = true;
        lastPhase = phase;
        return;
    }
    holding = false;

    const double e = magnitude > 1e-12 ? sn * x / magnitude : 0.0;
    error = e;
    integrator = std::clamp(integrator + e, -IntegratorLimit, IntegratorLimit);

    // With no error and an empty integrator this gives 50 Hz.
    double f = (ki * integrator / fs + TwoPi * 50.0 / fs + kp * e) * fs / TwoPi;
    if (f < MinHz) {
        f = MinHz;
        integrator -= e;
    } else if (f > MaxHz) {
        f = MaxHz;
        integrator -= e;
    }
    frequency = f;
    lastPhase = phase;

    // Between 0.01 and 0.2 the lock state stays unchanged.
    if (std::fabs(e) < 0.01 && !locked)
        locked = true;
    else if (std::fabs(e) > 0.2)
        locked = false;
}
