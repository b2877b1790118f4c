/*
 * Hands a new LvrtTcpWorker to the base class, which the unchecked cast in worker() relies on.
 */
#include "stream/LvrtTcpThread.h"

#include "stream/LvrtTcpWorker.h"

LvrtTcpThread::LvrtTcpThread(QObject* parent)
    : StreamLinkThread(new LvrtTcpWorker, parent)
{
}

LvrtTcpWorker* LvrtTcpThread::worker() const
{
    return static_cast<LvrtTcpWorker*>(linkWorker());
}
