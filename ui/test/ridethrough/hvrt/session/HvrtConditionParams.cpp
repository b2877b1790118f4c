/*
 * Reduces a stored condition to the detector's parameters, leaving out freq.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtConditionParams.h"

#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"

#include <climits>

HvrtConditionParams HvrtConditionParams::fromCondition(const HvrtCaptureCondition& c)
{
    // The negated test also sends NaN to 0; large values are clamped because casting them to int
    // would be undefined.
    const int minDurMs = !(c.minDurMs > 0.0) ? 0 : c.minDurMs >= double(INT_MAX) ? INT_MAX : int(c.minDurMs);
    return {c.name, c.riseTo, c.ratedU, c.reactiveI, c.ratedP, minDurMs, c.enabled};
}
