#include "stream/PowerThread.h"

#include "stream/PowerWorker.h"

#include <spdlog/spdlog.h>

PowerThread::PowerThread(QObject* parent)
    : QThread(parent)
{
    worker = new PowerWorker;
    worker->moveToThread(this);
    connect(this, &PowerThread::requestInit, worker, &PowerWorker::configure);
    start(QThread::HighPriority);
}

PowerThread::~PowerThread()
{
    quit();
    if (!wait(StopWaitMs)) {
        // A slot of the worker is still running; it must finish before the worker goes away.
        spdlog::warn("Power thread still busy after {} ms, waiting for it to finish", StopWaitMs);
        wait();
    }
    delete worker;
    worker = nullptr;
}
