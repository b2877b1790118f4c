/*
 * Takes a ride-through event from its onset through response, voltage recovery and power return to
 * rearming. Each feedSpan call first lets takeCarriedTransition search the samples left over from
 * the last mark; if that finds nothing, the switch judges the new span's summaries. A summary that
 * qualifies is refined to a sample by search, and setMark stores it and keeps the rest of the
 * range for the next call. finishEvent closes the event, checks its duration and copies `current`
 * out. Spans must arrive in ascending order, because a carried range can be extended to the end of
 * the present span.
 */
#pragma once

// The member definitions of RideThroughDetector, included by the source of each detector class
// that instantiates it (and nowhere else).

#include "ui/test/ridethrough/session/RideThroughDetector.h"

#include <cmath>

namespace RideThroughState {
enum { WaitEvent = 0, WaitResponse = 1, WaitVoltage = 2, WaitPower = 3, WaitRearm = 4 };
}

// Folds the watched voltages at one sample into the value farthest out. The result stays at
// nothing() when no channel has a reading there, and searchRange compares against that to tell
// whether the sample could be judged.
template <class D, class C>
double RideThroughDetector<D, C>::worstAt(const RideThroughDirection& direction, qint64 key) const
{
    double worst = direction.nothing();
    for (int g : self().channels) {
        const double v = self().sampleAt(g, key);
        if (!std::isnan(v))
            worst = direction.worse(worst, v);
    }
    return worst;
}

template <class D, class C>
typename RideThroughDetector<D, C>::Search RideThroughDetector<D, C>::search(const RideThroughLevels& lv, Test test,
                                                                              qint64 from, qint64 to) const
{
    Search s;
    if (test == Test::Voltage && self().channels.isEmpty() && from < to) {
        // Nothing watched: there is no voltage to wait for.
        s.sample = from;
        s.found = s.looked = true;
        return s;
    }
    // Without a sample reader both flags stay false, and the callers then fall back on the span's
    // key as the mark.
    if (!self().sampleAt)
        return s;
    searchRange(lv, test, from, to, s);
    return s;
}

// Stops at the first sample that passes, so a mark is the earliest one in the range. `looked`
// separates "judged and not met" from "no data", which feedSpan treats differently.
template <class D, class C>
void RideThroughDetector<D, C>::searchRange(const RideThroughLevels& lv, Test test, qint64 from, qint64 to,
                                            Search& s) const
{
    const RideThroughDirection& dir = lv.direction;
    const double none = dir.nothing();
    const bool unwatched = self().channels.isEmpty();
    for (qint64 i = from; i < to; ++i) {
        bool judged = false;
        bool pass = false;
        switch (test) {
        case Test::Onset: {
            const double worst = worstAt(dir, i);
            judged = worst != none;
            // No `judged` is needed here: nothing() is the healthy extreme and cannot reach a
            // finite event level.
            pass = dir.reaches(worst, lv.event);
            break;
        }
        case Test::Response: {
            const double iq = self().sampleAt(kGraphIq1, i);
            judged = !std::isnan(iq);
            pass = iq >= lv.response;
            break;
        }
        case Test::Voltage: {
            const double worst = worstAt(dir, i);
            judged = worst != none;
            // For a dip nothing() is +inf, which lies within any finite recovery level, so without
            // `judged` a sample with no readings would count as recovered.
            pass = judged && dir.within(worst, lv.recovery);
            break;
        }
        case Test::Power: {
            // With nothing watched, `none` itself passes the recovery test below and P1 alone
            // decides.
            const double worst = unwatched ? none : worstAt(dir, i);
            const double p = self().sampleAt(kGraphP1, i);
            judged = (unwatched || worst != none) && !std::isnan(p);
            pass = judged && dir.within(worst, lv.recovery) && p >= lv.power;
            break;
        }
        }
        s.looked = s.looked || judged;
        if (pass) {
            s.sample = i;
            s.found = true;
            return;
        }
    }
}

// Stores the exact sample if one was found, else the span's key, and sets what the next call
// searches. The carried range starts at the mark itself, so the next transition may fall on the
// same sample. If no sample could be judged the range is left empty, as a second look would find
// nothing either.
template <class D, class C>
void RideThroughDetector<D, C>::setMark(double& mark, const Search& s, double key, qint64 from, qint64 to)
{
    if (s.found) {
        mark = double(s.sample);
        m_carryFrom = s.sample;
        m_carryTo = to;
    } else {
        mark = key;
        m_carryFrom = from;
        m_carryTo = s.looked ? to : from;
    }
}

// Ends the event early, without the remaining marks, and returns to WaitEvent even if finishEvent
// drops the event. `rearmed` is false when the voltage is still out, so the next onset must first
// see it return to the rearm level.
template <class D, class C>
bool RideThroughDetector<D, C>::finishAndWait(double key, C* out, bool rearmed)
{
    const bool result = finishEvent(key, out);
    self().state = RideThroughState::WaitEvent;
    self().armed = rearmed;
    return result;
}

template <class D, class C>
bool RideThroughDetector<D, C>::feedSpan(double worst, double recovered, double iq, double p, double key,
                                         qint64 from, qint64 to, C* out)
{
    using namespace RideThroughState;
    const RideThroughLevels lv = self().levels();
    const RideThroughDirection& dir = lv.direction;
    D& d = self();
    bool result = false;
    // When a carried transition is taken, the switch is skipped for this span; its samples are not
    // lost, since setMark has extended the carried range to cover them unless the event ended.
    if (takeCarriedTransition(lv, key, to, out, &result))
        return result;
    switch (d.state) {
    case WaitEvent: {
        // One span can both arm and trigger: for a dip with rearm level 90 and event level 80, a
        // recovered of 95 arms it and a worst of 50 starts the event.
        if (dir.within(recovered, lv.rearm))
            d.armed = true;
        if (!d.armed || !dir.reaches(worst, lv.event))
            return false;
        m_carryFrom = m_carryTo = 0;
        setMark(d.current.t0, search(lv, Test::Onset, from, to), key, from, to);
        // A mark of 0 means "not reached": an onset on the very first sample is held just above it.
        if (!(d.current.t0 > 0.0))
            d.current.t0 = C::kFirstSampleMark;
        d.eventOpen() = true;
        d.current.t1 = d.current.t2 = d.current.t3 = 0.0;
        d.current.complete = false;
        d.state = WaitResponse;
        d.eventStarted(key, worst);
        return false;
    }
    case WaitResponse:
        // Even the farthest voltage is back inside the rearm level, so the event is over without a
        // response.
        if (dir.inside(worst, lv.rearm))
            return finishAndWait(key, out, true);
        // No response is required: this span's key stands in for the mark, and the whole span is
        // carried over to be searched for the recovery.
        if (lv.response <= 0.0) {
            d.current.t1 = key;
            m_carryFrom = from;
            m_carryTo = to;
            d.state = WaitVoltage;
        } else if (iq >= lv.response) {
            setMark(d.current.t1, search(lv, Test::Response, from, to), key, from, to);
            d.state = WaitVoltage;
        }
        return false;
    case WaitVoltage:
        // The recovery is looked for first: a unit ends its reactive current when the voltage
        // returns, and the span in which that shows may also hold the recovery.
        if (dir.within(recovered, lv.recovery)) {
            // Every phase is back somewhere in the span; the samples tell whether they are all
            // back at the same time. If they are not, the recovery lies later.
            const Search s = search(lv, Test::Voltage, from, to);
            // If no sample could be judged, the summary decides alone and the key becomes the
            // mark.
            if (s.found || !s.looked) {
                setMark(d.current.t2, s, key, from, to);
                d.state = WaitPower;
                return false;
            }
        }
        // The 5 % margin keeps a current hovering at the level from toggling the state: with a
        // response level of 100, 96 holds and 94 discards t1 and waits again. A NaN current
        // changes nothing.
        if (lv.response > 0.0 && iq < 0.95 * lv.response) {
            d.current.t1 = 0.0;
            m_carryFrom = m_carryTo = 0;
            d.state = WaitResponse;
            return false;
        }
        if (dir.inside(worst, lv.rearm))
            return finishAndWait(key, out, true);
        return false;
    case WaitPower:
        if (dir.within(recovered, lv.recovery) && p >= lv.power) {
            const Search s = search(lv, Test::Power, from, to);
            if (s.found || !s.looked) {
                setMark(d.current.t3, s, key, from, to);
                // Must be set before finishEvent, which copies `current` to out.
                d.current.complete = true;
                const bool done = finishEvent(key, out);
                d.state = WaitRearm;
                d.armed = false;
                return done;
            }
        }
        // The voltage has dropped or risen again before the power returned, so the event ends with
        // `complete` still false. For a dip level of 80, a worst of exactly 80 counts only with
        // restartAtLevel.
        if (lv.restartAtLevel ? dir.reaches(worst, lv.event) : dir.passes(worst, lv.event))
            return finishAndWait(key, out, false);
        return false;
    case WaitRearm:
        // The whole span must be healthy here, as worst is tested and not recovered; a new onset
        // is possible from the next span on.
        if (dir.within(worst, lv.rearm)) {
            d.armed = true;
            d.state = WaitEvent;
        }
        return false;
    default:
        return false;
    }
}

template <class D, class C>
bool RideThroughDetector<D, C>::takeCarriedTransition(const RideThroughLevels& lv, double key, qint64 to, C* out,
                                                      bool* result)
{
    using namespace RideThroughState;
    // The rest of the span in which the last mark was found has not been looked at for the
    // next transition; on coarse spans (a response 20 ms after the onset inside one 100 ms
    // bucket) that is where it lies.
    const qint64 from = m_carryFrom;
    const qint64 end = m_carryTo;
    // Cleared before the search, so each leftover range is looked at once.
    m_carryFrom = m_carryTo = 0;
    D& d = self();
    if (!d.sampleAt || from >= end)
        return false;
    Test test;
    double* mark = nullptr;
    switch (d.state) {
    case WaitResponse:
        if (lv.response <= 0.0)
            return false;
        test = Test::Response;
        mark = &d.current.t1;
        break;
    case WaitVoltage:
        test = Test::Voltage;
        mark = &d.current.t2;
        break;
    case WaitPower:
        test = Test::Power;
        mark = &d.current.t3;
        break;
    default:
        return false;
    }
    Search s;
    searchRange(lv, test, from, end, s);
    if (!s.found)
        return false;
    // The new range runs from this mark to the end of the present span, which joins the old
    // remainder to samples the switch will not see in this call.
    setMark(*mark, s, key, from, to);
    if (d.state == WaitPower) {
        d.current.complete = true;
        *result = finishEvent(key, out);
        d.armed = false;
        d.state = WaitRearm;
    } else {
        d.state = d.state == WaitResponse ? WaitVoltage : WaitPower;
    }
    return true;
}

template <class D, class C>
bool RideThroughDetector<D, C>::finishEvent(double tEnd, C* out)
{
    D& d = self();
    if (!d.eventOpen())
        return false;
    if (d.current.t0 <= 0.0)
        return false;
    // Leftover samples belong to the event being closed and must not be searched for the next one.
    m_carryFrom = m_carryTo = 0;
    // Marks are whole samples; the first-sample mark counts as sample 0.
    const double duration = tEnd - std::round(d.current.t0);
    // With t0 at 1000 and tEnd at 3560 the duration is 2560, which passes a minimum of 2560. The
    // negated test also rejects a NaN duration.
    if (!(duration >= d.levels().minDurSamples)) {
        d.eventTooShort(duration);
        d.eventOpen() = false;
        return false;
    }
    // The mask has to be in `current` before the copy to out.
    d.updateMask();
    if (out)
        *out = d.current;
    d.eventOpen() = false;
    return true;
}
