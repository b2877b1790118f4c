#pragma once

#include "ui/test/ridethrough/session/RideThroughEnvelopes.h"
#include "ui/test/ridethrough/session/RideThroughLiveMark.h"
#include "ui/test/ridethrough/session/RideThroughLiveSlot.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class LevelReader;
class LvrtRmsSampleCache;
class LvrtStoreWorker;
class SamplePyramid;

// Finds ride-through events while a recording runs, written once for the LVRT dips and the HVRT
// rises. Once a second (tick) it takes the buckets the store worker has added to the RMS pyramid
// since the last look, summarises them over the watched voltages the same way the full scan does,
// and feeds them to one detector per enabled condition, the more demanding first. An onset puts a
// provisional event into the list at once; the finished event then completes it, replaces an event
// of a higher level over the same span, merges with the last event or is appended. The list is
// only ever added to and refined; the full scan after Stop replaces it.
//
// Lives in the GUI thread; the pyramid is read under its own lock, call by call, while the store
// thread appends, level 1 wherever the store keeps it (LevelReader): in RAM, else in the file and
// the staging area, so that a recording whose level 1 leaves RAM goes on being scanned on it. Traits as for RideThroughFullScan, plus LiveCondition (the scan's copy of a
// condition), liveCondition(const Condition&), liveLevel(const LiveCondition&) and
// liveDetector(const LiveCondition&, int index, watched, SampleAt, MaskOf).
template <class Traits>
class RideThroughLiveScan
{
public:
    using Event = typename Traits::Event;
    using Candidate = typename Traits::Candidate;
    using Condition = typename Traits::Condition;
    using LiveCondition = typename Traits::LiveCondition;
    using Detector = typename Traits::Detector;

    static constexpr int kMaxEvents = 200;
    static constexpr qint64 kChunk = 200000;
    static constexpr double kNear = 256.0;  // 20 ms

    // What the scan needs of its page. Every member may be empty.
    struct Page
    {
        std::function<LvrtStoreWorker*()> store;
        std::function<QList<int>()> watchedChannels;            // RMS voltage graphs, 12..22
        std::function<QList<Condition>()> conditions;           // the page's list, possibly empty
        std::function<QList<Condition>()> defaultConditions;    // used when the list is empty
        std::function<bool()> running;
        std::function<void(int index)> rowAdded;      // a new event at index was appended
        std::function<void(int index)> rowChanged;    // event index took new marks or a new condition
        std::function<void(int index)> titleChanged;  // only the condition of event index changed
    };

    RideThroughLiveScan(QList<Event>& events, Page page);
    ~RideThroughLiveScan();

    void initLiveEventScan(bool fromNow);
    void onLiveScanTick();
    void resetLiveEventScan();

    // Detector callbacks.
    double liveSampleAt(int graph, qint64 sample);
    quint8 liveChannelMask(double t0, double tEnd, double level) const;
    void onLiveDropMark(int conditionIndex, double t0, double level, const QString& name);
    void finalizeLiveMark(const Candidate& candidate);
    void mergeLiveEvent(const Candidate& candidate);

    bool isActive() const { return m_liveScanActive; }
    const QList<RideThroughLiveMark>& marks() const { return m_liveMarks; }
    const QList<LiveCondition>& conditions() const { return m_liveConditions; }
    const QList<int>& voltageGraphs() const { return m_liveVoltageGraphs; }
    int markEvent() const { return m_liveMarkEvent; }
    int level() const { return m_liveLevel; }
    qint64 nextBucket() const { return m_liveNextBucket; }

private:
    LvrtStoreWorker* store() const;
    SamplePyramid* rmsPyramid() const;
    double conditionLevel(int index, double fallback) const;
    void feedBuckets(LevelReader& rms, const RideThroughEnvelopes::Level& lv, qint64 rel);
    void takeMarks(Event& e, const Candidate& c, bool withMask) const;

    QList<Event>& m_events;
    Page m_page;

    bool m_liveScanActive = false;
    QList<LiveCondition> m_liveConditions;
    QList<RideThroughLiveSlot<Detector>> m_liveSlots;
    QList<int> m_liveVoltageGraphs;
    QList<RideThroughLiveMark> m_liveMarks;
    int m_liveLevel = 0;
    double m_liveFactor = 0.0;
    qint64 m_liveFirstBucket = 0;
    qint64 m_liveNextBucket = 0;
    int m_liveMarkEvent = -1;
    double m_liveMarkT0 = 0.0;
    std::unique_ptr<LvrtRmsSampleCache> m_liveCache;
};
