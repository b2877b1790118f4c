#pragma once

#include "stream/StreamLinkThread.h"

class LvrtTcpWorker;

// Runs the LVRT page's stream worker in a thread of its own at high priority.
class LvrtTcpThread : public StreamLinkThread
{
    Q_OBJECT
public:
    explicit LvrtTcpThread(QObject* parent = nullptr);

    LvrtTcpWorker* worker() const;
};
