#include "ui/test/HvrtStandardCurve.h"

#include "ui/test/StandardProfile.h"

void fillHvrtStandardCurve(QList<QCPGraphData>& data, double T0, double U, double lower, double upper)
{
    fillStandardProfile(data, T0, U, lower, upper,
                        {{0, 1.0}, {1, 1.3}, {6400, 1.3}, {6401, 1.2}, {128000, 1.2}, {128001, 1.1}}, 128000);
}

QList<HvrtStandardCurveMark> hvrtStandardCurveMarks(double T0, double U)
{
    return {{"0.5", T0 + 12800 * 0.5, 1.2 * U, true}, {"10", T0 + 12800 * 10.0, 1.1 * U, false}};
}
