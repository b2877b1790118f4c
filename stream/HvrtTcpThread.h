#pragma once

#include "stream/StreamLinkThread.h"

class HvrtTcpWorker;

// Runs the HVRT page's stream worker in a thread of its own at high priority.
class HvrtTcpThread : public StreamLinkThread
{
    Q_OBJECT
public:
    explicit HvrtTcpThread(QObject* parent = nullptr);

    HvrtTcpWorker* worker() const;
};
