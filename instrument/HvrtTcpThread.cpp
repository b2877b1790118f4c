/*
 * Gives StreamLinkThread an HvrtTcpWorker, which is what makes the static_cast in worker() valid.
 */
#include "instrument/HvrtTcpThread.h"

#include "instrument/HvrtTcpWorker.h"

HvrtTcpThread::HvrtTcpThread(QObject* parent)
    : StreamLinkThread(new HvrtTcpWorker, parent)
{
}

HvrtTcpWorker* HvrtTcpThread::worker() const
{
    return static_cast<HvrtTcpWorker*>(linkWorker());
}
