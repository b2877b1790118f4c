#include "ui/test/ridethrough/session/RideThroughSession.h"

#include "ui/test/ridethrough/session/RideThroughEventState.h"

#include <QTimer>

#include <cmath>

RideThroughSession::RideThroughSession(const RecordingSessionSettings& settings, QObject* parent)
    : RecordingSession(settings, parent)
{
    // Nothing more arrives once the analyser is gone: the run ends there, its recording closed.
    setStopRunOnLinkLoss(true);
    m_liveScanTimer = new QTimer(this);
    m_liveScanTimer->setInterval(1000);
    connect(m_liveScanTimer, &QTimer::timeout, this, [this] { onLiveScanTick(); });
}

RideThroughSession::~RideThroughSession()
{
    // The live scan reads the store: it stops before the threads end.
    m_liveScanTimer->stop();
}

void RideThroughSession::disconnectDevice()
{
    if (isAcquiring() || isCountingDown())
        stop();
    RecordingSession::disconnectDevice();
}

void RideThroughSession::beforeStart()
{
    // The reference frequency is the test's own from the first Start on; the chart waits for a
    // mains cycle of samples.
    if (m_refFrequency <= 0) {
        m_refFrequency = 50.0;
        m_samplesPerCycle = 256;
    } else {
        m_samplesPerCycle = int(std::ceil(settings().sampleRate / m_refFrequency));
        if (m_samplesPerCycle < 10)
            m_samplesPerCycle = 256;
    }
}

void RideThroughSession::afterStart()
{
    resetEvents();
    m_liveScanTimer->start();
}

void RideThroughSession::afterStreamOff()
{
    m_liveScanTimer->stop();
    resetLiveEventScan();
}

void RideThroughSession::resetEvents()
{
    RideThroughEventState& state = eventState();
    state.currentEvent = -1;
    for (int n = 0; n < 4; ++n) {
        state.eventTimes[n] = 0.0;
        state.editMarks[n] = 0.0;
    }
    state.events.clear();
    initLiveEventScan(false);
}

bool RideThroughSession::isLiveScanRunning() const
{
    return isAcquiring() && m_liveScanTimer->isActive();
}

QList<int> RideThroughSession::watchedChannels() const
{
    return m_hooks.watchedChannels ? m_hooks.watchedChannels() : QList<int>();
}

QStringList RideThroughSession::parameterTexts() const
{
    return m_hooks.parameterTexts ? m_hooks.parameterTexts() : QStringList();
}

void RideThroughSession::notifyRowAdded(int index) const
{
    if (m_hooks.rowAdded)
        m_hooks.rowAdded(index);
}

void RideThroughSession::notifyRowChanged(int index) const
{
    if (m_hooks.rowChanged)
        m_hooks.rowChanged(index);
}

void RideThroughSession::notifyTitleChanged(int index) const
{
    if (m_hooks.titleChanged)
        m_hooks.titleChanged(index);
}
