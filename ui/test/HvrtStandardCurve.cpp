/*
 * Describes the high-voltage profile in per-unit terms and draws it into graph data. The corners
 * and marks built by hvrtPerUnitProfile feed both the page's settings and, through a copy kept
 * after the first call, fillHvrtStandardCurve.
 */
#include "ui/test/HvrtStandardCurve.h"

#include <QCoreApplication>

RideThroughPerUnitProfile hvrtPerUnitProfile()
{
    RideThroughPerUnitProfile p;
    p.checkTip = QCoreApplication::translate(
        "HVRT", "Show voltage axes in per-unit (U/Eu). In p.u. mode, a 1.1 p.u. reference line and the GB/T standard "
                "voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.");
    p.curveName = QCoreApplication::translate("HVRT", "HVRT standard curve");
    p.curveListName = QCoreApplication::translate("HVRT", "HVRT profile");
    p.referencePu = 1.1;
    p.referenceLabel = QStringLiteral("1.1");
    p.bottomPu = 1.0;
    p.topPu = 1.3;
    p.keepTopPu = 1.32;
    // Offsets count samples at 12800 per second: 1.3 p.u. holds until 6400 / 12800 = 0.5 s and 1.2
    // p.u. until 128000 / 12800 = 10 s. Neighbouring offsets such as 6400 and 6401 make a step
    // look vertical. The marks below repeat these times in seconds.
    p.corners = {{0, 1.0}, {1, 1.3}, {6400, 1.3}, {6401, 1.2}, {128000, 1.2}, {128001, 1.1}};
    p.tailFrom = 128000;
    p.marks = {{QStringLiteral("0.5"), 0.5, 1.2, Qt::AlignHCenter | Qt::AlignBottom},
               {QStringLiteral("10"), 10.0, 1.1, Qt::AlignHCenter | Qt::AlignTop}};
    return p;
}

void fillHvrtStandardCurve(QList<QCPGraphData>& data, double T0, double U, double lower, double upper)
{
    static const RideThroughPerUnitProfile profile = hvrtPerUnitProfile();
    fillStandardProfile(data, T0, U, lower, upper, profile.corners, profile.tailFrom);
}
