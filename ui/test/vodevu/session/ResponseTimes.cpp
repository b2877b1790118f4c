#include "ui/test/vodevu/session/ResponseTimes.h"

#include <algorithm>
#include <cmath>

ResponseTimes findResponseTimes(const QVector<double>& keys, const QVector<double>& u, const QVector<double>& q,
                                const QVector<double>& p, const ResponseThresholds& limits, int from, int to)
{
    ResponseTimes r;
    const int n = int(std::min({keys.size(), u.size(), q.size(), p.size()}));
    const int end = to < 0 ? n : std::min(to, n);
    const double recovered = 0.9 * limits.ratedVoltage;
    for (int i = std::max(0, from); i < end; ++i) {
        const double k = keys[i];
        if (r.t0 == 0.0 && u[i] <= limits.dropTo)
            r.t0 = k;
        if (!(r.t0 > 0.0))
            continue;
        if (r.t1 == 0.0 && q[i] >= limits.reactiveThreshold)
            r.t1 = k;
        const bool open = r.t1 > 0.0 && r.t2 == 0.0;
        // A reactive current that falls back below 95 % of the threshold before the recovery had not
        // answered yet: T1 is looked for again.
        if (open && q[i] < 0.95 * limits.reactiveThreshold)
            r.t1 = 0.0;
        else if (open && u[i] >= recovered)
            r.t2 = k;
        if (u[i] >= recovered && p[i] >= 0.9 * limits.ratedPower && r.t2 > 0.0)
            r.t3 = k;
    }
    if (r.t0 > 0.0) {
        r.t0Rounded = std::round(r.t0);
        if (r.t2 > r.t0)
            r.viewEnd = r.t2 + 38400.0;
    }
    return r;
}
