/*
 * Ties a recording to the live dip scan. afterStart clears the earlier events and starts a
 * one-second timer, each timeout is passed to the scan, and afterStreamOff stops the timer before
 * it resets the scan. The scan is created on first use by liveScan(), is given the event list of
 * m_state and reaches the store, the conditions and the page's hooks through callbacks.
 */
#include "ui/test/lvrt/LvrtSession.h"

#include "stream/LvrtTcpThread.h"
#include "ui/test/lvrt/LvrtLiveEventScan.h"

#include <QTimer>

#include <cmath>

RecordingSessionSettings LvrtSession::lvrtSettings()
{
    RecordingSessionSettings settings;
    settings.recordingName = QStringLiteral("LVRT.h5");
    settings.logName = QStringLiteral("LVRT");
    settings.makeStreamThread = [](QObject* parent) -> StreamLinkThread* { return new LvrtTcpThread(parent); };
    return settings;
}

LvrtSession::LvrtSession(QObject* parent, const RecordingSessionSettings& settings)
    : RecordingSession(settings, parent)
{
    m_liveScanTimer = new QTimer(this);
    m_liveScanTimer->setInterval(1000);
    connect(m_liveScanTimer, &QTimer::timeout, this, &LvrtSession::onLiveScanTick);
    loadCaptureConditions();
}

LvrtSession::~LvrtSession()
{
    // The live scan reads the store: it stops before the threads end.
    m_liveScanTimer->stop();
}

void LvrtSession::loadCaptureConditions()
{
    LvrtCaptureCondition::load(m_state.conditions);
}

void LvrtSession::saveCaptureConditions()
{
    LvrtCaptureCondition::save(m_state.conditions);
}

void LvrtSession::beforeStart()
{
    // The reference frequency is the test's own from the first Start on; the chart waits for a
    // mains cycle of samples.
    if (m_refFrequency <= 0) {
        // Without a frequency the cycle is set directly to 256 samples.
        m_refFrequency = 50.0;
        m_samplesPerCycle = 256;
    } else {
        // Rounded up so that a whole cycle fits: at 12800 samples per second, 60 Hz gives 213.3
        // and so 214. A result below 10 is replaced by 256.
        m_samplesPerCycle = int(std::ceil(settings().sampleRate / m_refFrequency));
        if (m_samplesPerCycle < 10)
            m_samplesPerCycle = 256;
    }
}

void LvrtSession::afterStart()
{
    // Comes before the timer start, so that no tick of the new recording works on the events of
    // the previous one.
    resetEvents();
    m_liveScanTimer->start();
}

void LvrtSession::afterStreamOff()
{
    m_liveScanTimer->stop();
    resetLiveEventScan();
}

void LvrtSession::resetEvents()
{
    m_state.currentEvent = -1;
    for (int n = 0; n < 4; ++n) {
        m_state.eventTimes[n] = 0.0;
        m_state.editMarks[n] = 0.0;
    }
    m_state.events.clear();
    initLiveEventScan(false);
}

LvrtLiveEventScan* LvrtSession::liveScan()
{
    if (m_liveScan)
        return m_liveScan.get();
    // The callbacks look up the hooks when they are called, so hooks may be set or replaced after
    // the scan exists; an unset one gives an empty list or does nothing. They capture a bare this:
    // whoever shares the scan must not call it once the session is gone.
    LvrtLiveEventScan::Page page;
    page.store = [this] { return store(); };
    page.watchedChannels = [this] { return m_hooks.watchedChannels ? m_hooks.watchedChannels() : QList<int>(); };
    page.conditions = [this] { return m_state.conditions; };
    page.defaultConditions = [this] {
        return m_hooks.defaultConditions ? m_hooks.defaultConditions() : QList<LvrtCaptureCondition>();
    };
    page.running = [this] { return isLiveScanRunning(); };
    page.rowAdded = [this](int i) {
        if (m_hooks.rowAdded)
            m_hooks.rowAdded(i);
    };
    page.rowChanged = [this](int i) {
        if (m_hooks.rowChanged)
            m_hooks.rowChanged(i);
    };
    page.titleChanged = [this](int i) {
        if (m_hooks.titleChanged)
            m_hooks.titleChanged(i);
    };
    m_liveScan = std::make_shared<LvrtLiveEventScan>(m_state.events, page);
    return m_liveScan.get();
}

void LvrtSession::initLiveEventScan(bool fromNow)
{
    liveScan()->initLiveEventScan(fromNow);
}

void LvrtSession::resetLiveEventScan()
{
    liveScan()->resetLiveEventScan();
}

void LvrtSession::onLiveScanTick()
{
    liveScan()->onLiveScanTick();
}

bool LvrtSession::isLiveScanRunning() const
{
    // Acquiring alone is not enough: this stays false until afterStart has started the timer and
    // again once afterStreamOff has stopped it.
    return isAcquiring() && m_liveScanTimer->isActive();
}
