#include "iec/link/IecModbus.h"

#include "iec/link/ModbusRtu.h"

#include <QTcpSocket>
#include <QThread>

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
    reopenDue = false;
}

bool IecModbus::openSocket(QString* error)
{
    auto* s = new QTcpSocket(this);
    socket = s;
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (s == socket)
            reader.clear();
        if (s == socket && connected) {
            connected = false;
            emit linkLost();
        }
    });
    s->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (s->waitForConnected(800)) {
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        reader.clear();
        connected = true;
        return true;
    }
    *error = s->errorString();
    return false;
}

bool IecModbus::connectTo(const QString& hostText, const QString& portText)
{
    dropSocket();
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
    if (openSocket(&error)) {
        lastError.clear();
        return true;
    }
    lastError = error;
    dropSocket();
    return false;
}

// The connection of a request given up on is closed and a new one opened to the same meter. A
// meter that no longer takes a connection has been lost.
bool IecModbus::reopen()
{
    reopenDue = false;
    dropSocket();
    QString error;
    if (openSocket(&error))
        return true;
    dropSocket();
    lastError = tr("Cannot open the link again after an unanswered request: %1").arg(error);
    emit linkLost();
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
    if (reader.crcRejected && exceptionCode == 0 && !reopenDue && !cancelRequested.load()) {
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
    reader.begin(frame, unitId);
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
    if (reopenDue && !reopen()) {
        busy = false;
        return false;
    }
    socket->readAll();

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
    const int idleLimit = qMin(timeoutMs, 1200);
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
        result = reader.cutOne();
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
        reopenDue = true;
        return false;
    }
    if (result == IecReplyReader::Refused)
        return false;
    if (lastError.isEmpty())
        lastError = tr("Response timed out");
    if (!reader.answered)
        reopenDue = true;
    return false;
}
