#include "store/LvrtStoreThread.h"

#include "store/LvrtStoreWorker.h"

#include <QDebug>

LvrtStoreThread::LvrtStoreThread(QObject* parent)
    : QThread(parent)
{
    m_worker = new LvrtStoreWorker(nullptr);
    m_worker->moveToThread(this);
    connect(this, &QThread::started, this, [this] {
        qDebug() << "LvrtStoreThread started";
        m_started.release();
        emit workerReady();
    }, Qt::DirectConnection);
    start(QThread::NormalPriority);
    m_started.tryAcquire(1, 2000);
}

LvrtStoreThread::~LvrtStoreThread()
{
    quit();
    // The worker may still be inside a slot (a long import or the final event pass): stopping it
    // from here before the thread has ended would race with that slot on the file and the
    // pyramids, so wait for the end, however long it takes.
    if (!wait(3000)) {
        qWarning() << "LvrtStoreThread: store thread still busy after 3000 ms, waiting for it to finish";
        wait();
    }
    if (m_worker) {
        m_worker->stopRecording();
        delete m_worker;  // its destructor resets the store
        m_worker = nullptr;
    }
}
