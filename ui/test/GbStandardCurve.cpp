#include "ui/test/GbStandardCurve.h"

#include <qcustomplot.h>

#include <algorithm>

void fillGbStandardCurve(QList<QCPGraphData>& data, double t0, double ub, double start, double end)
{
    data.clear();
    data.reserve(8);
    data.append(QCPGraphData(std::min(start, t0), ub));
    data.append(QCPGraphData(t0, ub));
    data.append(QCPGraphData(t0 + 1, 0.0));
    data.append(QCPGraphData(t0 + 1920, 0.0));  // 150 ms
    data.append(QCPGraphData(t0 + 1921, 0.2 * ub));
    data.append(QCPGraphData(t0 + 8000, 0.2 * ub));  // 625 ms
    data.append(QCPGraphData(t0 + 25600, 0.9 * ub)); // 2.0 s
    data.append(QCPGraphData(std::max(t0 + 25600, end), 0.9 * ub));
}
