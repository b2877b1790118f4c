#include "store/PqEventDetection.h"

#include "store/EventTrackerSet.h"
#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "store/PqEventSort.h"
#include "store/SamplePyramid.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 kL1Chunk = 200000;
constexpr qint64 kL2Chunk = 50000;

// Feeds one RMS column through its trackers, chunk by chunk.
void scanRmsColumn(const SamplePyramid& pyr, int column, int level, qint64 count, qint64 chunk,
                   EventTrackerSet& set, PqEventSink& sink)
{
    QList<float> mins;
    QList<float> maxs;
    for (qint64 start = 0; start < count; start += chunk) {
        if (!pyr.readEnvelope(column, level, start, std::min(start + chunk, count), mins, maxs))
            continue;
        for (qsizetype k = 0; k < mins.size(); ++k)
            set.feed(start + k, mins[k], maxs[k], sink);
    }
    set.closeAll(count, sink);
}

void scanRawColumn(const SamplePyramid& pyr, int column, qint64 count, EventTrackerSet& set, PqEventSink& sink)
{
    QList<double> peaks;
    for (qint64 start = 0; start < count; start += kL2Chunk) {
        if (!pyr.readChannelRange(column, start, std::min(start + kL2Chunk, count), peaks, 1))
            continue;
        for (qsizetype k = 0; k < peaks.size(); ++k)
            set.feed(start + k, peaks[k], peaks[k], sink);
    }
    set.closeAll(count, sink);
}

void detectRms(SamplePyramid& rmsPyr, const PqCaptureConfig& config, PqEventSink& sink)
{
    const bool useL1 = rmsPyr.isL1Resident() && rmsPyr.l1Count() > 0;
    const int level = useL1 ? 1 : 2;
    const qint64 count = useL1 ? rmsPyr.l1Count() : rmsPyr.l2Count();
    const qint64 factor = useL1 ? rmsPyr.l1Factor() : rmsPyr.l2Factor();
    const qint64 chunk = useL1 ? kL1Chunk : kL2Chunk;
    if (count <= 0)
        return;

    double voltage[6];
    double current[6];
    double maxU = 0.0;
    double maxI = 0.0;
    for (int k = 0; k < 6; ++k) {
        voltage[k] = rmsPyr.channelMedian(2 * k);
        current[k] = rmsPyr.channelMedian(2 * k + 1);
        maxU = std::max(maxU, voltage[k]);
        maxI = std::max(maxI, current[k]);
    }
    // A channel far below the strongest of its kind is taken as unconnected.
    for (int k = 0; k < 6; ++k) {
        if (voltage[k] <= 1e-9 || voltage[k] < 0.1 * maxU)
            continue;
        EventTrackerSet set = EventTrackerSet::forVoltage(config, voltage[k], k, factor);
        if (!set.isEmpty())
            scanRmsColumn(rmsPyr, 2 * k, level, count, chunk, set, sink);
    }
    for (int k = 0; k < 6; ++k) {
        if (current[k] <= 1e-9 || current[k] < 0.1 * maxI)
            continue;
        EventTrackerSet set = EventTrackerSet::forCurrent(config, current[k], 6 + k, factor);
        if (!set.isEmpty())
            scanRmsColumn(rmsPyr, 2 * k + 1, level, count, chunk, set, sink);
    }
}

void detectTransients(SamplePyramid& rawPyr, const PqCaptureConfig& config, PqEventSink& sink)
{
    const qint64 count = rawPyr.l2Count();
    const qint64 factor = rawPyr.l2Factor();
    const int channels = rawPyr.width() > 13 ? 6 : rawPyr.width() / 2;
    if (count <= 0 || channels <= 0)
        return;
    QList<double> baselines;
    double maxBaseline = 0.0;
    for (int k = 0; k < channels; ++k) {
        baselines.append(rawPeakBaseline(rawPyr, 2 * k, count));
        maxBaseline = std::max(maxBaseline, baselines.last());
    }
    for (int k = 0; k < channels; ++k) {
        const double baseline = baselines[k];
        if (baseline <= 1e-9 || baseline < 0.1 * maxBaseline)
            continue;
        EventTrackerSet set = EventTrackerSet::forTransient(config, baseline, k, factor);
        if (!set.isEmpty())
            scanRawColumn(rawPyr, 2 * k, count, set, sink);
    }
}
} // namespace

double rawPeakBaseline(const SamplePyramid& rawPyr, int column, qint64 count)
{
    const int step = count >= 400000 ? int(count / 200000) : 1;
    QList<double> values;
    QList<double> chunk;
    for (qint64 start = 0; start < count; start += kL2Chunk) {
        if (rawPyr.readChannelRange(column, start, std::min(start + kL2Chunk, count), chunk, step))
            values.append(chunk);
    }
    // NaN peaks (buckets without a finite sample) would break the ordering of the sort.
    values.removeIf([](double v) { return !std::isfinite(v); });
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QList<PqEvent> detectPqEvents(SamplePyramid* rawPyr, SamplePyramid* rmsPyr, const PqCaptureConfig* config)
{
    QList<PqEvent> events;
    if (!config || !config->enabled)
        return events;
    PqEventSink sink{&events, kMaxPqEvents};

    if (rmsPyr)
        detectRms(*rmsPyr, *config, sink);

    const bool transientRule = std::any_of(config->rules.begin(), config->rules.end(),
                                           [](const PqEventRule& r) { return r.type == 5; });
    if (rawPyr && (config->transientOn || transientRule))
        detectTransients(*rawPyr, *config, sink);

    sortEvents(events);
    orderEventsByStart(events);
    for (PqEvent& e : events)
        e.startMs = double(e.startSample) * 1000.0 / 12800.0;
    return events;
}
