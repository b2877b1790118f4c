#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Cuts the reply to one request out of the bytes the meter sends and checks it: the frame's
// length by its function (a standard read by the request's register count, a block read by the
// count in the reply), its CRC, that it answers the request in progress, and the register payload
// it carries. It holds no socket: the link feeds it what arrives, and the fuzz target feeds it
// anything.
//
// An exception reply, or a read reply that carries no register, is the meter's answer "no": it
// ends the request at once (Refused). A frame that fails its CRC or names another function is
// dropped and the reader goes on waiting for the request's own reply.
class IecReplyReader
{
public:
    enum Result { More, Accepted, Refused };

    // The request about to be written; starts with an empty buffer.
    void begin(QByteArrayView request, quint8 unit);
    void append(QByteArrayView bytes) { buffer.append(bytes); }
    bool hasBytes() const { return !buffer.isEmpty(); }
    void clear() { buffer.clear(); }

    // Cuts and checks one frame when the buffer holds a whole one.
    Result cutOne();
    // After the time limit: one more frame, or else the whole buffer taken as one well-formed
    // reply of another length than expected (fewer registers than asked for).
    Result finish();

    static bool isBlockAddress(quint16 start);

    QByteArray payload;
    QString error;           // why the last rejected or refused frame was not used
    quint8 exceptionCode = 0;
    bool crcRejected = false; // a frame of the request's length failed its CRC
    bool answered = false;    // a frame that answers this request came (used, refused or damaged)
    // Every frame that was cut and checked, as it came.
    std::function<void(const QByteArray& frame)> frameSeen;

private:
    qsizetype expectedLength();
    Result check(qsizetype length, bool wholeBuffer);

    QByteArray buffer;
    quint8 unitId = 1;
    quint8 expectedFunction = 0; // 0 = any
    quint16 expectedStart = 0;
    quint16 expectedCount = 0;
    QByteArray expectedEcho; // request bytes 2-5, which a write echo repeats
};
