/*
 * Supplies the dip-specific half of the shared ride-through state machine: the thresholds derived
 * from one condition, and the hooks that log, notify and fill in the channel mask. The constructor
 * fixes the levels once, so later changes to the condition do not reach a running detector.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtEventDetector.h"

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/session/RideThroughDetectorSteps.h"

#include <spdlog/spdlog.h>

#include <climits>

template class RideThroughDetector<LvrtEventDetector, LvrtEventCandidate>;

namespace {

constexpr double kSampleRate = 12800.0;

int truncatedMs(double ms)
{
    // The negated test also sends NaN to 0, and the upper limit keeps the cast within int; 100.9
    // gives 100.
    if (!(ms > 0.0))
        return 0;
    if (ms >= double(INT_MAX))
        return INT_MAX;
    return int(ms);
}

} // namespace

// With Edy 50, Eu 230, Ep 25 and 100 ms this gives Urec 207, Prec 22.5, Urearm 218.5 and minDurS
// 1280 samples. Urearm never lies below Edy. minDurS reads the member minDurMs, which therefore
// has to stay declared before it.
LvrtEventDetector::LvrtEventDetector(const LvrtCaptureCondition& c, int index)
    : name(c.name)
    , Edy(c.Edy)
    , Eu(c.Eu)
    , Edl(c.Edl)
    , Ep(c.Ep)
    , minDurMs(truncatedMs(c.minDurMs))
    , enabled(c.enabled)
    , conditionIndex(index)
    , Urec(0.9 * c.Eu)
    , Prec(0.9 * c.Ep)
    , Urearm(c.Edy > 0.95 * c.Eu ? c.Edy : 0.95 * c.Eu)
    , minDurS(double(minDurMs) * kSampleRate / 1000.0)
{
    current.conditionIndex = index;
    current.conditionName = c.name;
    current.Edy = c.Edy;
}

RideThroughLevels LvrtEventDetector::levels() const
{
    return {RideThroughDirection::Dip, Edy, Urec, Urearm, Edl, Prec, minDurS, false};
}

void LvrtEventDetector::eventStarted(double key, double uLow)
{
    current.droppedMask = 0;
    if (onTrigger)
        onTrigger(current.t0, conditionIndex, Edy, name);
    spdlog::info("[LVRTEvt] TRIGGER cond={} Edy={} key={} uMnV={}", conditionIndex, Edy, key, uLow);
}

void LvrtEventDetector::eventTooShort(double duration) const
{
    spdlog::info("[LVRTEvt] DROP-by-minDur cond={} t0={} dur={} minDurS={}", conditionIndex, current.t0, duration,
                 minDurS);
}

void LvrtEventDetector::updateMask()
{
    // Without a maskOf callback the mask keeps the 0 set when the event started.
    if (maskOf)
        current.droppedMask = maskOf(current.t0, current.lastMark(), Edy);
}
