#pragma once

#include "ui/test/ridethrough/session/RideThroughEnvelopes.h"

#include <QList>
#include <QPair>

#include <functional>
#include <memory>

class LevelReader;
class LvrtStoreWorker;
class SamplePyramid;
struct RideThroughMarks;
struct RideThroughSpans;

// Scan of a whole recording (or of chart points) for ride-through events, written once for the
// LVRT dips and the HVRT rises: one detector per enabled capture condition runs over the same
// spans, the more demanding conditions first (deeper dips, higher rises); a condition's event is
// kept only where no event kept before overlaps it, and events starting within 20 ms of each other
// are merged. Plain object for one scan; runs in the calling thread while the store thread may
// append (buckets added after the scan started are left out).
//
// A recording's buckets are read a chunk at a time (a day's level 1 would not fit in memory at
// once, and is read from the file when the store keeps it there), every detector fed each chunk;
// the events are then kept condition by condition as if each condition had run over the whole
// recording in turn.
//
// Traits names the page's types and rules:
//   Event, Candidate, Condition, Detector; direction (RideThroughDirection::Kind); tag ("LVRT");
//   warmUpSamples (spans and events starting before it are left out; 0: none);
//   double level(const Condition&); quint8& mask(Event&);
//   Detector detector(const Condition&, int index, const QList<int>& watched, SampleAt, MaskOf).
template <class Traits>
class RideThroughFullScan
{
public:
    using Event = typename Traits::Event;
    using Candidate = typename Traits::Candidate;
    using Condition = typename Traits::Condition;
    using Detector = typename Traits::Detector;
    using SampleAt = std::function<double(int graph, qint64 key)>;
    using MaskOf = std::function<quint8(double t0, double tEnd, double level)>;

    static constexpr int kMaxEvents = 200;
    static constexpr qint64 kL1Chunk = 200000;
    static constexpr qint64 kL2Chunk = 50000;
    static constexpr double kPreludeSamples = 256.0;  // 20 ms

    // watched: graph numbers of the RMS voltages to watch (12, 14, ..., 22); empty watches 12.
    // store: the worker whose RMS pyramid rms is, whose file holds level 1 where RAM does not.
    RideThroughFullScan(const SamplePyramid* rms, const QList<Condition>& conditions, const QList<int>& watched,
                        SampleAt sampleAt, LvrtStoreWorker* store = nullptr);
    ~RideThroughFullScan();

    // The events of the pyramid in onset order; empty without pyramid, buckets or enabled
    // conditions.
    QList<Event> run();
    // The same over spans the caller built (chart points).
    QList<Event> runSpans(const RideThroughSpans& spans);

    // The more demanding level first; equal levels keep the list order.
    static bool conditionOrder(const QList<Condition>& conditions, int a, int b);
    // Keeps the candidate unless an event already kept overlaps its span [t0, last mark].
    void commitScannedEvent(const Candidate& candidate, bool tail);
    // Channel mask of the pyramid buckets over [t0, tEnd] at the level.
    quint8 scanChannelMask(double t0, double tEnd, double level) const;

    // The view a recalculation selects around the first event: from its onset to 3 s after its
    // recovery (or after its latest mark), the whole recording when that lies outside it or
    // ends before 6 s.
    static void initialView(const RideThroughMarks& first, qint64 sampleCount, double* viewStart, double* viewEnd);

    int level() const { return m_level.level; }
    qint64 bucketCount() const { return m_level.count; }
    double factor() const { return m_level.factor; }
    qint64 firstBucket() const { return m_level.first; }

protected:
    const QList<Condition>& conditions() const { return m_conditions; }
    const QList<int>& watched() const { return m_watched; }

private:
    // One enabled condition's detector and the events it finished, each with whether an event was
    // open right after it (and which).
    struct Finished
    {
        Candidate candidate;
        bool openAfter = false;
        Candidate currentAfter;
    };
    struct Feed
    {
        int condition = -1;
        Detector detector;
        QList<Finished> finished;
    };

    QList<Feed> startFeeds(const MaskOf& mask) const;
    void feedSpans(QList<Feed>& feeds, const RideThroughSpans& spans) const;
    QList<Event> commitFeeds(QList<Feed>& feeds, const MaskOf& mask);
    void mergePreludes(const MaskOf& mask);
    void dropWarmUp();
    double conditionLevel(int index) const;

    std::unique_ptr<LevelReader> m_rms;
    QList<Condition> m_conditions;
    QList<int> m_watched;
    SampleAt m_sampleAt;
    RideThroughEnvelopes::Level m_level;

    int m_scanCondition = -1;
    // The span each event of m_result claims (same order): from its onset to its last mark.
    struct Claim
    {
        double from = 0.0;
        double to = 0.0;
        bool complete = false;
    };
    QList<Claim> m_claims;
    QList<Event> m_result;
};
