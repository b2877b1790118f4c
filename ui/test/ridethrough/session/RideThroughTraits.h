#pragma once

#include "ui/test/ridethrough/session/RideThroughDirection.h"

#include <QtGlobal>

// The part of a page's scan traits (see RideThroughFullScan) that is only types and fields: the
// page's event, candidate, condition, detector, live condition and parameter types, the direction,
// the warm-up, and the fields holding a condition's level, a candidate's level and an event's
// channel mask.
template <class E, class C, class Cond, class D, class Live, class Params, RideThroughDirection::Kind Dir,
          qint64 WarmUp, double Cond::*LevelField, double C::*CandidateLevelField, quint8 E::*MaskField>
struct RideThroughTraits
{
    using Event = E;
    using Candidate = C;
    using Condition = Cond;
    using Detector = D;
    using LiveCondition = Live;
    using Parameters = Params;

    static constexpr RideThroughDirection::Kind direction = Dir;
    static constexpr qint64 warmUpSamples = WarmUp;

    static double level(const Condition& c) { return c.*LevelField; }
    static double candidateLevel(const Candidate& c) { return c.*CandidateLevelField; }
    static quint8& mask(Event& e) { return e.*MaskField; }
};
