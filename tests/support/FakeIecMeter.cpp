/*
 * Plays a meter that answers Modbus-style requests (functions 0x03, 0x06 and 0x10, closed by a
 * CRC-16) over TCP, with faults on demand. The Server lives in a thread of its own: onRead() cuts
 * the byte stream into requests, handle() logs each one and picks a fault or a regular answer, and
 * pump() writes the queued replies in order. Settings and registers sit in a State shared with the
 * test's thread under its lock. Calls that touch sockets go to the Server's thread and block until
 * done, so they must not be made from that thread.
 */
#include "tests/support/FakeIecMeter.h"

#include "tests/support/BitwiseCrc16.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QVector>

#include <cmath>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The meter computes its CRC bit by bit (the link from a table).
QByteArray sealed(QByteArray frame)
{
    return FakeIecMeter::sealed(frame);
}

quint16 u16At(const QByteArray& b, int pos)
{
    return quint16((quint8(b.at(pos)) << 8) | quint8(b.at(pos + 1)));
}

void putU16(QByteArray& b, quint16 v)
{
    b.append(char(v >> 8));
    b.append(char(v & 0xFF));
}

void putFloat(QList<quint16>& regs, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    regs << quint16(bits >> 16) << quint16(bits & 0xFFFF);
}

// Blocks start at 0xEF30, except for the plain registers 0xF100 to 0xF12F. The 16-bit sum wraps to
// make this one comparison: 0xF100 becomes 0 and 0xF12F becomes 0x2F, while 0xF130 becomes 0x30
// and is a block again.
bool isBlock(quint16 start)
{
    return start > 0xEF2F && quint16(start + 0x0F00) > 0x002F;
}

// Address in the high half, index in the low half: 0xF130 with index 2 gives 0xF1300002.
quint32 key(quint16 address, int index)
{
    return (quint32(address) << 16) | quint32(index & 0xFFFF);
}

} // namespace

// Data shared by the test's thread and the Server's thread. Its methods do not take the lock
// themselves: the caller holds it, and since the mutex is not recursive, locking again inside them
// would hang.
struct FakeIecMeter::State
{
    mutable QMutex lock;
    QElapsedTimer clock;
    // One entry for every 16-bit address, so an index cast to quint16 is always in range and runs
    // past 0xFFFF wrap to 0.
    QVector<quint16> regs = QVector<quint16>(65536, 0);
    QHash<quint32, QList<quint16>> blocks;
    QHash<quint16, quint8> exceptions;
    QHash<quint16, FakeIecMeter::AddressFault> addressFaults;
    bool blocksStandard = false;
    int corrupt = 0;
    int delayCount = 0;
    int delayMs = 0;
    int splitCount = 0;
    int splitParts = 1;
    int silent = 0;
    // Requests left until the link is dropped, the dropping one included; -1 when no drop is
    // scheduled.
    int dropIn = -1;
    quint8 replyUnit = 1;
    QList<Request> log;
    int connections = 0;
    bool converter = false;
    int oneConnectionFreeLateMs = -1; // -1: as many connections as come
    int refuseAfterCloseMs = 0;
    int acceptDelayMs = 0;

    struct Script
    {
        int total = 0;
        int step = 1;
        quint32 status = 2; // 0 running, 1 stopped, 2 reset
        quint32 collected = 0;
    } script[2];

    // The high word goes to the lower address.
    void setU32(quint16 at, quint32 v)
    {
        regs[at] = quint16(v >> 16);
        regs[quint16(at + 1)] = quint16(v & 0xFFFF);
    }
    void setF(quint16 at, float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        setU32(at, bits);
    }
    // Copies the script's state into the registers a client reads. It has to follow every change
    // of status or count, or the replies would show old values.
    void syncScript(int f)
    {
        const Script& s = script[f];
        const quint16 word = f == Harmonics ? 0xEF00 : 0xF100;
        const quint16 status = f == Harmonics ? 0xEF10 : 0xF120;
        setU32(word, s.status);
        // The count takes two registers, so the elapsed time follows at status + 2. For harmonics,
        // 300 records give 300 × 0.2 / 60 = 1 minute.
        setU32(status, s.collected);
        // Elapsed minutes: a harmonics record every 200 ms, a flicker record every minute.
        setF(quint16(status + 2), f == Harmonics ? float(s.collected) * 0.2f / 60.0f : float(s.collected));
        if (f == Harmonics) {
            // The start stamps are zero only in the reset state; the end stamps are filled only
            // once the test has stopped.
            setU32(0xEF14, s.status == 2 ? 0 : 20260115);
            setU32(0xEF16, s.status == 2 ? 0 : 102030);
            setU32(0xEF18, s.status == 1 ? 20260115 : 0);
            setU32(0xEF1A, s.status == 1 ? 102530 : 0);
        }
    }
    // Starting clears the count, so a second start begins again from nothing; stopping keeps the
    // count for reading the records. Any other value leaves the state as it was.
    void control(int f, quint32 value)
    {
        Script& s = script[f];
        if (value == 0) {
            s.status = 0;
            s.collected = 0;
        } else if (value == 1) {
            s.status = 1;
        } else if (value == 2) {
            s.status = 2;
            s.collected = 0;
        }
        syncScript(f);
    }
    // Progress comes from status reads, not from the clock, which makes a test run repeatable.
    // With a total of 50 and a step of 20, successive reads report 20, 40 and 50, and the last one
    // also stops the test.
    void statusRead(int f)
    {
        Script& s = script[f];
        if (s.status != 0)
            return;
        // The sum is made in 64 bits so that a large step cannot overflow before it is limited to
        // the total.
        s.collected = quint32(qMin<qint64>(s.total, qint64(s.collected) + s.step));
        if (int(s.collected) >= s.total)
            s.status = 1;
        syncScript(f);
    }
    // A block stored by setBlock() wins over the generated content, also over the flicker pages.
    QList<quint16> blockContent(quint16 address, int index) const
    {
        const auto it = blocks.find(key(address, index));
        if (it != blocks.end())
            return *it;
        QList<quint16> out;
        // A page always has 20 records of 18 registers, 360 in all. With 25 records collected,
        // page 2 holds records 21 to 25 followed by 15 zeroed ones; index 0 gives only zeroed
        // records.
        if (address >= 0xF130 && address < 0xF13C) {
            // Flicker page `index`: records 20 × (index - 1) + 1 .. 20 × index that exist.
            const int have = int(script[Flicker].collected);
            for (int j = 0; j < 20; ++j) {
                const int n = 20 * (index - 1) + j + 1;
                out += n >= 1 && n <= have ? FakeIecMeter::flickerRecord(n) : QList<quint16>(18, 0);
            }
            return out;
        }
        const int n = FakeIecMeter::blockRegisters(address);
        for (int k = 0; k + 1 < n; k += 2)
            putFloat(out, FakeIecMeter::blockFloat(address, index, k / 2));
        if (n % 2)
            out << 0;
        return out;
    }
};

// The network side of the meter. Apart from its construction it is used in the meter's thread,
// where its sockets and timers belong; it takes the state's lock just for short copies or for
// working out a reply.
class FakeIecMeter::Server : public QObject
{
public:
    // The held port is a bare descriptor that Qt does not know of, so it has to be closed by hand.
    ~Server() override { releasePort(); }

    // The member server is made a child so that moveToThread() takes it along; otherwise it would
    // stay with the constructing thread.
    explicit Server(std::shared_ptr<State> s)
        : state(std::move(s))
        , server(this)
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* c = server.nextPendingConnection())
                arrived(c);
        });
    }

    void arrived(QTcpSocket* c)
    {
        c->setParent(this);
        int freeLate, acceptDelay;
        qint64 now;
        {
            QMutexLocker lock(&state->lock);
            // Connections that are reset below count too.
            ++state->connections;
            freeLate = state->oneConnectionFreeLateMs;
            acceptDelay = state->acceptDelayMs;
            now = state->clock.elapsed();
        }
        // The new socket is not in the client list yet, so open() counts only the others. After a
        // client has left, the slot stays taken until slotFreeAt.
        if (freeLate >= 0 && (open() > 0 || now < slotFreeAt)) {
            // The one slot is taken: accepted by the network stack, reset by the meter.
            c->abort();
            c->deleteLater();
            return;
        }
        // Small writes go out at once instead of being gathered, which keeps the parts of a split
        // reply apart.
        c->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        clients << c;
        connect(c, &QTcpSocket::disconnected, this, [this] { left(); });
        connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
        if (acceptDelay > 0) {
            // The client may leave during the delay and its socket be deleted; the guarded pointer
            // is then null.
            QPointer<QTcpSocket> later(c);
            QTimer::singleShot(acceptDelay, this, [this, later] {
                if (later)
                    takeIn(later);
            });
        } else {
            takeIn(c);
        }
    }

    // Bytes that came before the signal was connected, for instance during the accept delay, would
    // not be announced again, so they are read here directly.
    void takeIn(QTcpSocket* c)
    {
        connect(c, &QTcpSocket::readyRead, this, [this, c] { onRead(c); });
        if (c->bytesAvailable() > 0)
            onRead(c);
    }

    // A client left: the slot of a one-connection meter is freed late, a refusing meter stops
    // listening for a while.
    void left()
    {
        int freeLate, refuse;
        {
            QMutexLocker lock(&state->lock);
            freeLate = state->oneConnectionFreeLateMs;
            refuse = state->refuseAfterCloseMs;
            // With a delay of 200 ms, a client leaving at 1000 ms keeps the slot taken until 1200
            // ms. The value -1, for no limit, counts as no delay.
            slotFreeAt = state->clock.elapsed() + qMax(0, freeLate);
        }
        // While the meter is already refusing, a further client leaving does not start a second
        // timer.
        if (refuse > 0 && server.isListening()) {
            // Read before close(), after which the server no longer reports a port.
            const quint16 p = server.serverPort();
            server.close();
            // The port stays bound, but not listening, so that connects are refused and no other
            // program's server is given it meanwhile.
            heldPort = holdPort(p);
            QTimer::singleShot(refuse, this, [this, p] {
                // The held socket must let go of the port before the server can listen on it
                // again.
                releasePort();
                server.listen(QHostAddress::LocalHost, p);
            });
        }
    }

    void releasePort()
    {
        if (heldPort >= 0)
            ::close(heldPort);
        heldPort = -1;
    }

    // Returns a descriptor bound to the port, which the caller must close, or -1 on failure.
    static int holdPort(quint16 p)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return -1;
        // Connections just closed can linger on this port, and without address reuse they would
        // make the bind fail.
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(p);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Port 0 lets the system choose a free port, which port() then reports.
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server.serverPort(); }

    void dropAll()
    {
        // A client whose connect has completed is a link even when its accept has not been
        // handled yet (the kernel finishes the handshake before this thread sees it): take it in
        // first, so that it is dropped too.
        while (server.waitForNewConnection(0)) {
        }
        for (const auto& c : std::as_const(clients))
            if (c)
                c->disconnectFromHost();
        // Replies still queued are dropped together with their clients.
        clients.clear();
        outgoing.clear();
    }

    // Clients already connected stay connected.
    void stopListening() { server.close(); }

    int open() const
    {
        int n = 0;
        for (const auto& c : clients)
            if (c && c->state() == QAbstractSocket::ConnectedState)
                ++n;
        return n;
    }

private:
    // One reply on its way: its remaining parts, and the earliest time, on the state's clock, at
    // which the next part may go.
    struct Out
    {
        QPointer<QTcpSocket> client;
        QList<QByteArray> parts;
        qint64 notBefore = 0;
    };

    void onRead(QTcpSocket* c)
    {
        // TCP keeps no request boundaries: a request can come in pieces or several at once, so
        // each client has its own buffer for the rest.
        QByteArray& buf = buffers[c];
        buf += c->readAll();
        for (;;) {
            if (buf.size() < 2)
                return;
            const quint8 function = quint8(buf.at(1));
            // A length of 0 means that it cannot be told yet. Functions 0x03 and 0x06 have 8
            // bytes; 0x10 has 7 bytes, the data counted in byte 6, and 2 bytes of CRC, so writing
            // two registers takes 7 + 4 + 2 = 13.
            int length = 0;
            if (function == 0x03 || function == 0x06)
                length = 8;
            else if (function == 0x10)
                length = buf.size() >= 7 ? 9 + quint8(buf.at(6)) : 0;
            else
                length = int(buf.size()); // unknown: take what came
            if (length == 0 || buf.size() < length)
                return;
            const QByteArray frame = buf.left(length);
            buf.remove(0, length);
            handle(c, frame);
        }
    }

    // The first fault that applies decides, in this order: a due drop, general silence, a silent
    // address, a scripted reply. Only without any of them does the request reach answer() and
    // change registers or test progress.
    void handle(QTcpSocket* c, const QByteArray& frame)
    {
        QByteArray reply;
        bool drop = false;
        Out out;
        out.client = c;
        {
            QMutexLocker lock(&state->lock);
            // Logged before any fault is looked at, so ignored and damaged requests appear in the
            // log too.
            state->log.append({state->clock.elapsed(), frame});
            const FakeIecMeter::AddressFault fault
                = frame.size() >= 4 ? state->addressFaults.value(u16At(frame, 2)) : FakeIecMeter::AddressFault();
            // Requests before the due one count down here and then go through the other branches
            // as usual: with 3, the third request gets no answer and cuts the link.
            if (state->dropIn > 0 && --state->dropIn == 0) {
                state->dropIn = -1;
                drop = true;
            } else if (state->silent > 0) {
                --state->silent;
                return;
            } else if (fault.silent) {
                return;
            } else if (!fault.script.isEmpty()) {
                // Scripted parts are sent exactly as given; no CRC is added.
                out.parts = fault.script;
                if (fault.lateMs > 0)
                    out.notBefore = state->clock.elapsed() + fault.lateMs;
            } else {
                // A request that gets no answer uses up none of the corrupt, split or delay counts
                // below.
                reply = answer(frame, fault);
                if (reply.isEmpty())
                    return;
                if (state->corrupt > 0) {
                    --state->corrupt;
                    // The XOR changes the last CRC byte whatever its value, so the reply never
                    // matches its checksum.
                    reply[reply.size() - 1] = char(reply.at(reply.size() - 1) ^ 0x5A);
                }
                int parts = 1;
                if (state->splitCount > 0) {
                    --state->splitCount;
                    parts = qMax(1, state->splitParts);
                }
                const int size = int(reply.size());
                // Integer bounds cover the reply without gaps: 13 bytes in 3 parts are cut at 4
                // and 8, giving 4, 4 and 5 bytes.
                for (int p = 0; p < parts; ++p) {
                    const int from = size * p / parts;
                    const int to = size * (p + 1) / parts;
                    out.parts << reply.mid(from, to - from);
                }
                // A general delay takes precedence over the lateness set for the address.
                if (state->delayCount > 0) {
                    --state->delayCount;
                    out.notBefore = state->clock.elapsed() + state->delayMs;
                } else if (fault.lateMs > 0) {
                    out.notBefore = state->clock.elapsed() + fault.lateMs;
                }
            }
        }
        // Done after the lock is released, because dropAll() can run arrived() and left(), which
        // take the same lock.
        if (drop) {
            dropAll();
            return;
        }
        outgoing.append(out);
        pump();
    }

    // Sends the queue in order: a late reply holds back the ones behind it; a split reply goes
    // out one part at a time, 15 ms apart.
    void pump()
    {
        // A timer is already waiting for the head of the queue; it will send what has been added
        // behind it.
        if (pumping)
            return;
        while (!outgoing.isEmpty()) {
            Out& head = outgoing.first();
            qint64 now;
            {
                QMutexLocker lock(&state->lock);
                now = state->clock.elapsed();
            }
            if (head.notBefore > now) {
                pumping = true;
                QTimer::singleShot(int(head.notBefore - now), this, [this] {
                    pumping = false;
                    pump();
                });
                return;
            }
            // In converter mode the client connected last gets every reply, even one to a request
            // from another client.
            QTcpSocket* to = head.client;
            if (converterLine())
                to = newestOpen();
            // The client has gone, so its reply is discarded and the queue goes on.
            if (!to) {
                outgoing.removeFirst();
                continue;
            }
            to->write(head.parts.takeFirst());
            to->flush();
            if (head.parts.isEmpty()) {
                outgoing.removeFirst();
                continue;
            }
            head.notBefore = now + 15;
        }
    }

    bool converterLine() const
    {
        QMutexLocker lock(&state->lock);
        return state->converter;
    }

    // Clients are listed in order of arrival, so the search runs from the end.
    QTcpSocket* newestOpen() const
    {
        for (auto it = clients.crbegin(); it != clients.crend(); ++it)
            if (*it && (*it)->state() == QAbstractSocket::ConnectedState)
                return *it;
        return nullptr;
    }

    // The high bit of the function code marks an error: a refused 0x03 comes back as 0x83,
    // followed by the code.
    QByteArray exception(quint8 function, quint8 code, quint8 unit) const
    {
        QByteArray r;
        r.append(char(unit));
        r.append(char(function | 0x80));
        r.append(char(code));
        return sealed(r);
    }

    // Called with the state locked.
    QByteArray answer(const QByteArray& frame, const FakeIecMeter::AddressFault& fault)
    {
        const quint8 unit = fault.unit >= 0 ? quint8(fault.unit) : state->replyUnit;
        // The CRC travels low byte first, unlike the registers, which are sent high byte first.
        if (frame.size() < 4 || bitwiseCrc16(frame.left(frame.size() - 2))
                                    != quint16(quint8(frame.at(frame.size() - 2)) | (quint8(frame.back()) << 8)))
            return {}; // a meter ignores a damaged request
        // Only requests to unit 1 are answered, whatever unit number the replies are set to carry.
        if (quint8(frame.at(0)) != 1)
            return {};
        const quint8 function = quint8(frame.at(1));
        if (function != 0x03 && function != 0x10 && function != 0x06)
            return exception(function, 0x01, unit);
        const quint16 start = u16At(frame, 2);
        // The second word is a register count for 0x03 and 0x10, the block index when a block is
        // read, and the value to store for 0x06.
        const quint16 count = u16At(frame, 4);
        // Checked before anything is read or written, so a refused request changes neither
        // registers nor test progress.
        if (state->exceptions.contains(start))
            return exception(function, state->exceptions.value(start), unit);
        QByteArray r;
        r.append(char(unit));
        r.append(char(function));
        if (function == 0x03) {
            if (isBlock(start)) {
                QList<quint16> regs = state->blockContent(start, count);
                if (fault.registers >= 0)
                    regs = regs.mid(0, fault.registers);
                if (state->blocksStandard) {
                    // One byte cannot hold the size of a large block: 360 registers are 720 bytes,
                    // sent as 720 - 512 = 208.
                    r.append(char((2 * regs.size()) & 0xFF));
                } else {
                    // The default block header is 0xFF, the index from the request and the
                    // register count as a full word, so large blocks keep their true size.
                    r.append(char(0xFF));
                    putU16(r, quint16(count));
                    putU16(r, quint16(regs.size()));
                }
                for (const quint16 v : regs)
                    putU16(r, v);
                return sealed(r);
            }
            // A read advances the test only when it covers the status register: from 0xEF00, 16
            // registers end just before it and 17 include it. The step comes before the registers
            // are copied, so this reply already shows the new count.
            if (start <= 0xEF10 && start + count > 0xEF10)
                state->statusRead(Harmonics);
            if (start <= 0xF120 && start + count > 0xF120)
                state->statusRead(Flicker);
            // The byte count follows the registers really served, so a shortened reply is still
            // consistent in itself.
            const int served = fault.registers >= 0 ? fault.registers : count;
            r.append(char((2 * served) & 0xFF));
            for (int i = 0; i < served; ++i)
                putU16(r, state->regs.at(quint16(start + i)));
            return sealed(r);
        }
        if (function == 0x06) {
            state->regs[start] = count;
            r.append(frame.mid(2, 4));
            return sealed(r);
        }
        if (frame.size() < 9)
            return exception(function, 0x03, unit);
        // Stops at the CRC, so a count larger than the data sent stores only the registers that
        // came.
        for (int i = 0; i < count && 7 + 2 * i + 1 < frame.size() - 2; ++i)
            state->regs[quint16(start + i)] = u16At(frame, 7 + 2 * i);
        // The control word takes effect only when a write starts exactly at it and has both
        // registers. control() then replaces the raw value just stored with the resulting status.
        if (count >= 2 && (start == 0xEF00 || start == 0xF100))
            state->control(start == 0xEF00 ? Harmonics : Flicker,
                           (quint32(u16At(frame, 7)) << 16) | u16At(frame, 9));
        r.append(frame.mid(2, 4));
        return sealed(r);
    }

    std::shared_ptr<State> state;
    QTcpServer server;
    QList<QPointer<QTcpSocket>> clients;
    QHash<QTcpSocket*, QByteArray> buffers;
    QList<Out> outgoing;
    bool pumping = false;
    // On the state's clock, like notBefore.
    qint64 slotFreeAt = 0;
    int heldPort = -1; // bound while the meter refuses connections
};

// The registers are filled without the lock, since no other thread knows the state until the
// Server is moved to its own.
FakeIecMeter::FakeIecMeter()
    : state(std::make_shared<State>())
{
    state->clock.start();
    // Normal data: nine floats per unit.
    for (int unit = 0; unit < 12; ++unit)
        for (int q = 0; q < 9; ++q)
            state->setF(quint16(0x1000 + 0x100 * unit + 2 * q), normalValue(unit, q));
    // Waveform blocks of units 1-8: scales and offsets, then 2048 voltage and current samples.
    for (int unit = 1; unit <= 8; ++unit) {
        // Each unit takes 0x1010 registers: 16 for the header and two runs of 2048 samples. Unit 1
        // starts at 0x6800, unit 2 at 0x7810.
        const quint16 base = quint16(0x6800 + 0x1010 * (unit - 1));
        state->setF(base, 0.01f);
        state->setF(quint16(base + 2), 0.001f);
        state->setF(quint16(base + 4), 0.0f);
        state->setF(quint16(base + 6), 0.0f);
        for (int i = 0; i < 2048; ++i) {
            // 256 samples make one period, so the 2048 samples hold 8 whole periods.
            const double phase = 2 * M_PI * i / 256.0;
            state->regs[quint16(base + 0x10 + i)] = quint16(qint16(std::lround(32000 * std::sin(phase))));
            state->regs[quint16(base + 0x810 + i)] = quint16(qint16(std::lround(10000 * std::sin(phase - 0.5))));
        }
    }
    // Without this the status words would read 0, which means running, instead of reset.
    state->syncScript(Harmonics);
    state->syncScript(Flicker);
    thread.setObjectName(QStringLiteral("fake IEC meter"));
    thread.start();
    server = new Server(state);
    server->moveToThread(&thread);
}

FakeIecMeter::~FakeIecMeter()
{
    Server* s = server;
    // The deletion needs the thread's event loop, so it comes before quit(); after it the blocking
    // call would never return.
    QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

bool FakeIecMeter::listen()
{
    bool ok = false;
    Server* s = server;
    // Capturing locals by reference is sound because the call blocks until the lambda has
    // finished.
    QMetaObject::invokeMethod(s, [&] {
        ok = s->listen();
        listenPort = s->port();
    }, Qt::BlockingQueuedConnection);
    return ok;
}

quint16 FakeIecMeter::port() const
{
    return listenPort;
}

void FakeIecMeter::setRegisters(quint16 start, const QList<quint16>& values)
{
    QMutexLocker lock(&state->lock);
    for (int i = 0; i < values.size(); ++i)
        state->regs[quint16(start + i)] = values.at(i);
}

QList<quint16> FakeIecMeter::registers(quint16 start, int count) const
{
    QMutexLocker lock(&state->lock);
    QList<quint16> out;
    for (int i = 0; i < count; ++i)
        out << state->regs.at(quint16(start + i));
    return out;
}

void FakeIecMeter::setFloat(quint16 address, float value)
{
    QMutexLocker lock(&state->lock);
    state->setF(address, value);
}

void FakeIecMeter::setBlock(quint16 address, int index, const QList<quint16>& registers)
{
    QMutexLocker lock(&state->lock);
    state->blocks.insert(key(address, index), registers);
}

QList<quint16> FakeIecMeter::block(quint16 address, int index) const
{
    QMutexLocker lock(&state->lock);
    return state->blockContent(address, index);
}

// Each listed start covers 8 addresses, so 0xEF5B falls under 0xEF58 and gives 1028. The ranges do
// not overlap, so the hash's order does not matter; any address outside them gives 64.
int FakeIecMeter::blockRegisters(quint16 address)
{
    // The sources of the panel's function table: start address and register count.
    static const QHash<quint16, int> sizes = {
        {0xEF30, 128}, {0xEF38, 172}, {0xEF40, 172}, {0xEF48, 172}, {0xEF50, 516}, {0xEF58, 1028},
        {0xEF60, 2052}, {0xEFA8, 1026}, {0xEFB0, 1026}, {0xEFB8, 1160}, {0xEFC0, 2020}, {0xEFC8, 2020},
        {0xEFD0, 2020}, {0xEFD8, 816}, {0xEFE0, 816}, {0xEFE8, 816}};
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        if (address >= it.key() && address < it.key() + 8)
            return it.value();
    if (address >= 0xEF68 && address < 0xEFA8)
        return 204; // recorded harmonics, unit stride 8
    return 64;
}

// Address, index and position each leave a trace in the value, so a misplaced float can be
// noticed: 0xEF40, index 3, k 2 gives 64 + 1 + 0.003 = 65.003.
float FakeIecMeter::blockFloat(quint16 address, int index, int k)
{
    return float((address & 0xFF) + 0.5 * k + 0.001 * (index & 0xFFFF));
}

// The quantity must be 0 to 8. Unit 2, quantity 0 gives 230.2.
float FakeIecMeter::normalValue(int unit, int quantity)
{
    static const float base[9] = {230.0f, 5.0f, 1150.0f, 20.0f, 1150.2f, 0.99f, 8.0f, 50.0f, 50.0f};
    return base[quantity] + 0.1f * float(unit);
}

void FakeIecMeter::answerBlocksStandard(bool on)
{
    QMutexLocker lock(&state->lock);
    state->blocksStandard = on;
}

void FakeIecMeter::setAddressFault(quint16 address, const AddressFault& fault)
{
    QMutexLocker lock(&state->lock);
    state->addressFaults.insert(address, fault);
}

void FakeIecMeter::corruptCrc(int replies)
{
    QMutexLocker lock(&state->lock);
    state->corrupt = replies;
}

void FakeIecMeter::delayReplies(int replies, int ms)
{
    QMutexLocker lock(&state->lock);
    state->delayCount = replies;
    state->delayMs = ms;
}

void FakeIecMeter::splitReplies(int replies, int parts)
{
    QMutexLocker lock(&state->lock);
    state->splitCount = replies;
    state->splitParts = parts;
}

void FakeIecMeter::silence(int requests)
{
    QMutexLocker lock(&state->lock);
    state->silent = requests;
}

void FakeIecMeter::setException(quint16 address, quint8 code)
{
    QMutexLocker lock(&state->lock);
    state->exceptions.insert(address, code);
}

void FakeIecMeter::setReplyUnit(quint8 unit)
{
    QMutexLocker lock(&state->lock);
    state->replyUnit = unit;
}

void FakeIecMeter::dropLink()
{
    Server* s = server;
    QMetaObject::invokeMethod(s, [s] { s->dropAll(); }, Qt::BlockingQueuedConnection);
}

void FakeIecMeter::stopListening()
{
    Server* s = server;
    QMetaObject::invokeMethod(s, [s] { s->stopListening(); }, Qt::BlockingQueuedConnection);
}

void FakeIecMeter::setConverter(bool on)
{
    QMutexLocker lock(&state->lock);
    state->converter = on;
}

void FakeIecMeter::setOneConnection(int freeLateMs)
{
    QMutexLocker lock(&state->lock);
    state->oneConnectionFreeLateMs = freeLateMs;
}

void FakeIecMeter::setRefuseAfterClose(int ms)
{
    QMutexLocker lock(&state->lock);
    state->refuseAfterCloseMs = ms;
}

void FakeIecMeter::setAcceptDelay(int ms)
{
    QMutexLocker lock(&state->lock);
    state->acceptDelayMs = ms;
}

QByteArray FakeIecMeter::sealed(const QByteArray& frame)
{
    QByteArray out = frame;
    const quint16 crc = bitwiseCrc16(frame);
    out.append(char(crc & 0xFF));
    out.append(char(crc >> 8));
    return out;
}

// With 1 the next request cuts the link; 0 or less schedules nothing.
void FakeIecMeter::dropAfter(int requests)
{
    QMutexLocker lock(&state->lock);
    state->dropIn = requests;
}

// Sets only the length and pace; the test starts when a control value of 0 is written or given to
// frontPanel().
void FakeIecMeter::scriptTest(Function f, int totalRecords, int recordsPerStatusRead)
{
    QMutexLocker lock(&state->lock);
    state->script[f].total = totalRecords;
    state->script[f].step = recordsPerStatusRead;
}

void FakeIecMeter::frontPanel(Function f, quint32 control)
{
    QMutexLocker lock(&state->lock);
    state->control(f, control);
}

// Unlike a status read over the link, this does not advance the test.
quint32 FakeIecMeter::statusWord(Function f) const
{
    QMutexLocker lock(&state->lock);
    return state->script[f].status;
}

quint32 FakeIecMeter::collected(Function f) const
{
    QMutexLocker lock(&state->lock);
    return state->script[f].collected;
}

// The 18 registers must match the zeroed records in blockContent(), or later records of a page
// would shift. Record 20 has dc 1.2, Tmax 120 and Pst 0.52.
QList<quint16> FakeIecMeter::flickerRecord(int n)
{
    QList<quint16> r;
    r << quint16(n);
    putFloat(r, 1.0f + 0.01f * float(n)); // dc
    r << 1;
    putFloat(r, 2.0f + 0.01f * float(n)); // dmax
    r << 1;
    putFloat(r, 100.0f + float(n));       // Tmax
    r << 1;
    putFloat(r, 0.0f);
    putFloat(r, 0.5f + 0.001f * float(n)); // Pst
    r << 1;
    putFloat(r, 0.4f + 0.001f * float(n)); // Plt
    r << 1;
    return r;
}

QList<FakeIecMeter::Request> FakeIecMeter::requests() const
{
    QMutexLocker lock(&state->lock);
    return state->log;
}

void FakeIecMeter::clearLog()
{
    QMutexLocker lock(&state->lock);
    state->log.clear();
}

int FakeIecMeter::connectionCount() const
{
    QMutexLocker lock(&state->lock);
    return state->connections;
}

// Counted in the meter's thread, because socket states change there.
int FakeIecMeter::openConnections() const
{
    int n = 0;
    Server* s = server;
    QMetaObject::invokeMethod(s, [&] { n = s->open(); }, Qt::BlockingQueuedConnection);
    return n;
}
