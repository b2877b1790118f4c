/*
 * Reduces a list of events to separate ones and puts them in time order. sortEvents groups the
 * events by type and rising start, so a single pass that compares each event with the last merged
 * one is enough. orderEventsByStart then replaces the grouping by type with one order over all
 * types.
 */
#include "store/PqEventSort.h"

#include "store/PqEvent.h"

#include <algorithm>

namespace {
// Two events of one type closer than this many samples (about 20 ms) are one event.
constexpr qint64 kMergeGapSamples = 256;
}

void sortEvents(QList<PqEvent>& events)
{
    if (events.size() < 2)
        return;
    std::sort(events.begin(), events.end(), [](const PqEvent& a, const PqEvent& b) {
        if (a.type != b.type)
            return a.type < b.type;
        if (a.startSample != b.startSample)
            return a.startSample < b.startSample;
        return a.endSample < b.endSample;
    });

    QList<PqEvent> merged;
    merged.reserve(events.size());
    for (const PqEvent& e : std::as_const(events)) {
        if (!merged.isEmpty()) {
            PqEvent& r = merged.last();
            // An event ending at sample 1000 absorbs one starting at 1256 (1000 >= 1256 - 256),
            // but not one starting at 1257.
            if (r.type == e.type
                && std::min(r.endSample, e.endSample) >= std::max(r.startSample, e.startSample) - kMergeGapSamples) {
                r.channelMask |= e.channelMask;
                r.startSample = std::min(r.startSample, e.startSample);
                r.endSample = std::max(r.endSample, e.endSample);
                // Samples 1000..2000 joined with 2100..3560 span 2560 samples, which is 200 ms.
                r.durationMs = double(r.endSample - r.startSample) * 1000.0 / 12800.0;
                // Magnitude and reserved move together with the deviation, so the three describe
                // the same event; on a tie the earlier one stays.
                if (e.deviationPct > r.deviationPct) {
                    r.deviationPct = e.deviationPct;
                    r.magnitude = e.magnitude;
                    r.reserved = e.reserved;
                }
                r.severity = std::max(r.severity, e.severity);
                continue;
            }
        }
        merged.append(e);
    }
    events = std::move(merged);
}

void orderEventsByStart(QList<PqEvent>& events)
{
    std::stable_sort(events.begin(), events.end(), [](const PqEvent& a, const PqEvent& b) {
        if (a.startSample != b.startSample)
            return a.startSample < b.startSample;
        return a.type < b.type;
    });
}
