/*
 * Finds power-quality events in up to two passes that append to one list: first over the RMS
 * envelope, then over the raw voltage peaks when transients are wanted. Each pass takes a median
 * baseline per channel, builds tracker sets from it and feeds them points in rising order, since
 * events may stay open from one chunk to the next. Points are counted in units of the level, so
 * sets must be built with the factor of the level they are fed. The joined list is then merged,
 * ordered and given its relative start times.
 */
#include "store/PqEventDetection.h"

#include "store/EventTrackerSet.h"
#include "store/LevelReader.h"
#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "store/PqEventSort.h"
#include "store/SamplePyramid.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 kL1Chunk = 200000;
constexpr qint64 kL2Chunk = 50000;

// The RMS column of tracker set c (rmsTrackerSets).
int rmsColumn(int c)
{
    // Voltage and current alternate in an RMS row: set 2 (U3) reads column 4 and set 7 (I2) reads
    // column 3.
    return c < 6 ? 2 * c : 2 * (c - 6) + 1;
}

void detectRms(LevelReader& rms, const PqCaptureConfig& config, PqEventSink& sink)
{
    SamplePyramid::EnvelopeLevel level;
    if (!rms.envelopeLevel(level))
        return;
    QList<EventTrackerSet> sets = rmsTrackerSets(rms, config, level.factor);
    // Closing at level.count ends an event that still runs at the end of the recording.
    feedRmsTrackers(rms, level.level, 0, level.count, sets, sink, level.count);
}

void detectTransients(SamplePyramid& rawPyr, const PqCaptureConfig& config, PqEventSink& sink)
{
    const qint64 count = rawPyr.l2Count();
    if (count <= 0)
        return;
    QList<EventTrackerSet> sets = rawTrackerSets(rawPyr, config, count);
    feedRawTrackers(rawPyr, 0, count, sets, sink, count);
}
} // namespace

QList<EventTrackerSet> rmsTrackerSets(LevelReader& rms, const PqCaptureConfig& config, qint64 factor)
{
    QList<int> columns;
    for (int c = 0; c < 12; ++c)
        columns.append(rmsColumn(c));
    const QList<double> medians = rms.channelMedians(columns);
    double maxU = 0.0;
    double maxI = 0.0;
    for (int c = 0; c < 12; ++c) {
        double& largest = c < 6 ? maxU : maxI;
        largest = std::max(largest, medians[c]);
    }
    QList<EventTrackerSet> sets(12);
    for (int c = 0; c < 12; ++c) {
        const double baseline = medians[c];
        // With a strongest voltage of 230, a voltage channel below 23 gets no trackers. The
        // absolute limit catches a kind whose medians are all 0, where the test 0 < 0.1 * 0 would
        // let every channel through.
        if (baseline <= 1e-9 || baseline < 0.1 * (c < 6 ? maxU : maxI))
            continue;
        sets[c] = c < 6 ? EventTrackerSet::forVoltage(config, baseline, c, factor)
                        : EventTrackerSet::forCurrent(config, baseline, c, factor);
    }
    return sets;
}

void feedRawTrackers(const SamplePyramid& rawPyr, qint64 from, qint64 to, QList<EventTrackerSet>& sets,
                     PqEventSink& sink, qint64 closeAt)
{
    QList<double> peaks;
    for (qsizetype k = 0; k < sets.size(); ++k) {
        EventTrackerSet& set = sets[k];
        if (set.isEmpty())
            continue;
        for (qint64 start = from; start < to; start += kL2Chunk) {
            if (!rawPyr.readChannelRange(int(2 * k), start, std::min(start + kL2Chunk, to), peaks, 1))
                continue;
            // A peak is a single magnitude, so it serves as both minimum and maximum. Counting
            // from start keeps the bucket numbers right after a chunk that could not be read.
            for (qsizetype b = 0; b < peaks.size(); ++b)
                set.feed(start + b, peaks[b], peaks[b], sink);
        }
        if (closeAt >= 0)
            set.closeAll(closeAt, sink);
    }
}

QList<EventTrackerSet> rawTrackerSets(const SamplePyramid& rawPyr, const PqCaptureConfig& config, qint64 count)
{
    // Voltages sit in the even columns, so a row of 12 gives six; wider rows are capped at six.
    const int channels = rawPyr.width() > 13 ? 6 : rawPyr.width() / 2;
    QList<double> baselines;
    double maxBaseline = 0.0;
    for (int k = 0; k < channels; ++k) {
        baselines.append(rawPeakBaseline(rawPyr, 2 * k, count));
        maxBaseline = std::max(maxBaseline, baselines.last());
    }
    QList<EventTrackerSet> sets(std::max(channels, 0));
    for (int k = 0; k < channels; ++k) {
        const double baseline = baselines[k];
        if (baseline > 1e-9 && baseline >= 0.1 * maxBaseline)
            sets[k] = EventTrackerSet::forTransient(config, baseline, k, rawPyr.l2Factor());
    }
    return sets;
}

void feedRmsTrackers(LevelReader& rms, int level, qint64 from, qint64 to, QList<EventTrackerSet>& sets,
                     PqEventSink& sink, qint64 closeAt)
{
    const qint64 chunk = level == 1 ? kL1Chunk : kL2Chunk;
    // Each channel's events apart, joined in channel order at the end.
    QList<QList<PqEvent>> found(sets.size());
    // The sinks point into found, which must keep its size while they are in use.
    QList<PqEventSink> sinks;
    for (QList<PqEvent>& events : found)
        sinks.append(PqEventSink{sink.events ? &events : nullptr, sink.cap});
    QList<float> mins;
    QList<float> maxs;
    for (qint64 start = from; start < to; start += chunk) {
        const qint64 end = std::min(start + chunk, to);
        for (qsizetype c = 0; c < sets.size(); ++c) {
            // Testing for an empty set first spares the read of an unconnected channel.
            if (sets[c].isEmpty() || !rms.readEnvelope(rmsColumn(int(c)), level, start, end, mins, maxs))
                continue;
            for (qsizetype k = 0; k < mins.size(); ++k)
                sets[c].feed(start + k, mins[k], maxs[k], sinks[c]);
        }
    }
    for (qsizetype c = 0; c < sets.size(); ++c) {
        // With a negative closeAt, open events stay in the sets, so a later call can carry on from
        // there.
        if (closeAt >= 0)
            sets[c].closeAll(closeAt, sinks[c]);
        for (const PqEvent& e : std::as_const(found[c]))
            sink.add(e);
    }
}

double rawPeakBaseline(const SamplePyramid& rawPyr, int column, qint64 count)
{
    // 399999 buckets are read in full, 400000 with step 2 and 1000000 with step 5.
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
    // For an even count this is the upper middle: of four values, the third smallest.
    return values[values.size() / 2];
}

QList<PqEvent> detectPqEvents(SamplePyramid* rawPyr, SamplePyramid* rmsPyr, const PqCaptureConfig* config,
                              LvrtStoreWorker* store)
{
    QList<PqEvent> events;
    if (!config || !config->enabled)
        return events;
    PqEventSink sink{&events, kMaxPqEvents};

    if (rmsPyr) {
        LevelReader rms(rmsPyr, store);
        detectRms(rms, *config, sink);
    }

    // A rule of type 5 asks for transients even when transientOn is off.
    const bool transientRule = std::any_of(config->rules.begin(), config->rules.end(),
                                           [](const PqEventRule& r) { return r.type == 5; });
    if (rawPyr && (config->transientOn || transientRule))
        detectTransients(*rawPyr, *config, sink);

    sortEvents(events);
    orderEventsByStart(events);
    // Taken from the final start sample of each merged event: sample 6400 gives 500 ms.
    for (PqEvent& e : events)
        e.startMs = double(e.startSample) * 1000.0 / 12800.0;
    return events;
}
