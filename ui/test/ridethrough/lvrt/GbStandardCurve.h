#pragma once

#include "ui/test/ridethrough/RideThroughPerUnitProfile.h"

#include <QList>

class QCPGraphData;

// The LVRT voltage profile of GB/T 37408 anchored at the dip onset t0 (sample keys at 12800
// samples/s, voltages in volts of the base ub): full voltage up to t0, zero for 150 ms, 0.2 p.u.
// until 625 ms, a ramp to 0.9 p.u. at 2 s, then 0.9 p.u. The first point lies at min(start, t0)
// and the last at max(t0 + 2 s, end), so the curve spans the view [start, end]. data is emptied
// (its capacity kept) and receives the eight corner points in order.
void fillGbStandardCurve(QList<QCPGraphData>& data, double t0, double ub, double start, double end);

// The LVRT page's per-unit view: the 0.9 p.u. line and the profile above with its corner labels.
RideThroughPerUnitProfile lvrtPerUnitProfile();
