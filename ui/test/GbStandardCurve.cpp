#include "ui/test/GbStandardCurve.h"

#include "ui/test/StandardProfile.h"

void fillGbStandardCurve(QList<QCPGraphData>& data, double t0, double ub, double start, double end)
{
    // 150 ms at zero, 0.2 p.u. until 625 ms, a ramp to 0.9 p.u. at 2 s.
    fillStandardProfile(data, t0, ub, start, end, {{0, 1.0}, {1, 0.0}, {1920, 0.0}, {1921, 0.2}, {8000, 0.2}, {25600, 0.9}},
                        25600);
}
