/*
 * Turns the RMS buckets recorded since the last look into events of the page's list.
 * onLiveScanTick sets the scan up when needed and passes the new buckets to feedBuckets, which
 * runs them through every slot's detector. An onset comes back through onLiveDropMark as a
 * provisional row; a finished event goes to finalizeLiveMark, which completes that row or hands
 * over to mergeLiveEvent. These methods share the list, the claimed spans in m_liveMarks and the
 * provisional row in m_liveMarkEvent, so a change to a row's level must also reach its claim.
 */
#pragma once

// The member definitions of RideThroughLiveScan, included by the source of each page's live scan
// that instantiates it (and nowhere else).

#include "ui/test/ridethrough/session/RideThroughLiveScan.h"

#include "store/LevelReader.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtRmsSampleCache.h"
#include "ui/test/ridethrough/session/RideThroughSpans.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace RideThroughLive {
// Levels closer than this count as equal, so rounding alone never makes one condition outrank
// another.
constexpr double kLevelTolerance = 1e-9;
}

template <class T>
RideThroughLiveScan<T>::RideThroughLiveScan(QList<Event>& events, Page page)
    : m_events(events)
    , m_page(std::move(page))
{
}

template <class T>
RideThroughLiveScan<T>::~RideThroughLiveScan() = default;

template <class T>
LvrtStoreWorker* RideThroughLiveScan<T>::store() const
{
    // Calling an empty std::function throws, hence the test; callers must cope with null.
    return m_page.store ? m_page.store() : nullptr;
}

template <class T>
SamplePyramid* RideThroughLiveScan<T>::rmsPyramid() const
{
    LvrtStoreWorker* worker = store();
    return worker ? worker->rmsPyramid() : nullptr;
}

// Events can carry an index of -1 or one outside the scan's copies. Callers comparing levels pass
// their own level as fallback, so the comparison comes out equal.
template <class T>
double RideThroughLiveScan<T>::conditionLevel(int index, double fallback) const
{
    return (index >= 0 && index < m_liveConditions.size()) ? T::liveLevel(m_liveConditions.at(index)) : fallback;
}

template <class T>
void RideThroughLiveScan<T>::takeMarks(Event& e, const Candidate& c, bool withMask) const
{
    // The assignment below overwrites the whole event, mask included, so the old mask is saved
    // first.
    const quint8 mask = T::mask(e);
    e = static_cast<const Event&>(c);
    if (!withMask)
        T::mask(e) = mask;
}

// The scan counts as active only once everything is in place; an early return leaves it inactive
// and the next tick tries again. The event list itself is not cleared.
template <class T>
void RideThroughLiveScan<T>::initLiveEventScan(bool fromNow)
{
    m_liveScanActive = false;
    m_liveSlots.clear();
    m_liveMarks.clear();
    m_liveCache.reset();

    SamplePyramid* rms = rmsPyramid();
    RideThroughEnvelopes::Level lv;
    if (!rms || !RideThroughEnvelopes::readLevel(LevelReader(rms, store()), lv))
        return;
    m_liveFactor = lv.factor;
    m_liveFirstBucket = lv.first;
    m_liveLevel = lv.level;
    // A pyramid was found, so the page's store function is set and can be called directly.
    m_liveCache = std::make_unique<LvrtRmsSampleCache>(LvrtRecordingReads(m_page.store()));

    m_liveVoltageGraphs = m_page.watchedChannels ? m_page.watchedChannels() : QList<int>();
    if (m_liveVoltageGraphs.isEmpty())
        m_liveVoltageGraphs = {12};

    QList<Condition> source = m_page.conditions ? m_page.conditions() : QList<Condition>();
    if (source.isEmpty() && m_page.defaultConditions)
        source = m_page.defaultConditions();
    m_liveConditions.clear();
    for (const Condition& c : source)
        m_liveConditions.append(T::liveCondition(c));

    // Indexes are sorted, not the conditions, because conditionIndex in events and claims refers
    // to the unsorted copies.
    QList<int> order;
    for (int k = 0; k < m_liveConditions.size(); ++k)
        if (m_liveConditions[k].enabled)
            order.append(k);
    const RideThroughDirection direction(T::direction);
    std::stable_sort(order.begin(), order.end(), [this, direction](int a, int b) {
        const double la = T::liveLevel(m_liveConditions[a]);
        const double lb = T::liveLevel(m_liveConditions[b]);
        // Conditions of equal level keep their list order.
        return la != lb ? direction.severer(la, lb) : a < b;
    });
    for (int k : order) {
        RideThroughLiveSlot<Detector> slot;
        slot.conditionIndex = k;
        // The callbacks hold this, and the trigger below also holds k by value, since the loop
        // variable is gone when a detector calls back.
        slot.detector = T::liveDetector(
            m_liveConditions[k], k, m_liveVoltageGraphs, [this](int graph, qint64 key) { return liveSampleAt(graph, key); },
            [this](double t0, double tEnd, double level) { return liveChannelMask(t0, tEnd, level); });
        slot.detector.onTrigger = [this, k](double t0, int, double level, const QString& name) {
            onLiveDropMark(k, t0, level, name);
        };
        m_liveSlots.append(std::move(slot));
    }

    // Events already listed claim their spans, so that mergeLiveEvent weighs a finished event over
    // the same time against them instead of appending it.
    for (int i = 0; i < m_events.size(); ++i) {
        const Event& e = m_events[i];
        if (!(e.t0 > 0.0))
            continue;
        m_liveMarks.append({e.t0, e.lastMark(), conditionLevel(e.conditionIndex, 0.0), e.conditionIndex, i});
    }

    // From now on, the scan starts at the bucket total falls in: total 1000000 with factor 256
    // gives bucket 3906. Otherwise it starts at the first bucket held and catches up.
    m_liveNextBucket = fromNow ? qint64(lv.total) / qint64(lv.factor) : lv.first;
    m_liveScanActive = true;
    spdlog::info("[{}Evt] live-scan init level={} total={} factor={} firstBucket={} fromNow={} claims={}", T::tag,
                 lv.level, lv.count, lv.factor, lv.first, fromNow, m_liveMarks.size());
}

// Forgets the scan's state but leaves the rows in the page's list. A later tick during a running
// recording sets the scan up again from the first bucket.
template <class T>
void RideThroughLiveScan<T>::resetLiveEventScan()
{
    m_liveScanActive = false;
    m_liveSlots.clear();
    m_liveMarks.clear();
    m_liveCache.reset();
    // The index points into a list the page may change; kept, it could tie a later onset to an
    // unrelated row.
    m_liveMarkEvent = -1;
    m_liveMarkT0 = 0.0;
}

template <class T>
void RideThroughLiveScan<T>::onLiveScanTick()
{
    if (!m_page.running || !m_page.running())
        return;
    if (!m_liveScanActive) {
        initLiveEventScan(false);
        if (!m_liveScanActive)
            return;
    }
    SamplePyramid* pyramid = rmsPyramid();
    if (!pyramid)
        return;
    LevelReader rms(pyramid, store());
    RideThroughEnvelopes::Level lv;
    if (!RideThroughEnvelopes::readLevel(rms, lv))
        return;
    // Bucket numbers only mean something for one level and one base. When either changes, the
    // stored position is useless and the scan restarts from the first bucket.
    if (lv.level != m_liveLevel || lv.first != m_liveFirstBucket) {
        spdlog::info("[{}Evt] live-scan level/base {}->{}, rebuild", T::tag, m_liveLevel, lv.level);
        initLiveEventScan(false);
        if (!m_liveScanActive || !RideThroughEnvelopes::readLevel(rms, lv))
            return;
        // Keeps this tick on the base that the set-up stored and that liveChannelMask subtracts,
        // even if the store thread has moved on since.
        lv.first = m_liveFirstBucket;
    }
    const qint64 end = lv.first + lv.count;
    if (m_liveNextBucket >= end)
        return;
    // Position relative to the level's first bucket: first 100, count 50 and next 130 give rel 30,
    // so buckets 30 to 49 are fed and the next tick starts at 150.
    qint64 rel = m_liveNextBucket - lv.first;
    if (rel >= lv.count)
        return;
    if (rel < 0) {
        // Buckets the level no longer holds cannot be fed any more.
        rel = 0;
        m_liveNextBucket = lv.first;
    }
    feedBuckets(rms, lv, rel);
    // end comes from the level as read above, so buckets appended during the feeding wait for the
    // next tick.
    m_liveNextBucket = end;
}

template <class T>
void RideThroughLiveScan<T>::feedBuckets(LevelReader& rms, const RideThroughEnvelopes::Level& lv, qint64 rel)
{
    // A chunk at a time: a scan that starts late in a long recording catches up on all of it.
    for (qint64 a = rel; a < lv.count && m_events.size() < kMaxEvents; a += kChunk) {
        RideThroughEnvelopes envelopes;
        // The last chunk is cut to the level's end: 450000 buckets are read as 200000, 200000 and
        // 50000.
        envelopes.read(rms, lv, m_liveVoltageGraphs, a, std::min(a + kChunk, lv.count), kChunk, T::tag);
        // The same summaries as the full scan.
        const RideThroughSpans spans = envelopes.spans(RideThroughDirection(T::direction));
        for (qsizetype i = 0; i < spans.size(); ++i) {
            // Checked again for each span, since the detectors' callbacks can add rows within a
            // chunk.
            if (m_events.size() >= kMaxEvents)
                break;
            // All detectors see a span before the next one is fed, the most demanding first, so
            // they advance through time together.
            for (qsizetype s = 0; s < m_liveSlots.size(); ++s) {
                Candidate candidate;
                if (m_liveSlots[s].detector.feedSpan(spans.worst[i], spans.recovered[i], spans.iq[i], spans.p[i],
                                                     spans.key[i], spans.from[i], spans.to[i], &candidate)) {
                    spdlog::info("[{}Evt] LIVE-COMMIT cond={} t0={} t1={} t2={} t3={}", T::tag,
                                 candidate.conditionIndex, candidate.t0, candidate.t1, candidate.t2, candidate.t3);
                    finalizeLiveMark(candidate);
                }
            }
        }
    }
}

template <class T>
double RideThroughLiveScan<T>::liveSampleAt(int graph, qint64 sample)
{
    // NaN fails every less-than or greater-than test, so a sample that cannot be read does not
    // pass for a voltage.
    if (graph <= 11 || sample < 0 || !m_liveCache)
        return std::numeric_limits<double>::quiet_NaN();
    return m_liveCache->sampleAt(graph, sample);
}

// Sets one bit per pair of graphs that reached the level between t0 and tEnd: graphs 12 and 13
// give bit 0, graph 16 gives bit 2, graph 22 bit 5.
template <class T>
quint8 RideThroughLiveScan<T>::liveChannelMask(double t0, double tEnd, double level) const
{
    const SamplePyramid* pyramid = rmsPyramid();
    if (!pyramid || m_liveFactor <= 0.0 || m_liveVoltageGraphs.isEmpty())
        return 0;
    LevelReader rms(pyramid, store());
    const RideThroughDirection direction(T::direction);
    // Sample marks become buckets relative to the base, with the end excluded. With factor 256 and
    // base 40, marks 25600 to 51200 give 60 to 161. The limits keep at least one bucket even when
    // tEnd was never reached.
    const qint64 from = std::max<qint64>(0, qint64(std::round(t0 / m_liveFactor)) - m_liveFirstBucket);
    const qint64 to =
        std::max<qint64>(from, qint64(std::round(std::max(t0, tEnd) / m_liveFactor)) - m_liveFirstBucket) + 1;
    quint8 mask = 0;
    for (int g : m_liveVoltageGraphs) {
        QList<float> lo;
        QList<float> hi;
        double extreme = direction.nothing();
        if (rms.readEnvelope(g - 12, m_liveLevel, from, to, lo, hi)) {
            // A rise is judged by the highest values of the envelope, a dip by the lowest.
            for (float v : direction.isRise() ? hi : lo)
                extreme = direction.worse(extreme, v);
        }
        if (direction.reaches(extreme, level))
            mask |= quint8(1u << ((g - 12) / 2));
    }
    return mask;
}

// Several conditions can report the same onset a few samples apart, and they must share one row.
// With a provisional row at 10000, an onset at 10120 belongs to it, while one at 10300 is beyond
// the 256 samples and is checked against the last event before a row is added.
template <class T>
void RideThroughLiveScan<T>::onLiveDropMark(int c, double t0, double level, const QString& name)
{
    using RideThroughLive::kLevelTolerance;
    if (!(t0 > 0.0))
        return;
    const RideThroughDirection direction(T::direction);
    if (m_liveMarkEvent >= 0 && m_liveMarkEvent < m_events.size() && std::abs(t0 - m_liveMarkT0) <= kNear) {
        Event& e = m_events[m_liveMarkEvent];
        const double held = conditionLevel(e.conditionIndex, level);
        // A more demanding condition that saw the same onset names the provisional event.
        if (direction.severer(level, held) && std::abs(level - held) > kLevelTolerance) {
            e.conditionIndex = c;
            e.conditionName = name;
            if (m_page.titleChanged)
                m_page.titleChanged(m_liveMarkEvent);
            // mergeLiveEvent compares with the claim's level, so the claim has to follow the row's
            // new condition.
            for (RideThroughLiveMark& mark : m_liveMarks) {
                if (mark.eventIndex == m_liveMarkEvent) {
                    mark.level = level;
                    mark.conditionIndex = c;
                    break;
                }
            }
        }
        spdlog::info("[{}Evt] LIVE-DROP-MARK upgrade idx={} cond={} t0={}", T::tag, m_liveMarkEvent, c, t0);
        return;
    }
    // The last row becomes provisional again, so this condition's finished event can still refine
    // it. Its own t0 is kept as reference, which stops the tolerance from drifting with each
    // onset.
    if (!m_events.isEmpty() && std::abs(t0 - m_events.last().t0) <= kNear) {
        m_liveMarkEvent = int(m_events.size()) - 1;
        m_liveMarkT0 = m_events.last().t0;
        spdlog::info("[{}Evt] LIVE-DROP-MARK merge-into-last idx={} t0={}", T::tag, m_liveMarkEvent, t0);
        return;
    }
    Event e;
    e.t0 = t0;
    e.conditionIndex = c;
    e.conditionName = name;
    const int k = int(m_events.size());
    m_events.append(e);
    // The end is not known yet, so the claim covers just the first 20 ms.
    m_liveMarks.append({t0, t0 + kNear, level, c, k});
    m_liveMarkEvent = k;
    m_liveMarkT0 = t0;
    if (m_page.rowAdded)
        m_page.rowAdded(k);
    spdlog::info("[{}Evt] LIVE-DROP-MARK new idx={} cond={} t0={}", T::tag, k, c, t0);
}

template <class T>
void RideThroughLiveScan<T>::finalizeLiveMark(const Candidate& candidate)
{
    using RideThroughLive::kLevelTolerance;
    if (!(candidate.t0 > 0.0))
        return;
    const double level = T::candidateLevel(candidate);
    if (m_liveMarkEvent >= 0 && m_liveMarkEvent < m_events.size() && std::abs(candidate.t0 - m_liveMarkT0) <= kNear) {
        const int idx = m_liveMarkEvent;
        Event& e = m_events[idx];
        const double held = conditionLevel(e.conditionIndex, level);
        // The provisional event takes a finished event at least as demanding as its condition.
        if (!RideThroughDirection(T::direction).severer(held, level) || std::abs(level - held) <= kLevelTolerance)
            takeMarks(e, candidate, true);
        // Only the first finished event completes the row this way; those of other conditions over
        // the same span go through mergeLiveEvent, unless a new onset makes the row provisional
        // again.
        m_liveMarkEvent = -1;
        m_liveMarkT0 = 0.0;
        if (m_page.rowChanged)
            m_page.rowChanged(idx);
        spdlog::info("[{}Evt] LIVE-FINALIZE idx={} t0={} t3={} valid={} edy={}", T::tag, idx, candidate.t0,
                     candidate.t3, candidate.complete, level);
        return;
    }
    mergeLiveEvent(candidate);
}

// Tries three things in order: a claim that overlaps, the last event if its onset is within 20 ms,
// and finally a new row.
template <class T>
void RideThroughLiveScan<T>::mergeLiveEvent(const Candidate& candidate)
{
    using RideThroughLive::kLevelTolerance;
    if (!(candidate.t0 > 0.0))
        return;
    const double level = T::candidateLevel(candidate);
    const double a1 = candidate.lastMark();
    for (RideThroughLiveMark& mark : m_liveMarks) {
        // Both ends are included: a claim from 1000 to 5000 overlaps a candidate starting at 5000.
        if (!(candidate.t0 <= mark.tEnd && mark.t0 <= a1))
            continue;
        // Over a claimed span only a finished event of a lower level replaces the listed one.
        if (level < mark.level - kLevelTolerance && mark.eventIndex >= 0 && mark.eventIndex < m_events.size()) {
            takeMarks(m_events[mark.eventIndex], candidate, true);
            mark.level = level;
            mark.conditionIndex = candidate.conditionIndex;
            if (m_page.rowChanged)
                m_page.rowChanged(mark.eventIndex);
            spdlog::info("[{}Evt] LIVE-REPLACE idx={} <- cond={}", T::tag, mark.eventIndex, candidate.conditionIndex);
        }
        // The first overlapping claim settles the matter; a candidate that did not replace its
        // event is dropped.
        return;
    }

    if (!m_events.isEmpty()) {
        const int m = int(m_events.size()) - 1;
        Event& last = m_events[m];
        const bool validLast = last.conditionIndex >= 0 && last.conditionIndex < m_liveConditions.size();
        // Reached without an overlap when the last claim is very short: an event from 1000 to 1100
        // and a candidate at 1200 are 200 samples apart and become one.
        if (validLast && std::abs(candidate.t0 - last.t0) <= kNear) {
            const double levelPrev = T::liveLevel(m_liveConditions[last.conditionIndex]);
            const bool takeCand = levelPrev > level;
            // Taken before takeMarks can overwrite the last event, so the mask below covers both
            // spans.
            const double outer = std::max(candidate.lastMark(), last.lastMark());
            const double lo = std::min(last.t0, candidate.t0);
            const double gap = std::abs(candidate.t0 - last.t0);
            if (takeCand)
                takeMarks(last, candidate, false);
            // Looked up again because the row may have just taken the candidate's condition.
            const double levelNow = conditionLevel(last.conditionIndex, level);
            T::mask(last) = liveChannelMask(lo, outer, levelNow);
            for (RideThroughLiveMark& mark : m_liveMarks) {
                if (mark.eventIndex == m) {
                    mark.t0 = last.t0;
                    mark.tEnd = last.lastMark();
                    mark.conditionIndex = last.conditionIndex;
                    mark.level = levelNow;
                    break;
                }
            }
            if (m_page.rowChanged)
                m_page.rowChanged(m);
            spdlog::info("[{}Evt] LIVE-MERGE idx={} takeCand={} gap={} edyPrev={} edyCand={}", T::tag, m, takeCand,
                         gap, levelPrev, level);
            return;
        }
    }

    Event e;
    takeMarks(e, candidate, true);
    const int k = int(m_events.size());
    m_events.append(e);
    // Unlike a provisional claim, this one spans the whole event at once.
    m_liveMarks.append({candidate.t0, a1, level, candidate.conditionIndex, k});
    if (m_page.rowAdded)
        m_page.rowAdded(k);
    spdlog::info("[{}Evt] LIVE-APPEND idx={} cond={} t0={} t3={} valid={}", T::tag, k, candidate.conditionIndex,
                 candidate.t0, candidate.t3, candidate.complete);
}
