#include "iec/link/IecBus.h"

#include "iec/link/IecModbus.h"
#include "iec/link/ModbusRtu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSemaphore>
#include <QTimer>

IecBus::IecBus(QObject* parent)
    : QObject(parent)
{
    thread.setObjectName(QStringLiteral("IEC bus"));
    QSemaphore ready;
    // Both run in the worker thread: the link is born there and goes with it.
    connect(&thread, &QThread::started, &thread, [this, &ready] {
        auto* l = new IecModbus;
        connect(l, &IecModbus::traffic, this, &IecBus::traffic);
        // The reason is taken where the link holds it, in the worker, and carried with the call.
        connect(l, &IecModbus::linkLost, l, [this, l] {
            const QString reason = l->lostReason;
            QMetaObject::invokeMethod(this, [this, reason] {
                connected = false;
                lostReason = reason;
                emit linkLost();
            }, Qt::QueuedConnection);
        });
        {
            QMutexLocker lock(&linkGuard);
            link = l;
        }
        ready.release();
    }, Qt::DirectConnection);
    connect(&thread, &QThread::finished, &thread, [this] {
        QMutexLocker lock(&linkGuard);
        delete link;
        link = nullptr;
    }, Qt::DirectConnection);
    thread.start(QThread::InheritPriority);
    ready.acquire();
}

IecBus::~IecBus()
{
    cancelLink();
    thread.quit();
    // The cancel ends only the running request; a long batch may outlast the wait, and the link
    // must not go while its thread still runs it, so every later request is cancelled as well.
    if (!thread.wait(5000)) {
        while (!thread.wait(20))
            cancelLink();
    }
    callbacks.clear();
    queuedReplies.clear();
    cache.clear();
}

void IecBus::cancelLink()
{
    QMutexLocker lock(&linkGuard);
    if (link)
        link->cancel();
}

qint64 IecBus::cacheKey(quint16 start, quint16 count, bool split)
{
    return (qint64(start) << 20) | (qint64(count) << 1) | (split ? 1 : 0);
}

BusRequest IecBus::oneRequest(int op) const
{
    BusRequest r;
    r.op = op;
    r.trace = trace;
    return r;
}

void IecBus::post(qint64 id, const QList<BusRequest>& batch)
{
    ++inFlight;
    QMetaObject::invokeMethod(link, [this, id, batch] { runBatch(id, batch); }, Qt::QueuedConnection);
}

void IecBus::runBatch(qint64 id, const QList<BusRequest>& batch)
{
    QList<BusReply> replies;
    for (const BusRequest& r : batch) {
        QElapsedTimer clock;
        clock.start();
        BusReply reply;
        link->trace = r.trace;
        switch (r.op) {
        case 0:
            reply.data = link->readHolding(r.address, r.count, r.timeoutMs, r.split);
            reply.ok = !reply.data.isEmpty();
            break;
        case 1:
            reply.data = link->writeHolding(r.address, r.values, r.timeoutMs);
            reply.ok = reply.data.size() > 3;
            break;
        case 2:
            reply.ok = link->connectTo(r.host, r.port);
            break;
        case 3:
            link->disconnectLink();
            reply.ok = true;
            break;
        case 4:
            reply.data = link->transact(r.frame, r.timeoutMs);
            reply.ok = !reply.data.isEmpty();
            break;
        default:
            break;
        }
        reply.elapsedMs = int(clock.elapsed());
        reply.error = link->lastError;
        reply.exceptionCode = link->exceptionCode;
        reply.crcMismatchUsed = link->crcMismatchUsed;
        replies.append(reply);
    }
    QMetaObject::invokeMethod(this, [this, id, replies] { onReplies(id, replies); }, Qt::QueuedConnection);
    repliesPosted.release();
}

void IecBus::onReplies(qint64 id, const QList<BusReply>& replies)
{
    --inFlight;
    if (!replies.isEmpty()) {
        lastError = replies.last().error;
        lastException = replies.last().exceptionCode;
        lastCrcMismatch = replies.last().crcMismatchUsed;
    }
    if (id == waitId) {
        waitReplies = replies;
        waitDone = true;
        return;
    }
    if (waitDepth > 0) {
        queuedReplies.append({id, replies});
        return;
    }
    if (Callback cb = callbacks.take(id))
        cb(replies);
}

void IecBus::flushQueued()
{
    const auto entries = std::exchange(queuedReplies, {});
    for (const auto& entry : entries) {
        if (Callback cb = callbacks.take(entry.first))
            cb(entry.second);
    }
}

bool IecBus::call(const QList<BusRequest>& batch, QList<BusReply>* out)
{
    if (waitDepth > 0) {
        lastError = tr("Communication busy");
        return false;
    }
    const qint64 id = ++nextId;
    waitDone = false;
    waitId = id;
    waitReplies.clear();
    ++waitDepth;
    repliesPosted.tryAcquire(repliesPosted.available());
    post(id, batch);

    // The worker wakes the wait as soon as it has posted a batch's replies. In between, the
    // queued calls that other threads post (and the repaints they cause) are delivered every
    // slice; timers and input wait until the call has returned.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const qint64 left = 64999 - clock.elapsed();
        if (waitDone || left < 0)
            break;
        repliesPosted.tryAcquire(1, int(qMin<qint64>(WaitSliceMs, left + 1)));
    }
    --waitDepth;
    if (!queuedReplies.isEmpty())
        QTimer::singleShot(0, this, &IecBus::flushQueued);
    if (waitDone) {
        if (out)
            *out = waitReplies;
        return true;
    }
    lastError = tr("Bus wait timed out");
    return false;
}

void IecBus::submit(const QList<BusRequest>& batch, Callback callback)
{
    const qint64 id = ++nextId;
    if (callback)
        callbacks.insert(id, std::move(callback));
    post(id, batch);
}

QByteArray IecBus::firstData(const QList<BusRequest>& batch)
{
    QList<BusReply> replies;
    if (!call(batch, &replies) || replies.isEmpty())
        return {};
    return replies.first().data;
}

bool IecBus::connectTo(const QString& host, const QString& port)
{
    connected = false;
    lostReason.clear();
    BusRequest r = oneRequest(2);
    r.host = host;
    r.port = port;
    QList<BusReply> replies;
    connected = call({r}, &replies) && !replies.isEmpty() && replies.first().ok;
    return connected;
}

void IecBus::close()
{
    connected = false;
    clearCache();
    BusRequest r = oneRequest(3);
    r.trace = false;
    submit({r}, {});
}

QByteArray IecBus::readRegs(quint16 start, quint16 count, int timeoutMs, bool split)
{
    if (cacheEnabled) {
        const auto it = cache.find(cacheKey(start, count, split));
        if (it != cache.end()) {
            const BusReply reply = *it;
            cache.erase(it);
            lastError = reply.error;
            lastException = reply.exceptionCode;
            lastCrcMismatch = reply.crcMismatchUsed;
            return reply.data;
        }
    }
    BusRequest r = oneRequest(0);
    r.address = start;
    r.count = count;
    r.timeoutMs = timeoutMs;
    r.split = split;
    return firstData({r});
}

QByteArray IecBus::writeRegs(quint16 start, const QList<quint16>& values, int timeoutMs)
{
    BusRequest r = oneRequest(1);
    r.address = start;
    r.values = values;
    r.timeoutMs = timeoutMs;
    return firstData({r});
}

QByteArray IecBus::rawFrame(const QByteArray& frame, int timeoutMs)
{
    BusRequest r = oneRequest(4);
    r.frame = frame;
    r.timeoutMs = timeoutMs;
    return firstData({r});
}

void IecBus::fillCache(const QList<BusRequest>& requests, const QList<BusReply>& replies)
{
    cache.clear();
    const int n = int(qMin(requests.size(), replies.size()));
    for (int i = 0; i < n; ++i) {
        const BusRequest& r = requests.at(i);
        if (r.op == 0)
            cache.insert(cacheKey(r.address, r.count, r.split), replies.at(i));
    }
    cacheEnabled = true;
}

void IecBus::clearCache()
{
    cache.clear();
    cacheEnabled = false;
}

void IecBus::abortWait()
{
    if (waitDepth > 0)
        cancelLink();
}
