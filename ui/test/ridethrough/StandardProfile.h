#pragma once

#include <QList>

class QCPGraphData;

// A standard's voltage profile of a ride-through test drawn from the event onset t0 (sample keys
// at 12800 samples/s, voltages in volts of the base ub): ub up to t0, then the corners (offset from
// t0 in samples, value in p.u.) in order, then the last corner's value up to the end of the view.
// The first point lies at min(start, t0) and the last at max(t0 + tailFrom, end), so the curve
// spans the view [start, end]. data is emptied (its capacity kept) and receives the points.
struct ProfileCorner
{
    double offset;
    double perUnit;
};

void fillStandardProfile(QList<QCPGraphData>& data, double t0, double ub, double start, double end,
                         const QList<ProfileCorner>& corners, double tailFrom);
