#pragma once

#include "stream/StreamLinkThread.h"

class VodEvuTcpWorker;

// Runs the fault recorder's stream worker in a thread of its own at high priority. Deleting it
// deletes the worker only after the thread has finished, however long the worker's set-up takes.
class VodEvuTcpThread : public StreamLinkThread
{
    Q_OBJECT
public:
    explicit VodEvuTcpThread(QObject* parent = nullptr);

    VodEvuTcpWorker* worker() const;
};
