/*
 * Runs the point-by-point scan over curves held in memory, in index order, because the scan's
 * later instants depend on the earlier ones.
 */
#include "ui/test/vodevu/session/ResponseTimes.h"

#include "ui/test/vodevu/session/ResponseTimeScan.h"

#include <algorithm>

ResponseTimes findResponseTimes(const QVector<double>& keys, const QVector<double>& u, const QVector<double>& q,
                                const QVector<double>& p, const ResponseThresholds& limits, int from, int to)
{
    ResponseTimeScan scan(limits);
    const int n = int(std::min({keys.size(), u.size(), q.size(), p.size()}));
    // A negative end means up to the shortest curve's last point.
    const int end = to < 0 ? n : std::min(to, n);
    for (int i = std::max(0, from); i < end; ++i)
        scan.feed(keys[i], u[i], q[i], p[i]);
    return scan.result();
}
