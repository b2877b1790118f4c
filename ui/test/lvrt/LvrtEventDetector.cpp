/*
 * Walks one condition through dip onset, response, voltage recovery, power return and re-arming.
 * Each feed call first searches the samples carried over from the last mark, and judges the new
 * span by its summaries only when that search finds nothing. The summaries decide whether a sample
 * search is worthwhile; setMark then records the result and what is left to search. finish closes
 * the event, applies the minimum duration and hands out a copy. Marks and carried ranges build on
 * earlier spans, so the feeding order matters.
 */
#include "ui/test/lvrt/LvrtEventDetector.h"

#include "ui/test/lvrt/LvrtCaptureCondition.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double kSampleRate = 12800.0;

// Drops the fraction. The negated comparison also catches NaN, and the upper limit keeps the cast
// within int, where it is defined.
int truncatedMs(double ms)
{
    if (!(ms > 0.0))
        return 0;
    if (ms >= double(INT_MAX))
        return INT_MAX;
    return int(ms);
}

} // namespace

// With Eu 690 and Edy 600, Urec is 621 and Urearm 655.5; an Edy above 655.5 would itself become
// the re-arm level. A minimum of 100 ms gives minDurS 1280 samples. minDurS reads the member
// minDurMs, which is initialised earlier because the class declares it earlier.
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

// Infinity means that no watched channel has a reading at this sample; NaN readings are passed
// over.
double LvrtEventDetector::lowAt(qint64 key) const
{
    double low = std::numeric_limits<double>::infinity();
    for (int g : channels) {
        const double v = sampleAt(g, key);
        if (!std::isnan(v) && v < low)
            low = v;
    }
    return low;
}

LvrtEventDetector::Search LvrtEventDetector::search(Test test, qint64 from, qint64 to) const
{
    Search s;
    if (test == Test::Voltage && channels.isEmpty() && from < to) {
        // Nothing watched: there is no voltage to wait for.
        s.sample = from;
        s.found = s.looked = true;
        return s;
    }
    // looked stays false here, which makes feed rely on the summaries and take the span's key as
    // the mark.
    if (!sampleAt)
        return s;
    searchRange(test, from, to, s);
    return s;
}

// Stops at the first sample that passes. looked separates two kinds of failure: readable samples
// that did not meet the test, and no readable samples at all.
void LvrtEventDetector::searchRange(Test test, qint64 from, qint64 to, Search& s) const
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (qint64 i = from; i < to; ++i) {
        bool judged = false;
        bool pass = false;
        switch (test) {
        case Test::Onset: {
            const double low = lowAt(i);
            judged = low != inf;
            pass = low <= Edy;
            break;
        }
        case Test::Response: {
            const double iq = sampleAt(kGraphIq1, i);
            judged = !std::isnan(iq);
            pass = iq >= Edl;
            break;
        }
        case Test::Voltage: {
            const double low = lowAt(i);
            judged = low != inf;
            pass = judged && low >= Urec;
            break;
        }
        case Test::Power: {
            // With no watched channel low stays infinite and meets the voltage test, so P1 alone
            // decides.
            const double low = channels.isEmpty() ? inf : lowAt(i);
            const double p = sampleAt(kGraphP1, i);
            judged = (channels.isEmpty() || low != inf) && !std::isnan(p);
            pass = judged && low >= Urec && p >= Prec;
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

// A found sample stays in the carried range, since the next transition may hold at that same
// sample: found at 4100 in [3840, 5120), the carry is [4100, 5120). Without a find the mark is the
// key, and the whole span is carried only if its samples were readable.
void LvrtEventDetector::setMark(double& mark, const Search& s, double key, qint64 from, qint64 to)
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

bool LvrtEventDetector::feed(double uLow, double uHigh, double iq, double p, double key, qint64 from, qint64 to,
                             LvrtEventCandidate* out)
{
    bool result = false;
    if (takeCarriedTransition(key, to, out, &result))
        return result;
    // Comparisons with a NaN summary are false, so a span without readings holds the state here,
    // except that WaitResponse moves on by itself when Edl is 0 or less.
    switch (state) {
    case WaitDip: {
        // uHigh is enough to arm, so a span that both reaches Urearm and dips to Edy can trigger
        // in this same call.
        if (uHigh >= Urearm)
            armed = true;
        if (!armed)
            return false;
        if (uLow <= Edy) {
            m_carryFrom = m_carryTo = 0;
            const Search s = search(Test::Onset, from, to);
            setMark(current.t0, s, key, from, to);
            if (!(current.t0 > 0.0))
                current.t0 = LvrtEvent::kFirstSampleMark;
            open = true;
            // current is reused from event to event; old marks left here would distort lastMark.
            current.t1 = current.t2 = current.t3 = 0.0;
            current.complete = false;
            current.droppedMask = 0;
            state = WaitResponse;
            if (onTrigger)
                onTrigger(current.t0, conditionIndex, Edy, name);
            spdlog::info("[LVRTEvt] TRIGGER cond={} Edy={} key={} uMnV={}", conditionIndex, Edy, key, uLow);
        }
        return false;
    }
    case WaitResponse: {
        // Even the lowest value of the span is above the re-arm level, so the dip is over without
        // a response and ends incomplete.
        if (uLow > Urearm) {
            const bool result = finish(key, out);
            state = WaitDip;
            armed = true;
            return result;
        }
        // An Edl of 0 or less asks for no response: the stage passes at once and the whole span is
        // carried into the voltage search.
        if (Edl <= 0.0) {
            current.t1 = key;
            m_carryFrom = from;
            m_carryTo = to;
            state = WaitVoltage;
        } else if (iq >= Edl) {
            setMark(current.t1, search(Test::Response, from, to), key, from, to);
            state = WaitVoltage;
        }
        return false;
    }
    case WaitVoltage: {
        // The 5 % margin keeps a current hovering at the level from toggling the state: with Edl
        // 100 the response holds at 96 and lapses below 95.
        if (Edl > 0.0 && iq < 0.95 * Edl) {
            current.t1 = 0.0;
            m_carryFrom = m_carryTo = 0;
            state = WaitResponse;
            return false;
        }
        if (uHigh >= Urec) {
            // Every phase reaches the level somewhere in the span; the samples tell whether
            // they are all back at the same time. If they are not, the recovery lies later.
            const Search s = search(Test::Voltage, from, to);
            if (s.found || !s.looked) {
                setMark(current.t2, s, key, from, to);
                state = WaitPower;
                return false;
            }
        }
        if (uLow > Urearm) {
            const bool result = finish(key, out);
            state = WaitDip;
            armed = true;
            return result;
        }
        return false;
    }
    case WaitPower: {
        // The maxima of voltage and power may fall at different moments of the span; the search
        // wants both on one sample.
        if (uHigh >= Urec && p >= Prec) {
            const Search s = search(Test::Power, from, to);
            if (s.found || !s.looked) {
                setMark(current.t3, s, key, from, to);
                // Must precede finish, which copies current to out.
                current.complete = true;
                const bool result = finish(key, out);
                state = WaitRearm;
                armed = false;
                return result;
            }
        }
        // A new dip before the power returned ends this event. Disarming keeps the detector from
        // opening another until a span reaches Urearm.
        if (uLow < Edy) {
            const bool result = finish(key, out);
            state = WaitDip;
            armed = false;
            return result;
        }
        return false;
    }
    case WaitRearm:
        // Stricter than the arming in WaitDip: the lowest value of the span has to reach the
        // level, not just uHigh.
        if (uLow >= Urearm) {
            armed = true;
            state = WaitDip;
        }
        return false;
    default:
        return false;
    }
}

// Returning true uses up the whole feed call; result then tells whether out received an event.
bool LvrtEventDetector::takeCarriedTransition(double key, qint64 to, LvrtEventCandidate* out, bool* result)
{
    // The rest of the span in which the last mark was found has not been looked at for the
    // next transition; on coarse spans (a response 20 ms after the onset inside one 100 ms
    // bucket) that is where it lies.
    const qint64 from = m_carryFrom;
    const qint64 end = m_carryTo;
    m_carryFrom = m_carryTo = 0;
    if (!sampleAt || from >= end)
        return false;
    Test test;
    double* mark = nullptr;
    switch (state) {
    case WaitResponse:
        if (Edl <= 0.0)
            return false;
        test = Test::Response;
        mark = &current.t1;
        break;
    case WaitVoltage:
        test = Test::Voltage;
        mark = &current.t2;
        break;
    case WaitPower:
        test = Test::Power;
        mark = &current.t3;
        break;
    default:
        return false;
    }
    Search s;
    searchRange(test, from, end, s);
    if (!s.found)
        return false;
    // The new range ends at the current span's end, because this call will not judge that span by
    // its summaries. With an onset at 1300 in [1280, 2560) and the response at 1556, found while
    // [2560, 3840) is fed, the carry becomes [1556, 3840).
    setMark(*mark, s, key, from, to);
    if (state == WaitPower) {
        current.complete = true;
        *result = finish(key, out);
        armed = false;
        state = WaitRearm;
    } else {
        state = state == WaitResponse ? WaitVoltage : WaitPower;
    }
    return true;
}

bool LvrtEventDetector::finish(double tEnd, LvrtEventCandidate* out)
{
    if (!open)
        return false;
    // Marks of 0 or less count as not reached, which is why feed lifts an onset on sample 0
    // slightly above it.
    if (current.t0 <= 0.0)
        return false;
    // Marks are whole samples; the first-sample mark counts as sample 0.
    const double dur = tEnd - std::round(current.t0);
    // From t0 1300 to tEnd 3840 the duration is 2540 samples, about 198 ms. Written negated so
    // that a NaN duration is dropped too.
    if (!(dur >= minDurS)) {
        spdlog::info("[LVRTEvt] DROP-by-minDur cond={} t0={} dur={} minDurS={}", conditionIndex, current.t0, dur,
                     minDurS);
        open = false;
        m_carryFrom = m_carryTo = 0;
        return false;
    }
    m_carryFrom = m_carryTo = 0;
    // The mask goes into current before the copy, or out would carry the 0 set at the onset.
    if (maskOf)
        current.droppedMask = maskOf(current.t0, current.lastMark(), Edy);
    if (out)
        *out = current;
    open = false;
    return true;
}
