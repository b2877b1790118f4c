#include "ui/test/lvrt/LvrtLiveEventScan.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEventCandidate.h"
#include "ui/test/lvrt/LvrtFullScan.h"
#include "ui/test/lvrt/LvrtRecordingReads.h"
#include "ui/test/lvrt/LvrtRmsSampleCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kRmsP1 = 12;
constexpr int kRmsIq1 = 18;
constexpr double kEdyTolerance = 1e-9;

bool near(double a, double b)
{
    return std::abs(a - b) <= LvrtLiveEventScan::kNear;
}

void takeMarks(LvrtEvent& e, const LvrtEventCandidate& c, bool withMask)
{
    e.t0 = c.t0;
    e.t1 = c.t1;
    e.t2 = c.t2;
    e.t3 = c.t3;
    e.complete = c.complete;
    e.conditionIndex = c.conditionIndex;
    e.conditionName = c.conditionName;
    if (withMask)
        e.droppedMask = c.droppedMask;
}

void padTo(QList<float>& list, qsizetype n, float value)
{
    while (list.size() < n)
        list.append(value);
}

} // namespace

LvrtLiveEventScan::LvrtLiveEventScan(QList<LvrtEvent>& events, Page page)
    : m_events(events)
    , m_page(std::move(page))
{
}

LvrtLiveEventScan::~LvrtLiveEventScan() = default;

SamplePyramid* LvrtLiveEventScan::rmsPyramid() const
{
    LvrtStoreWorker* worker = m_page.store ? m_page.store() : nullptr;
    return worker ? worker->rmsPyramid() : nullptr;
}

bool LvrtLiveEventScan::readLevel(const SamplePyramid& rms, Level& out)
{
    SamplePyramid::EnvelopeLevel level;
    if (!rms.envelopeLevel(level))
        return false;
    out.level = level.level;
    out.count = level.count;
    out.factor = double(level.factor);
    out.total = level.totalRows;
    out.base = level.firstBucket;
    return true;
}

double LvrtLiveEventScan::conditionEdy(int index, double fallback) const
{
    return (index >= 0 && index < m_liveConditions.size()) ? m_liveConditions.at(index).Edy : fallback;
}

void LvrtLiveEventScan::initLiveEventScan(bool fromNow)
{
    m_liveScanActive = false;
    m_liveSlots.clear();
    m_liveMarks.clear();
    m_liveCache.reset();

    SamplePyramid* rms = rmsPyramid();
    Level lv;
    if (!rms || !readLevel(*rms, lv))
        return;
    m_liveFactor = lv.factor;
    m_liveFirstBucket = lv.base;
    m_liveLevel = lv.level;
    m_liveCache = std::make_unique<LvrtRmsSampleCache>(LvrtRecordingReads(m_page.store()));

    m_liveVoltageGraphs = m_page.watchedChannels ? m_page.watchedChannels() : QList<int>();
    if (m_liveVoltageGraphs.isEmpty())
        m_liveVoltageGraphs = {12};

    QList<LvrtCaptureCondition> source = m_page.conditions ? m_page.conditions() : QList<LvrtCaptureCondition>();
    if (source.isEmpty() && m_page.defaultConditions)
        source = m_page.defaultConditions();
    m_liveConditions.clear();
    for (const LvrtCaptureCondition& c : source) {
        LvrtLiveCondition copy;
        copy.name = c.name;
        copy.Edy = c.Edy;
        copy.Eu = c.Eu;
        copy.Edl = c.Edl;
        copy.Ep = c.Ep;
        copy.minDurMs = int(std::trunc(c.minDurMs));
        copy.enabled = c.enabled;
        m_liveConditions.append(copy);
    }

    QList<int> order;
    for (int k = 0; k < m_liveConditions.size(); ++k)
        if (m_liveConditions[k].enabled)
            order.append(k);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const double ea = m_liveConditions[a].Edy;
        const double eb = m_liveConditions[b].Edy;
        return ea != eb ? ea < eb : a < b;
    });
    for (int k : order) {
        const LvrtLiveCondition& copy = m_liveConditions[k];
        LvrtCaptureCondition c;
        c.name = copy.name;
        c.Edy = copy.Edy;
        c.Eu = copy.Eu;
        c.Edl = copy.Edl;
        c.Ep = copy.Ep;
        c.minDurMs = copy.minDurMs;
        c.enabled = copy.enabled;
        LvrtLiveScanSlot slot;
        slot.conditionIndex = k;
        slot.detector = LvrtEventDetector(c, k);
        slot.detector.channels = m_liveVoltageGraphs;
        slot.detector.sampleAt = [this](int graph, qint64 key) { return liveSampleAt(graph, key); };
        slot.detector.maskOf = [this](double t0, double tEnd, double edy) {
            return liveDroppedChannelMask(t0, tEnd, edy);
        };
        slot.detector.onTrigger = [this, k](double t0, int, double edy, const QString& name) {
            onLiveDropMark(k, t0, edy, name);
        };
        m_liveSlots.append(std::move(slot));
    }

    for (int i = 0; i < m_events.size(); ++i) {
        const LvrtEvent& e = m_events[i];
        if (!(e.t0 > 0.0))
            continue;
        LvrtLiveMark mark;
        mark.t0 = e.t0;
        mark.tEnd = e.lastMark();
        mark.Edy = conditionEdy(e.conditionIndex, 0.0);
        mark.conditionIndex = e.conditionIndex;
        mark.eventIndex = i;
        m_liveMarks.append(mark);
    }

    m_liveNextBucket = fromNow ? qint64(lv.total) / qint64(lv.factor) : lv.base;
    m_liveScanActive = true;
    spdlog::info("[LVRTEvt] live-scan init level={} total={} factor={} firstBucket={} fromNow={} claims={}",
                 lv.level, lv.count, lv.factor, lv.base, fromNow, m_liveMarks.size());
}

void LvrtLiveEventScan::resetLiveEventScan()
{
    m_liveScanActive = false;
    m_liveSlots.clear();
    m_liveMarks.clear();
    m_liveCache.reset();
    m_liveMarkEvent = -1;
    m_liveMarkT0 = 0.0;
}

void LvrtLiveEventScan::onLiveScanTick()
{
    if (!m_page.running || !m_page.running())
        return;
    if (!m_liveScanActive) {
        initLiveEventScan(false);
        if (!m_liveScanActive)
            return;
    }
    SamplePyramid* rms = rmsPyramid();
    Level lv;
    if (!rms || !readLevel(*rms, lv))
        return;
    if (lv.level != m_liveLevel || lv.base != m_liveFirstBucket) {
        spdlog::info("[LVRTEvt] live-scan level/base {}->{}, rebuild", m_liveLevel, lv.level);
        initLiveEventScan(false);
        if (!m_liveScanActive || !readLevel(*rms, lv))
            return;
        lv.base = m_liveFirstBucket;
    }
    const qint64 end = lv.base + lv.count;
    if (m_liveNextBucket >= end)
        return;
    qint64 rel = m_liveNextBucket - lv.base;
    if (rel >= lv.count)
        return;
    if (rel < 0) {
        // Buckets the level no longer holds cannot be fed any more.
        rel = 0;
        m_liveNextBucket = lv.base;
    }
    feedBuckets(*rms, rel, lv.count);
    m_liveNextBucket = end;
}

void LvrtLiveEventScan::feedBuckets(const SamplePyramid& rms, qint64 rel, qint64 count)
{
    const int channels = int(m_liveVoltageGraphs.size());
    QList<QList<float>> mins(channels);
    QList<QList<float>> maxs(channels);
    QList<float> p;
    QList<float> iq;
    for (qint64 from = rel; from < count; from += kChunk) {
        const qint64 to = std::min(from + kChunk, count);
        QList<float> lo;
        QList<float> hi;
        for (int c = 0; c < channels; ++c) {
            if (rms.readEnvelope(m_liveVoltageGraphs[c] - 12, m_liveLevel, from, to, lo, hi)) {
                mins[c].append(lo);
                maxs[c].append(hi);
            }
        }
        if (rms.readEnvelope(kRmsP1, m_liveLevel, from, to, lo, hi))
            p.append(hi);
        if (rms.readEnvelope(kRmsIq1, m_liveLevel, from, to, lo, hi))
            iq.append(hi);
    }
    const qsizetype n = mins.isEmpty() ? 0 : mins[0].size();
    if (n == 0)
        return;
    for (int c = 1; c < channels; ++c) {
        padTo(mins[c], n, mins[c].isEmpty() ? 0.0f : mins[c].last());
        padTo(maxs[c], n, maxs[c].isEmpty() ? 0.0f : maxs[c].last());
    }
    padTo(maxs[0], n, maxs[0].isEmpty() ? 0.0f : maxs[0].last());
    padTo(p, n, 0.0f);
    padTo(iq, n, 0.0f);

    const qint64 step = qint64(m_liveFactor);
    for (qsizetype i = 0; i < n; ++i) {
        if (m_events.size() >= kMaxEvents)
            break;
        // The same summary as the full scan: the lowest minimum of the watched phases, and the
        // lowest of their maxima (a recovery needs every phase back).
        double uLow = kNaN;
        double uHigh = kNaN;
        for (int c = 0; c < channels; ++c) {
            const double mn = mins[c][i];
            const double mx = maxs[c][i];
            if (!std::isnan(mn) && !(uLow <= mn))
                uLow = mn;
            if (!std::isnan(mx) && !(uHigh <= mx))
                uHigh = mx;
        }
        const qint64 b = m_liveNextBucket + i;
        const double key = double(b) * m_liveFactor;
        const qint64 from = b * step;
        for (qsizetype s = 0; s < m_liveSlots.size(); ++s) {
            LvrtEventCandidate candidate;
            if (m_liveSlots[s].detector.feed(uLow, uHigh, iq[i], p[i], key, from, from + step, &candidate)) {
                spdlog::info("[LVRTEvt] LIVE-COMMIT cond={} t0={} t1={} t2={} t3={}", candidate.conditionIndex,
                             candidate.t0, candidate.t1, candidate.t2, candidate.t3);
                finalizeLiveMark(candidate);
            }
        }
    }
}

double LvrtLiveEventScan::liveSampleAt(int graph, qint64 sample)
{
    if (graph <= 11 || sample < 0 || !m_liveCache)
        return kNaN;
    return m_liveCache->sampleAt(graph, sample);
}

quint8 LvrtLiveEventScan::liveDroppedChannelMask(double t0, double tEnd, double Edy) const
{
    const SamplePyramid* rms = rmsPyramid();
    if (!rms || m_liveFactor <= 0.0 || m_liveVoltageGraphs.isEmpty())
        return 0;
    const qint64 from = std::max<qint64>(0, qint64(std::round(t0 / m_liveFactor)) - m_liveFirstBucket);
    const qint64 to =
        std::max<qint64>(from, qint64(std::round(std::max(t0, tEnd) / m_liveFactor)) - m_liveFirstBucket) + 1;
    quint8 mask = 0;
    for (int g : m_liveVoltageGraphs) {
        QList<float> lo;
        QList<float> hi;
        double lowest = kInf;
        if (rms->readEnvelope(g - 12, m_liveLevel, from, to, lo, hi)) {
            for (float v : lo)
                if (v < lowest)
                    lowest = v;
        }
        if (Edy >= lowest)
            mask |= quint8(1u << ((g - 12) / 2));
    }
    return mask;
}

void LvrtLiveEventScan::onLiveDropMark(int c, double t0, double Edy, const QString& name)
{
    if (!(t0 > 0.0))
        return;
    if (m_liveMarkEvent >= 0 && m_liveMarkEvent < m_events.size() && near(t0, m_liveMarkT0)) {
        LvrtEvent& e = m_events[m_liveMarkEvent];
        const double th = conditionEdy(e.conditionIndex, Edy);
        if (Edy < th - kEdyTolerance) {
            e.conditionIndex = c;
            e.conditionName = name;
            if (m_page.titleChanged)
                m_page.titleChanged(m_liveMarkEvent);
            for (LvrtLiveMark& mark : m_liveMarks) {
                if (mark.eventIndex == m_liveMarkEvent) {
                    mark.Edy = Edy;
                    mark.conditionIndex = c;
                    break;
                }
            }
        }
        spdlog::info("[LVRTEvt] LIVE-DROP-MARK upgrade idx={} cond={} t0={}", m_liveMarkEvent, c, t0);
        return;
    }
    if (!m_events.isEmpty() && near(t0, m_events.last().t0)) {
        m_liveMarkEvent = int(m_events.size()) - 1;
        m_liveMarkT0 = m_events.last().t0;
        spdlog::info("[LVRTEvt] LIVE-DROP-MARK merge-into-last idx={} t0={}", m_liveMarkEvent, t0);
        return;
    }
    LvrtEvent e;
    e.t0 = t0;
    e.conditionIndex = c;
    e.conditionName = name;
    const int k = int(m_events.size());
    m_events.append(e);
    m_liveMarks.append(LvrtLiveMark{t0, t0 + kNear, Edy, c, k});
    m_liveMarkEvent = k;
    m_liveMarkT0 = t0;
    if (m_page.rowAdded)
        m_page.rowAdded(k);
    spdlog::info("[LVRTEvt] LIVE-DROP-MARK new idx={} cond={} t0={}", k, c, t0);
}

void LvrtLiveEventScan::finalizeLiveMark(const LvrtEventCandidate& candidate)
{
    if (!(candidate.t0 > 0.0))
        return;
    if (m_liveMarkEvent >= 0 && m_liveMarkEvent < m_events.size() && near(candidate.t0, m_liveMarkT0)) {
        const int idx = m_liveMarkEvent;
        LvrtEvent& e = m_events[idx];
        const double b = conditionEdy(e.conditionIndex, candidate.Edy);
        if (candidate.Edy <= b + kEdyTolerance)
            takeMarks(e, candidate, true);
        m_liveMarkEvent = -1;
        m_liveMarkT0 = 0.0;
        if (m_page.rowChanged)
            m_page.rowChanged(idx);
        spdlog::info("[LVRTEvt] LIVE-FINALIZE idx={} t0={} t3={} valid={} edy={}", idx, candidate.t0, candidate.t3,
                     candidate.complete, candidate.Edy);
        return;
    }
    mergeLiveEvent(candidate);
}

void LvrtLiveEventScan::mergeLiveEvent(const LvrtEventCandidate& candidate)
{
    if (!(candidate.t0 > 0.0))
        return;
    const double a1 = candidate.lastMark();
    for (LvrtLiveMark& mark : m_liveMarks) {
        if (!(candidate.t0 <= mark.tEnd && mark.t0 <= a1))
            continue;
        if (candidate.Edy < mark.Edy - kEdyTolerance && mark.eventIndex >= 0 && mark.eventIndex < m_events.size()) {
            takeMarks(m_events[mark.eventIndex], candidate, true);
            mark.Edy = candidate.Edy;
            mark.conditionIndex = candidate.conditionIndex;
            if (m_page.rowChanged)
                m_page.rowChanged(mark.eventIndex);
            spdlog::info("[LVRTEvt] LIVE-REPLACE idx={} <- cond={}", mark.eventIndex, candidate.conditionIndex);
        }
        return;
    }

    if (!m_events.isEmpty()) {
        const int m = int(m_events.size()) - 1;
        LvrtEvent& last = m_events[m];
        const bool validLast = last.conditionIndex >= 0 && last.conditionIndex < m_liveConditions.size();
        if (validLast && near(candidate.t0, last.t0)) {
            const double edyPrev = m_liveConditions[last.conditionIndex].Edy;
            const double edyCand = candidate.Edy;
            const bool takeCand = edyPrev > edyCand;
            const double outer = std::max(candidate.lastMark(), last.lastMark());
            const double lo = std::min(last.t0, candidate.t0);
            const double gap = std::abs(candidate.t0 - last.t0);
            if (takeCand)
                takeMarks(last, candidate, false);
            const double edyNow = conditionEdy(last.conditionIndex, edyCand);
            last.droppedMask = liveDroppedChannelMask(lo, outer, edyNow);
            for (LvrtLiveMark& mark : m_liveMarks) {
                if (mark.eventIndex == m) {
                    mark.t0 = last.t0;
                    mark.tEnd = last.lastMark();
                    mark.conditionIndex = last.conditionIndex;
                    mark.Edy = edyNow;
                    break;
                }
            }
            if (m_page.rowChanged)
                m_page.rowChanged(m);
            spdlog::info("[LVRTEvt] LIVE-MERGE idx={} takeCand={} gap={} edyPrev={} edyCand={}", m, takeCand, gap,
                         edyPrev, edyCand);
            return;
        }
    }

    LvrtEvent e;
    takeMarks(e, candidate, true);
    const int k = int(m_events.size());
    m_events.append(e);
    m_liveMarks.append(LvrtLiveMark{candidate.t0, a1, candidate.Edy, candidate.conditionIndex, k});
    if (m_page.rowAdded)
        m_page.rowAdded(k);
    spdlog::info("[LVRTEvt] LIVE-APPEND idx={} cond={} t0={} t3={} valid={}", k, candidate.conditionIndex,
                 candidate.t0, candidate.t3, candidate.complete);
}
