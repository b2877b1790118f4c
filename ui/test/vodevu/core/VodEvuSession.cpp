#include "ui/test/vodevu/core/VodEvuSession.h"

#include "store/H5BusyRegister.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "stream/PowerResult.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "stream/VodEvuTcpThread.h"
#include "stream/VodEvuTcpWorker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSemaphore>
#include <QTime>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <memory>

namespace {

const QString StreamOn = QStringLiteral(":WAV:DTXE ON;\n");
const QString StreamOff = QStringLiteral(":WAV:DTXE OFF;\n");

void settle(int ms)
{
    if (ms > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

} // namespace

VodEvuSession::VodEvuSession(QObject* parent)
    : QObject(parent)
{
    m_streamThread = new VodEvuTcpThread(this);
    if (VodEvuTcpWorker* worker = streamWorker()) {
        connect(worker, &StreamLinkWorker::connected, this, &VodEvuSession::onWorkerConnected, Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::disconnected, this, &VodEvuSession::onWorkerDisconnected,
                Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::errorOccurred, this, &VodEvuSession::onWorkerError, Qt::QueuedConnection);
        connect(worker, &VodEvuTcpWorker::llppAnomaly, this, &VodEvuSession::llppAnomaly, Qt::QueuedConnection);
    }
    qRegisterMetaType<QList<float>>("QVector<float>");
    PowerResult::registerMetaType();
    m_powerThread = new PowerThread(this);
    m_storeThread = new LvrtStoreThread(this);

    PowerWorker* power = m_powerThread->worker;
    LvrtStoreWorker* storeWorker = store();
    if (VodEvuTcpWorker* worker = streamWorker())
        connect(worker, &StreamLinkWorker::dataReceived, power, &PowerWorker::processPacket, Qt::QueuedConnection);
    connect(power, &PowerWorker::rawAnomaly, this, &VodEvuSession::rawAnomaly, Qt::QueuedConnection);
    if (storeWorker) {
        connect(power, &PowerWorker::blockReady, storeWorker, &LvrtStoreWorker::onStoreBlock, Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::importProgress, this,
                [this](int percent, quint64 samples) { emit importProgress(percent, samples); }, Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::importFinished, this, &VodEvuSession::importFinished,
                Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::repairFinished, this, &VodEvuSession::repairFinished,
                Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::eventsReady, this, &VodEvuSession::eventsReady, Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::liveEventsAppended, this, &VodEvuSession::liveEventsAppended,
                Qt::QueuedConnection);
        connect(storeWorker, &LvrtStoreWorker::storeFailed, this, &VodEvuSession::onStoreFailed, Qt::QueuedConnection);
        connect(storeWorker->view(), &RecordingView::samplesRecorded, this, &VodEvuSession::onSamplesRecorded,
                Qt::QueuedConnection);
    }

    m_redraw = new QTimer(this);
    m_redraw->setSingleShot(true);
    m_redraw->setInterval(RedrawDelayMs);
    connect(m_redraw, &QTimer::timeout, this, [this] { emit redrawDue(m_sampleCount); });
}

VodEvuSession::~VodEvuSession()
{
    m_redraw->stop();
    VodEvuTcpWorker* stream = streamWorker();
    if (m_connected && stream)
        emit stream->requestSendCommand(StreamOff);

    delete m_storeThread;
    m_storeThread = nullptr;

    if (m_powerThread) {
        m_powerThread->quit();
        m_powerThread->wait(QDeadlineTimer(PowerStopWaitMs, Qt::CoarseTimer));
        delete m_powerThread;
        m_powerThread = nullptr;
    }
    if (m_streamThread) {
        if (stream) {
            // Up to 100 ms for the stream thread to close the link. The page is being destroyed: its
            // own events are not processed here (a widget half torn down would receive them).
            emit stream->requestDisconnect();
            auto handled = std::make_shared<QSemaphore>(0);
            QMetaObject::invokeMethod(stream, [handled] { handled->release(); }, Qt::QueuedConnection);
            handled->tryAcquire(1, 100);
        }
        m_streamThread->quit();
        m_streamThread->wait(QDeadlineTimer(StreamStopWaitMs, Qt::CoarseTimer));
        // The thread's own destructor waits on for a worker still inside its set-up.
        delete m_streamThread;
        m_streamThread = nullptr;
    }
}

VodEvuTcpWorker* VodEvuSession::streamWorker() const
{
    return m_streamThread ? m_streamThread->worker() : nullptr;
}

LvrtStoreWorker* VodEvuSession::store() const
{
    return m_storeThread ? m_storeThread->worker() : nullptr;
}

RecordingView* VodEvuSession::view() const
{
    LvrtStoreWorker* worker = store();
    return worker ? worker->view() : nullptr;
}

QString VodEvuSession::defaultRecordingPath() const
{
    return QDir::currentPath() + QStringLiteral("/VodEvu.h5");
}

void VodEvuSession::sendCommand(const QString& command, int settleMs)
{
    VodEvuTcpWorker* worker = streamWorker();
    if (!m_connected || !worker)
        return;
    emit worker->requestSendCommand(command);
    settle(settleMs);
}

bool VodEvuSession::connectDevice(const QString& ip, const QString& port)
{
    if (m_connected || m_connecting)
        return m_connected;
    bool ok = false;
    const uint number = port.toUInt(&ok, 10);
    if (!ok || number > 65535) {
        emit failed(Failure::PortInvalid, port);
        return false;
    }
    bool isV4 = false;
    QHostAddress(ip).toIPv4Address(&isV4);
    if (!isV4) {
        emit failed(Failure::AddressInvalid, ip);
        return false;
    }
    VodEvuTcpWorker* worker = streamWorker();
    if (!worker) {
        emit failed(Failure::NoStreamThread, QString());
        return false;
    }
    m_connecting = true;
    emit worker->requestConnect(ip, port);
    return true;
}

void VodEvuSession::disconnectDevice()
{
    if (m_acquiring)
        stop();
    if (m_connected || m_connecting) {
        VodEvuTcpWorker* worker = streamWorker();
        if (m_connected)
            sendCommand(StreamOff);
        if (worker)
            emit worker->requestDisconnect();
        m_connected = false;
    }
    m_connecting = false;
}

void VodEvuSession::onWorkerConnected()
{
    m_connecting = false;
    m_connected = true;
    if (VodEvuTcpWorker* worker = streamWorker())
        m_elementCount = worker->elementCount();
    emit connected();
}

void VodEvuSession::onWorkerDisconnected()
{
    m_connecting = false;
    if (!m_connected)
        return;
    // Without its stream the run would record nothing more: its recording is closed and scanned.
    if (m_acquiring)
        stop();
    m_connected = false;
    emit failed(Failure::LinkLost, QString());
}

void VodEvuSession::onWorkerError(const QString& error)
{
    // A socket error on an established link (the peer closed or reset it) comes before the socket's
    // disconnect: it is the link's loss, and a running recording ends with it.
    if (m_connected) {
        spdlog::warn("[VodEvu] link lost: {}", error.toStdString());
        onWorkerDisconnected();
        return;
    }
    m_connecting = false;
    m_connected = false;
    spdlog::warn("[{}] VodEvu连接失败：{}", QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")).toStdString(),
                 error.toStdString());
    emit failed(Failure::LinkError, error);
}

QString VodEvuSession::datedRecordingPath(const QString& folder, qint64 ms)
{
    const QString stem = folder + QStringLiteral("/data/VodEvu_")
                         + QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = stem + QStringLiteral(".h5");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.h5").arg(n);
    return path;
}

// A Start would recreate the file: an earlier recording with samples moves to a dated name first.
QString VodEvuSession::keepEarlierRecording(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return QString();
    QDir().mkpath(info.absolutePath() + QStringLiteral("/data"));
    const QString kept = datedRecordingPath(info.absolutePath(), info.lastModified().toMSecsSinceEpoch());
    if (!QFile::rename(path, kept)) {
        spdlog::warn("[VodEvu] earlier recording {} could not be kept as {}", path.toStdString(), kept.toStdString());
        return QString();
    }
    return kept;
}

bool VodEvuSession::start(const PqCaptureConfig& capture)
{
    if (!m_connected) {
        emit failed(Failure::NotConnected, QString());
        return false;
    }
    if (m_acquiring)
        return false;
    LvrtStoreWorker* worker = store();
    const QString path = defaultRecordingPath();
    if (worker && isH5FileBusy(path)) {
        emit failed(Failure::RecordingHeld, path);
        return false;
    }

    m_sampleCount = 0;
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    if (m_powerThread && m_powerThread->worker)
        emit m_powerThread->requestInit(SampleRate, m_elementCount);

    if (worker) {
        const QString kept = keepEarlierRecording(path);
        m_recordingPath = path;
        bool created = false;
        QMetaObject::invokeMethod(worker, [worker, path, capture, &created] {
            worker->setCaptureConfig(capture);
            created = worker->StoreInit(path, StoreChannels, SampleRate);
        }, Qt::BlockingQueuedConnection);
        if (!kept.isEmpty())
            emit keptRecording(kept);
        if (!created) {
            m_createFailureReported = true;
            emit failed(Failure::RecordingNotCreated, path);
            return false;
        }
        m_acquiring = true;
        QMetaObject::invokeMethod(worker, "setLiveEventScan", Qt::QueuedConnection, Q_ARG(bool, true));
    }
    sendCommand(StreamOn);
    emit started();
    return true;
}

void VodEvuSession::stop()
{
    m_redraw->stop();
    spdlog::info("通讯，完成");
    sendCommand(StreamOff);
    const bool wasAcquiring = m_acquiring;
    m_acquiring = false;
    if (LvrtStoreWorker* worker = store()) {
        QMetaObject::invokeMethod(worker, "setLiveEventScan", Qt::QueuedConnection, Q_ARG(bool, false));
        const bool wasRecording = worker->isWritingFile();
        QMetaObject::invokeMethod(worker, [worker] { worker->stopRecording(); }, Qt::BlockingQueuedConnection);
        // Blocks stored after the last announcement count too: the run is as long as its file.
        if (wasRecording || wasAcquiring)
            m_sampleCount = worker->view()->sampleCount();
    }
    emit stopped(m_sampleCount);
}

void VodEvuSession::checkSamplesArrive()
{
    if (!m_acquiring || m_sampleCount > 0)
        return;
    if (RecordingView* v = view())
        m_sampleCount = v->sampleCount();
    if (m_sampleCount > 0)
        return;
    stop();
    emit failed(Failure::NoSamples, QString());
}

void VodEvuSession::onSamplesRecorded(quint64 total)
{
    if (!m_acquiring)
        return;
    m_sampleCount = total;
    if (!m_redraw->isActive())
        m_redraw->start();
}

void VodEvuSession::onStoreFailed(const QString& message)
{
    if (m_createFailureReported) {
        m_createFailureReported = false;
        return;
    }
    // Samples that cannot reach the file would be lost without the user knowing: the run ends.
    if (m_acquiring)
        stop();
    emit failed(Failure::RecordingFailed, message);
}

void VodEvuSession::setCaptureConfig(const PqCaptureConfig& capture)
{
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, [worker, capture] { worker->setCaptureConfig(capture); },
                                  Qt::BlockingQueuedConnection);
}

void VodEvuSession::scanEvents()
{
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, "detectEventsAsync", Qt::QueuedConnection);
}

QList<PqEvent> VodEvuSession::events() const
{
    LvrtStoreWorker* worker = store();
    return worker ? worker->events() : QList<PqEvent>();
}

void VodEvuSession::importRecording(const QString& path)
{
    LvrtStoreWorker* worker = store();
    if (!worker)
        return;
    if (m_acquiring)
        stop();
    QMetaObject::invokeMethod(worker, [worker] {
        worker->stopRecording();
        worker->PyramidsOnly(SampleRate);
    }, Qt::BlockingQueuedConnection);
    m_recordingPath = path;
    QMetaObject::invokeMethod(worker, "importFromH5", Qt::QueuedConnection, Q_ARG(QString, path));
}

void VodEvuSession::repairCache(const QString& path, bool allowSaveAs)
{
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, "repairCacheToH5", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(bool, allowSaveAs));
}
