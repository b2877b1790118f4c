/*
 * Tests the Modbus link to the meter from the bottom up: the frame and register helpers, then
 * IecModbus and IecBus talking to a fake meter over a real socket. Each test gets a new meter and
 * bus; connectBus joins them and clears the meter's log, a test sets a fault on the meter, and the
 * results are compared with the meter's registers, lastError and the number of requests it saw.
 * Many checks rest on elapsed time, so limits, delays and their slack belong together and must be
 * changed together.
 */
#include "iec/link/IecBus.h"
#include "iec/link/IecModbus.h"
#include "iec/link/ModbusRtu.h"
#include "tests/support/FakeIecMeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// High byte first, as Modbus sends registers: 0x1234 becomes 12 34. This is the form in which read
// data is returned, so the two compare directly.
QByteArray bytesOf(const QList<quint16>& regs)
{
    QByteArray b;
    for (const quint16 v : regs) {
        b.append(char(v >> 8));
        b.append(char(v & 0xFF));
    }
    return b;
}

// Bytes 4 and 5 of a read request hold its register count, after the unit, the function and the
// two address bytes.
QList<int> requestCounts(const QList<FakeIecMeter::Request>& log)
{
    QList<int> counts;
    for (const auto& r : log)
        counts << int(regU16(r.frame, 4));
    return counts;
}

// A window that counts its repaints.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestIecLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeIecMeter> meter;
    // Declared after the meter so that it is also destroyed before it, the order cleanup uses.
    std::unique_ptr<IecBus> bus;

    void connectBus()
    {
        QVERIFY(bus->connectTo(meter->address(), meter->portText()));
        QVERIFY(bus->connected);
        // Starts the log empty, so that later request counts hold only what the test itself
        // caused.
        meter->clearLog();
    }

private slots:
    void initTestCase()
    {
        // Read once, at the first transaction of the process: every bus of this program spaces
        // its requests by it.
        qputenv("IEC_FRAME_GAP", "40");
    }

    void init()
    {
        meter = std::make_unique<FakeIecMeter>();
        // Listening comes first: the address and port that connectBus uses belong to the listening
        // meter.
        QVERIFY(meter->listen());
        bus = std::make_unique<IecBus>();
    }

    void cleanup()
    {
        // The bus closes its link while the meter still exists to see it.
        bus.reset();
        meter.reset();
    }

    void crcOfKnownFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("crc");
        // Expected CRC bytes are given in the order they are sent, low byte first.
        QTest::newRow("read 2 at 0") << hex("01 03 00 00 00 02") << hex("C4 0B");
        QTest::newRow("write status word") << hex("01 10 EF 00 00 02 04 00 00 00 00") << hex("7B 9B");
        QTest::newRow("exception") << hex("01 83 02") << hex("C0 F1");
    }

    void crcOfKnownFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, crc);
        QCOMPARE(withCrc(frame).right(2), crc);
        // The number has the bytes the other way round: C4 0B on the wire is the value 0x0BC4.
        const quint16 value = crc16Modbus(frame);
        QCOMPARE(quint8(value & 0xFF), quint8(crc.at(0)));
        QCOMPARE(quint8(value >> 8), quint8(crc.at(1)));
    }

    void requestsAreBuiltAsTheMeterReadsThem()
    {
        QCOMPARE(buildReadFrame(0, 2, 1), hex("01 03 00 00 00 02 C4 0B"));
        QCOMPARE(buildWriteFrame(0xEF00, {0, 0}, 1), hex("01 10 EF 00 00 02 04 00 00 00 00 7B 9B"));
        // A write adds 9 bytes to its data: unit, function, two for the address, two for the
        // count, one byte count and two CRC bytes. 123 registers make 255 bytes; 124 would make
        // 257, past the 256 an RTU frame may have, so the builder returns an empty frame.
        QCOMPARE(buildWriteFrame(0x1000, QList<quint16>(123, 1), 1).size(), 9 + 2 * 123);
        QVERIFY(buildWriteFrame(0x1000, QList<quint16>(124, 1), 1).isEmpty());
    }

    void decodersReadInRangeOnly()
    {
        const QByteArray four = hex("43 66 00 00");
        // 0x43660000 is 1.796875 * 128, which is 230.
        QCOMPARE(regFloat(four, 0), 230.0f);
        // Offsets are in bytes. From offset 1 only three bytes are left, too few for a float, so
        // the result is zero and nothing is read past the end.
        QCOMPARE(regFloat(four, 1), 0.0f);
        // Unlike the float, a short 32-bit value is filled up with zero bytes on the right.
        QCOMPARE(regU32(hex("12 34"), 0), 0x12340000u);
        QCOMPARE(regU16(four, -1), quint16(0));
        QCOMPARE(regU16(four, 3), quint16(0));
    }

    void blockAddresses_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("block");
        // The rows sit on both sides of each edge: blocks begin at 0xEF30, stop for the plain
        // flicker settings from 0xF100 to 0xF12F, and begin again at 0xF130.
        QTest::newRow("normal data") << 0x1000 << false;
        QTest::newRow("status group") << 0xEF10 << false;
        QTest::newRow("last before blocks") << 0xEF2F << false;
        QTest::newRow("power block") << 0xEF30 << true;
        QTest::newRow("flicker settings") << 0xF100 << false;
        QTest::newRow("flicker status end") << 0xF12F << false;
        QTest::newRow("flicker records") << 0xF130 << true;
        QTest::newRow("top") << 0xFFFF << true;
    }

    void blockAddresses()
    {
        QFETCH(int, start);
        QFETCH(bool, block);
        QCOMPARE(IecModbus::isBlockAddress(quint16(start)), block);
    }

    void readWriteRawAndBlockReturnTheMetersRegisters()
    {
        connectBus();
        // The arguments are start address, register count, time limit in milliseconds, and whether
        // a long read may be split into several requests.
        const QByteArray unit2 = bus->readRegs(0x1100, 18, 1500, true);
        QCOMPARE(unit2, bytesOf(meter->registers(0x1100, 18)));
        QCOMPARE(regFloat(unit2, 0), FakeIecMeter::normalValue(1, 0));

        // A write returns the meter's echo of address and count, with unit, function and CRC
        // removed.
        QCOMPARE(bus->writeRegs(0xEF02, {7, 8}, 800), hex("EF 02 00 02"));
        QCOMPARE(meter->registers(0xEF02, 2), (QList<quint16>{7, 8}));

        // A hand-built frame gives back the register bytes alone, just as readRegs does.
        QCOMPARE(bus->rawFrame(buildReadFrame(0x1000, 4, 1), 800), bytesOf(meter->registers(0x1000, 4)));

        const QByteArray power = bus->readRegs(0xEF30, 1, 800, true);
        // At a block address the block decides the length of the reply, not the count: 1 was asked
        // for and 256 bytes come.
        QCOMPARE(power.size(), 256);
        QCOMPARE(power, bytesOf(meter->block(0xEF30, 1)));
        // Byte offset 4 is the second float of the block, index 1.
        QCOMPARE(regFloat(power, 4), FakeIecMeter::blockFloat(0xEF30, 1, 1));
        QVERIFY(!bus->lastCrcMismatch);
        // Four calls, four requests: nothing was split or asked twice.
        QCOMPARE(meter->requests().size(), 4);
    }

    void longReadsAreSplitExceptAtBlocks()
    {
        connectBus();
        QCOMPARE(bus->readRegs(0x1000, 250, 3000, true), bytesOf(meter->registers(0x1000, 250)));
        // At most 100 registers per request, so 250 go out as 100, 100 and 50, and the parts are
        // joined in order.
        QCOMPARE(requestCounts(meter->requests()), (QList<int>{100, 100, 50}));
        meter->clearLog();
        // With splitting turned off the same call sends one request, however long.
        QCOMPARE(bus->readRegs(0x6810, 2048, 3000, false), bytesOf(meter->registers(0x6810, 2048)));
        QCOMPARE(meter->requests().size(), 1);
        meter->clearLog();
        // Splitting is allowed here but not done, because the address is a block's. The reply has
        // the block's own 172 registers, not the 250 asked for.
        QCOMPARE(bus->readRegs(0xEF40, 250, 3000, true).size(), 2 * 172);
        QCOMPARE(meter->requests().size(), 1);
    }

    void writesLongerThanOneFrameAreRefused()
    {
        connectBus();
        const QList<quint16> before = meter->registers(0x1000, 124);
        QVERIFY(bus->writeRegs(0x1000, QList<quint16>(124, 5), 800).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("Too many registers for one write (124, at most 123)"));
        // Refused before anything is sent, so the meter's registers cannot be half written.
        QVERIFY(meter->requests().isEmpty());
        QCOMPARE(meter->registers(0x1000, 124), before);
        QCOMPARE(bus->writeRegs(0x1000, QList<quint16>(123, 5), 800).size(), 4);
        QCOMPARE(meter->registers(0x1000, 123), QList<quint16>(123, 5));
    }

    void aCorruptedCrcIsAskedForAgainThenRefused_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("corrupted");
        QTest::addColumn<bool>("ok");
        // The third column is how many replies in a row arrive damaged. The link asks again once,
        // so one damaged reply is recovered and two use up both tries.
        QTest::newRow("read, once") << 0x1000 << 18 << 1 << true;
        QTest::newRow("read, twice") << 0x1000 << 18 << 2 << false;
        QTest::newRow("block, once") << 0xEF30 << 1 << 1 << true;
        QTest::newRow("block, twice") << 0xEF30 << 1 << 2 << false;
    }

    void aCorruptedCrcIsAskedForAgainThenRefused()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, corrupted);
        QFETCH(bool, ok);
        connectBus();
        meter->corruptCrc(corrupted);
        // A rejected frame leaves the link waiting for a good one until the time limit.
        const QByteArray got = bus->readRegs(quint16(start), quint16(count), 400, true);
        // Two requests in every row: the first and a single repeat, never a third.
        QCOMPARE(meter->requests().size(), 2);
        // The flag stays false even where the read fails; there the failure is told by the empty
        // result and lastError.
        QVERIFY(!bus->lastCrcMismatch);
        if (ok) {
            QCOMPARE(got, start == 0x1000 ? bytesOf(meter->registers(0x1000, 18)) : bytesOf(meter->block(0xEF30, 1)));
        } else {
            QVERIFY(got.isEmpty());
            QCOMPARE(bus->lastError, QStringLiteral("CRC check failed, frame discarded"));
        }
        // The link is clean afterwards.
        QCOMPARE(bus->readRegs(0x1100, 4, 1500, true), bytesOf(meter->registers(0x1100, 4)));
    }

    // A reply names no register: the late reply of a read looks like the reply of the next read of
    // the same size. Whatever the meter does with a request given up on (answers it late, never,
    // from another unit id), every later read gets its own registers, on the same connection,
    // directly or behind a converter that sends a late reply to whatever connection is open.
    void aRequestGivenUpOnCostsOnlyItsOwnWait_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("converter");
        for (const bool converter : {false, true}) {
            const char* line = converter ? "converter" : "direct";
            // The limit of the read given up on is 200 ms. One late reply comes at 350 ms, well
            // into the wait that follows, the other at 230 ms, just after the limit.
            QTest::addRow("%s, late, within the owed wait", line) << "late" << converter;
            QTest::addRow("%s, late, just after the limit", line) << "late-soon" << converter;
            QTest::addRow("%s, never answered", line) << "silent" << converter;
            QTest::addRow("%s, answered by another unit", line) << "stranger" << converter;
        }
    }

    void aRequestGivenUpOnCostsOnlyItsOwnWait()
    {
        QFETCH(QString, fault);
        QFETCH(bool, converter);
        meter->setConverter(converter);
        connectBus();
        FakeIecMeter::AddressFault f;
        if (fault == QLatin1String("late"))
            f.lateMs = 350;
        else if (fault == QLatin1String("late-soon"))
            f.lateMs = 230;
        else if (fault == QLatin1String("silent"))
            f.silent = true;
        else
            f.unit = 7;
        // The fault belongs to this address alone, so reads of the neighbouring units are answered
        // normally.
        meter->setAddressFault(0x1000, f);
        // The unit at 0x1000 never gets its reply in time (200 ms); the units around it serve
        // their own values (all distinct), in every round, and are answered at once.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(bus->readRegs(0x1000, 18, 200, true).isEmpty());
            QCOMPARE(bus->lastError, QStringLiteral("Response timed out"));
            for (const quint16 unit : {0x1100, 0x1200}) {
                QElapsedTimer clock;
                clock.start();
                // The comparison catches a reply taken for the wrong request: both reads have the
                // same size, but the units' values differ.
                QCOMPARE(bus->readRegs(unit, 18, 1500, true), bytesOf(meter->registers(unit, 18)));
                QVERIFY2(clock.elapsed() < 1500, "answered, not waited out");
            }
        }
        // No request went out while a reply was owed: each read after the given-up one was sent
        // once its late reply had come, or after the line had been quiet for its limit again.
        const QList<FakeIecMeter::Request> log = meter->requests();
        // Three rounds of three reads. A read that timed out is not repeated, unlike one whose CRC
        // failed.
        QCOMPARE(log.size(), 9);
        // Steps through the given-up requests, 0, 3 and 6, and measures the time to the request
        // after each.
        for (int i = 0; i + 1 < log.size(); i += 3) {
            const qint64 gap = log.at(i + 1).ms - log.at(i).ms;
            // 350 or 230 ms when the reply comes late; otherwise 400 ms, the limit and then as
            // long again in silence. The 100 ms taken off below allow for the meter noting a
            // request late.
            const qint64 least = f.lateMs > 0 ? f.lateMs : 2 * 200;
            QVERIFY2(gap >= least - 100, qPrintable(QStringLiteral("the next request %1 ms after").arg(gap)));
        }
        // The link did not reconnect to get rid of the owed reply.
        QCOMPARE(meter->connectionCount(), 1);
    }

    // The owed reply that comes during the wait is seen in the trace and thrown away; the wait
    // it saves is the rest of the quiet.
    void theOwedWaitEndsWithTheOwedReply()
    {
        connectBus();
        // The first field delays the reply by 250 ms, past the 200 ms limit. The third sets how
        // many registers the reply holds, and -1 leaves it alone; the next test uses 5 and 0
        // there.
        meter->setAddressFault(0x1000, {250, false, -1, -1});
        QVERIFY(bus->readRegs(0x1000, 18, 200, true).isEmpty());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(bus->readRegs(0x1100, 18, 1000, true), bytesOf(meter->registers(0x1100, 18)));
        // The late reply came 50 ms after the limit: the quiet of a 1000 ms read is not waited out.
        QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(IecModbus::owedQuietMs(800), 800);
        // The quiet follows the time limit but is capped, so a request with a long limit does not
        // hold up the next one for as long: 800 stays 800, and 8000 becomes 1200.
        QCOMPARE(IecModbus::owedQuietMs(8000), 1200);
    }

    // A well-formed reply of fewer registers than asked for is taken after the time limit; one of
    // none is the meter's "no", at once, with a text that says so. Neither owes a reply.
    void shortAndEmptyRepliesAreAnswers()
    {
        connectBus();
        meter->setAddressFault(0x1000, {0, false, 5, -1});
        meter->setAddressFault(0xEF30, {0, false, 0, -1});
        meter->setAddressFault(0x1100, {0, false, 0, -1});
        // Five registers of the 18 asked for come back as 10 bytes without an error, so a caller
        // has to check the size it got.
        QCOMPARE(bus->readRegs(0x1000, 18, 300, true), bytesOf(meter->registers(0x1000, 5)));
        QVERIFY(bus->lastError.isEmpty());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(bus->readRegs(0xEF30, 1, 3000, true).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("The meter's reply holds no registers"));
        // Far below the 3000 ms limit, which shows that an empty reply ends the wait at once.
        QVERIFY(clock.elapsed() < 1500);
        QVERIFY(bus->readRegs(0x1100, 18, 300, true).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("The meter's reply holds no registers"));
        QCOMPARE(bus->readRegs(0x1200, 18, 300, true), bytesOf(meter->registers(0x1200, 18)));
        QCOMPARE(meter->connectionCount(), 1);
    }

    // An unanswered request keeps its connection: the meter that takes no new one still answers
    // the next request.
    void anUnansweredRequestKeepsItsConnection()
    {
        connectBus();
        QSignalSpy lost(bus.get(), &IecBus::linkLost);
        meter->silence(1);
        QVERIFY(bus->readRegs(0x1000, 18, 200, true).isEmpty());
        // From here on a reconnect would fail, so the next read can only succeed over the old
        // connection.
        meter->stopListening();
        QCOMPARE(bus->readRegs(0x1100, 18, 800, true), bytesOf(meter->registers(0x1100, 18)));
        QVERIFY(bus->connected);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(meter->connectionCount(), 1);
    }

    // A connect that the meter cannot take at once (its one connection is freed late, or it
    // refuses for a while after a client left) is tried again with growing waits; one that stays
    // refused fails with the meter's answer once the waits are spent.
    void aConnectIsTriedAgainWhileTheMeterCannotTakeIt_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("comesUp");
        // The first two meters recover after 2 s, within the waits between attempts. The last
        // refuses for 10 s, longer than all of them together.
        QTest::newRow("one connection, freed 2 s late") << "one" << true;
        QTest::newRow("refused for 2 s after a close") << "refuse" << true;
        QTest::newRow("refused for longer than the waits") << "gone" << false;
    }

    void aConnectIsTriedAgainWhileTheMeterCannotTakeIt()
    {
        QFETCH(QString, mode);
        QFETCH(bool, comesUp);
        if (mode == QLatin1String("one"))
            meter->setOneConnection(2000);
        else
            meter->setRefuseAfterClose(mode == QLatin1String("refuse") ? 2000 : 10000);
        // A first connection is needed, because both faults begin when a client leaves.
        connectBus();
        QCOMPARE(bus->readRegs(0x1000, 18, 800, true), bytesOf(meter->registers(0x1000, 18)));
        bus->close();
        // The meter must have seen the close before the clock starts.
        QTRY_COMPARE(meter->openConnections(), 0);
        QElapsedTimer clock;
        clock.start();
        const bool up = bus->connectTo(meter->address(), meter->portText());
        QCOMPARE(up, comesUp);
        int waits = 0;
        // The waits alone add up to the least time a failing connect can take; three times that is
        // the upper bound, with room for the attempts themselves.
        for (const int ms : IecModbus::ConnectRetryMs)
            waits += ms;
        if (up) {
            // Not the full 2000 ms, because the meter's delay may already have been running for a
            // while when the clock starts.
            QVERIFY2(clock.elapsed() >= 1500, "not before the meter took it");
            const QByteArray got = bus->readRegs(0x1100, 18, 800, true);
            QVERIFY2(got == bytesOf(meter->registers(0x1100, 18)),
                     qPrintable(QStringLiteral("%1 after %2 ms, %3 connections").arg(bus->lastError).arg(clock.elapsed()).arg(meter->connectionCount())));
        } else {
            QCOMPARE(bus->lastError, QStringLiteral("Connection refused"));
            QVERIFY2(clock.elapsed() >= waits, qPrintable(QString::number(clock.elapsed())));
            QVERIFY2(clock.elapsed() < 3 * waits, "bounded");
        }
    }

    // What the meter's line may carry before, around or instead of the reply to a read of 18
    // registers at 0x1000 (unit 1's block, first value 230 V), and what the read then gives: the
    // value the matrix shows, or the reason the status line names after "Unit 1: ".
    void craftedStreamsGiveTheValueOrTheReason_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<float>("value"); // NaN: nothing taken
        QTest::addColumn<QString>("text");
        // Does not listen; it only supplies the register values for building frames.
        const FakeIecMeter probe;
        const QByteArray own = bytesOf(probe.registers(0x1000, 18));
        // 0x24 is 36 bytes, or 18 registers: exactly the reply the read expects.
        const QByteArray reply = FakeIecMeter::sealed(hex("01 03 24") + own);
        const QByteArray inner = FakeIecMeter::sealed(hex("01 03 24") + bytesOf(probe.registers(0x1100, 18)));
        // Unit 2's frame carries a complete frame of unit 1, valid CRC included, as its data. A
        // reader that merely searched for "01 03" would take the inner values, which are those of
        // another block.
        const QByteArray outer = FakeIecMeter::sealed(hex("02 03") + QByteArray(1, char(inner.size())) + inner);
        // 0x0A is 10 bytes, or 5 registers; the long reply below has 0x28, which is 40 bytes or 20
        // registers.
        const QByteArray shortReply = FakeIecMeter::sealed(hex("01 03 0A") + bytesOf(probe.registers(0x1100, 5)));
        const QByteArray longReply = FakeIecMeter::sealed(hex("01 03 28") + bytesOf(probe.registers(0x1100, 20)));
        // 0x90 is function 0x10 with the error bit 0x80 set, so it answers a write and not the
        // read that was sent.
        const QByteArray otherException = FakeIecMeter::sealed(hex("01 90 02"));
        const float v = FakeIecMeter::normalValue(0, 0);
        // Marks rows in which nothing may be taken. It must be tested with isnan, since NaN does
        // not compare equal to itself.
        const float none = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("unit 1's frame inside unit 2's, then ours") << 1 << QList<QByteArray>{outer + reply} << v << "";
        QTest::newRow("unit 1's frame inside unit 2's, ours later") << 1 << QList<QByteArray>{outer, reply} << v << "";
        // The stray bytes look like the start of an exception, a read reply or a write reply. The
        // reader has to drop them and find the true start right behind.
        QTest::newRow("stray 01 83 before the reply") << 1 << QList<QByteArray>{hex("01 83") + reply} << v << "";
        QTest::newRow("stray 01 03 before the reply") << 1 << QList<QByteArray>{hex("01 03") + reply} << v << "";
        QTest::newRow("stray 01 10 before the reply") << 1 << QList<QByteArray>{hex("01 10") + reply} << v << "";
        QTest::newRow("FF FF before unit 255's reply")
            << 255 << QList<QByteArray>{hex("FF FF") + FakeIecMeter::sealed(hex("FF 03 24") + own)} << v << "";
        // The short reply must not be accepted while the time limit is still running, because the
        // full one may follow, as it does here.
        QTest::newRow("a short reply, then the full one") << 1 << QList<QByteArray>{shortReply, reply} << v << "";
        QTest::newRow("another function's exception, then the reply")
            << 1 << QList<QByteArray>{otherException, reply} << v << "";
        QTest::newRow("another function's exception alone")
            << 1 << QList<QByteArray>{otherException} << none << "Got function 0x90, expected 0x03, frame discarded";
        QTest::newRow("more registers than asked")
            << 1 << QList<QByteArray>{longReply} << none << "reply of 20 registers, 18 asked";
    }

    void craftedStreamsGiveTheValueOrTheReason()
    {
        QFETCH(int, unit);
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(float, value);
        QFETCH(QString, text);
        FakeIecMeter::AddressFault f;
        f.script = pieces;
        meter->setAddressFault(0x1000, f);
        // Uses the link directly instead of through the bus, so that the unit id can be set for
        // the row with unit 255.
        IecModbus link;
        link.unitId = quint8(unit);
        link.trace = false;
        QVERIFY(link.connectTo(meter->address(), meter->portText()));
        const int limit = 400;
        QElapsedTimer clock;
        clock.start();
        const QByteArray got = link.readHolding(0x1000, 18, limit, true);
        const qint64 took = clock.elapsed();
        // Stray or wrong frames do not cause a second request; only the reading goes on.
        QCOMPARE(meter->requests().size(), 1);
        if (std::isnan(value)) {
            QVERIFY(got.isEmpty());
            QCOMPARE(link.lastError, text);
            // One limit, and the request is not asked again.
            QVERIFY2(took >= limit - 20 && took < 2 * limit, qPrintable(QString::number(took)));
        } else {
            QCOMPARE(got.size(), 36);
            QCOMPARE(regFloat(got, 0), value);
            // A good reply ends the read as soon as it is complete, whatever came before it.
            QVERIFY2(took < limit, qPrintable(QStringLiteral("%1 ms: the good reply was waited out").arg(took)));
        }
    }

    void aReplySplitOverThreeWritesIsReassembled()
    {
        connectBus();
        // Both replies that follow arrive in three pieces, one for a plain read and one for a
        // block.
        meter->splitReplies(2, 3);
        QCOMPARE(bus->readRegs(0x1000, 18, 1500, true), bytesOf(meter->registers(0x1000, 18)));
        QCOMPARE(bus->readRegs(0xEF30, 1, 1500, true), bytesOf(meter->block(0xEF30, 1)));
        // An incomplete reply is waited for, not asked for again.
        QCOMPARE(meter->requests().size(), 2);
    }

    void exceptionsAndStrangersFail()
    {
        connectBus();
        meter->setException(0x1234, 0x02);
        QVERIFY(bus->readRegs(0x1234, 2, 800, true).isEmpty());
        // The meter reports an error by setting the top bit of the function, so a failed read
        // (0x03) shows as 0x83. The code itself is kept in lastException.
        QCOMPARE(bus->lastError, QStringLiteral("Meter exception, function 0x83 code 0x02"));
        QCOMPARE(bus->lastException, quint8(2));
        meter->setReplyUnit(7);
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        // Replies from another unit are passed over, so the read runs to its limit as if nothing
        // had come.
        QCOMPARE(bus->lastError, QStringLiteral("Response timed out"));
    }

    void badAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("port too large") << "127.0.0.1" << "70000";
        QTest::newRow("port not a number") << "127.0.0.1" << "x";
        // A host of spaces alone counts as missing.
        QTest::newRow("no host") << "  " << "502";
    }

    void badAddressesAreRefused()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QVERIFY(!bus->connectTo(host, port));
        QCOMPARE(bus->lastError, QStringLiteral("Invalid IP or port"));
        // After a refused address the bus stays usable and says that it is not connected.
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("Not connected"));
    }

    void theMeterDroppingTheLinkIsReportedOnce()
    {
        connectBus();
        QSignalSpy lost(bus.get(), &IecBus::linkLost);
        meter->dropLink();
        // No read is running here: the loss is noticed and signalled by itself.
        QVERIFY(lost.wait(5000));
        QVERIFY(!bus->connected);
        QCOMPARE(bus->lostReason, QStringLiteral("The remote host closed the connection"));
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("Not connected"));
        bus->close();
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        // Neither the failed reads nor the close after the loss may signal it again.
        QCOMPARE(lost.count(), 1);
        // A reconnect works and a close by our side reports nothing.
        QVERIFY(bus->connectTo(meter->address(), meter->portText()));
        QCOMPARE(bus->readRegs(0x1000, 2, 800, true).size(), 4);
        bus->close();
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        QCOMPARE(lost.count(), 1);
    }

    void theFrameGapSpacesRequests()
    {
        connectBus();
        qputenv("IEC_FRAME_GAP", "0"); // read once: no effect any more
        // Each request goes out at least 40 ms after the one before: the fourth at least 120 ms
        // after the first, which went out after the clock started. (The meter's receipt times
        // would also count how late its thread read each request, which a loaded machine varies.)
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bus->readRegs(0x1000, 2, 800, true).size(), 4);
        const qint64 took = clock.elapsed();
        QCOMPARE(meter->requests().size(), 4);
        // Four requests have three gaps between them, so at least 120 ms.
        QVERIFY2(took >= 3 * 40, qPrintable(QStringLiteral("%1 ms for four requests").arg(took)));
        qputenv("IEC_FRAME_GAP", "40");
    }

    // A blocking read runs an event loop while it waits, so paints and queued calls go on, and one
    // of those calls may try to use the bus again. The second use must be refused at once, or it
    // would wait inside the first.
    void aBlockingCallKeepsTheWindowAliveAndRefusesASecond()
    {
        connectBus();
        PaintCounter window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int paintsBefore = window.paints;

        // A ticker in another thread whose ticks are queued calls into this thread, as a stream
        // or a worker would send them.
        QThread tickerThread;
        QTimer ticker;
        ticker.setInterval(10);
        ticker.moveToThread(&tickerThread);
        QObject receiver;
        int ticks = 0;
        bool inWait = false;
        // Starts with text, so that an empty result later proves the nested read was tried and
        // refused.
        QByteArray nested = "not tried";
        QString nestedError;
        // The receiver lives in this thread and the ticker in another, so each tick is queued and
        // runs only when this thread handles events.
        connect(&ticker, &QTimer::timeout, &receiver, [&] {
            // Counts only ticks delivered during the blocking read, not those from before or after
            // it.
            if (!inWait)
                return;
            ++ticks;
            window.update();
            if (ticks == 3) {
                nested = bus->readRegs(0x1100, 2, 800, true);
                nestedError = bus->lastError;
            }
        });
        // A timer has to be started in the thread it lives in, hence from that thread's started
        // signal.
        connect(&tickerThread, &QThread::started, &ticker, qOverload<>(&QTimer::start));
        tickerThread.start();

        // The reply is held back for 600 ms, room for dozens of 10 ms ticks; the check asks for
        // only five, so a busy machine still passes.
        meter->delayReplies(1, 600);
        inWait = true;
        const QByteArray got = bus->readRegs(0x1000, 18, 3000, true);
        inWait = false;
        // The timer must also be stopped in its own thread, and before quit: with that thread's
        // event loop gone, the blocking call would wait for ever.
        QMetaObject::invokeMethod(&ticker, &QTimer::stop, Qt::BlockingQueuedConnection);
        tickerThread.quit();
        tickerThread.wait();

        QCOMPARE(got, bytesOf(meter->registers(0x1000, 18)));
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY(window.paints > paintsBefore);
        QVERIFY(nested.isEmpty());
        QCOMPARE(nestedError, QStringLiteral("Communication busy"));
        // The refused read put nothing on the line.
        QCOMPARE(meter->requests().size(), 1);
    }

    // Callbacks of submitted batches are not run from inside a blocking read, even if their
    // replies are in by then. They wait for the event loop afterwards and come in the order of
    // submission.
    void asynchronousRepliesDuringAWaitComeAfterItInOrder()
    {
        connectBus();
        QStringList calls;
        BusRequest a;
        a.address = 0x1000;
        a.count = 2;
        BusRequest b = a;
        b.address = 0x1100;
        meter->delayReplies(1, 200);
        bus->submit({a}, [&](const QList<BusReply>& r) { calls << QStringLiteral("a:%1").arg(r.size()); });
        bus->submit({b, b}, [&](const QList<BusReply>& r) { calls << QStringLiteral("b:%1").arg(r.size()); });
        // Counts batches whose callback has not run yet, not single requests: the second batch
        // holds two.
        QCOMPARE(bus->inFlight, 2);
        QCOMPARE(bus->readRegs(0x1200, 2, 1500, true), bytesOf(meter->registers(0x1200, 2)));
        QVERIFY(calls.isEmpty());
        QTRY_COMPARE(calls, (QStringList{"a:1", "b:2"}));
        QCOMPARE(bus->inFlight, 0);
        // Another round of events shows that no callback is delivered twice.
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 2);
    }

    void theCacheServesEachPrefetchedReadOnce()
    {
        connectBus();
        BusRequest a;
        a.address = 0x1000;
        a.count = 18;
        BusRequest unsplit = a;
        unsplit.split = false;
        BusRequest twice = a;
        twice.address = 0x1100;
        BusRequest write;
        write.op = 1;
        write.address = 0xEF02;
        write.values = {1, 2};
        // Holds the cases that matter to the cache: the same range split and unsplit, a range
        // asked for twice, a write, and a last request that will get no reply.
        const QList<BusRequest> batch{a, unsplit, twice, twice, write, a};
        QList<BusReply> replies;
        QVERIFY(bus->call(batch, &replies));
        QCOMPARE(replies.size(), 6);
        QVERIFY(replies.at(4).ok);
        // The split flag is part of the key, so the two reads of one range keep separate entries.
        QVERIFY(IecBus::cacheKey(0x1000, 18, true) != IecBus::cacheKey(0x1000, 18, false));

        // Marker texts show which of the two equal requests is served: the later reply replaces
        // the earlier.
        replies[2].data = "first";
        replies[3].data = "later";
        meter->clearLog();
        // Five replies for six requests: the unmatched last one must not disturb the entry its
        // equal at the front has filled.
        bus->fillCache(batch, replies.mid(0, 5)); // the last request has no reply
        QCOMPARE(bus->readRegs(0x1100, 18, 800, true), QByteArray("later"));
        QCOMPARE(bus->readRegs(0x1000, 18, 800, false), replies.at(1).data);
        QCOMPARE(bus->readRegs(0x1000, 18, 800, true), replies.at(0).data);
        QVERIFY(meter->requests().isEmpty());
        // The entry was used up by the first read, so this one goes to the meter and gets the true
        // registers instead of the marker.
        QCOMPARE(bus->readRegs(0x1100, 18, 800, true), bytesOf(meter->registers(0x1100, 18)));
        QCOMPARE(meter->requests().size(), 1);
        bus->clearCache();
    }

    void anUnknownOpFailsAndTheBatchGoesOn()
    {
        connectBus();
        BusRequest odd;
        odd.op = 7;
        BusRequest read;
        read.address = 0x1000;
        read.count = 2;
        QList<BusReply> replies;
        // True means that the batch ran, not that every request worked; each reply has its own ok.
        QVERIFY(bus->call({odd, read}, &replies));
        QCOMPARE(replies.size(), 2);
        QVERIFY(!replies.at(0).ok);
        QVERIFY(replies.at(0).data.isEmpty());
        QVERIFY(replies.at(1).ok);
        QCOMPARE(replies.at(1).data.size(), 4);
    }

    void aCloseWaitsBehindTheRunningBatch()
    {
        connectBus();
        BusRequest read;
        read.address = 0x1000;
        read.count = 2;
        QList<BusReply> got;
        meter->delayReplies(1, 150);
        bus->submit({read, read}, [&](const QList<BusReply>& r) { got = r; });
        // Returns with connected already false, but the requests submitted before it still run and
        // their callback still gets both replies.
        bus->close();
        QVERIFY(!bus->connected);
        QTRY_COMPARE(got.size(), 2);
        QVERIFY(got.at(0).ok && got.at(1).ok);
        QTRY_COMPARE(bus->inFlight, 0);
        QVERIFY(bus->readRegs(0x1000, 2, 300, true).isEmpty());
        QCOMPARE(bus->lastError, QStringLiteral("Not connected"));
    }

    void destroyingTheBusDuringATransactionEndsItsThread()
    {
        connectBus();
        // Leaves the first request waiting for its limit, so the bus is destroyed in the middle of
        // a transaction.
        meter->silence(1);
        BusRequest read;
        read.address = 0x1000;
        read.count = 2;
        read.timeoutMs = 3000;
        bool called = false;
        bus->submit({read, read}, [&](const QList<BusReply>&) { called = true; });
        // The request must be on the line before the bus goes, or the test would not meet the case
        // it is about.
        QTRY_COMPARE(meter->requests().size(), 1);
        bus.reset();
        // The callback belongs to the bus and is dropped with it, although the batch itself is run
        // to its end.
        QVERIFY(!called);
        QCOMPARE(meter->requests().size(), 2); // the batch's second request still ran
    }
};

QTEST_MAIN(TestIecLink)
#include "tst_IecLink.moc"
