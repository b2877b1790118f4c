#include "iec/link/IecModbus.h"

#include "iec/link/ModbusRtu.h"

#include <QTcpSocket>
#include <QThread>

#include <iterator>

namespace {

// The gap is read once per process, at the first transaction.
int frameGapMs()
{
    static const int gap = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("IEC_FRAME_GAP", &ok);
        return ok ? v : 0;
    }();
    return gap;
}

} // namespace

IecModbus::IecModbus(QObject* parent)
    : QObject(parent)
{
    reader.frameSeen = [this](const QByteArray& frame) {
        if (trace)
            emit traffic(false, frame);
    };
}

IecModbus::~IecModbus()
{
    connected = false;
    if (socket)
        socket->abort();
    reader.clear();
    busy = false;
    cancelRequested.store(true);
}

bool IecModbus::isBlockAddress(quint16 start)
{
    return IecReplyReader::isBlockAddress(start);
}

bool IecModbus::isConnected() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

int IecModbus::owedQuietMs(int timeoutMs)
{
    return qBound(0, timeoutMs, IdleLimitMs);
}

// Clears `connected` before the abort, so that no close of our own reports a lost link.
void IecModbus::dropSocket()
{
    if (socket) {
        connected = false;
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
    connected = false;
    reader.clear();
    busy = false;
    owed = false;
}

// One attempt. `again` tells whether another may succeed: the meter refused the connection, or
// took it and reset it at once (it serves one connection and has not freed the last one yet).
bool IecModbus::openSocket(QString* error, bool* again)
{
    auto* s = new QTcpSocket(this);
    socket = s;
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (s == socket)
            reader.clear();
        if (s == socket && connected) {
            connected = false;
            lostReason = s->errorString();
            emit linkLost();
        }
    });
    *again = false;
    s->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!s->waitForConnected(800)) {
        *error = s->errorString();
        *again = s->error() == QAbstractSocket::ConnectionRefusedError;
        return false;
    }
    // A meter that cannot take the connection resets it right after the accept.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < AcceptSettleMs && s->state() == QAbstractSocket::ConnectedState)
        s->waitForReadyRead(int(AcceptSettleMs - settle.elapsed()));
    if (s->state() != QAbstractSocket::ConnectedState) {
        *error = s->errorString();
        *again = true;
        return false;
    }
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    reader.clear();
    connected = true;
    return true;
}

bool IecModbus::pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !cancelRequested.load())
        QThread::msleep(ulong(qMin<qint64>(10, ms - clock.elapsed())));
    return !cancelRequested.load();
}

bool IecModbus::connectTo(const QString& hostText, const QString& portText)
{
    dropSocket();
    cancelRequested.store(false);
    const QString h = QString(hostText).remove(QLatin1Char(' ')).trimmed();
    bool ok = false;
    const uint p = portText.trimmed().toUInt(&ok, 10);
    if (!ok || p > 65535 || h.isEmpty()) {
        lastError = tr("Invalid IP or port");
        return false;
    }
    host = h;
    port = quint16(p);
    QString error;
    const int retries = int(std::size(ConnectRetryMs));
    for (int attempt = 0;; ++attempt) {
        bool again = false;
        if (openSocket(&error, &again)) {
            lastError.clear();
            return true;
        }
        dropSocket();
        if (!again || attempt == retries || !pause(ConnectRetryMs[attempt]))
            break;
    }
    lastError = error;
    return false;
}

void IecModbus::disconnectLink()
{
    dropSocket();
}

QByteArray IecModbus::readHolding(quint16 start, quint16 count, int timeoutMs, bool split)
{
    if (split && !isBlockAddress(start) && count > 100) {
        QByteArray all;
        for (int done = 0; done < count; done += 100) {
            const quint16 part = quint16(qMin(100, count - done));
            const QByteArray got = transact(buildReadFrame(quint16(start + done), part, unitId), timeoutMs);
            if (got.size() < 2 * part)
                return {};
            all += got;
        }
        return all;
    }
    return transact(buildReadFrame(start, count, unitId), timeoutMs);
}

QByteArray IecModbus::writeHolding(quint16 start, const QList<quint16>& values, int timeoutMs)
{
    if (values.size() > MaxWriteRegisters) {
        lastError = tr("Too many registers for one write (%1, at most %2)").arg(values.size()).arg(MaxWriteRegisters);
        exceptionCode = 0;
        crcMismatchUsed = false;
        return {};
    }
    return transact(buildWriteFrame(start, values, unitId), timeoutMs);
}

QByteArray IecModbus::transact(const QByteArray& frame, int timeoutMs)
{
    QByteArray payload;
    if (transactOnce(frame, timeoutMs, &payload))
        return payload;
    // A reply spoilt on the way is asked for once more; a second bad one fails the request.
    if (reader.crcRejected && exceptionCode == 0 && !owed && !cancelRequested.load()) {
        needDrain = true;
        if (transactOnce(frame, timeoutMs, &payload))
            return payload;
    }
    return {};
}

bool IecModbus::transactOnce(const QByteArray& frame, int timeoutMs, QByteArray* payload)
{
    lastError.clear();
    exceptionCode = 0;
    crcMismatchUsed = false;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        lastError = tr("Not connected");
        return false;
    }
    if (busy) {
        lastError = tr("Communication busy");
        return false;
    }
    busy = true;
    cancelRequested.store(false);
    if (owed && !settleOwedReply()) {
        busy = false;
        lastError = tr("Cancelled");
        return false;
    }
    socket->readAll();
    reader.begin(frame, unitId);

    waitFrameGap();
    if (cancelRequested.load()) {
        busy = false;
        lastError = tr("Cancelled");
        return false;
    }
    if (needDrain) {
        needDrain = false;
        drain();
    }
    if (trace)
        emit traffic(true, frame);
    socket->write(frame);
    socket->flush();
    lastTxTimer.restart();

    const bool ok = receive(payload, timeoutMs);
    busy = false;
    return ok;
}

void IecModbus::oweReply(int timeoutMs)
{
    owed = true;
    owedQuiet = owedQuietMs(timeoutMs);
    owedClock.start();
}

// Before the next request goes out: the reply still owed comes and is thrown away, or the line
// stays quiet for owedQuiet. Bytes that make no frame of it (another unit's, stray ones) only
// restart the quiet; a line that never falls quiet is given up after a few quiet spans, to be
// judged by the frames' own checks. False when cancelled meanwhile (the reply is still owed).
bool IecModbus::settleOwedReply()
{
    QElapsedTimer total;
    total.start();
    while (owed) {
        if (cancelRequested.load())
            return false;
        if (socket->bytesAvailable() > 0) {
            reader.append(socket->readAll());
            owedClock.restart();
            reader.cutFrames();
            if (reader.answered)
                break;
        }
        const qint64 left = owedQuiet - owedClock.elapsed();
        if (left <= 0 || total.elapsed() >= 4 * qMax(owedQuiet, 1) || socket->state() != QAbstractSocket::ConnectedState)
            break;
        socket->waitForReadyRead(int(qMin<qint64>(10, left)));
    }
    owed = false;
    reader.clear();
    return true;
}

void IecModbus::waitFrameGap()
{
    const int gap = frameGapMs();
    if (gap <= 0 || !lastTxTimer.isValid())
        return;
    qint64 remaining = gap - lastTxTimer.elapsed();
    while (remaining > 0 && !cancelRequested.load()) {
        pumpUiEvents();
        const qint64 slice = qMin<qint64>(10, remaining);
        QThread::msleep(ulong(slice));
        remaining -= slice;
    }
}

// Waits out what may still trail a damaged reply, discarding it.
void IecModbus::drain()
{
    reader.clear();
    if (!socket)
        return;
    socket->readAll();
    QElapsedTimer clock;
    clock.start();
    int emptyWaits = 0;
    while (emptyWaits < 2 && clock.elapsed() < 300 && socket->state() == QAbstractSocket::ConnectedState) {
        if (socket->waitForReadyRead(25) && socket->bytesAvailable() > 0) {
            socket->readAll();
            emptyWaits = 0;
        } else {
            ++emptyWaits;
        }
    }
    reader.clear();
}

bool IecModbus::receive(QByteArray* payload, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const int idleLimit = qMin(timeoutMs, IdleLimitMs);
    bool cancelled = false;
    IecReplyReader::Result result = IecReplyReader::More;
    for (;;) {
        if (clock.elapsed() >= timeoutMs)
            break;
        if (cancelRequested.load()) {
            cancelled = true;
            break;
        }
        if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            break;
        if (socket->bytesAvailable() == 0) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                break;
            const bool got = socket->waitForReadyRead(int(qMin<qint64>(10, left)));
            pumpUiEvents();
            if (!got || socket->bytesAvailable() == 0) {
                if (cancelRequested.load()) {
                    cancelled = true;
                    break;
                }
                if (!reader.hasBytes() && clock.elapsed() >= idleLimit)
                    break;
                if (socket->state() != QAbstractSocket::ConnectedState)
                    break;
                continue;
            }
        }
        reader.append(socket->readAll());
        result = reader.cutFrames();
        if (result != IecReplyReader::More)
            break;
    }

    if (!cancelled && result == IecReplyReader::More && cancelRequested.load())
        cancelled = true;
    if (!cancelled && result == IecReplyReader::More) {
        if (reader.hasBytes()) {
            for (int i = 0; i < 30 && socket->bytesAvailable() == 0; ++i) {
                if (socket->waitForReadyRead(10))
                    break;
                pumpUiEvents();
            }
            reader.append(socket->readAll());
        }
        result = reader.finish();
    }
    exceptionCode = reader.exceptionCode;
    lastError = reader.error;
    if (result == IecReplyReader::Accepted) {
        *payload = reader.payload;
        // A rejected frame followed by the good one leaves its text, as the bus reports it.
        return true;
    }
    if (cancelled) {
        lastError = tr("Cancelled");
        if (!reader.answered)
            oweReply(timeoutMs);
        return false;
    }
    if (result == IecReplyReader::Refused)
        return false;
    if (lastError.isEmpty())
        lastError = tr("Response timed out");
    if (!reader.answered)
        oweReply(timeoutMs);
    return false;
}
