#pragma once

#include <QPointer>
#include <QSemaphore>
#include <QThread>

class StreamLinkWorker;

// A thread that owns one stream worker. The constructor moves the worker into the thread, wires
// the worker's request signals to its slots, starts the thread at high priority and waits up to
// 1000 ms until it runs. The destructor quits the thread and deletes the worker only once the
// thread has finished, so no slot of the worker can still be running.
class StreamLinkThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int StartWaitMs = 1000;
    static constexpr int StopWaitMs = 1000;

    ~StreamLinkThread() override;

    // The worker this thread runs (null once it is gone).
    StreamLinkWorker* streamWorker() const;

signals:
    void workerReady();

protected:
    StreamLinkThread(StreamLinkWorker* worker, QObject* parent);
    StreamLinkWorker* linkWorker() const;

private:
    QPointer<StreamLinkWorker> m_worker;
    QSemaphore m_started;
};
