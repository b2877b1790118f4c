/*
 * Finds a dip's marks in a single pass: feed() moves t0, t1 and t2 on point by point, and result()
 * derives the band from them without changing the scan.
 */
#include "ui/test/extraction/session/DipScan.h"

#include <cmath>

DipScan::DipScan(double dropToVoltage, double ratedVoltage, double injectionThreshold)
    : m_dropTo(dropToVoltage)
    , m_recovered(0.9 * ratedVoltage)
    , m_threshold(injectionThreshold)
{
}

void DipScan::feed(double key, double voltage, double current)
{
    Marks& m = m_marks;
    if (voltage <= m_dropTo && m.t0 == 0.0)
        m.t0 = key;
    if (m.t0 <= 0.0)
        return;
    if (current >= m_threshold && m.t1 == 0.0)
        m.t1 = key;
    // Tested before the recovery, so a point where both the current has dropped and the voltage is
    // back clears t1 and sets no t2.
    if (current < m_threshold && m.t1 > 0.0 && m.t2 == 0.0)
        m.t1 = 0.0; // the injection broke off before the voltage came back
    else if (voltage >= m_recovered && m.t1 > 0.0 && m.t2 == 0.0)
        m.t2 = key;
}

DipScan::Marks DipScan::result() const
{
    Marks m = m_marks;
    if (m.t0 > 0.0) {
        m.bandStart = std::round(m.t0);
        if (m.t0 < m.t2) {
            m.hasBandEnd = true;
            m.bandEnd = m.t2 + kBandAfterT2;
        }
    }
    return m;
}

double DipScan::boundBandEnd(double bandEnd, double sampleCount)
{
    // A band end of 0, as result() leaves it when there is no t2, also falls under the lower
    // limit.
    if (bandEnd > sampleCount || bandEnd < kBandAfterT2 + 1.0)
        return sampleCount;
    return bandEnd;
}
