#include "stream/TcpThread.h"

#include "stream/TcpWorker.h"

TcpThread::TcpThread(QObject* parent)
    : StreamLinkThread(new TcpWorker, parent)
{
}

TcpWorker* TcpThread::worker() const
{
    return static_cast<TcpWorker*>(linkWorker());
}
