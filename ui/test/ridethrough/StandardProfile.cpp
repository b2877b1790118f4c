/*
 * Scales a per-unit profile to volts and shifts it to the event onset as graph points.
 */
#include "ui/test/ridethrough/StandardProfile.h"

#include <qcustomplot.h>

#include <algorithm>

void fillStandardProfile(QList<QCPGraphData>& data, double t0, double ub, double start, double end,
                         const QList<ProfileCorner>& corners, double tailFrom)
{
    data.clear();
    data.reserve(corners.size() + 2);
    data.append(QCPGraphData(std::min(start, t0), ub));
    for (const ProfileCorner& c : corners)
        data.append(QCPGraphData(t0 + c.offset, c.perUnit * ub));
    // Without corners the tail stays at 1.0, so the curve is flat at ub.
    const double last = corners.isEmpty() ? 1.0 : corners.last().perUnit;
    data.append(QCPGraphData(std::max(t0 + tailFrom, end), last * ub));
}
