#include "stream/PllTracker.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double TwoPi = 6.283185307179586476925286766559;
}

void PllTracker::reset(int rate)
{
    *this = PllTracker{};
    sampleRate = rate;
}

void PllTracker::update(double x)
{
    // Divisions are the slow part of this per-sample loop: the constant factors are taken once.
    const double fs = double(sampleRate);
    const double radiansPerHz = TwoPi / fs;
    phase += radiansPerHz * frequency;
    while (phase > TwoPi)
        phase -= TwoPi;
    while (phase < 0.0)
        phase += TwoPi;

    const double sn = std::sin(phase);
    // The length of the vector (sin(phase) * x, cos(phase) * x) is |x|; no need for the cosine.
    magnitude = std::fabs(x);
    if (holdLevel > 0.0 && magnitude < holdLevel) {
        holding = true;
        lastPhase = phase;
        return;
    }
    holding = false;

    // sin(phase) * x / |x|: the sine with the sign of the sample
    const double e = magnitude > 1e-12 ? (x > 0.0 ? sn : -sn) : 0.0;
    error = e;
    integrator = std::clamp(integrator + e, -IntegratorLimit, IntegratorLimit);

    // (ki * integrator / fs + 2 pi 50 / fs + kp * e) * fs / (2 pi), expanded
    double f = (ki * integrator + kp * e * fs) * (1.0 / TwoPi) + 50.0;
    if (f < MinHz) {
        f = MinHz;
        integrator -= e;
    } else if (f > MaxHz) {
        f = MaxHz;
        integrator -= e;
    }
    frequency = f;
    lastPhase = phase;

    if (std::fabs(e) < 0.01 && !locked)
        locked = true;
    else if (std::fabs(e) > 0.2)
        locked = false;
}
