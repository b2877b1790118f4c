#pragma once

#include <QString>
#include <QtGlobal>

// One dip event of the LVRT page. Marks are sample indexes (12800 samples per second) held as
// doubles; a mark of 0 or less was never reached.
struct LvrtEvent
{
    double t0 = 0.0;  // dip onset: the lowest watched voltage at or below Edy
    double t1 = 0.0;  // response reached: reactive current of unit 1 at or above Edl
    double t2 = 0.0;  // recovered: every watched voltage back at or above 0.9 Eu
    double t3 = 0.0;  // power recovered: besides the voltages, P1 at or above 0.9 Ep
    bool complete = false;
    int conditionIndex = -1;
    QString conditionName;
    quint8 droppedMask = 0;  // bit u: voltage channel u + 1 fell to or below Edy

    // An onset on the very first sample is held just above 0, since a mark of 0 means "not
    // reached"; it still rounds to sample 0 wherever it is shown, read or exported.
    static constexpr double kFirstSampleMark = 1e-6;

    double lastMark() const;
};
