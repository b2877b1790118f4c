#pragma once

#include <QSemaphore>
#include <QThread>

class LvrtStoreWorker;

// The thread of one page's recording store. The constructor starts the thread (normal
// priority) and waits up to 2 s for it to run; the destructor ends the thread, waiting for it
// to finish, before it stops and deletes the worker.
class LvrtStoreThread : public QThread
{
    Q_OBJECT

public:
    explicit LvrtStoreThread(QObject* parent = nullptr);
    ~LvrtStoreThread() override;

    LvrtStoreWorker* worker() const { return m_worker; }

signals:
    void workerReady();

private:
    LvrtStoreWorker* m_worker = nullptr;
    QSemaphore m_started{0};
};
