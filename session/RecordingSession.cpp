/*
 * Runs a measurement from the device link to the file: packets go from the stream worker to the
 * power worker, and its blocks go on to the store worker, over queued connections. The session
 * turns the workers' reports into its own signals and a few state flags. A run needs a link the
 * worker has reported as up; start() opens the recording before it turns the stream on, and stop()
 * turns the stream off before it ends the recording. A one-second timer counts the run down and
 * ends it when no samples arrive.
 */
#include "session/RecordingSession.h"

#include "store/H5BusyRegister.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "stream/PowerResult.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "stream/StreamLinkThread.h"
#include "stream/StreamTcpWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHostAddress>
#include <QSemaphore>
#include <QTime>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <memory>

namespace {
// Lets the stream thread pick up a command before this thread goes on.
void settle(int ms)
{
    // The time is an upper limit, not a fixed wait: processEvents returns once no events are left.
    // Slots of the session can run inside this call, so its state may differ afterwards.
    if (ms > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}
}

RecordingSession::RecordingSession(const RecordingSessionSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    // Queued connections copy their arguments into events, which needs the types registered before
    // the first one is sent.
    qRegisterMetaType<QVector<float>>("QVector<float>");
    PowerResult::registerMetaType();

    // The factory is optional. Without it there is no stream worker, and connectDevice() answers
    // with NoStreamThread.
    if (m_settings.makeStreamThread)
        m_streamThread = m_settings.makeStreamThread(this);
    if (StreamLinkWorker* worker = streamWorker()) {
        connect(worker, &StreamLinkWorker::connected, this, &RecordingSession::onWorkerConnected,
                Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::disconnected, this, &RecordingSession::onWorkerDisconnected,
                Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::errorOccurred, this, &RecordingSession::onWorkerError,
                Qt::QueuedConnection);
        // Each disconnect request is answered once; until the count is back at 0, link reports are
        // taken as belonging to the dropped link and ignored.
        connect(worker, &StreamLinkWorker::disconnectHandled, this, [this] {
            if (m_dropsPending > 0)
                --m_dropsPending;
        }, Qt::QueuedConnection);
    }
    // The power thread makes its worker, binds requestInit to PowerWorker::configure and starts.
    m_powerThread = new PowerThread(this);
    m_storeThread = new LvrtStoreThread(this);

    PowerWorker* power = m_powerThread->worker;
    LvrtStoreWorker* store = m_storeThread->worker();
    if (StreamLinkWorker* worker = streamWorker())
        connect(worker, &StreamLinkWorker::dataReceived, power, &PowerWorker::processPacket, Qt::QueuedConnection);
    if (store) {
        connect(power, &PowerWorker::blockReady, store, &LvrtStoreWorker::onStoreBlock, Qt::QueuedConnection);
        connect(store, &LvrtStoreWorker::importProgress, this, &RecordingSession::importProgress, Qt::QueuedConnection);
        connect(store, &LvrtStoreWorker::importFinished, this, &RecordingSession::importFinished, Qt::QueuedConnection);
        connect(store, &LvrtStoreWorker::repairFinished, this, &RecordingSession::repairFinished, Qt::QueuedConnection);
        connect(store, &LvrtStoreWorker::storeFailed, this, &RecordingSession::onStoreFailed, Qt::QueuedConnection);
        connect(store->view(), &RecordingView::samplesRecorded, this, &RecordingSession::onSamplesRecorded,
                Qt::QueuedConnection);
    }

    m_countdown = new QTimer(this);
    m_countdown->setTimerType(Qt::PreciseTimer);
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, &RecordingSession::onCountdown);
    m_redraw = new QTimer(this);
    // Bundles redraws: announcements that come while the timer runs only update the count. With a
    // delay of 100 ms, announcements at 0, 30 and 60 ms give one redraw at 100 ms, with the latest
    // total.
    m_redraw->setSingleShot(true);
    m_redraw->setInterval(m_settings.redrawDelayMs);
    connect(m_redraw, &QTimer::timeout, this, [this] { emit redrawDue(m_sampleCount); });
}

// Takes the stages down by hand from the end of the chain to its start, instead of leaving the
// order to QObject's child deletion. Each pointer is cleared, since store() and streamWorker()
// test it.
RecordingSession::~RecordingSession()
{
    m_countdown->stop();
    m_redraw->stop();
    StreamLinkWorker* stream = streamWorker();
    // Emitted directly, because sendCommand() can run the event loop, which must not happen during
    // destruction.
    if (m_connected && stream)
        emit stream->requestSendCommand(m_settings.streamOffCommand);

    delete m_storeThread;
    m_storeThread = nullptr;

    if (m_powerThread) {
        m_powerThread->quit();
        m_powerThread->wait(QDeadlineTimer(2000, Qt::CoarseTimer));
        delete m_powerThread;
        m_powerThread = nullptr;
    }

    if (m_streamThread) {
        if (stream) {
            // Up to 100 ms for the stream thread to close the link. The page is being destroyed:
            // its own events are not processed here (a widget half torn down would receive them).
            emit stream->requestDisconnect();
            // Shared with the queued call: if the 100 ms run out first, that call may still
            // release the semaphore after this block has been left.
            auto handled = std::make_shared<QSemaphore>(0);
            QMetaObject::invokeMethod(stream, [handled] { handled->release(); }, Qt::QueuedConnection);
            handled->tryAcquire(1, 100);
        }
        m_streamThread->quit();
        m_streamThread->wait(QDeadlineTimer(3000, Qt::CoarseTimer));
        delete m_streamThread;
        m_streamThread = nullptr;
    }
}

StreamLinkWorker* RecordingSession::streamWorker() const
{
    return m_streamThread ? m_streamThread->streamWorker() : nullptr;
}

LvrtStoreWorker* RecordingSession::store() const
{
    return m_storeThread ? m_storeThread->worker() : nullptr;
}

RecordingView* RecordingSession::view() const
{
    LvrtStoreWorker* worker = store();
    return worker ? worker->view() : nullptr;
}

QString RecordingSession::defaultRecordingPath() const
{
    return QDir::currentPath() + QLatin1Char('/') + m_settings.recordingName;
}

bool RecordingSession::isCountingDown() const
{
    return m_countdown->isActive();
}

// Drops the command without a report when the link is down, so stop() can call it after a link
// loss.
void RecordingSession::sendCommand(const QString& command, int settleMs)
{
    StreamLinkWorker* worker = streamWorker();
    if (!m_connected || !worker)
        return;
    emit worker->requestSendCommand(command);
    settle(settleMs);
}

// True means that the link is up or that a request was sent; the outcome comes later through the
// worker's signals. A call during a pending attempt returns false without a failed() signal.
bool RecordingSession::connectDevice(const QString& ip, const QString& port)
{
    if (m_connected || m_connecting)
        return m_connected;
    bool ok = false;
    const uint number = port.toUInt(&ok, 10);
    // 65535 passes; 65536, an empty text and "-1" are refused.
    if (!ok || number > 65535) {
        emit failed(Failure::PortInvalid, port);
        return false;
    }
    QHostAddress address;
    // Only a numeric IPv4 address passes: "::1" is parsed but refused for its protocol, and a host
    // name is not looked up.
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        emit failed(Failure::AddressInvalid, ip);
        return false;
    }
    StreamLinkWorker* worker = streamWorker();
    if (!worker) {
        emit failed(Failure::NoStreamThread, QString());
        return false;
    }
    m_connecting = true;
    emit worker->requestConnect(ip, port);
    return true;
}

void RecordingSession::disconnectDevice()
{
    if (m_connected || m_connecting) {
        m_countdown->stop();
        // Must come before m_connected is cleared, or sendCommand() would drop the command.
        sendCommand(m_settings.streamOffCommand);
        if (StreamLinkWorker* worker = streamWorker()) {
            // Counted before the request goes out, so a late report of the old link cannot pass
            // for news of the next one.
            ++m_dropsPending;
            emit worker->requestDisconnect();
        }
        m_connected = false;
    }
    m_connecting = false;
}

void RecordingSession::onWorkerConnected()
{
    if (m_dropsPending > 0)
        return; // the dropped link's set-up ended before the worker saw the request
    m_connecting = false;
    m_connected = true;
    // The power stage reads packets as voltage/current pairs: it needs the pair count, not the
    // number of single channels (a three-pair analyser sends six channels).
    if (auto* worker = qobject_cast<StreamTcpWorker*>(streamWorker()))
        m_channelCount = worker->pairCount();
    emit connected();
}

// The link is already marked down: the run's stop sends nothing to it and runs no event loop for
// a command, so the worker's other report of the same loss cannot come in between.
void RecordingSession::closeRunOnLinkLoss()
{
    // Cleared first, so that the path is set only when this very loss closed a run.
    m_closedByLinkLoss.clear();
    if (m_stopRunOnLinkLoss && m_acquiring) {
        m_closedByLinkLoss = m_recordingPath;
        stop();
    }
}

void RecordingSession::onWorkerDisconnected()
{
    if (m_dropsPending > 0)
        return;
    m_connecting = false;
    // Either the link never came up or an error report has already dealt with the loss; a second
    // failure is not announced.
    if (!m_connected)
        return;
    m_connected = false;
    closeRunOnLinkLoss();
    emit failed(Failure::LinkLost, QString());
}

void RecordingSession::onWorkerError(const QString& error)
{
    if (m_dropsPending > 0)
        return;
    // Kept before the flags are cleared: it decides whether a run has to be closed and whether the
    // user hears of a broken link or of a failed attempt.
    const bool wasConnected = m_connected;
    m_connecting = false;
    m_connected = false;
    if (wasConnected)
        closeRunOnLinkLoss();
    else
        m_closedByLinkLoss.clear();
    spdlog::warn("[{}] {}连接失败：{}", QTime::currentTime().toString("hh:mm:ss.zzz").toStdString(),
                 m_settings.logName.toStdString(), error.toStdString());
    emit failed(wasConnected ? Failure::LinkBroken : Failure::LinkError, error);
}

bool RecordingSession::start(int seconds)
{
    if (!m_connected) {
        emit failed(Failure::NotConnected, QString());
        return false;
    }
    // A running acquisition is refused by its state: a second Start must not open the recording
    // again.
    if (m_acquiring || m_countdown->isActive())
        return false;

    LvrtStoreWorker* worker = store();
    const QString path = defaultRecordingPath();
    if (worker && isH5FileBusy(path)) {
        emit failed(Failure::RecordingHeld, path);
        return false;
    }

    // Without a limit the remaining time stays 0, and onCountdown() neither lowers it nor emits a
    // tick.
    m_timeLimited = seconds != NoTimeLimit;
    m_remainingSeconds = m_timeLimited ? seconds : 0;
    m_sampleCount = 0;
    beforeStart();
    // Sent ahead of the stream-on command, so the power stage is asked to set itself up before
    // data is requested.
    if (m_powerThread && m_powerThread->worker)
        emit m_powerThread->requestInit(m_settings.sampleRate, m_channelCount);

    if (worker) {
        m_recordingPath = path;
        bool created = false;
        const int channels = m_settings.storeChannels;
        const int rate = m_settings.sampleRate;
        // Runs on the store worker's thread while this one waits, which keeps the reference to
        // created valid. It would deadlock if the worker lived on the calling thread.
        QMetaObject::invokeMethod(worker, [worker, path, channels, rate, &created] {
            created = worker->StoreInit(path, channels, rate);
        }, Qt::BlockingQueuedConnection);
        if (!created) {
            // Nothing was started: no stream, no countdown; the user is told why.
            m_createFailureReported = true;
            emit failed(Failure::RecordingNotCreated, path);
            return false;
        }
        // Set before the stream is turned on: sendCommand() may process events, and
        // onSamplesRecorded() ignores announcements outside a run.
        m_acquiring = true;
    }

    sendCommand(m_settings.streamOnCommand);
    m_countdown->start();
    afterStart();
    emit started();
    return true;
}

void RecordingSession::stop()
{
    // The timer stops before the command is sent, since a tick handled in the event loop there
    // could call stop() again.
    m_countdown->stop();
    m_redraw->stop();
    spdlog::info("通讯，完成");
    sendCommand(m_settings.streamOffCommand);
    m_acquiring = false;
    afterStreamOff();
    if (LvrtStoreWorker* worker = store()) {
        // Asked before the recording is ended; if no file was being written, the announced count
        // is kept.
        const bool wasRecording = worker->isWritingFile();
        // Blocks until the worker has ended the recording, so stopped() goes out after that with
        // the final count.
        QMetaObject::invokeMethod(worker, [worker] { worker->stopRecording(); }, Qt::BlockingQueuedConnection);
        // Blocks stored after the last announcement count too: the recording is as long as its file.
        if (wasRecording)
            m_sampleCount = worker->view()->sampleCount();
    }
    emit stopped(m_sampleCount);
}

void RecordingSession::onCountdown()
{
    if (m_timeLimited) {
        m_remainingSeconds -= 1;
        // With a limit of 2 the first tick reports 1 and the second reports 0 and stops the run.
        emit countdownTick(m_remainingSeconds);
        if (m_remainingSeconds < 1)
            stop();
    }
    // Samples stored since the last announcement count as arrived.
    if (m_sampleCount == 0 && view())
        m_sampleCount = view()->sampleCount();
    // The first tick comes one second after the start, so a device that has delivered nothing by
    // then ends the run, with or without a time limit.
    if (m_sampleCount == 0) {
        stop();
        emit failed(Failure::NoSamples, QString());
    }
}

void RecordingSession::onSamplesRecorded(quint64 total)
{
    // An announcement queued before the stop can arrive after it; it must not change the final
    // count or start another redraw.
    if (!m_acquiring)
        return;
    m_sampleCount = total;
    if (!m_redraw->isActive())
        m_redraw->start();
}

void RecordingSession::onStoreFailed(const QString& message)
{
    if (m_createFailureReported) {
        // Good for one report only: the next store failure reaches the user again.
        m_createFailureReported = false;
        return;
    }
    // Samples that cannot reach the file would be lost without the user knowing: the run ends.
    if (m_acquiring)
        stop();
    emit failed(Failure::RecordingFailed, message);
}
