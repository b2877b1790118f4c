#pragma once

#include "stream/StreamLinkThread.h"

class TcpWorker;

// Runs the fast-sampling page's stream worker in a thread of its own at high priority.
class TcpThread : public StreamLinkThread
{
    Q_OBJECT
public:
    explicit TcpThread(QObject* parent = nullptr);

    TcpWorker* worker() const;
};
