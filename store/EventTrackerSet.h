#pragma once

#include "store/EventTracker.h"

#include <QList>

#include <limits>

struct PqCaptureConfig;
struct PqEvent;

// Where closed events go. A null list makes the run silent: trackers follow the data but no
// event is kept. No event is added once the list holds `cap` events.
struct PqEventSink
{
    QList<PqEvent>* events = nullptr;
    qsizetype cap = std::numeric_limits<qsizetype>::max();

    void add(const PqEvent& event);
};

// The trackers of one channel against its baseline: the per-point rule shared by the full event
// pass and the live scan. Points are pyramid buckets of `factor` samples each.
class EventTrackerSet
{
public:
    EventTrackerSet() = default;

    // Dip, swell and interruption trackers (with the dip/swell band of window mode 1), then the
    // extra rules of types 1..3.
    static EventTrackerSet forVoltage(const PqCaptureConfig& config, double baseline, int maskBit, qint64 factor);
    // Overcurrent tracker, then the extra rules of type 4.
    static EventTrackerSet forCurrent(const PqCaptureConfig& config, double baseline, int maskBit, qint64 factor);
    // Transient trackers on raw peak magnitudes; minimum durations are at least 1 ms.
    static EventTrackerSet forTransient(const PqCaptureConfig& config, double baseline, int maskBit, qint64 factor);

    bool isEmpty() const { return m_trackers.isEmpty(); }
    const QList<EventTracker>& trackers() const { return m_trackers; }
    double baseline() const { return m_baseline; }

    // One point with its lowest and highest value. When a point hits both a below and an above
    // threshold, only the direction with the larger excursion from the baseline counts (ties go
    // to below).
    void feed(qint64 bucket, double lo, double hi, PqEventSink& sink);
    // Closes every open event at endBucket.
    void closeAll(qint64 endBucket, PqEventSink& sink);

private:
    void close(EventTracker& tracker, qint64 endBucket, PqEventSink& sink);

    QList<EventTracker> m_trackers;
    double m_baseline = 0.0;
    int m_maskBit = 0;
    qint64 m_factor = 1;
    bool m_transient = false;
};
