#pragma once

#include "ui/test/lvrt/LvrtEvent.h"
#include "ui/test/lvrt/LvrtLiveScanRecords.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class LvrtRmsSampleCache;
class LvrtStoreWorker;
class SamplePyramid;
struct LvrtCaptureCondition;
struct LvrtEventCandidate;

// Finds dips while a recording runs. Once a second (tick) it takes the buckets the store worker
// has added to the RMS pyramid since the last look, summarises them over the watched voltages the
// same way the full scan does, and feeds them to one detector per enabled condition, deepest
// drop-to level first. An onset puts a provisional event into the list at once; the finished event
// then completes it, replaces a shallower event over the same span, merges with the last event
// or is appended. The list is only ever added to and refined; the full scan after Stop replaces it.
//
// Lives in the GUI thread; the pyramid is read under its own lock, call by call, while the store
// thread appends.
class LvrtLiveEventScan
{
public:
    static constexpr int kMaxEvents = 200;
    static constexpr qint64 kChunk = 200000;
    static constexpr double kNear = 256.0;  // 20 ms

    // What the scan needs of its page. Every member may be empty.
    struct Page
    {
        std::function<LvrtStoreWorker*()> store;
        std::function<QList<int>()> watchedChannels;               // RMS voltage graphs, 12..22
        std::function<QList<LvrtCaptureCondition>()> conditions;   // the page's list, possibly empty
        std::function<QList<LvrtCaptureCondition>()> defaultConditions;  // used when the list is empty
        std::function<bool()> running;
        std::function<void(int index)> rowAdded;    // a new event at index was appended
        std::function<void(int index)> rowChanged;  // event index took new marks or a new condition
        std::function<void(int index)> titleChanged;  // only the condition of event index changed
    };

    LvrtLiveEventScan(QList<LvrtEvent>& events, Page page);
    ~LvrtLiveEventScan();

    void initLiveEventScan(bool fromNow);
    void onLiveScanTick();
    void resetLiveEventScan();

    // Detector callbacks.
    double liveSampleAt(int graph, qint64 sample);
    quint8 liveDroppedChannelMask(double t0, double tEnd, double Edy) const;
    void onLiveDropMark(int conditionIndex, double t0, double Edy, const QString& name);
    void finalizeLiveMark(const LvrtEventCandidate& candidate);
    void mergeLiveEvent(const LvrtEventCandidate& candidate);

    bool isActive() const { return m_liveScanActive; }
    const QList<LvrtLiveMark>& marks() const { return m_liveMarks; }
    const QList<LvrtLiveCondition>& conditions() const { return m_liveConditions; }
    const QList<int>& voltageGraphs() const { return m_liveVoltageGraphs; }
    int markEvent() const { return m_liveMarkEvent; }
    int level() const { return m_liveLevel; }
    qint64 nextBucket() const { return m_liveNextBucket; }

private:
    struct Level
    {
        int level = 0;
        qint64 count = 0;
        double factor = 0.0;
        quint64 total = 0;
        qint64 base = 0;
    };
    SamplePyramid* rmsPyramid() const;
    static bool readLevel(const SamplePyramid& rms, Level& out);
    double conditionEdy(int index, double fallback) const;
    void feedBuckets(const SamplePyramid& rms, qint64 rel, qint64 count);

    QList<LvrtEvent>& m_events;
    Page m_page;

    bool m_liveScanActive = false;
    QList<LvrtLiveCondition> m_liveConditions;
    QList<LvrtLiveScanSlot> m_liveSlots;
    QList<int> m_liveVoltageGraphs;
    QList<LvrtLiveMark> m_liveMarks;
    int m_liveLevel = 0;
    double m_liveFactor = 0.0;
    qint64 m_liveFirstBucket = 0;
    qint64 m_liveNextBucket = 0;
    int m_liveMarkEvent = -1;
    double m_liveMarkT0 = 0.0;
    std::unique_ptr<LvrtRmsSampleCache> m_liveCache;
};
