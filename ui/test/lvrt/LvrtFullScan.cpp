/*
 * Finds the dips of a whole recording from its bucket envelopes, reading single samples only where
 * a detector needs an exact mark. run loads the envelopes, reduces them to one voltage pair per
 * bucket and feeds these to a fresh detector for each enabled condition, lowest Edy first. Events
 * are committed against a shared list of claimed time ranges, so a dip taken by a deeper condition
 * is not reported again by a shallower one. The result is then sorted by onset and close
 * neighbours are merged.
 */
#include "ui/test/lvrt/LvrtFullScan.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/lvrt/LvrtRecordingReads.h"
#include "ui/test/lvrt/LvrtRmsSampleCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The pyramid's channels are the graph numbers less 12: P1 is graph 24 and channel 12, Iq1 graph
// 30 and channel 18.
constexpr int kRmsP1 = 12;
constexpr int kRmsIq1 = 18;

qint64 nearest(double x)
{
    return qint64(std::round(x));  // halves away from zero
}

// Appends one chunk of a channel's envelope; a failed or short read is filled with NaN so that
// every list keeps one entry per bucket.
void appendChunk(const SamplePyramid& rms, int channel, int level, qint64 from, qint64 to, QList<float>* mins,
                 QList<float>* maxs)
{
    QList<float> lo;
    QList<float> hi;
    const bool ok = rms.readEnvelope(channel, level, from, to, lo, hi);
    const qint64 n = to - from;
    if (!ok || lo.size() != n || hi.size() != n) {
        spdlog::warn("[LVRTEvt] envelope of channel {} buckets {}..{} not read (level {}, got {}), skipped",
                     channel, from, to, level, ok ? lo.size() : 0);
        // A failed read becomes NaN throughout. When both lists got 700 of 1000 buckets, those 700
        // stay in place and 300 NaN entries follow, so later chunks keep their bucket positions.
        lo.resize(std::min<qint64>(ok ? lo.size() : 0, n));
        hi.resize(lo.size());
        lo.resize(n, float(kNaN));
        hi.resize(n, float(kNaN));
    }
    if (mins)
        mins->append(lo);
    if (maxs)
        maxs->append(hi);
}

QString joined(const QList<qsizetype>& values)
{
    QString out;
    for (qsizetype v : values)
        out += QString::number(v) + QLatin1Char(',');
    return out;
}

} // namespace

// An empty watch list falls back to graph 12, so there is a voltage to scan. The rms pointer is
// used again during run and must still be valid then.
LvrtFullScan::LvrtFullScan(const SamplePyramid* rms, const QList<LvrtCaptureCondition>& conditions,
                           const QList<int>& watched, LvrtEventDetector::SampleAt sampleAt)
    : m_rms(rms)
    , m_conditions(conditions)
    , m_watched(watched.isEmpty() ? QList<int>{12} : watched)
    , m_sampleAt(std::move(sampleAt))
{
}

QList<LvrtEvent> LvrtFullScan::scanRecording(LvrtStoreWorker* worker, const QList<LvrtCaptureCondition>& conditions,
                                             const QList<int>& watched)
{
    if (!worker || !worker->rmsPyramid())
        return {};
    // The sample function is copied into each detector; holding the cache by shared pointer makes
    // all copies work on one cache and keeps it alive as long as they are.
    auto cache = std::make_shared<LvrtRmsSampleCache>(LvrtRecordingReads(worker));
    LvrtFullScan scan(worker->rmsPyramid(), conditions, watched,
                      [cache](int graph, qint64 key) { return cache->sampleAt(graph, key); });
    return scan.run();
}

// Puts the deeper dip level first and, for equal levels, the earlier list position, so the order
// is the same on every run.
bool LvrtFullScan::conditionOrder(const QList<LvrtCaptureCondition>& conditions, int a, int b)
{
    const double ea = conditions.at(a).Edy;
    const double eb = conditions.at(b).Edy;
    if (ea != eb)
        return ea < eb;
    return a < b;
}

// NaN for an unknown index makes comparisons with the result false.
double LvrtFullScan::conditionEdy(int index) const
{
    return (index >= 0 && index < m_conditions.size()) ? m_conditions.at(index).Edy : kNaN;
}

bool LvrtFullScan::readEnvelopes()
{
    if (!m_rms)
        return false;
    SamplePyramid::EnvelopeLevel level;
    if (!m_rms->envelopeLevel(level))
        return false;
    m_level = level.level;
    m_count = level.count;
    m_factor = double(level.factor);
    m_firstBucket = level.firstBucket;

    // The envelopes are read piecewise, with the chunk length chosen by level; the last chunk is
    // cut at m_count.
    const qint64 chunk = m_level == 1 ? kL1Chunk : kL2Chunk;
    m_mins = QList<QList<float>>(m_watched.size());
    m_maxs = QList<QList<float>>(m_watched.size());
    m_p.clear();
    m_iq.clear();
    for (qint64 from = 0; from < m_count; from += chunk) {
        const qint64 to = std::min(from + chunk, m_count);
        for (qsizetype c = 0; c < m_watched.size(); ++c)
            appendChunk(*m_rms, m_watched[c] - 12, m_level, from, to, &m_mins[c], &m_maxs[c]);
        appendChunk(*m_rms, kRmsP1, m_level, from, to, nullptr, &m_p);
        appendChunk(*m_rms, kRmsIq1, m_level, from, to, nullptr, &m_iq);
    }

    QList<qsizetype> sizes;
    QString graphs;
    for (qsizetype c = 0; c < m_watched.size(); ++c) {
        sizes.append(m_mins[c].size());
        graphs += QString::number(m_watched[c]) + QLatin1Char(',');
    }
    spdlog::info("[LVRTEvt] selUrms={} fUChMn.size={} fPMx={} fIqMx={}", graphs.toStdString(),
                 joined(sizes).toStdString(), m_p.size(), m_iq.size());
    spdlog::info("[LVRTEvt] full-scan level={} buckets={} factor={} firstBucket={} span={}s", m_level, m_count,
                 m_factor, m_firstBucket, double(m_count) * m_factor / 12800.0);
    return true;
}

// Needs the lists filled by readEnvelopes. For phases with minima 600, 580, 610 and maxima 700,
// 640, 690, the bucket gets uLow 580 and uHigh 640. A bucket without any reading stays NaN.
void LvrtFullScan::summarise()
{
    m_uLow = QList<double>(m_count, kNaN);
    m_uHigh = QList<double>(m_count, kNaN);
    for (qint64 b = 0; b < m_count; ++b) {
        double low = kNaN;
        double high = kNaN;
        for (qsizetype c = 0; c < m_watched.size(); ++c) {
            const double mn = m_mins[c][b];
            const double mx = m_maxs[c][b];
            // The negated comparison is true while low is still NaN, so the first reading is taken
            // without a special case.
            if (!std::isnan(mn) && !(low <= mn))
                low = mn;
            // The lowest of the phases' maxima: a recovery needs every phase back.
            if (!std::isnan(mx) && !(high <= mx))
                high = mx;
        }
        m_uLow[b] = low;
        m_uHigh[b] = high;
    }
}

quint8 LvrtFullScan::scanDroppedChannelMask(double t0, double tEnd, double threshold) const
{
    if (m_factor <= 0.0 || m_count <= 0)
        return 0;
    const double tmax = std::max(t0, tEnd);
    // Marks become bucket numbers by rounding, then positions in the lists, limited to the loaded
    // range. With factor 1280 and first bucket 0, marks 1300 and 3840 cover buckets 1 to 3.
    const qint64 from = std::max<qint64>(nearest(t0 / m_factor) - m_firstBucket, 0);
    const qint64 to = std::min<qint64>(nearest(tmax / m_factor) - m_firstBucket, m_count - 1);
    quint8 mask = 0;
    for (qsizetype c = 0; c < m_watched.size(); ++c) {
        double m = std::numeric_limits<double>::infinity();
        for (qint64 b = from; b <= to; ++b) {
            const double v = m_mins[c][b];
            // NaN never compares below m, so a channel without readings keeps infinity and its bit
            // stays clear.
            if (v < m)
                m = v;
        }
        // Voltage graphs are two apart: graph 16 gives (16 - 12) / 2 = 2, hence bit 2.
        if (m <= threshold)
            mask |= quint8(1u << ((m_watched[c] - 12) / 2));
    }
    return mask;
}

// The first event to claim a stretch of time keeps it, which makes the order of the conditions
// decide between overlapping events. Rejected events claim nothing.
void LvrtFullScan::commitScannedEvent(const LvrtEventCandidate& candidate, bool tail)
{
    const double a0 = candidate.t0;
    const double a1 = candidate.lastMark();
    bool claimed = false;
    for (const auto& claim : m_claims) {
        // Both ends are inclusive: after a claim of 1000 to 5000, an event from 5000 to 7000 is
        // rejected.
        if (claim.second >= a0 && a1 >= claim.first) {
            claimed = true;
            break;
        }
    }
    spdlog::info("[LVRTEvt] {} cond={} t0={} t1={} t2={} t3={} a0={} a1={} claimed={}",
                 tail ? "TAIL-commit" : "COMMIT", m_scanCondition, candidate.t0, candidate.t1, candidate.t2,
                 candidate.t3, a0, a1, claimed);
    if (claimed)
        return;
    m_claims.append({a0, a1});
    m_result.append(static_cast<const LvrtEvent&>(candidate));
}

// Expects m_result sorted by t0, since only direct neighbours are compared. Events without a valid
// condition index pass through unchanged and stop a merge.
void LvrtFullScan::mergePreludes()
{
    QList<LvrtEvent> merged;
    int mergedAway = 0;
    const auto valid = [this](const LvrtEvent& e) {
        return e.conditionIndex >= 0 && e.conditionIndex < m_conditions.size();
    };
    for (qsizetype i = 0; i < m_result.size(); ++i) {
        LvrtEvent cur = m_result[i];
        if (valid(cur)) {
            while (i + 1 < m_result.size()) {
                const LvrtEvent nxt = m_result[i + 1];
                // The distance is measured from the surviving event, so when the later one wins,
                // the window moves on to its onset.
                if (!valid(nxt) || nxt.t0 - cur.t0 > kPreludeSamples)
                    break;
                const double t0m = std::min(cur.t0, nxt.t0);
                const double end = std::max(cur.lastMark(), nxt.lastMark());
                // The deeper condition's event survives; on a tie the earlier one.
                if (conditionEdy(cur.conditionIndex) > conditionEdy(nxt.conditionIndex))
                    cur = nxt;
                // The survivor keeps its own marks, but its mask is taken anew over the time of
                // both events and at its own level, so phases that dropped in the absorbed part
                // count as well.
                cur.droppedMask = scanDroppedChannelMask(t0m, end, conditionEdy(cur.conditionIndex));
                // Removal brings the following event to i + 1, where the loop tests it next.
                m_result.removeAt(i + 1);
                ++mergedAway;
            }
        }
        merged.append(cur);
    }
    if (mergedAway > 0)
        spdlog::info("LVRT前奏事件合并,合并 {} 个事件,剩余 {} 个", mergedAway, merged.size());
    m_result = merged;
}

QList<LvrtEvent> LvrtFullScan::run()
{
    m_result.clear();
    m_claims.clear();
    if (!readEnvelopes())
        return {};
    summarise();

    QList<int> order;
    for (int k = 0; k < m_conditions.size(); ++k)
        if (m_conditions[k].enabled)
            order.append(k);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return conditionOrder(m_conditions, a, b); });

    const qint64 step = qint64(m_factor);
    for (int k : order) {
        // Conditions run from the deepest up, so when the event limit is reached it is the
        // shallower ones that go unscanned.
        if (m_result.size() >= kMaxEvents)
            break;
        m_scanCondition = k;
        // A new detector for each condition starts armed and idle, with nothing left over from the
        // previous one.
        LvrtEventDetector detector(m_conditions[k], k);
        detector.channels = m_watched;
        detector.sampleAt = m_sampleAt;
        detector.maskOf = [this](double t0, double tEnd, double threshold) {
            return scanDroppedChannelMask(t0, tEnd, threshold);
        };
        for (qint64 b = 0; b < m_count && m_result.size() < kMaxEvents; ++b) {
            const qint64 bucket = m_firstBucket + b;
            // Bucket numbers count from the start of the recording, list positions from
            // m_firstBucket: with first bucket 10, b 2 and step 1280, the span is [15360, 16640).
            const qint64 from = bucket * step;
            LvrtEventCandidate candidate;
            if (detector.feed(m_uLow[b], m_uHigh[b], m_iq[b], m_p[b], double(bucket) * m_factor, from, from + step,
                              &candidate))
                commitScannedEvent(candidate, false);
        }
        if (detector.open && detector.current.t0 > 0.0) {
            // An event still open at the end of the data counts whatever its length.
            LvrtEventCandidate candidate = detector.current;
            // This path does not go through finish, which otherwise sets the mask.
            candidate.droppedMask =
                scanDroppedChannelMask(candidate.t0, candidate.lastMark(), m_conditions[k].Edy);
            commitScannedEvent(candidate, true);
        }
    }

    // Events were appended condition by condition, not in time order, and mergePreludes needs
    // neighbours in time.
    std::stable_sort(m_result.begin(), m_result.end(),
                     [](const LvrtEvent& a, const LvrtEvent& b) { return a.t0 < b.t0; });
    mergePreludes();
    return m_result;
}

// The view starts at the onset and ends 38400 samples (3 s) after the recovery, or after the later
// of onset and response when t2 was not reached. Either output pointer may be null.
void LvrtFullScan::initialView(const LvrtEvent& first, qint64 sampleCount, double* viewStart, double* viewEnd)
{
    const double start = std::round(first.t0);
    double end = 0.0;
    if (first.t2 > first.t0)
        end = first.t2 + 38400.0;
    else
        end = std::max(first.t0, first.t1) + 38400.0;
    // An end past the recording or below 76801 becomes the recording's end: t2 30000 gives 68400,
    // so everything from the onset is shown; t2 70000 gives 108400, kept if the recording is that
    // long.
    if (end > double(sampleCount) || end < 76801.0)
        end = double(sampleCount);
    if (viewStart)
        *viewStart = start;
    if (viewEnd)
        *viewEnd = end;
}
