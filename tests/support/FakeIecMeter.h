#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <memory>

// The IEC harmonics and flicker meter on 127.0.0.1 for tests: Modbus-RTU frames over TCP without
// an MBAP header, unit id 1, functions 0x03 and 0x10 (0x06 echoed), exception replies, and the
// meter's block replies ([1][03][FF][2 bytes][N][2N data][CRC]) for reads of block addresses,
// where the request's count field carries the block or record index.
//
// Register map as the panel uses it: normal-data units at 0x1000 + 0x100 × i (nine floats), the
// waveform blocks of units 1-8 from 0x6800 (header, voltage and current samples), harmonics
// settings and status at 0xEF00.., flicker at 0xF100.., record blocks from 0xEF30 and 0xF130.
// Writing 0, 1 or 2 to the status word (0xEF00 or 0xF100, two registers) starts, stops or resets
// a scripted test whose collected count grows by a fixed step at every read of its status block.
//
// The meter answers in its own thread, so code under test may block the test's thread while it
// waits. Faults: a corrupted CRC, late replies (answered in order), replies split over several TCP
// writes, silence, exceptions, another unit id, scripted reply bytes (stray bytes, other units'
// frames, replies of another length) and dropping the link, each for a number of replies or for
// the requests at one address. Every request is logged with its arrival time.
//
// How it takes connections, as meters and gateways in the field do: directly (each reply on the
// connection of its request), or behind a serial-to-TCP converter (one RS-485 line: a reply goes to
// whatever connection is open when it is sent); one connection at a time, the slot freed some time
// after the client left (a connection meanwhile is accepted and reset at once); no new connection
// for a while after a client leaves (refused); and a slow accept (requests are read only some time
// after the connection came).
class FakeIecMeter
{
public:
    enum Function { Harmonics, Flicker };
    struct Request
    {
        qint64 ms = 0; // arrival, since the meter was made
        QByteArray frame;
    };
    struct State;

    FakeIecMeter();
    ~FakeIecMeter();

    bool listen();
    quint16 port() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }
    QString portText() const { return QString::number(port()); }

    void setRegisters(quint16 start, const QList<quint16>& values);
    QList<quint16> registers(quint16 start, int count) const;
    void setFloat(quint16 address, float value);
    // Block content of (address, index); unset blocks have a default content of their size.
    void setBlock(quint16 address, int index, const QList<quint16>& registers);
    QList<quint16> block(quint16 address, int index) const;
    static int blockRegisters(quint16 address);
    static float blockFloat(quint16 address, int index, int k);
    static float normalValue(int unit, int quantity);
    // Answer block addresses with a standard read reply (byte 2 = byte count) instead.
    void answerBlocksStandard(bool on);

    // Faults of the requests that start at one address, for as long as they are set: the replies
    // come lateMs late (still in order), never (silent), carry `registers` registers instead of
    // the count asked for (a well-formed short or long reply; 0 for none) or come from another
    // unit id.
    struct AddressFault
    {
        int lateMs = 0;
        bool silent = false;
        int registers = -1;
        int unit = -1;
        // Sent instead of the reply, each piece in a TCP write of its own, 15 ms apart.
        QList<QByteArray> script = {};
    };
    void setAddressFault(quint16 address, const AddressFault& fault);

    void corruptCrc(int replies);
    void delayReplies(int replies, int ms);
    void splitReplies(int replies, int parts);
    void silence(int requests);
    void setException(quint16 address, quint8 code);
    void setReplyUnit(quint8 unit);
    void dropLink();
    // Takes no new connection; the open ones stay.
    void stopListening();
    void dropAfter(int requests);

    // One RS-485 line behind the port: every reply goes to the newest open connection.
    void setConverter(bool on);
    // One connection at a time; after its client leaves the slot is free only `freeLateMs` later.
    void setOneConnection(int freeLateMs);
    // After a client leaves, no connection is taken for `ms` (refused).
    void setRefuseAfterClose(int ms);
    // A connection's requests are read only `ms` after it came.
    void setAcceptDelay(int ms);
    // A frame sealed with the meter's CRC, as the meter sends it.
    static QByteArray sealed(const QByteArray& frame);

    void scriptTest(Function f, int totalRecords, int recordsPerStatusRead);
    // What a user does at the meter's front panel: 0 start, 1 stop, 2 reset of a test.
    void frontPanel(Function f, quint32 control);
    quint32 statusWord(Function f) const;
    quint32 collected(Function f) const;
    // Flicker record n (from 1) as the meter holds it: dc, dmax, Tmax, Pst, Plt and their states.
    static QList<quint16> flickerRecord(int n);

    QList<Request> requests() const;
    void clearLog();
    int connectionCount() const;
    int openConnections() const;

private:
    std::shared_ptr<State> state;
    QThread thread;
    class Server;
    Server* server = nullptr;
    quint16 listenPort = 0;
};
