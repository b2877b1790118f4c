/*
 * Fills the standard curve from the same per-unit profile that the page's per-unit view uses.
 */
#include "ui/test/ridethrough/lvrt/GbStandardCurve.h"

RideThroughPerUnitProfile lvrtPerUnitProfile()
{
    return RideThroughPerUnitProfile::dips();
}

void fillGbStandardCurve(QList<QCPGraphData>& data, double t0, double ub, double start, double end)
{
    // Built on the first call and reused afterwards.
    static const RideThroughPerUnitProfile profile = lvrtPerUnitProfile();
    fillStandardProfile(data, t0, ub, start, end, profile.corners, profile.tailFrom);
}
