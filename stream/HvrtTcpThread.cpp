/*
 * Hands a new HvrtTcpWorker to the base class, which the unchecked cast in worker() relies on.
 */
#include "stream/HvrtTcpThread.h"

#include "stream/HvrtTcpWorker.h"

HvrtTcpThread::HvrtTcpThread(QObject* parent)
    : StreamLinkThread(new HvrtTcpWorker, parent)
{
}

HvrtTcpWorker* HvrtTcpThread::worker() const
{
    return static_cast<HvrtTcpWorker*>(linkWorker());
}
