// Live event scan and the on-demand event pass of the store worker.
#include "store/LvrtStoreWorker.h"

#include "store/EventTrackerSet.h"
#include "store/LevelReader.h"
#include "store/PqEventDetection.h"
#include "store/PqEventSort.h"
#include "store/SamplePyramid.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>

namespace {

// The level the live scan reads: level 1 wherever it is kept, else level 2 (also while the level
// holds nothing yet: then with its count 0).
SamplePyramid::EnvelopeLevel rmsScanLevel(const LevelReader& rms)
{
    SamplePyramid::EnvelopeLevel level;
    rms.envelopeLevel(level);
    return level;
}
} // namespace

// Both switching on and switching off start from nothing. With m_liveInitialised false, the next
// liveEventScan builds new trackers and reads from row 0, and unlike a rebuild after a level
// change it keeps the events it finds.
void LvrtStoreWorker::setLiveEventScan(bool on)
{
    m_liveScan = on;
    m_blocksSinceScan = 0;
    m_liveInitialised = false;
    m_liveLevelIsL1 = false;
    m_rmsTrackers.clear();
    m_rawTrackers.clear();
    m_rmsScanPos = 0;
    m_rawScanPos = 0;
    m_newLiveEvents.clear();
}

// Continues the open trackers with only the rows stored since the last call, so an event may start
// in one call and end in a later one.
void LvrtStoreWorker::liveEventScan()
{
    if (!m_captureConfig.enabled || !m_rawPyr || !m_rmsPyr)
        return;
    LevelReader reader(m_rmsPyr.get(), this);
    const SamplePyramid::EnvelopeLevel rms = rmsScanLevel(reader);
    const qint64 rawCount = m_rawPyr->l2Count();

    // Trackers and scan positions hold only for the RMS level they were built on, because a row
    // number stands for another time on the other level. When the level has changed, the scan is
    // set up anew instead of continued.
    if (m_liveInitialised && m_liveLevelIsL1 == (rms.level == 1)) {
        // The end is exclusive: with position 300 and count 340, rows 300 to 339 are fed and the
        // next call begins at 340.
        if (m_rmsScanPos < rms.count) {
            runRmsTrackers(reader, m_rmsScanPos, rms.count, rms.level, false);
            m_rmsScanPos = rms.count;
        }
        if (m_rawScanPos < rawCount) {
            runRawTrackers(m_rawScanPos, rawCount, false);
            m_rawScanPos = rawCount;
        }
        publishLiveEvents();
        return;
    }
    initialiseLiveScan(reader, rms.level, rms.count, rms.factor, rawCount);
}

void LvrtStoreWorker::initialiseLiveScan(LevelReader& rms, int level, qint64 count, qint64 factor, qint64 rawCount)
{
    // After a level change the open trackers are rebuilt from the whole recording without
    // keeping the events that close on the way (they belong to the old level's scans).
    const bool silent = m_liveInitialised;

    m_rmsTrackers = rmsTrackerSets(rms, m_captureConfig, factor);
    m_rawTrackers = rawTrackerSets(*m_rawPyr, m_captureConfig, rawCount);

    // Set only after silent was taken from it above; the other order would make the very first
    // scan silent as well.
    m_liveInitialised = true;
    m_liveLevelIsL1 = level == 1;
    runRmsTrackers(rms, 0, count, level, silent);
    runRawTrackers(0, rawCount, silent);
    m_rmsScanPos = count;
    m_rawScanPos = rawCount;
    publishLiveEvents();
}

void LvrtStoreWorker::runRmsTrackers(LevelReader& rms, qint64 from, qint64 to, int level, bool silent)
{
    // Without a list in the sink the trackers still advance over the rows, but the events that
    // close are not kept for publishing.
    PqEventSink sink{silent ? nullptr : &m_newLiveEvents};
    feedRmsTrackers(rms, level, from, to, m_rmsTrackers, sink);
}

void LvrtStoreWorker::runRawTrackers(qint64 from, qint64 to, bool silent)
{
    PqEventSink sink{silent ? nullptr : &m_newLiveEvents};
    feedRawTrackers(*m_rawPyr, from, to, m_rawTrackers, sink);
}

void LvrtStoreWorker::publishLiveEvents()
{
    if (m_newLiveEvents.isEmpty())
        return;
    // Sorting and stamping come before the lock, so m_eventsMutex is held only for the append and
    // the count.
    sortEvents(m_newLiveEvents);
    orderEventsByStart(m_newLiveEvents);
    stampEpoch(m_newLiveEvents);
    qsizetype total = 0;
    {
        QMutexLocker locker(&m_eventsMutex);
        m_events.append(m_newLiveEvents);
        total = m_events.size();
    }
    qDebug() << "[Events] 实时检出新增" << m_newLiveEvents.size() << "条（累计" << total << "）";
    // Emitted after the mutex is released, so a directly connected slot can lock m_eventsMutex
    // without a deadlock.
    emit liveEventsAppended(m_newLiveEvents);
    m_newLiveEvents.clear();
}

void LvrtStoreWorker::closeOpenLiveEvents()
{
    // The points stored since the last scan (up to a second) are scanned first: events that
    // start or end there would otherwise be lost.
    m_newLiveEvents.clear();
    LevelReader reader(m_rmsPyr.get(), this);
    const SamplePyramid::EnvelopeLevel rms = rmsScanLevel(reader);
    const qint64 rawCount = m_rawPyr ? m_rawPyr->l2Count() : 0;
    if (m_liveInitialised && m_liveLevelIsL1 == (rms.level == 1)) {
        if (m_rmsPyr && m_rmsScanPos < rms.count)
            runRmsTrackers(reader, m_rmsScanPos, rms.count, rms.level, false);
        if (m_rawPyr && m_rawScanPos < rawCount)
            runRawTrackers(m_rawScanPos, rawCount, false);
    }
    // The events just found join those that closeAll ends below, and both go into m_events in one
    // step.
    QList<PqEvent> closed = std::move(m_newLiveEvents);
    m_newLiveEvents.clear();
    PqEventSink sink{&closed};
    if (m_rmsPyr) {
        for (EventTrackerSet& set : m_rmsTrackers)
            set.closeAll(rms.count, sink);
    }
    if (m_rawPyr) {
        for (EventTrackerSet& set : m_rawTrackers)
            set.closeAll(rawCount, sink);
    }
    {
        QMutexLocker locker(&m_eventsMutex);
        m_events.append(closed);
        // The whole list is sorted before it is cut, so the limit drops what sorts last and not
        // simply what was added last.
        sortEvents(m_events);
        if (m_events.size() > kMaxPqEvents)
            m_events.resize(kMaxPqEvents);
    }
    m_rmsTrackers.clear();
    m_rawTrackers.clear();
}

// Runs the detection to its end in the calling thread. eventsReady is emitted on both paths, so a
// receiver waiting for it also gets it when capture is disabled or no data is loaded.
void LvrtStoreWorker::detectEventsAsync()
{
    if (!m_captureConfig.enabled || !m_rawPyr || !m_rmsPyr) {
        emit eventsReady();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    QList<PqEvent> found = detectPqEvents(m_rawPyr.get(), m_rmsPyr.get(), &m_captureConfig, this);
    stampEpoch(found);
    // Stored before eventsReady, so a receiver that asks for the events finds the new list.
    setEvents(found);
    qDebug() << "[Events] 现场检测完成 事件数=" << found.size() << "耗时=" << timer.elapsed() << "ms";
    emit eventsReady();
}
