/*
 * Draws the HVRT curve from the shared rise profile.
 */
#include "ui/test/ridethrough/hvrt/HvrtStandardCurve.h"

RideThroughPerUnitProfile hvrtPerUnitProfile()
{
    return RideThroughPerUnitProfile::rises();
}

void fillHvrtStandardCurve(QList<QCPGraphData>& data, double T0, double U, double lower, double upper)
{
    // Built once; only its corners and tailFrom are read, so a later language change does not
    // matter here.
    static const RideThroughPerUnitProfile view = hvrtPerUnitProfile();
    fillStandardProfile(data, T0, U, lower, upper, view.corners, view.tailFrom);
}
