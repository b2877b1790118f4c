#pragma once

#include <QString>

// The four marks of a ride-through event (LVRT dip or HVRT rise) and the condition that found it.
// Marks are sample indexes (12800 samples per second) held as doubles; a mark of 0 or less was
// never reached.
struct RideThroughMarks
{
    double t0 = 0.0;  // onset: the watched voltage reached the condition's level
    double t1 = 0.0;  // response: reactive current of unit 1 at or above the condition's threshold
    double t2 = 0.0;  // voltage recovery: every watched voltage back in the recovery band
    double t3 = 0.0;  // power recovery: besides the voltages, P1 at or above 0.9 of the rated power
    bool complete = false;
    int conditionIndex = -1;
    QString conditionName;

    // An onset on the very first sample is held just above 0, since a mark of 0 means "not
    // reached"; it still rounds to sample 0 wherever it is shown, read or exported.
    static constexpr double kFirstSampleMark = 1e-6;

    // The end of the event: the largest of its four marks.
    double lastMark() const;

    // Where the event's record (exports, report views) ends: the latest mark after t0; with no mark
    // after its onset, t0 + 2 s, the end of the standard ride-through profile, so that a unit that
    // never responded is still on record. 0 without an onset.
    static double recordEnd(double t0, double t1, double t2, double t3);
    double recordEnd() const { return recordEnd(t0, t1, t2, t3); }
    static constexpr double kRecordWithoutMarks = 25600.0;
};
