#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEventDetector.h"
#include "ui/test/ridethrough/hvrt/session/HvrtScanParameters.h"
#include "ui/test/ridethrough/session/RideThroughTraits.h"

// What the shared ride-through scans need to know of the HVRT rises. Detectors are built from the
// condition's detection parameters (HvrtConditionParams, also the live scan's copy of a
// condition); the first 512 samples are the power stage's warm-up: nothing is fed there and no
// event may start there.
struct HvrtScanTraits
    : RideThroughTraits<HvrtEvent, HvrtEventCandidate, HvrtCaptureCondition, HvrtEventDetector, HvrtConditionParams,
                        HvrtScanParameters, RideThroughDirection::Rise, 512, &HvrtCaptureCondition::riseTo,
                        &HvrtEventCandidate::edy, &HvrtEvent::risenMask>
{
    static LiveCondition liveCondition(const Condition& c) { return HvrtConditionParams::fromCondition(c); }
    static double liveLevel(const LiveCondition& params) { return params.edy; }

    // A detector over the watched voltages with the scan's sample look-up and channel mask.
    static Detector liveDetector(const LiveCondition& params, int index, const QList<int>& watched,
                                 Detector::SampleAt sampleAt, Detector::MaskOf mask)
    {
        Detector d(params, index);
        d.channels = watched;
        d.sampleAt = std::move(sampleAt);
        d.channelMask = std::move(mask);
        return d;
    }
    static Detector detector(const Condition& c, int index, const QList<int>& watched, Detector::SampleAt sampleAt,
                             Detector::MaskOf mask)
    {
        return liveDetector(liveCondition(c), index, watched, std::move(sampleAt), std::move(mask));
    }

    static bool isOpen(const Detector& d) { return d.active; }
    static constexpr const char* tag = "HVRT";
};
