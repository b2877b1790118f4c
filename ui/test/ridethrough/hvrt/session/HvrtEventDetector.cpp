/*
 * Supplies the rise-specific levels and event hooks for the shared RideThroughDetector steps.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtEventDetector.h"

#include "ui/test/ridethrough/session/RideThroughDetectorSteps.h"

#include <spdlog/spdlog.h>

#include <algorithm>

// Generates the base template's code here, where the steps header is included.
template class RideThroughDetector<HvrtEventDetector, HvrtEventCandidate>;

// With 230 V, 25 kW and 100 ms this gives recovery at 253 V and 22.5 kW and a minimum of 1280
// samples. Re-arm is at 241.5 V but never above edy, so an edy of 240 V re-arms at 240 V.
HvrtEventDetector::HvrtEventDetector(const HvrtConditionParams& p, int index)
    : params(p)
    , conditionIndex(index)
    , uRecover(1.1 * p.ratedU)
    , pRecover(0.9 * p.ratedP)
    , uRearm(std::min(1.05 * p.ratedU, p.edy))
    , minDurSamples(double(p.minDurMs) * 12800.0 / 1000.0)
{
    current.conditionIndex = index;
    current.conditionName = p.name;
    current.edy = p.edy;
}

RideThroughLevels HvrtEventDetector::levels() const
{
    // The recording holds active power in W, the condition's rated power is in kW. A new rise
    // while waiting for the power counts from the rise-to level itself.
    return {RideThroughDirection::Rise, params.edy,     uRecover, uRearm, params.iqThreshold,
            pRecover * 1000.0,          minDurSamples, true};
}

// current.t0 must be set before this call, since onTrigger passes it on.
void HvrtEventDetector::eventStarted(double key, double highU)
{
    current.risenMask = 0;
    if (onTrigger)
        onTrigger(current.t0, conditionIndex, params.edy, params.name);
    spdlog::info("[HVRTEvt] TRIGGER cond={} Edy={} key={} uMxV={}", conditionIndex, params.edy, key, highU);
}

void HvrtEventDetector::eventTooShort(double duration) const
{
    spdlog::info("[HVRTEvt] RISE-by-minDur cond={} t0={} dur={} minDurS={}", conditionIndex, current.t0, duration,
                 minDurSamples);
}

// Without a channelMask callback the mask keeps the 0 that eventStarted() gave it.
void HvrtEventDetector::updateMask()
{
    if (channelMask)
        current.risenMask = channelMask(current.t0, current.lastMark(), params.edy);
}
