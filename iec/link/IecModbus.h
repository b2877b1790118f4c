#pragma once

#include "iec/link/IecReplyReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>

class QTcpSocket;

// The master side of the conversation with the IEC harmonics and flicker meter: Modbus-RTU frames
// over one TCP connection. It builds requests, has IecReplyReader cut the reply out of the byte
// stream and check it, and hands back the register payload. Reads of the meter's "block"
// addresses get a longer reply of the meter's own framing.
//
// Every operation blocks its thread (the request bus's worker) until the reply is complete, the time
// limit runs out or cancel() is seen; only cancel() may be called from another thread.
//
// A reply names no register, so it belongs to its request only by order. A request given up on
// (no reply within its time limit, or cancelled) may still be answered later, and that answer would
// look like the reply to the next request: such a request takes its connection with it, and the
// next request goes out on a new connection to the same meter, which the late answer cannot reach.
// A request the meter answered, even with an exception or a damaged frame, owes nothing. A reply
// with a bad CRC is never used (the request is sent once more).
class IecModbus : public QObject
{
    Q_OBJECT

public:
    explicit IecModbus(QObject* parent = nullptr);
    ~IecModbus() override;

    static bool isBlockAddress(quint16 start);

    bool connectTo(const QString& host, const QString& port);
    QByteArray readHolding(quint16 start, quint16 count, int timeoutMs, bool split);
    // Write multiple registers; refused with an error when the values do not fit one frame.
    QByteArray writeHolding(quint16 start, const QList<quint16>& values, int timeoutMs);
    QByteArray transact(const QByteArray& frame, int timeoutMs);
    void disconnectLink();
    void cancel() { cancelRequested.store(true); }
    bool isConnected() const;

    QString lastError;
    quint8 exceptionCode = 0;
    // Kept for callers that read it; a reply with a bad CRC is never used, so it stays false.
    bool crcMismatchUsed = false;
    quint8 unitId = 1;
    bool trace = true;

signals:
    void traffic(bool tx, QByteArray bytes);
    void linkLost();

private:
    bool transactOnce(const QByteArray& frame, int timeoutMs, QByteArray* payload);
    bool receive(QByteArray* payload, int timeoutMs);
    bool openSocket(QString* error);
    bool reopen();
    void drain();
    void waitFrameGap();
    void dropSocket();

    QTcpSocket* socket = nullptr;
    IecReplyReader reader;
    QString host;
    quint16 port = 0;
    bool connected = false;
    bool busy = false;
    std::atomic_bool cancelRequested{false};
    bool needDrain = false;
    bool reopenDue = false; // a request was given up on while its reply may still come
    QElapsedTimer lastTxTimer;
};
