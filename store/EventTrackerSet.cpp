/*
 * Turns a channel's stream of lowest and highest values into events. The factory methods convert
 * the configured limits into absolute thresholds, one tracker per rule. feed then opens, extends
 * or closes each tracker's event point by point, and close converts buckets to samples, drops
 * short events and rates the rest before they reach the sink. Buckets must be fed in rising order,
 * and closeAll has to follow the last one, or events still open are not reported.
 */
#include "store/EventTrackerSet.h"

#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"

#include <algorithm>

namespace {
constexpr double kSamplesPerSecond = 12800.0;

EventTracker makeTracker(int type, double threshold, bool below, double minDurationMs)
{
    EventTracker t;
    t.type = type;
    t.threshold = threshold;
    t.below = below;
    t.minDurationMs = minDurationMs;
    return t;
}
} // namespace

void PqEventSink::add(const PqEvent& event)
{
    if (events && events->size() < cap)
        events->append(event);
}

// Limits are percentages of the baseline: 90 % of 230 gives a threshold of 207. Trackers work
// independently, so a drop to 5 % can open a dip and an interruption side by side. Their order in
// the list is also the order in which events closing at the same bucket reach the sink.
EventTrackerSet EventTrackerSet::forVoltage(const PqCaptureConfig& config, double baseline, int maskBit,
                                            qint64 factor)
{
    EventTrackerSet set;
    set.m_baseline = baseline;
    set.m_maskBit = maskBit;
    set.m_factor = factor;
    double dipPct = config.sagPct;
    double swellPct = config.swellPct;
    // In this mode one band replaces both limits: a band of 10 gives 90 % and 110 %.
    if (config.windowMode == 1) {
        dipPct = 100.0 - config.deviationBandPct;
        swellPct = 100.0 + config.deviationBandPct;
    }
    const auto pct = [baseline](double p) { return p * baseline / 100.0; };
    if (config.sagOn)
        set.m_trackers.append(makeTracker(1, pct(dipPct), true, config.minDurationMs));
    if (config.swellOn)
        set.m_trackers.append(makeTracker(2, pct(swellPct), false, config.minDurationMs));
    if (config.interruptionOn)
        set.m_trackers.append(makeTracker(3, pct(config.interruptionPct), true, config.minDurationMs));
    for (const PqEventRule& rule : config.rules) {
        // Of these three types only 2 fires above its threshold.
        if (rule.type >= 1 && rule.type <= 3)
            set.m_trackers.append(makeTracker(rule.type, pct(rule.threshold), rule.type != 2, rule.minDurationMs));
    }
    return set;
}

EventTrackerSet EventTrackerSet::forCurrent(const PqCaptureConfig& config, double baseline, int maskBit,
                                            qint64 factor)
{
    EventTrackerSet set;
    set.m_baseline = baseline;
    set.m_maskBit = maskBit;
    set.m_factor = factor;
    if (config.overcurrentOn)
        set.m_trackers.append(makeTracker(4, config.overcurrentPct * baseline / 100.0, false, config.minDurationMs));
    for (const PqEventRule& rule : config.rules) {
        if (rule.type == 4)
            set.m_trackers.append(makeTracker(4, rule.threshold * baseline / 100.0, false, rule.minDurationMs));
    }
    return set;
}

// Thresholds here are multiples of the baseline, not percentages: factor 1.5 on a baseline of 325
// gives 487.5.
EventTrackerSet EventTrackerSet::forTransient(const PqCaptureConfig& config, double baseline, int maskBit,
                                              qint64 factor)
{
    EventTrackerSet set;
    set.m_baseline = baseline;
    set.m_maskBit = maskBit;
    set.m_factor = factor;
    set.m_transient = true;
    // A transient lasts at least one raw bucket; a zero minimum would keep nothing apart.
    if (config.transientOn)
        set.m_trackers.append(
            makeTracker(5, config.transientFactor * baseline, false, std::max(config.minDurationMs, 1.0)));
    for (const PqEventRule& rule : config.rules) {
        if (rule.type == 5)
            set.m_trackers.append(makeTracker(5, rule.threshold * baseline, false, std::max(rule.minDurationMs, 1.0)));
    }
    return set;
}

void EventTrackerSet::feed(qint64 bucket, double lo, double hi, PqEventSink& sink)
{
    bool belowHit = false;
    bool aboveHit = false;
    for (const EventTracker& t : std::as_const(m_trackers)) {
        if (t.below ? lo < t.threshold : t.threshold < hi)
            (t.below ? belowHit : aboveHit) = true;
    }
    // Settled before any tracker changes, so all of them follow the same direction. With baseline
    // 230, lo 100 and hi 300 the excursions are 130 and 70, and below wins.
    bool belowWins = true;
    if (belowHit && aboveHit)
        belowWins = (hi - m_baseline) <= (m_baseline - lo);

    for (EventTracker& t : m_trackers) {
        bool fires = t.below ? lo < t.threshold : t.threshold < hi;
        // A tracker on the losing side counts as not firing, so its open event ends at this
        // bucket.
        if (fires && belowHit && aboveHit)
            fires = t.below == belowWins;
        if (fires) {
            const double value = t.below ? lo : hi;
            if (!t.active) {
                t.active = true;
                t.startBucket = bucket;
                t.extreme = value;
            } else if (t.below ? value < t.extreme : value > t.extreme) {
                t.extreme = value;
            }
        } else if (t.active) {
            // The closing bucket no longer belongs to the event; it serves as an exclusive end.
            close(t, bucket, sink);
        }
    }
}

void EventTrackerSet::closeAll(qint64 endBucket, PqEventSink& sink)
{
    for (EventTracker& t : m_trackers) {
        if (t.active)
            close(t, endBucket, sink);
    }
}

void EventTrackerSet::close(EventTracker& t, qint64 endBucket, PqEventSink& sink)
{
    // Cleared before the duration test, so that a dropped event also frees the tracker for the
    // next one.
    t.active = false;
    PqEvent e;
    e.type = t.type;
    e.channelMask = 1 << m_maskBit;
    e.startSample = t.startBucket * m_factor;
    e.endSample = endBucket * m_factor;
    // With a factor of 128, buckets 10 to 14 span samples 1280 to 1792, and 512 samples last 40
    // ms. An event exactly as long as the minimum is kept.
    e.durationMs = double(e.endSample - e.startSample) * 1000.0 / kSamplesPerSecond;
    if (e.durationMs < t.minDurationMs)
        return;
    if (m_transient) {
        // Transients report a plain ratio as magnitude, the other types a percentage: 1.7 times
        // the baseline gives magnitude 1.7, deviation 70 and severity 1.
        const double ratio = t.extreme / m_baseline;
        e.magnitude = ratio;
        e.deviationPct = (ratio - 1.0) * 100.0;
        e.severity = ratio >= 2.0 ? 2 : (ratio >= 1.6 ? 1 : 0);
    } else {
        e.magnitude = t.extreme / m_baseline * 100.0;
        e.deviationPct = t.below ? 100.0 - e.magnitude : e.magnitude - 100.0;
        // Interruptions rate 2 whatever their depth. A dip to 75 % deviates by 25 and rates 1; one
        // to 40 % deviates by 60 and rates 2.
        e.severity = (t.type == 3 || e.deviationPct >= 50.0) ? 2 : (e.deviationPct >= 20.0 ? 1 : 0);
    }
    e.startMs = double(e.startSample) * 1000.0 / kSamplesPerSecond;
    sink.add(e);
}
