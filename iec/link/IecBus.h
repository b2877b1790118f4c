#pragma once

#include "iec/link/BusReply.h"
#include "iec/link/BusRequest.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSemaphore>
#include <QThread>

#include <functional>

class IecModbus;

// The IEC test panel's only way to the meter: a worker thread in which the Modbus-RTU link is
// created, used and deleted, and batches of requests carried to it as queued calls. Blocking calls
// (call and the one-request operations) wait up to 65 s while the GUI thread's queued calls and
// repaints are still delivered; submit() posts a batch and later hands the replies to a callback.
// A one-shot cache lets parsers that call readRegs run against a prefetched batch.
class IecBus : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QList<BusReply>&)>;

    explicit IecBus(QObject* parent = nullptr);
    // Cancels the running transaction, lets the worker finish its batch and waits for the thread;
    // the link goes with the thread. Pending callbacks are dropped.
    ~IecBus() override;

    bool connectTo(const QString& host, const QString& port);
    void close();
    QByteArray readRegs(quint16 start, quint16 count, int timeoutMs, bool split);
    QByteArray writeRegs(quint16 start, const QList<quint16>& values, int timeoutMs);
    QByteArray rawFrame(const QByteArray& frame, int timeoutMs);
    bool call(const QList<BusRequest>& batch, QList<BusReply>* out);
    void submit(const QList<BusRequest>& batch, Callback callback);
    void fillCache(const QList<BusRequest>& requests, const QList<BusReply>& replies);
    void clearCache();
    void abortWait();

    static qint64 cacheKey(quint16 start, quint16 count, bool split);

    bool connected = false;
    bool trace = true;
    QString lastError;
    // Why the link was lost, as the link said when linkLost came.
    QString lostReason;
    quint8 lastException = 0;
    bool lastCrcMismatch = false;
    int inFlight = 0;

signals:
    void traffic(bool tx, QByteArray b);
    void linkLost();

private:
    // How long a blocking call sleeps at most before it delivers the GUI thread's queued calls.
    static constexpr int WaitSliceMs = 10;

    void post(qint64 id, const QList<BusRequest>& batch);
    void runBatch(qint64 id, const QList<BusRequest>& batch); // worker thread
    void onReplies(qint64 id, const QList<BusReply>& replies);
    void flushQueued();
    BusRequest oneRequest(int op) const;
    QByteArray firstData(const QList<BusRequest>& batch);
    void cancelLink();

    QThread thread;
    IecModbus* link = nullptr; // lives in thread; created and deleted there
    QMutex linkGuard;          // cancelLink against the link's deletion at the thread's end
    QSemaphore repliesPosted;  // released by the worker with every batch's replies: a blocking
                               // call sleeps on it instead of polling
    qint64 nextId = 0;
    qint64 waitId = 0;
    bool waitDone = false;
    int waitDepth = 0;
    QList<BusReply> waitReplies;
    QHash<qint64, Callback> callbacks;
    QList<QPair<qint64, QList<BusReply>>> queuedReplies;
    QHash<qint64, BusReply> cache;
    bool cacheEnabled = false;
};
