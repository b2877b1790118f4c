#pragma once

#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

class LvrtRecordingReads;

// The figures of one ride-through event that describe the disturbance itself, read from the raw
// recording of channel group 1: the voltage during it and its unbalance from one full cycle inside
// the disturbance, after the voltage step has settled, and the phase-angle jump of the positive-
// sequence voltage there against a reference cycle before the onset, carried forward at the
// frequency measured before the onset. Marks are sample indexes; a mark of 0 or less was not found.
struct RideThroughEventFigures
{
    // Sequence components of the settled cycle inside the disturbance (during.valid when read).
    LvrtSequenceValues during;
    // First sample of that cycle.
    qint64 duringStart = 0;
    // Degrees in (-180, 180]; jumpValid when the reference cycles could be read.
    double phaseJumpDeg = 0.0;
    bool jumpValid = false;
    // The frequency the reference was carried forward with (the measured one, or the reference
    // frequency when too little precedes the onset).
    double frequency = 0.0;

    // t0 onset, t2 voltage recovery (0 when not found), totalRows the recorded samples.
    static RideThroughEventFigures compute(const LvrtRecordingReads& reads, double t0, double t2, qint64 totalRows,
                                           double refFrequency);
    // The first sample of the settled cycle: two cycles after the onset when the disturbance lasts
    // long enough for that cycle to end a cycle before the recovery, else the cycle in its middle.
    static qint64 settledCycleStart(double t0, double t2, qint64 cycle, qint64 totalRows);
};
