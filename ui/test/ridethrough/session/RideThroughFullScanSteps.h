#pragma once

// The member definitions of RideThroughFullScan, included by the source of each page's scan that
// instantiates it (and nowhere else).

#include "ui/test/ridethrough/session/RideThroughFullScan.h"

#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/session/RideThroughMarks.h"
#include "ui/test/ridethrough/session/RideThroughSpans.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

template <class T>
RideThroughFullScan<T>::RideThroughFullScan(const SamplePyramid* rms, const QList<Condition>& conditions,
                                            const QList<int>& watched, SampleAt sampleAt)
    : m_rms(rms)
    , m_conditions(conditions)
    , m_watched(watched.isEmpty() ? QList<int>{12} : watched)
    , m_sampleAt(std::move(sampleAt))
{
}

template <class T>
bool RideThroughFullScan<T>::conditionOrder(const QList<Condition>& conditions, int a, int b)
{
    const double la = T::level(conditions.at(a));
    const double lb = T::level(conditions.at(b));
    if (la != lb)
        return RideThroughDirection(T::direction).severer(la, lb);
    return a < b;
}

template <class T>
double RideThroughFullScan<T>::conditionLevel(int index) const
{
    return (index >= 0 && index < m_conditions.size()) ? T::level(m_conditions.at(index))
                                                       : std::numeric_limits<double>::quiet_NaN();
}

template <class T>
bool RideThroughFullScan<T>::readEnvelopes()
{
    RideThroughEnvelopes::Level lv;
    if (!m_rms || !RideThroughEnvelopes::readLevel(*m_rms, lv))
        return false;
    m_envelopes.read(*m_rms, lv, m_watched, 0, lv.count, lv.level == 1 ? kL1Chunk : kL2Chunk, T::tag);

    QString graphs;
    QString sizes;
    for (int g : m_watched) {
        graphs += QString::number(g) + QLatin1Char(',');
        sizes += QString::number(m_envelopes.bucketCount()) + QLatin1Char(',');
    }
    spdlog::info("[{}Evt] selUrms={} fUChMn.size={} fPMx={} fIqMx={}", T::tag, graphs.toStdString(),
                 sizes.toStdString(), m_envelopes.bucketCount(), m_envelopes.bucketCount());
    spdlog::info("[{}Evt] full-scan level={} buckets={} factor={} firstBucket={} span={}s", T::tag, lv.level, lv.count,
                 lv.factor, lv.first, double(lv.count) * lv.factor / 12800.0);
    return true;
}

template <class T>
quint8 RideThroughFullScan<T>::scanChannelMask(double t0, double tEnd, double level) const
{
    return m_envelopes.channelMask(RideThroughDirection(T::direction), t0, tEnd, level);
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
    if (claimed)
        return;
    for (qsizetype k = yielding.size() - 1; k >= 0; --k) {
        m_claims.removeAt(yielding[k]);
        m_result.removeAt(yielding[k]);
    }
    m_claims.append({a0, a1, candidate.complete});
    m_result.append(static_cast<const Event&>(candidate));
}

template <class T>
void RideThroughFullScan<T>::scanCondition(int k, const RideThroughSpans& spans)
{
    m_scanCondition = k;
    auto detector = T::detector(m_conditions[k], k, m_watched, m_sampleAt, spans.mask);
    for (qsizetype i = 0; i < spans.size() && m_result.size() < kMaxEvents; ++i) {
        if (spans.key[i] < double(T::warmUpSamples))
            continue;
        Candidate candidate;
        if (detector.feedSpan(spans.worst[i], spans.recovered[i], spans.iq[i], spans.p[i], spans.key[i], spans.from[i],
                          spans.to[i], &candidate))
            commitScannedEvent(candidate, false);
    }
    if (T::isOpen(detector) && detector.current.t0 > 0.0) {
        // An event still open at the end of the data counts whatever its length.
        Candidate candidate = detector.current;
        if (spans.mask)
            T::mask(candidate) = spans.mask(candidate.t0, candidate.lastMark(), T::level(m_conditions[k]));
        commitScannedEvent(candidate, true);
    }
}

template <class T>
void RideThroughFullScan<T>::mergePreludes(const RideThroughSpans& spans)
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
                if (!valid(nxt) || nxt.t0 - cur.t0 > kPreludeSamples)
                    break;
                const double t0m = std::min(cur.t0, nxt.t0);
                const double end = std::max(cur.lastMark(), nxt.lastMark());
                // The event of the lower level survives; on a tie the earlier one.
                if (conditionLevel(cur.conditionIndex) > conditionLevel(nxt.conditionIndex))
                    cur = nxt;
                if (spans.mask)
                    T::mask(cur) = spans.mask(t0m, end, conditionLevel(cur.conditionIndex));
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
    QList<int> order;
    for (int k = 0; k < m_conditions.size(); ++k)
        if (m_conditions[k].enabled)
            order.append(k);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return conditionOrder(m_conditions, a, b); });
    for (int k : order) {
        if (m_result.size() >= kMaxEvents)
            break;
        scanCondition(k, spans);
    }
    std::stable_sort(m_result.begin(), m_result.end(), [](const Event& a, const Event& b) { return a.t0 < b.t0; });
    mergePreludes(spans);
    dropWarmUp();
    return m_result;
}

template <class T>
QList<typename T::Event> RideThroughFullScan<T>::run()
{
    m_result.clear();
    if (!readEnvelopes())
        return {};
    RideThroughSpans spans = m_envelopes.spans(RideThroughDirection(T::direction));
    spans.mask = [this](double t0, double tEnd, double level) { return scanChannelMask(t0, tEnd, level); };
    return runSpans(spans);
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
    if (end > double(sampleCount) || end < 76801.0)
        end = double(sampleCount);
    if (viewStart)
        *viewStart = start;
    if (viewEnd)
        *viewEnd = end;
}
