#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Cuts the reply to one request out of the bytes the meter sends and checks it: the frame's
// length by its function (a standard read by the request's register count or by its own byte
// count, a block read by the count in the reply), its CRC, that it answers the request in
// progress, and the register payload it carries. It holds no socket: the link feeds it what
// arrives, and the fuzz target feeds it anything.
//
// Frames are cut from the start of what arrived, one after another. A frame whose CRC holds is
// taken whole, whatever unit sent it, so that nothing is ever read from inside it; a start that
// gives no sound frame is one stray byte, and the reader looks again from the next one.
//
// An exception reply to the request's function, or a read reply that carries no register, is the
// meter's answer "no": it ends the request at once (Refused). A read reply of fewer registers
// than asked is held and taken when the time limit ends with nothing better. A frame that fails
// its CRC, names another function, carries more registers than asked or comes from another unit
// is dropped, and the reader goes on waiting for the request's own reply.
class IecReplyReader
{
public:
    enum Result { More, Accepted, Refused };

    // The request about to be written; starts with an empty buffer.
    void begin(QByteArrayView request, quint8 unit);
    void append(QByteArrayView bytes) { buffer.append(bytes); }
    bool hasBytes() const { return !buffer.isEmpty(); }
    void clear() { buffer.clear(); }

    // Cuts and checks every whole frame the buffer holds, until one settles the request.
    Result cutFrames();
    // After the time limit: what is left can no longer grow into a frame, so every start is
    // tried once more; then a held shorter reply is taken.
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
    // The length of the sound frame that `rest` starts with; 0 while more bytes may make one, -1
    // when its first byte starts none.
    qsizetype headFrame(QByteArrayView rest, bool final);
    Result cut(bool final);
    Result check(QByteArrayView frame);

    QByteArray buffer;
    QByteArray held; // payload of a sound reply of fewer registers than asked
    quint8 unitId = 1;
    quint8 expectedFunction = 0; // 0 = any
    quint16 expectedStart = 0;
    quint16 expectedCount = 0;
    QByteArray expectedEcho; // request bytes 2-5, which a write echo repeats
};
