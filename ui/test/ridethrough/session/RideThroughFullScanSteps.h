/*
 * Finds the events of a recording in two stages. First the spans, read chunk by chunk in run or
 * passed whole to runSpans, go through one detector per enabled condition, and each detector's
 * finished events are only collected. Then commitFeeds goes through the conditions in order of
 * severity, settles overlaps, sorts by onset, merges close events and drops those in the warm-up.
 * m_result and m_claims match index by index until that sort, and m_level must be set before
 * channel masks are read from the pyramid.
 */
#pragma once

// The member definitions of RideThroughFullScan, included by the source of each page's scan that
// instantiates it (and nowhere else).

#include "ui/test/ridethrough/session/RideThroughFullScan.h"

#include "store/LevelReader.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/session/RideThroughMarks.h"
#include "ui/test/ridethrough/session/RideThroughSpans.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

template <class T>
RideThroughFullScan<T>::RideThroughFullScan(const SamplePyramid* rms, const QList<Condition>& conditions,
                                            const QList<int>& watched, SampleAt sampleAt, LvrtStoreWorker* store)
    : m_rms(std::make_unique<LevelReader>(rms, store))
    , m_conditions(conditions)
    , m_watched(watched.isEmpty() ? QList<int>{12} : watched)
    , m_sampleAt(std::move(sampleAt))
{
}

// Defined here because the class header only declares LevelReader, and the unique_ptr needs the
// full type to delete it.
template <class T>
RideThroughFullScan<T>::~RideThroughFullScan() = default;

template <class T>
bool RideThroughFullScan<T>::conditionOrder(const QList<Condition>& conditions, int a, int b)
{
    const double la = T::level(conditions.at(a));
    const double lb = T::level(conditions.at(b));
    if (la != lb)
        return RideThroughDirection(T::direction).severer(la, lb);
    return a < b;
}

// An index outside the list gives NaN, which makes any greater-than or less-than comparison false.
template <class T>
double RideThroughFullScan<T>::conditionLevel(int index) const
{
    return (index >= 0 && index < m_conditions.size()) ? T::level(m_conditions.at(index))
                                                       : std::numeric_limits<double>::quiet_NaN();
}

template <class T>
quint8 RideThroughFullScan<T>::scanChannelMask(double t0, double tEnd, double level) const
{
    // The buckets the marks span, read for the mask alone.
    qint64 from = 0;
    qint64 to = -1;
    RideThroughEnvelopes::maskBuckets(m_level, t0, tEnd, &from, &to);
    RideThroughEnvelopes envelopes;
    // to is the last bucket, so the read ends one past it: from 40 and to 42 read 40, 41 and 42.
    // The starting values 0 and -1 stand for an empty range.
    envelopes.read(*m_rms, m_level, m_watched, from, std::max(from, to + 1), kL1Chunk, T::tag);
    return envelopes.channelMask(RideThroughDirection(T::direction), t0, tEnd, level);
}

template <class T>
void RideThroughFullScan<T>::commitScannedEvent(const Candidate& candidate, bool tail)
{
    const double a0 = candidate.t0;
    const double a1 = candidate.lastMark();
    // A span is claimed by the event found first (the severest condition), except that an
    // incomplete event gives its span up to a complete one: where both are found, the complete
    // event is listed.
    bool claimed = false;
    QList<int> yielding;
    for (int i = 0; i < m_claims.size(); ++i) {
        const Claim& claim = m_claims[i];
        // Touching ends count as overlap: a claim of 100 to 200 blocks a candidate starting at
        // 200, but not one starting at 201.
        if (!(claim.to >= a0 && a1 >= claim.from))
            continue;
        if (candidate.complete && !claim.complete)
            yielding.append(i);
        else
            claimed = true;
    }
    spdlog::info("[{}Evt] {} cond={} t0={} t1={} t2={} t3={} a0={} a1={} claimed={} replaces={}", T::tag,
                 tail ? "TAIL-commit" : "COMMIT", m_scanCondition, candidate.t0, candidate.t1, candidate.t2,
                 candidate.t3, a0, a1, claimed, claimed ? 0 : yielding.size());
    // One overlap that can't yield is enough to reject the candidate, and the incomplete events it
    // also overlaps then stay listed.
    if (claimed)
        return;
    // Removing from the back keeps the remaining indexes valid: with {1, 3}, removing 1 first
    // would move entry 3 to 2. Both lists must lose the same entries.
    for (qsizetype k = yielding.size() - 1; k >= 0; --k) {
        m_claims.removeAt(yielding[k]);
        m_result.removeAt(yielding[k]);
    }
    m_claims.append({a0, a1, candidate.complete});
    m_result.append(static_cast<const Event&>(candidate));
}

// The feed order set here later decides which condition claims a span first. Each feed keeps its
// index in the full list: if the second of three dip conditions at 0.9, 0.2 and 0.5 is disabled,
// the feeds are 2, then 0.
template <class T>
QList<typename RideThroughFullScan<T>::Feed> RideThroughFullScan<T>::startFeeds(const MaskOf& mask) const
{
    QList<int> order;
    for (int k = 0; k < m_conditions.size(); ++k)
        if (m_conditions[k].enabled)
            order.append(k);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return conditionOrder(m_conditions, a, b); });
    QList<Feed> feeds;
    for (int k : order)
        feeds.append(Feed{k, T::detector(m_conditions[k], k, m_watched, m_sampleAt, mask), {}});
    return feeds;
}

// The detectors keep their state between calls, so an event can run across a chunk boundary.
// Chunks must therefore arrive in time order and without gaps.
template <class T>
void RideThroughFullScan<T>::feedSpans(QList<Feed>& feeds, const RideThroughSpans& spans) const
{
    for (qsizetype i = 0; i < spans.size(); ++i) {
        if (spans.key[i] < double(T::warmUpSamples))
            continue;
        for (Feed& feed : feeds) {
            Finished f;
            if (!feed.detector.feedSpan(spans.worst[i], spans.recovered[i], spans.iq[i], spans.p[i], spans.key[i],
                                        spans.from[i], spans.to[i], &f.candidate))
                continue;
            // The detector moves on with later spans, so its open event is copied now. commitFeeds
            // needs this state if the list fills up at this event.
            f.openAfter = T::isOpen(feed.detector);
            if (f.openAfter)
                f.currentAfter = feed.detector.current;
            feed.finished.append(f);
        }
    }
}

template <class T>
QList<typename T::Event> RideThroughFullScan<T>::commitFeeds(QList<Feed>& feeds, const MaskOf& mask)
{
    m_result.clear();
    m_claims.clear();
    for (Feed& feed : feeds) {
        if (m_result.size() >= kMaxEvents)
            break;
        m_scanCondition = feed.condition;
        // A condition scanned alone stops at the event that fills the list, with its detector as
        // it was then.
        bool open = T::isOpen(feed.detector);
        Candidate current = feed.detector.current;
        for (const Finished& f : std::as_const(feed.finished)) {
            commitScannedEvent(f.candidate, false);
            if (m_result.size() >= kMaxEvents) {
                open = f.openAfter;
                current = f.currentAfter;
                break;
            }
        }
        // The mask function can be empty when the caller's spans bring none, and calling it then
        // would throw. The event keeps the mask its detector gave it.
        if (open && current.t0 > 0.0) {
            // An event still open at the end of the data counts whatever its length.
            if (mask)
                T::mask(current) = mask(current.t0, current.lastMark(), T::level(m_conditions[feed.condition]));
            commitScannedEvent(current, true);
        }
    }
    // Merging compares neighbours, so it needs onset order. The sort leaves m_claims behind, so no
    // event may be committed after it.
    std::stable_sort(m_result.begin(), m_result.end(), [](const Event& a, const Event& b) { return a.t0 < b.t0; });
    mergePreludes(mask);
    dropWarmUp();
    return m_result;
}

template <class T>
void RideThroughFullScan<T>::mergePreludes(const MaskOf& mask)
{
    QList<Event> merged;
    int mergedAway = 0;
    const auto valid = [this](const Event& e) {
        return e.conditionIndex >= 0 && e.conditionIndex < m_conditions.size();
    };
    for (qsizetype i = 0; i < m_result.size(); ++i) {
        Event cur = m_result[i];
        if (valid(cur)) {
            while (i + 1 < m_result.size()) {
                const Event nxt = m_result[i + 1];
                // The distance is measured from the event that survived so far. With onsets 1000,
                // 1200 and 1400 at equal levels, 1200 merges and 1400 stays, being 400 away. If
                // 1200 has the lower level it takes over, and 1400 is then only 200 away and
                // merges too.
                if (!valid(nxt) || nxt.t0 - cur.t0 > kPreludeSamples)
                    break;
                // Taken before cur may be replaced, so the new mask covers the span of both
                // events.
                const double t0m = std::min(cur.t0, nxt.t0);
                const double end = std::max(cur.lastMark(), nxt.lastMark());
                // The event of the lower level survives; on a tie the earlier one.
                if (conditionLevel(cur.conditionIndex) > conditionLevel(nxt.conditionIndex))
                    cur = nxt;
                if (mask)
                    T::mask(cur) = mask(t0m, end, conditionLevel(cur.conditionIndex));
                m_result.removeAt(i + 1);
                ++mergedAway;
            }
        }
        merged.append(cur);
    }
    if (mergedAway > 0)
        spdlog::info("{}前奏事件合并,合并 {} 个事件,剩余 {} 个", T::tag, mergedAway, merged.size());
    m_result = merged;
}

// feedSpans filters by span key, while this filters by the event's own onset. It runs after
// merging, so the surviving event's onset decides.
template <class T>
void RideThroughFullScan<T>::dropWarmUp()
{
    if (T::warmUpSamples <= 0)
        return;
    const qsizetype before = m_result.size();
    m_result.erase(std::remove_if(m_result.begin(), m_result.end(),
                                  [](const Event& e) { return e.t0 < double(T::warmUpSamples); }),
                   m_result.end());
    if (m_result.size() != before)
        spdlog::info("{}暖区边界伪事件过滤,剔除 {} 个 t0<{} 的事件,剩余 {} 个", T::tag, before - m_result.size(),
                     T::warmUpSamples, m_result.size());
}

template <class T>
QList<typename T::Event> RideThroughFullScan<T>::runSpans(const RideThroughSpans& spans)
{
    m_result.clear();
    m_claims.clear();
    if (spans.size() < 1)
        return {};
    QList<Feed> feeds = startFeeds(spans.mask);
    feedSpans(feeds, spans);
    return commitFeeds(feeds, spans.mask);
}

template <class T>
QList<typename T::Event> RideThroughFullScan<T>::run()
{
    m_result.clear();
    m_claims.clear();
    m_level = RideThroughEnvelopes::Level();
    if (!m_rms->pyramid() || !RideThroughEnvelopes::readLevel(*m_rms, m_level))
        return {};
    QString graphs;
    for (int g : m_watched)
        graphs += QString::number(g) + QLatin1Char(',');
    spdlog::info("[{}Evt] selUrms={} buckets={}", T::tag, graphs.toStdString(), m_level.count);
    spdlog::info("[{}Evt] full-scan level={} buckets={} factor={} firstBucket={} span={}s", T::tag, m_level.level,
                 m_level.count, m_level.factor, m_level.first, double(m_level.count) * m_level.factor / 12800.0);

    // The mask is read through m_level, so this must not be called before readLevel has filled it.
    const MaskOf mask = [this](double t0, double tEnd, double level) { return scanChannelMask(t0, tEnd, level); };
    QList<Feed> feeds = startFeeds(mask);
    const qint64 chunk = m_level.level == 1 ? kL1Chunk : kL2Chunk;
    // The bucket count is fixed before the loop. At level 1, 450000 buckets give two chunks of
    // 200000 and one of 50000.
    for (qint64 a = 0; a < m_level.count; a += chunk) {
        RideThroughEnvelopes envelopes;
        envelopes.read(*m_rms, m_level, m_watched, a, std::min(a + chunk, m_level.count), chunk, T::tag);
        feedSpans(feeds, envelopes.spans(RideThroughDirection(T::direction)));
    }
    return commitFeeds(feeds, mask);
}

template <class T>
void RideThroughFullScan<T>::initialView(const RideThroughMarks& first, qint64 sampleCount, double* viewStart,
                                         double* viewEnd)
{
    const double start = std::round(first.t0);
    double end = 0.0;
    if (first.t2 > first.t0)
        end = first.t2 + 38400.0;
    else
        end = std::max(first.t0, first.t1) + 38400.0;
    // 38400 samples are 3 s and 76800 are 6 s at 12800 per second. An onset at 50000 with recovery
    // at 51280 ends the view at 89680; a recovery at 20000 would give 58400, so the end becomes
    // sampleCount. The start stays at the onset in both cases.
    if (end > double(sampleCount) || end < 76801.0)
        end = double(sampleCount);
    if (viewStart)
        *viewStart = start;
    if (viewEnd)
        *viewEnd = end;
}
