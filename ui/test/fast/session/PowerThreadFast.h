#pragma once

#include <QList>
#include <QThread>

class PowerWorker;

// The fast-sampling page's power thread: one PowerWorker in a thread of its own at high priority.
// Packets and the set-up reach the worker through the thread's two signals, queued, as the thread
// object lives in the page's thread.
class PowerThreadFast : public QThread
{
    Q_OBJECT

public:
    explicit PowerThreadFast(QObject* parent = nullptr);
    // Quits and waits for the thread (a packet takes microseconds, the wait well under the
    // 1000 ms allowed), then deletes the worker.
    ~PowerThreadFast() override;

    PowerWorker* worker = nullptr;

signals:
    void processPacket(QList<float> packet);
    void requestInit(int sampleRate, int channelCount = 6);
};
