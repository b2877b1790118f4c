/*
 * Turns a stored recording, or the chart points in a key range, into a list of rise events by
 * running the shared scan once. scanRecording gives the scan the store's pyramid and a cached
 * sample look-up. scanChart works with neither: chartSpans first turns each point in range into a
 * span of one sample, and the scan runs over those spans.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"

#include "store/LvrtStoreWorker.h"
#include "ui/test/ridethrough/hvrt/session/HvrtChartPoints.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtRmsSampleCache.h"
#include "ui/test/ridethrough/session/RideThroughFullScanSteps.h"

#include <memory>

// Explicit instantiation: the shared scan's members for the HVRT traits are generated here, where
// the header with its steps is included.
template class RideThroughFullScan<HvrtScanTraits>;

namespace {

// chartSpans needs these three graphs and returns no spans when one is missing.
constexpr int kGraphUrms1 = 12;
constexpr int kGraphP1 = 24;
constexpr int kGraphIq1 = 30;

// The highest value of the watched graphs at point i; a graph without the point counts as 0.
double highestAt(const HvrtChartPoints& points, const QList<int>& watched, qsizetype i)
{
    const RideThroughDirection rise(RideThroughDirection::Rise);
    double high = rise.nothing();
    for (int g : watched) {
        const QList<double> values = points.values.value(g);
        high = rise.worse(high, i < values.size() ? values[i] : 0.0);
    }
    return high;
}

} // namespace

QList<HvrtEvent> HvrtFullScan::scanRecording(LvrtStoreWorker* worker, const QList<HvrtCaptureCondition>& conditions,
                                             const QList<int>& watched)
{
    // The result is then the same empty list as for a recording without rises, so a caller that
    // must tell the two apart has to check first.
    if (!worker || !worker->rmsPyramid())
        return {};
    // Held by shared pointer because the look-up below captures it by value: the cache lives as
    // long as a copy of the look-up does.
    auto cache = std::make_shared<LvrtRmsSampleCache>(LvrtRecordingReads(worker));
    HvrtFullScan scan(worker->rmsPyramid(), conditions, watched,
                      [cache](int graph, qint64 key) { return cache->sampleAt(graph, key); }, worker);
    return scan.run();
}

RideThroughSpans HvrtFullScan::chartSpans(const HvrtChartPoints& points, double leftKey, double rightKey,
                                          const QList<int>& watchedGraphs)
{
    RideThroughSpans spans;
    // With an empty list highestAt would have no voltage to read, so graph 12 stands in.
    const QList<int> watched = watchedGraphs.isEmpty() ? QList<int>{kGraphUrms1} : watchedGraphs;
    const QList<double>& keys = points.keys;
    if (!points.values.contains(kGraphUrms1) || !points.values.contains(kGraphP1) ||
        !points.values.contains(kGraphIq1))
        return spans;
    const QList<double> p = points.values.value(kGraphP1);
    const QList<double> iq = points.values.value(kGraphIq1);
    // The shortest list sets the limit, so the indexing below stays in range: 1000 keys with 998
    // P1 values give n = 998.
    const qsizetype n = std::min({keys.size(), p.size(), iq.size(), points.values.value(kGraphUrms1).size()});
    // first = n with last = -1 is an empty range; if no key lies in the range, the loop in the
    // mask function does not run.
    qsizetype first = n;
    qsizetype last = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (keys[i] < leftKey || keys[i] > rightKey)
            continue;
        first = std::min(first, i);
        last = i;
        const double high = highestAt(points, watched, i);
        // A single point has no separate minimum, so the same voltage is tested for the rise and
        // for the recovery.
        spans.worst.append(high);
        spans.recovered.append(high);
        spans.iq.append(iq[i]);
        spans.p.append(p[i]);
        spans.key.append(keys[i]);
        // The fraction of the key is cut off: key 25600.4 covers the samples [25600, 25601).
        spans.from.append(qint64(keys[i]));
        spans.to.append(qint64(keys[i]) + 1);
    }
    // The function is called after chartSpans has returned, so it captures copies and no
    // references to the arguments or locals.
    spans.mask = [points, watched, first, last](double t0, double tEnd, double riseTo) {
        const RideThroughDirection rise(RideThroughDirection::Rise);
        quint8 mask = 0;
        // An end before t0 is raised to t0, which leaves the points at exactly t0 to be looked at.
        const double end = std::max(t0, tEnd);
        for (int g : watched) {
            if (!points.values.contains(g))
                continue;
            const QList<double> values = points.values.value(g);
            double high = rise.nothing();
            for (qsizetype i = first; i <= last && i < values.size(); ++i)
                if (points.keys[i] >= t0 && points.keys[i] <= end)
                    high = rise.worse(high, values[i]);
            // Graph 12 sets bit 0, graph 16 bit 2 (value 4) and graph 22 bit 5 (value 32).
            if (rise.reaches(high, riseTo))
                mask |= quint8(1u << ((g - 12) / 2));
        }
        return mask;
    };
    return spans;
}

QList<HvrtEvent> HvrtFullScan::scanChart(const HvrtChartPoints& points, double leftKey, double rightKey,
                                         const QList<HvrtCaptureCondition>& conditions, const QList<int>& watched)
{
    HvrtFullScan scan(nullptr, conditions, watched, nullptr);
    return scan.runSpans(chartSpans(points, leftKey, rightKey, watched));
}
