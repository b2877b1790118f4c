#include "ui/test/vodevu/session/ResponseTimeScan.h"

#include <cmath>

void ResponseTimeScan::feed(double key, double u, double q, double p)
{
    ResponseTimes& r = m_found;
    const double recovered = 0.9 * m_limits.ratedVoltage;
    if (r.t0 == 0.0 && u <= m_limits.dropTo)
        r.t0 = key;
    if (!(r.t0 > 0.0))
        return;
    if (r.t1 == 0.0 && q >= m_limits.reactiveThreshold)
        r.t1 = key;
    const bool open = r.t1 > 0.0 && r.t2 == 0.0;
    // A reactive current that falls back below 95 % of the threshold before the recovery had not
    // answered yet: T1 is looked for again.
    if (open && q < 0.95 * m_limits.reactiveThreshold)
        r.t1 = 0.0;
    else if (open && u >= recovered)
        r.t2 = key;
    if (u >= recovered && p >= 0.9 * m_limits.ratedPower && r.t2 > 0.0)
        r.t3 = key;
}

ResponseTimes ResponseTimeScan::result() const
{
    ResponseTimes r = m_found;
    if (r.t0 > 0.0) {
        r.t0Rounded = std::round(r.t0);
        if (r.t2 > r.t0)
            r.viewEnd = r.t2 + 38400.0;
    }
    return r;
}
