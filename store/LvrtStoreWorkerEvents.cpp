// Live event scan and the on-demand event pass of the store worker.
#include "store/LvrtStoreWorker.h"

#include "store/PqEventDetection.h"
#include "store/PqEventSort.h"
#include "store/SamplePyramid.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>

namespace {
constexpr qint64 kL1Chunk = 200000;
constexpr qint64 kL2Chunk = 50000;

struct ScanLevel
{
    int level = 2;
    qint64 count = 0;
    qint64 factor = 1;
};

ScanLevel rmsScanLevel(const SamplePyramid& rmsPyr)
{
    const qint64 l1Count = rmsPyr.l1Count();
    if (rmsPyr.isL1Resident() && l1Count >= 1)
        return {1, l1Count, rmsPyr.l1Factor()};
    return {2, rmsPyr.l2Count(), rmsPyr.l2Factor()};
}
} // namespace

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

void LvrtStoreWorker::liveEventScan()
{
    if (!m_captureConfig.enabled || !m_rawPyr || !m_rmsPyr)
        return;
    const ScanLevel rms = rmsScanLevel(*m_rmsPyr);
    const qint64 rawCount = m_rawPyr->l2Count();
    const qint64 rawFactor = m_rawPyr->l2Factor();

    if (m_liveInitialised && m_liveLevelIsL1 == (rms.level == 1)) {
        if (m_rmsScanPos < rms.count) {
            runRmsTrackers(m_rmsScanPos, rms.count, rms.level, false);
            m_rmsScanPos = rms.count;
        }
        if (m_rawScanPos < rawCount) {
            runRawTrackers(m_rawScanPos, rawCount, false);
            m_rawScanPos = rawCount;
        }
        publishLiveEvents();
        return;
    }
    initialiseLiveScan(rms.level, rms.count, rms.factor, rawCount, rawFactor);
}

void LvrtStoreWorker::initialiseLiveScan(int level, qint64 count, qint64 factor, qint64 rawCount, qint64 rawFactor)
{
    // After a level change the open trackers are rebuilt from the whole recording without
    // keeping the events that close on the way (they belong to the old level's scans).
    const bool silent = m_liveInitialised;

    m_voltageBaselines = QList<double>(6, 0.0);
    m_currentBaselines = QList<double>(6, 0.0);
    m_rawBaselines = QList<double>(6, 0.0);
    double maxU = 0.0, maxI = 0.0, maxRaw = 0.0;
    for (int k = 0; k < 6; ++k) {
        m_voltageBaselines[k] = m_rmsPyr->channelMedian(2 * k);
        m_currentBaselines[k] = m_rmsPyr->channelMedian(2 * k + 1);
        m_rawBaselines[k] = rawPeakBaseline(*m_rawPyr, 2 * k, rawCount);
        maxU = std::max(maxU, m_voltageBaselines[k]);
        maxI = std::max(maxI, m_currentBaselines[k]);
        maxRaw = std::max(maxRaw, m_rawBaselines[k]);
    }
    const auto connected = [](double baseline, double largest) { return baseline > 1e-9 && baseline >= 0.1 * largest; };

    m_rmsTrackers = QList<EventTrackerSet>(12);
    for (int k = 0; k < 6; ++k) {
        if (connected(m_voltageBaselines[k], maxU))
            m_rmsTrackers[k] = EventTrackerSet::forVoltage(m_captureConfig, m_voltageBaselines[k], k, factor);
        if (connected(m_currentBaselines[k], maxI))
            m_rmsTrackers[6 + k] = EventTrackerSet::forCurrent(m_captureConfig, m_currentBaselines[k], 6 + k, factor);
    }
    m_rawTrackers = QList<EventTrackerSet>(6);
    for (int k = 0; k < 6; ++k) {
        if (connected(m_rawBaselines[k], maxRaw))
            m_rawTrackers[k] = EventTrackerSet::forTransient(m_captureConfig, m_rawBaselines[k], k, rawFactor);
    }

    m_liveInitialised = true;
    m_liveLevelIsL1 = level == 1;
    runRmsTrackers(0, count, level, silent);
    runRawTrackers(0, rawCount, silent);
    m_rmsScanPos = count;
    m_rawScanPos = rawCount;
    publishLiveEvents();
}

void LvrtStoreWorker::runRmsTrackers(qint64 from, qint64 to, int level, bool silent)
{
    PqEventSink sink{silent ? nullptr : &m_newLiveEvents};
    const qint64 chunk = level == 1 ? kL1Chunk : kL2Chunk;
    QList<float> mins;
    QList<float> maxs;
    for (int channel = 0; channel < m_rmsTrackers.size(); ++channel) {
        EventTrackerSet& set = m_rmsTrackers[channel];
        if (set.isEmpty())
            continue;
        const int column = channel < 6 ? 2 * channel : 2 * (channel - 6) + 1;
        for (qint64 start = from; start < to; start += chunk) {
            if (!m_rmsPyr->readEnvelope(column, level, start, std::min(start + chunk, to), mins, maxs))
                continue;
            for (qsizetype k = 0; k < mins.size(); ++k)
                set.feed(start + k, mins[k], maxs[k], sink);
        }
    }
}

void LvrtStoreWorker::runRawTrackers(qint64 from, qint64 to, bool silent)
{
    PqEventSink sink{silent ? nullptr : &m_newLiveEvents};
    QList<double> peaks;
    for (int k = 0; k < m_rawTrackers.size(); ++k) {
        EventTrackerSet& set = m_rawTrackers[k];
        if (set.isEmpty())
            continue;
        for (qint64 start = from; start < to; start += kL2Chunk) {
            if (!m_rawPyr->readChannelRange(2 * k, start, std::min(start + kL2Chunk, to), peaks, 1))
                continue;
            for (qsizetype b = 0; b < peaks.size(); ++b)
                set.feed(start + b, peaks[b], peaks[b], sink);
        }
    }
}

void LvrtStoreWorker::publishLiveEvents()
{
    if (m_newLiveEvents.isEmpty())
        return;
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
    emit liveEventsAppended(m_newLiveEvents);
    m_newLiveEvents.clear();
}

void LvrtStoreWorker::closeOpenLiveEvents()
{
    // The points stored since the last scan (up to a second) are scanned first: events that
    // start or end there would otherwise be lost.
    m_newLiveEvents.clear();
    const ScanLevel rms = m_rmsPyr ? rmsScanLevel(*m_rmsPyr) : ScanLevel{};
    const qint64 rawCount = m_rawPyr ? m_rawPyr->l2Count() : 0;
    if (m_liveInitialised && m_liveLevelIsL1 == (rms.level == 1)) {
        if (m_rmsPyr && m_rmsScanPos < rms.count)
            runRmsTrackers(m_rmsScanPos, rms.count, rms.level, false);
        if (m_rawPyr && m_rawScanPos < rawCount)
            runRawTrackers(m_rawScanPos, rawCount, false);
    }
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
        sortEvents(m_events);
        if (m_events.size() > kMaxPqEvents)
            m_events.resize(kMaxPqEvents);
    }
    m_rmsTrackers.clear();
    m_rawTrackers.clear();
}

void LvrtStoreWorker::detectEventsAsync()
{
    if (!m_captureConfig.enabled || !m_rawPyr || !m_rmsPyr) {
        emit eventsReady();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    QList<PqEvent> found = detectPqEvents(m_rawPyr.get(), m_rmsPyr.get(), &m_captureConfig);
    stampEpoch(found);
    setEvents(found);
    qDebug() << "[Events] 现场检测完成 事件数=" << found.size() << "耗时=" << timer.elapsed() << "ms";
    emit eventsReady();
}
