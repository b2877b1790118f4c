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
// A reply names no register, so it belongs to its request only by order, and a request given up
// on (no reply within its time limit, or cancelled) may still be answered later. Behind a
// serial-to-TCP converter that late answer reaches whatever connection is open when it comes, so a
// new connection cannot keep it out: instead the link sends nothing more until the owed reply has
// come (and been thrown away) or the line has stayed quiet for the bound below. A request the
// meter answered, even with an exception or a damaged frame, owes nothing; a reply with a bad CRC
// is never used (the request is sent once more). A request that gets no answer keeps its
// connection: only a connect opens one, and it tries again for a while when the meter refuses it
// or resets it right after the accept (a meter that frees its one connection late).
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

    // How long the line must stay quiet after a request given up on before a frame is taken for
    // the next one: as long again as the request was given, up to the idle limit. A meter that
    // answers at all answers within twice the limit it was given.
    static int owedQuietMs(int timeoutMs);
    // The waits between the attempts of a connect the meter refused or reset at once.
    static constexpr int ConnectRetryMs[] = {200, 400, 800, 1600};

    QString lastError;
    // Why the connection went, when linkLost is emitted.
    QString lostReason;
    quint8 exceptionCode = 0;
    // Kept for callers that read it; a reply with a bad CRC is never used, so it stays false.
    bool crcMismatchUsed = false;
    quint8 unitId = 1;
    bool trace = true;

signals:
    void traffic(bool tx, QByteArray bytes);
    void linkLost();

private:
    // A reply that has not begun by then is not waited for to the end of a longer limit.
    static constexpr int IdleLimitMs = 1200;
    // A meter that cannot take a new connection resets it within this long after the accept.
    static constexpr int AcceptSettleMs = 150;

    bool transactOnce(const QByteArray& frame, int timeoutMs, QByteArray* payload);
    bool receive(QByteArray* payload, int timeoutMs);
    bool openSocket(QString* error, bool* again);
    void oweReply(int timeoutMs);
    bool settleOwedReply();
    void drain();
    bool pause(int ms);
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
    bool owed = false;        // a request was given up on while its reply may still come
    int owedQuiet = 0;        // the quiet that clears it, in ms
    QElapsedTimer owedClock;  // since the give-up or the last byte that came after it
    QElapsedTimer lastTxTimer;
};
