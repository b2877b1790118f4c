#pragma once

#include "ui/test/ridethrough/StandardProfile.h"

#include <QList>
#include <QString>
#include <Qt>

// What a ride-through page's per-unit view of the comparison plot shows: the reference line, the
// standard's voltage profile drawn from the event's T0 with its labelled corners, and how far the
// voltage axes are widened. LVRT: 0.9 p.u. and the GB/T 37408 dip profile; HVRT: 1.1 p.u. and the
// swell profile.
struct RideThroughPerUnitProfile
{
    QString checkTip;          // tool tip of the "p.u." check box
    QString curveName;         // name of the profile's graph
    QString curveListName;     // its check box in the curve list
    double referencePu = 0.9;  // the reference line, p.u.
    QString referenceLabel;    // its label
    // An axis already showing [at most bottomPu, at least keepTopPu] is left alone; otherwise it
    // is widened to [min(lower, bottomPu), max(upper, topPu)] plus 5 %.
    double bottomPu = 0.0;
    double topPu = 1.0;
    double keepTopPu = 1.02;
    QList<ProfileCorner> corners;  // the profile after the base value at T0
    double tailFrom = 0.0;         // samples after T0 from which the last value runs to the view's end
    struct Mark
    {
        QString text;
        double seconds;
        double perUnit;
        Qt::Alignment alignment;
    };
    QList<Mark> marks;

    // The LVRT view: 0.9 p.u. and the GB/T 37408 dip profile (150 ms at zero, 0.2 p.u. until
    // 625 ms, a ramp to 0.9 p.u. at 2 s). The HVRT view: 1.1 p.u. and the swell profile (1.3 p.u.
    // for 0.5 s, 1.2 p.u. until 10 s, then 1.1 p.u.), axes widened to 1.3 p.u.
    static RideThroughPerUnitProfile dips();
    static RideThroughPerUnitProfile rises();
};
