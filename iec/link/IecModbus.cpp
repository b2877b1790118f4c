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

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0'));
}

} // namespace

IecModbus::IecModbus(QObject* parent)
    : QObject(parent)
{
}

IecModbus::~IecModbus()
{
    connected = false;
    if (socket)
        socket->abort();
    rxBuffer.clear();
    busy = false;
    cancelRequested.store(true);
}

bool IecModbus::isBlockAddress(quint16 start)
{
    return start > 0xEF2F && quint16(start + 0x0F00) > 0x002F;
}

bool IecModbus::isConnected() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void IecModbus::dropSocket()
{
    if (socket) {
        connected = false;
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
    connected = false;
    rxBuffer.clear();
    busy = false;
}

bool IecModbus::connectTo(const QString& hostText, const QString& portText)
{
    dropSocket();
    const QString host = QString(hostText).remove(QLatin1Char(' ')).trimmed();
    bool ok = false;
    const uint port = portText.trimmed().toUInt(&ok, 10);
    if (!ok || port > 65535 || host.isEmpty()) {
        lastError = tr("Invalid IP or port");
        return false;
    }
    auto* s = new QTcpSocket(this);
    socket = s;
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        rxBuffer.clear();
        if (s == socket && connected) {
            connected = false;
            emit linkLost();
        }
    });
    s->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (s->waitForConnected(800)) {
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        rxBuffer.clear();
        lastError.clear();
        connected = true;
        return true;
    }
    lastError = s->errorString();
    dropSocket();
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
    if (crcRejected && !exceptionSeen && !cancelRequested.load()) {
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
    exceptionSeen = false;
    crcRejected = false;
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
    socket->readAll();
    rxBuffer.clear();

    expectedFunction = frame.size() < 2 ? 0 : quint8(frame.at(1));
    expectedStart = frame.size() < 4 ? 0 : regU16(frame, 2);
    expectedCount = frame.size() < 6 ? 0 : regU16(frame, 4);
    expectedEcho = frame.size() < 6 ? QByteArray() : frame.mid(2, 4);
    if (frame.size() < 2)
        expectedStart = expectedCount = 0;

    waitFrameGap();
    if (cancelRequested.load()) {
        busy = false;
        lastError = tr("Cancelled");
        needDrain = true;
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

void IecModbus::drain()
{
    rxBuffer.clear();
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
    rxBuffer.clear();
}

int IecModbus::expectedLength()
{
    for (;;) {
        while (!rxBuffer.isEmpty() && quint8(rxBuffer.at(0)) != unitId)
            rxBuffer.remove(0, 1);
        if (rxBuffer.size() < 2)
            return 0;
        const quint8 function = quint8(rxBuffer.at(1));
        if (function & 0x80)
            return 5;
        if (function == 0x10 || function == 0x06)
            return 8;
        if (function == 0x03) {
            if (rxBuffer.size() < 3)
                return 0;
            const int byteCount = quint8(rxBuffer.at(2));
            if (!isBlockAddress(expectedStart)) {
                // The byte count holds only the low 8 bits of a long read, so the request's count
                // frames the reply; a byte count that does not fit it marks the reply to another
                // request (one that came late), framed by its own count and then discarded.
                if (byteCount == ((2 * expectedCount) & 0xFF))
                    return 5 + 2 * expectedCount;
                return 5 + byteCount;
            }
            if (byteCount != 0xFF)
                return byteCount + 5;
            if (rxBuffer.size() <= 6)
                return 0;
            return 2 * regU16(rxBuffer, 5) + 9;
        }
        rxBuffer.remove(0, 1);
    }
}

bool IecModbus::checkFrame(const QByteArray& frame, QByteArray* payload)
{
    exceptionSeen = false;
    crcMismatchUsed = false;
    if (trace)
        emit traffic(false, frame);
    if (frame.size() <= 4)
        return false;
    const quint16 got = quint16(quint8(frame.at(frame.size() - 2)) | (quint8(frame.at(frame.size() - 1)) << 8));
    if (crc16Modbus(frame.left(frame.size() - 2)) != got) {
        crcRejected = true;
        lastError = tr("CRC check failed, frame discarded");
        return false;
    }
    const quint8 function = quint8(frame.at(1));
    if (function & 0x80) {
        exceptionSeen = true;
        exceptionCode = quint8(frame.at(2));
        lastError = tr("Meter exception, function 0x%1 code 0x%2").arg(hex2(function), hex2(exceptionCode));
        return false;
    }
    if (expectedFunction != 0 && function != expectedFunction) {
        lastError = tr("Got function 0x%1, expected 0x%2, frame discarded").arg(hex2(function), hex2(expectedFunction));
        return false;
    }
    if (function == 0x03) {
        const bool block = isBlockAddress(expectedStart) && quint8(frame.at(2)) == 0xFF;
        if (block) {
            *payload = frame.mid(7, frame.size() - 9);
            return true;
        }
        const int dataBytes = int(frame.size()) - 5;
        const bool fits = isBlockAddress(expectedStart) || expectedFunction == 0
                          || (dataBytes == 2 * expectedCount && quint8(frame.at(2)) == ((2 * expectedCount) & 0xFF));
        if (!fits) {
            lastError = tr("Reply does not match the request, frame discarded");
            return false;
        }
        *payload = frame.mid(3, frame.size() - 5);
        return true;
    }
    if ((function == 0x10 || function == 0x06) && expectedFunction == function && frame.mid(2, 4) != expectedEcho) {
        lastError = tr("Reply does not match the request, frame discarded");
        return false;
    }
    *payload = frame.mid(2, 4);
    return true;
}

// Cuts one frame off the buffer when it holds a whole one; accepted tells whether it was used.
bool IecModbus::takeFrame(QByteArray* payload, bool* accepted)
{
    *accepted = false;
    const int length = expectedLength();
    if (length <= 0 || rxBuffer.size() < length)
        return false;
    const QByteArray frame = rxBuffer.left(length);
    rxBuffer.remove(0, length);
    *accepted = checkFrame(frame, payload);
    return true;
}

bool IecModbus::receive(QByteArray* payload, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const int idleLimit = qMin(timeoutMs, 1200);
    bool cancelled = false;
    for (;;) {
        if (clock.elapsed() >= timeoutMs)
            break;
        if (cancelRequested.load()) {
            cancelled = true;
            break;
        }
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
            if (!socket || socket->bytesAvailable() == 0)
                break;
        }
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
                if (rxBuffer.isEmpty() && clock.elapsed() >= idleLimit)
                    break;
                if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                    break;
                continue;
            }
        }
        rxBuffer += socket->readAll();
        bool accepted = false;
        if (takeFrame(payload, &accepted)) {
            if (accepted)
                return true;
            if (exceptionSeen)
                return false;
        }
    }

    if (!cancelled && cancelRequested.load())
        cancelled = true;
    if (!cancelled) {
        if (exceptionSeen)
            return false;
        if (!rxBuffer.isEmpty() && socket) {
            for (int i = 0; i < 30 && socket->bytesAvailable() == 0; ++i) {
                if (socket->waitForReadyRead(10))
                    break;
                pumpUiEvents();
            }
            rxBuffer += socket->readAll();
        }
        bool accepted = false;
        while (takeFrame(payload, &accepted)) {
            if (accepted)
                return true;
            if (exceptionSeen)
                return false;
        }
        // A well-formed reply of fewer registers than asked for.
        if (rxBuffer.size() > 8 && quint8(rxBuffer.at(1)) == 0x03 && !isBlockAddress(expectedStart)
            && quint8(rxBuffer.at(2)) == rxBuffer.size() - 5 && rxBuffer.size() - 5 < 2 * expectedCount) {
            const QByteArray frame = rxBuffer;
            const quint16 got = quint16(quint8(frame.at(frame.size() - 2)) | (quint8(frame.at(frame.size() - 1)) << 8));
            if (crc16Modbus(frame.left(frame.size() - 2)) == got) {
                if (trace)
                    emit traffic(false, frame);
                rxBuffer.clear();
                *payload = frame.mid(3, frame.size() - 5);
                return true;
            }
        }
        if (lastError.isEmpty())
            lastError = tr("Response timed out");
        // What is still on its way belongs to this request: the next one starts on a clean socket.
        needDrain = true;
        return false;
    }
    lastError = tr("Cancelled");
    needDrain = true;
    return false;
}
