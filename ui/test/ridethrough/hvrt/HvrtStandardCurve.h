#pragma once

#include "ui/test/ridethrough/RideThroughPerUnitProfile.h"

#include <QList>

class QCPGraphData;

// The HVRT voltage profile anchored at the rise onset T0 (sample keys at 12800 samples/s, volts of
// the base U): U up to T0, 1.3 U for 0.5 s, 1.2 U until 10 s, then 1.1 U. The first point lies at
// min(lower, T0), the last at max(T0 + 10 s, upper): eight points in order. data is emptied first.
void fillHvrtStandardCurve(QList<QCPGraphData>& data, double T0, double U, double lower, double upper);

// The HVRT page's per-unit view: the 1.1 p.u. line and the profile above, labelled "0.5" above
// (T0 + 0.5 s, 1.2 U) and "10" below (T0 + 10 s, 1.1 U); voltage axes widened to 1.3 U.
RideThroughPerUnitProfile hvrtPerUnitProfile();
