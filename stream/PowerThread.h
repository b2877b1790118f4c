#pragma once

#include <QList>
#include <QThread>

class PowerWorker;

// Gives one PowerWorker a thread of its own at high priority. Pages wire the worker themselves and
// emit requestInit before each acquisition.
class PowerThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int StopWaitMs = 1000;

    explicit PowerThread(QObject* parent = nullptr);
    ~PowerThread() override;

    PowerWorker* worker = nullptr;

signals:
    void requestInit(int sampleRate, int channelCount = 6);
    // Declared beside the worker's slot; pages connect the stream worker to the worker directly.
    void processPacket(QList<float> packet);
};
