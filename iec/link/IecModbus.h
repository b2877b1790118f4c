#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>

class QTcpSocket;

// The master side of the conversation with the IEC harmonics and flicker meter: Modbus-RTU frames
// over one TCP connection. It builds requests, cuts replies out of the byte stream, checks their
// CRC and that they answer the request in progress, and hands back the register payload. Reads of
// the meter's "block" addresses get a longer reply of the meter's own framing.
//
// Every operation blocks its thread (the request bus's worker) until the reply is complete, the time
// limit runs out or cancel() is seen; only cancel() may be called from another thread. After a
// timeout or a cancel the socket is drained before the next request, so a late reply is never taken
// for the next one; a reply with a bad CRC is never used (the request is sent once more).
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
    int expectedLength();
    bool checkFrame(const QByteArray& frame, QByteArray* payload);
    bool takeFrame(QByteArray* payload, bool* accepted);
    void drain();
    void waitFrameGap();
    void dropSocket();

    QTcpSocket* socket = nullptr;
    QByteArray rxBuffer;
    bool connected = false;
    quint16 expectedStart = 0;
    quint16 expectedCount = 0;
    quint8 expectedFunction = 0;
    QByteArray expectedEcho; // request bytes 2-5, which a write echo repeats
    bool busy = false;
    std::atomic_bool cancelRequested{false};
    bool needDrain = false;
    bool exceptionSeen = false;
    bool crcRejected = false;
    QElapsedTimer lastTxTimer;
};
