#pragma once

#include "ui/test/vodevu/session/ResponseThresholds.h"
#include "ui/test/vodevu/session/ResponseTimes.h"

// The search for the instants of a dip (ResponseTimes) fed point by point in key order, so that a
// recording can be scanned row by row in pieces; each point carries the voltage, the reactive
// current and the active power at one key.
class ResponseTimeScan
{
public:
    explicit ResponseTimeScan(const ResponseThresholds& limits) : m_limits(limits) {}

    void feed(double key, double u, double q, double p);
    // The instants found so far, with t0Rounded and viewEnd.
    ResponseTimes result() const;

private:
    ResponseThresholds m_limits;
    ResponseTimes m_found;
};
