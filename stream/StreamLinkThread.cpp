#include "stream/StreamLinkThread.h"

#include "stream/StreamLinkWorker.h"

#include <spdlog/spdlog.h>

StreamLinkThread::StreamLinkThread(StreamLinkWorker* worker, QObject* parent)
    : QThread(parent)
    , m_worker(worker)
    , m_started(0)
{
    worker->moveToThread(this);
    connect(worker, &StreamLinkWorker::requestConnect, worker, &StreamLinkWorker::onConnectToServer);
    connect(worker, &StreamLinkWorker::requestSendCommand, worker, &StreamLinkWorker::onSendCommand);
    connect(worker, &StreamLinkWorker::requestDisconnect, worker, &StreamLinkWorker::onDisconnect);
    // The worker's socket and timers belong to this thread; it is deleted here as the thread ends.
    connect(this, &QThread::finished, worker, &QObject::deleteLater, Qt::DirectConnection);
    connect(this, &QThread::started, this, [this] {
        m_started.release();
        emit workerReady();
    }, Qt::DirectConnection);

    start(QThread::HighPriority);
    m_started.tryAcquire(1, StartWaitMs);
}

StreamLinkThread::~StreamLinkThread()
{
    quit();
    if (!wait(StopWaitMs)) {
        // The worker is inside a long slot (the set-up takes up to about 2 s); deleting it or this
        // thread now would pull its state away under it.
        spdlog::warn("Stream thread still busy after {} ms, waiting for it to finish", StopWaitMs);
        wait();
    }
    delete m_worker.data();
}

StreamLinkWorker* StreamLinkThread::streamWorker() const
{
    return m_worker;
}

StreamLinkWorker* StreamLinkThread::linkWorker() const
{
    return m_worker;
}
