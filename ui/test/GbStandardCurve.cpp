/*
 * Describes the low-voltage profile in per-unit terms and draws it into graph data.
 * lvrtPerUnitProfile builds texts, axis limits, corners and marks anew on each call, while
 * fillGbStandardCurve keeps one profile and hands its corners to fillStandardProfile.
 */
#include "ui/test/GbStandardCurve.h"

#include <QCoreApplication>

RideThroughPerUnitProfile lvrtPerUnitProfile()
{
    RideThroughPerUnitProfile p;
    p.checkTip = QCoreApplication::translate(
        "LVRT", "Show voltage axes in per-unit (U/Eu). In p.u. mode, a 0.9 p.u. reference line and the GB/T standard "
                "voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.");
    p.curveName = QCoreApplication::translate("LVRT", "LVRT standard curve (GB/T 37408)");
    p.curveListName = QCoreApplication::translate("LVRT", "GB profile");
    p.referencePu = 0.9;
    p.referenceLabel = QStringLiteral("0.9");
    p.bottomPu = 0.0;
    p.topPu = 1.0;
    p.keepTopPu = 1.02;
    // 150 ms at zero, 0.2 p.u. until 625 ms, a ramp to 0.9 p.u. at 2 s.
    p.corners = {{0, 1.0}, {1, 0.0}, {1920, 0.0}, {1921, 0.2}, {8000, 0.2}, {25600, 0.9}};
    p.tailFrom = 25600;
    // Marks are placed in seconds but corners in samples, at 12800 per second: 1920 / 12800 =
    // 0.15, 8000 / 12800 = 0.625 and 25600 / 12800 = 2.0. A change to one list needs the matching
    // change in the other.
    p.marks = {{QStringLiteral("0.15"), 0.15, 0.2, Qt::AlignHCenter | Qt::AlignBottom},
               {QStringLiteral("0.625"), 0.625, 0.2, Qt::AlignHCenter | Qt::AlignBottom},
               {QStringLiteral("2.0"), 2.0, 0.9, Qt::AlignHCenter | Qt::AlignTop}};
    return p;
}

void fillGbStandardCurve(QList<QCPGraphData>& data, double t0, double ub, double start, double end)
{
    static const RideThroughPerUnitProfile profile = lvrtPerUnitProfile();
    fillStandardProfile(data, t0, ub, start, end, profile.corners, profile.tailFrom);
}
