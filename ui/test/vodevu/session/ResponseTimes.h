#pragma once

#include "ui/test/vodevu/session/ResponseThresholds.h"

#include <QVector>

// The four instants of a dip answered by the equipment, as keys (sample indexes at 12800 a second) of
// the curves scanned: t0 the voltage falls to the dip level, t1 the reactive current reaches its
// threshold, t2 the voltage is back at 90 % of rated after t1, t3 the last point at which voltage
// and active power are both at 90 % of rated or more after t2. 0 stands for "not found"; without a
// t0 there are no later marks.
struct ResponseTimes
{
    double t0 = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    double t3 = 0.0;
    double t0Rounded = 0.0;  // t0 to a whole sample
    double viewEnd = 0.0;    // 3 s after t2, when t2 follows t0
};

// Scans the points [from, to) of the voltage (u), reactive current (q) and active power (p) curves,
// which share their point order; keys are those of u. The range is clipped to the shortest curve.
ResponseTimes findResponseTimes(const QVector<double>& keys, const QVector<double>& u, const QVector<double>& q,
                                const QVector<double>& p, const ResponseThresholds& limits, int from = 0,
                                int to = -1);
