#include "ui/test/fast/session/PowerThreadFast.h"

#include "stream/PowerWorker.h"

#include <QDeadlineTimer>

PowerThreadFast::PowerThreadFast(QObject* parent)
    : QThread(parent)
{
    worker = new PowerWorker;
    worker->moveToThread(this);
    connect(this, &PowerThreadFast::processPacket, worker, &PowerWorker::processPacket);
    connect(this, &PowerThreadFast::requestInit, worker, &PowerWorker::configure);
    start(QThread::HighPriority);
}

PowerThreadFast::~PowerThreadFast()
{
    quit();
    // A thread object must not go while its thread runs, nor the worker while it works in it.
    if (!wait(QDeadlineTimer(1000, Qt::CoarseTimer)))
        wait();
    delete worker;
}
