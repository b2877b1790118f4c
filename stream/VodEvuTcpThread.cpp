#include "stream/VodEvuTcpThread.h"

#include "stream/VodEvuTcpWorker.h"

VodEvuTcpThread::VodEvuTcpThread(QObject* parent)
    : StreamLinkThread(new VodEvuTcpWorker, parent)
{
}

VodEvuTcpWorker* VodEvuTcpThread::worker() const
{
    return static_cast<VodEvuTcpWorker*>(linkWorker());
}
