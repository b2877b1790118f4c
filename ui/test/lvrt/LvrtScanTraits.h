/*
 * Adapts the LVRT types to the shared ride-through scans through type aliases and static
 * functions, and holds no state. Both ways of building a detector end in detector(): a scan can
 * pass a capture condition directly, or reduce it with liveCondition() and let liveDetector()
 * rebuild a condition from that copy.
 */
#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"
#include "ui/test/lvrt/LvrtEventCandidate.h"
#include "ui/test/lvrt/LvrtEventDetector.h"
#include "ui/test/lvrt/RideThroughDirection.h"

#include <cmath>

// The live scan's copy of one capture condition.
struct LvrtLiveCondition
{
    QString name;
    double Edy = 0.0;
    double Eu = 0.0;
    double Edl = 0.0;
    double Ep = 0.0;
    int minDurMs = 0;  // truncated toward zero
    bool enabled = true;
};

// What the shared ride-through scans need to know of the LVRT dips.
struct LvrtScanTraits
{
    using Event = LvrtEvent;
    using Candidate = LvrtEventCandidate;
    using Condition = LvrtCaptureCondition;
    using Detector = LvrtEventDetector;

    static constexpr RideThroughDirection::Kind direction = RideThroughDirection::Dip;
    static constexpr const char* tag = "LVRT";
    static constexpr qint64 warmUpSamples = 0;

    using LiveCondition = LvrtLiveCondition;

    static double level(const Condition& c) { return c.Edy; }
    static double candidateLevel(const Candidate& c) { return c.Edy; }
    // A reference, so the caller can write the mask of the event as well as read it.
    static quint8& mask(Event& e) { return e.droppedMask; }
    static bool isOpen(const Detector& d) { return d.open; }
    static Detector detector(const Condition& c, int index, const QList<int>& watched, Detector::SampleAt sampleAt,
                             Detector::MaskOf maskOf)
    {
        Detector d(c, index);
        d.channels = watched;
        d.sampleAt = std::move(sampleAt);
        d.maskOf = std::move(maskOf);
        return d;
    }

    static LiveCondition liveCondition(const Condition& c)
    {
        // The values are matched to the fields of LvrtLiveCondition by position. Four doubles
        // stand in a row, so a changed field order would still compile and swap thresholds. A
        // minimum duration of 99.9 ms becomes 99.
        return {c.name, c.Edy, c.Eu, c.Edl, c.Ep, int(std::trunc(c.minDurMs)), c.enabled};
    }
    static double liveLevel(const LiveCondition& c) { return c.Edy; }
    static Detector liveDetector(const LiveCondition& live, int index, const QList<int>& watched,
                                 Detector::SampleAt sampleAt, Detector::MaskOf maskOf)
    {
        // Only the fields of the live copy are restored: Ef keeps the value a new condition has,
        // and the minimum duration is the truncated one.
        Condition c;
        c.name = live.name;
        c.Edy = live.Edy;
        c.Eu = live.Eu;
        c.Edl = live.Edl;
        c.Ep = live.Ep;
        c.minDurMs = live.minDurMs;
        c.enabled = live.enabled;
        return detector(c, index, watched, std::move(sampleAt), std::move(maskOf));
    }
};
