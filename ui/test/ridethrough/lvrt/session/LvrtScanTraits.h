/*
 * Adapts the LVRT condition, event and detector types to the shared scan templates, which reach
 * them through these static members. Full and live scans build their detectors through the same
 * factory, so both apply the same thresholds. The factory leaves onTrigger unset, so a start is
 * reported only if the detector's owner adds that callback.
 */
#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventCandidate.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventDetector.h"
#include "ui/test/ridethrough/lvrt/session/LvrtScanParameters.h"
#include "ui/test/ridethrough/session/RideThroughTraits.h"

#include <cmath>

// What the shared ride-through scans need to know of the LVRT dips. The live scan keeps its own
// copy of each condition, the minimum duration truncated to whole milliseconds.
struct LvrtScanTraits
    : RideThroughTraits<LvrtEvent, LvrtEventCandidate, LvrtCaptureCondition, LvrtEventDetector, LvrtCaptureCondition,
                        LvrtScanParameters, RideThroughDirection::Dip, 0, &LvrtCaptureCondition::Edy,
                        &LvrtEventCandidate::Edy, &LvrtEvent::droppedMask>
{
    static constexpr const char* tag = "LVRT";

    static bool isOpen(const Detector& d) { return d.open; }
    static Detector detector(const Condition& c, int index, const QList<int>& watched, Detector::SampleAt sampleAt,
                             Detector::MaskOf maskOf)
    {
        Detector d(c, index);
        // The constructor takes only the condition and its index, so the watched graphs and the
        // callbacks are filled in afterwards, before the detector is handed out.
        d.channels = watched;
        d.sampleAt = std::move(sampleAt);
        d.maskOf = std::move(maskOf);
        return d;
    }

    static LiveCondition liveCondition(Condition c)
    {
        // The argument is a copy, so the caller's condition keeps its fraction. 99.9 becomes 99
        // here, and the detector's own truncation then leaves it unchanged.
        c.minDurMs = std::trunc(c.minDurMs);
        return c;
    }
    static double liveLevel(const LiveCondition& c) { return c.Edy; }
    static Detector liveDetector(const LiveCondition& c, int index, const QList<int>& watched,
                                 Detector::SampleAt sampleAt, Detector::MaskOf maskOf)
    {
        return detector(c, index, watched, std::move(sampleAt), std::move(maskOf));
    }
};
