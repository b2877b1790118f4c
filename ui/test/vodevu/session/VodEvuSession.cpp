/*
 * Steers the recorder's workers from the session. Worker signals come in over queued connections;
 * requests to the store go out through invokeMethod, queued where the caller need not wait and
 * blocking where later steps rely on the work being done. start() keeps the options, and the hooks
 * around a run hand them to the store, move an earlier recording aside and switch the live event
 * scan on and off. Without a store worker these requests do nothing.
 */
#include "ui/test/vodevu/session/VodEvuSession.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "stream/VodEvuTcpThread.h"
#include "stream/VodEvuTcpWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <spdlog/spdlog.h>

RecordingSessionSettings VodEvuSession::vodEvuSettings()
{
    RecordingSessionSettings settings;
    settings.recordingName = QStringLiteral("VodEvu.h5");
    settings.logName = QStringLiteral("VodEvu");
    settings.sampleRate = SampleRate;
    settings.makeStreamThread = [](QObject* parent) -> StreamLinkThread* { return new VodEvuTcpThread(parent); };
    return settings;
}

VodEvuSession::VodEvuSession(QObject* parent)
    : RecordingSession(vodEvuSettings(), parent)
{
    // Without its stream a run would record nothing more: its recording is closed and scanned.
    setStopRunOnLinkLoss(true);
    if (VodEvuTcpWorker* worker = streamWorker()) {
        connect(worker, &VodEvuTcpWorker::llppAnomaly, this, &VodEvuSession::llppAnomaly, Qt::QueuedConnection);
        // With this as the context the lambda runs on the session's thread, where m_frameLosses is
        // also cleared. A report still queued when the run has ended is dropped by the
        // isAcquiring() check.
        connect(worker, &VodEvuTcpWorker::framesLost, this, [this] {
            if (isAcquiring() && view())
                m_frameLosses.append(qint64(view()->sampleCount()));
        }, Qt::QueuedConnection);
    }
    if (powerThread() && powerThread()->worker)
        connect(powerThread()->worker, &PowerWorker::rawAnomaly, this, &VodEvuSession::rawAnomaly,
                Qt::QueuedConnection);
    if (LvrtStoreWorker* worker = store()) {
        connect(worker, &LvrtStoreWorker::eventsReady, this, &VodEvuSession::eventsReady, Qt::QueuedConnection);
        connect(worker, &LvrtStoreWorker::liveEventsAppended, this, &VodEvuSession::liveEventsAppended,
                Qt::QueuedConnection);
    }
}

VodEvuTcpThread* VodEvuSession::streamThread() const
{
    // The static cast holds because the factory in vodEvuSettings() creates this very type; a
    // change there must be matched here.
    return static_cast<VodEvuTcpThread*>(RecordingSession::streamThread());
}

VodEvuTcpWorker* VodEvuSession::streamWorker() const
{
    return qobject_cast<VodEvuTcpWorker*>(RecordingSession::streamWorker());
}

void VodEvuSession::disconnectDevice()
{
    if (isAcquiring())
        stop();
    RecordingSession::disconnectDevice();
}

bool VodEvuSession::start(const PqCaptureConfig& capture)
{
    // Kept before the base call, since beforeStart() takes the options from this member and not
    // from a parameter.
    m_capture = capture;
    return RecordingSession::start(NoTimeLimit);
}

QString VodEvuSession::datedRecordingPath(const QString& folder, qint64 ms)
{
    const QString stem = folder + QStringLiteral("/data/VodEvu_")
                         + QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = stem + QStringLiteral(".h5");
    // With VodEvu_X.h5 and VodEvu_X_2.h5 present, the loop ends on VodEvu_X_3.h5. The name is
    // found free at that moment, not reserved.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.h5").arg(n);
    return path;
}

// A Start would recreate the file: an earlier recording with samples moves to a dated name first.
QString VodEvuSession::keepEarlierRecording(const QString& path)
{
    // An empty result means that nothing was moved: no file, a file of 0 bytes, or a failed
    // rename. beforeStart() then emits no keptRecording.
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return QString();
    QDir().mkpath(info.absolutePath() + QStringLiteral("/data"));
    // Named by the file's last change, not by the current time, so the name tells when the earlier
    // recording was last written.
    const QString kept = datedRecordingPath(info.absolutePath(), info.lastModified().toMSecsSinceEpoch());
    if (!QFile::rename(path, kept)) {
        spdlog::warn("[VodEvu] earlier recording {} could not be kept as {}", path.toStdString(), kept.toStdString());
        return QString();
    }
    return kept;
}

void VodEvuSession::beforeStart()
{
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    m_frameLosses.clear();
    LvrtStoreWorker* worker = store();
    if (!worker)
        return;
    const QString kept = keepEarlierRecording(defaultRecordingPath());
    const PqCaptureConfig capture = m_capture;
    // Blocks until the store has the options, so they are in place when this hook returns. Such a
    // call deadlocks if the worker lives on the calling thread.
    QMetaObject::invokeMethod(worker, [worker, capture] { worker->setCaptureConfig(capture); },
                              Qt::BlockingQueuedConnection);
    if (!kept.isEmpty())
        emit keptRecording(kept);
}

void VodEvuSession::afterStart()
{
    // The method is looked up by name at run time: after a rename of setLiveEventScan this line
    // would still compile but no longer call it.
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, "setLiveEventScan", Qt::QueuedConnection, Q_ARG(bool, true));
}

void VodEvuSession::afterStreamOff()
{
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, "setLiveEventScan", Qt::QueuedConnection, Q_ARG(bool, false));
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
    m_frameLosses.clear();
    LvrtStoreWorker* worker = store();
    if (!worker)
        return;
    if (isAcquiring())
        stop();
    const int rate = settings().sampleRate;
    // Blocking, so the store has run stopRecording() before the path changes and the import is
    // queued. The rate is copied into the lambda, which runs on the worker's thread.
    QMetaObject::invokeMethod(worker, [worker, rate] {
        worker->stopRecording();
        worker->PyramidsOnly(rate);
    }, Qt::BlockingQueuedConnection);
    setRecordingPath(path);
    QMetaObject::invokeMethod(worker, "importFromH5", Qt::QueuedConnection, Q_ARG(QString, path));
}

void VodEvuSession::repairCache(const QString& path, bool allowSaveAs)
{
    if (LvrtStoreWorker* worker = store())
        QMetaObject::invokeMethod(worker, "repairCacheToH5", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(bool, allowSaveAs));
}
