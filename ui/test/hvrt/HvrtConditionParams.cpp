/*
 * Turns a stored condition into the detector's parameters.
 */
#include "ui/test/hvrt/HvrtConditionParams.h"

#include "ui/test/hvrt/HvrtCaptureCondition.h"

#include <climits>

HvrtConditionParams HvrtConditionParams::fromCondition(const HvrtCaptureCondition& c)
{
    HvrtConditionParams p;
    p.name = c.name;
    p.edy = c.riseTo;
    p.ratedU = c.ratedU;
    p.iqThreshold = c.reactiveI;
    p.ratedP = c.ratedP;
    // The negated test also sends NaN to 0; 99.9 becomes 99, and the clamp keeps the int cast in
    // range.
    p.minDurMs = !(c.minDurMs > 0.0) ? 0 : c.minDurMs >= double(INT_MAX) ? INT_MAX : int(c.minDurMs);
    p.enabled = c.enabled;
    return p;
}
