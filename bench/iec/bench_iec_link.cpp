// Read transactions per second over loopback against the fake IEC meter: through the request bus
// (a blocking call from this thread to the link's worker, and asynchronous batches), through the
// link alone, and its bare anchor, a QTcpSocket loop written below that sends the same request
// bytes and waits for the same reply bytes; each with its ratio to the anchor. Then the CRC of a
// block reply: the link's, beside a bare loop that computes it bit by bit. Last, the Normal data
// round of twelve units (18 registers each, a unit limit of 800 ms, as the panel asks them) with
// one unit that never answers, beside the round with all units answering plus one unit limit.
#include "iec/link/IecBus.h"
#include "iec/link/IecModbus.h"
#include "iec/link/ModbusRtu.h"
#include "tests/support/BitwiseCrc16.h"
#include "tests/support/FakeIecMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double perSecond(int n, const std::function<bool()>& once)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < n; ++i) {
        if (!once()) {
            std::printf("  transaction %d failed\n", i);
            return 0;
        }
    }
    return n * 1000.0 / qMax<qint64>(1, clock.elapsed());
}

struct Case
{
    const char* name;
    quint16 start;
    quint16 count;
    int replyBytes;
    int rounds;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qunsetenv("IEC_FRAME_GAP");
    FakeIecMeter meter;
    if (!meter.listen())
        return 1;
    meter.setBlock(0xEF60, 1, QList<quint16>(2048, 0x1234));

    const Case cases[] = {
        {"8 registers at 0x1000", 0x1000, 8, 5 + 16, 20000},
        {"2048-register block at 0xEF60", 0xEF60, 1, 9 + 4096, 4000},
    };

    IecBus bus;
    if (!bus.connectTo(meter.address(), meter.portText()))
        return 1;
    bus.trace = false;

    IecModbus link;
    link.trace = false;
    if (!link.connectTo(meter.address(), meter.portText()))
        return 1;

    QTcpSocket bare;
    bare.connectToHost(meter.address(), meter.port());
    if (!bare.waitForConnected(2000))
        return 1;
    bare.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    std::printf("IEC link, read transactions per second over loopback (fake meter in its own thread)\n");
    for (const Case& c : cases) {
        const int words = c.count;
        const QByteArray request = buildReadFrame(c.start, c.count, 1);
        const double viaBus = perSecond(c.rounds / 4, [&] { return !bus.readRegs(c.start, c.count, 3000, false).isEmpty(); });
        const double viaLink = perSecond(c.rounds, [&] { return !link.readHolding(c.start, c.count, 3000, false).isEmpty(); });
        const double viaSocket = perSecond(c.rounds, [&] {
            bare.write(request);
            bare.flush();
            QByteArray got;
            while (got.size() < c.replyBytes) {
                if (!bare.bytesAvailable() && !bare.waitForReadyRead(3000))
                    return false;
                got += bare.readAll();
            }
            return true;
        });
        Q_UNUSED(words);
        // The same reads as asynchronous batches of 100 (the panel's acquisition rounds).
        double viaBatches = 0;
        {
            BusRequest r;
            r.address = c.start;
            r.count = c.count;
            r.split = false;
            const QList<BusRequest> batch(100, r);
            int done = 0;
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < c.rounds / 100; ++i)
                bus.submit(batch, [&](const QList<BusReply>& replies) {
                    for (const BusReply& reply : replies)
                        done += reply.ok ? 1 : 0;
                });
            while (done < c.rounds && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            viaBatches = done * 1000.0 / qMax<qint64>(1, clock.elapsed());
        }
        std::printf("%-32s  (%d rounds, %d reply bytes)\n", c.name, c.rounds, c.replyBytes);
        std::printf("    bus, blocking call   %7.0f/s   ratio to bare %.2f\n", viaBus, viaBus / viaSocket);
        std::printf("    bus, batches of 100  %7.0f/s   ratio to bare %.2f\n", viaBatches, viaBatches / viaSocket);
        std::printf("    link alone           %7.0f/s   ratio to bare %.2f\n", viaLink, viaLink / viaSocket);
        std::printf("    bare QTcpSocket      %7.0f/s   (anchor)\n", viaSocket);
    }

    // Normal data rounds: one batch of twelve reads, as the panel's acquisition round.
    {
        BusRequest unit;
        unit.count = 18;
        unit.timeoutMs = 800;
        QList<BusRequest> round;
        for (int u = 0; u < 12; ++u) {
            unit.address = quint16(0x1000 + 0x100 * u);
            round << unit;
        }
        auto roundMs = [&](int rounds, int* answered) {
            QList<double> times;
            for (int i = 0; i < rounds; ++i) {
                QElapsedTimer clock;
                clock.start();
                QList<BusReply> replies;
                if (!bus.call(round, &replies))
                    return -1.0;
                times << double(clock.nsecsElapsed()) / 1e6;
                for (const BusReply& r : replies)
                    *answered += r.ok ? 1 : 0;
            }
            std::sort(times.begin(), times.end());
            return times.at(times.size() / 2);
        };
        int answeredAll = 0, answeredSilent = 0;
        const double all = roundMs(50, &answeredAll);
        meter.setAddressFault(0x1400, {0, true, -1, -1});
        const double silent = roundMs(7, &answeredSilent);
        meter.setAddressFault(0x1400, FakeIecMeter::AddressFault());
        std::printf("Normal data round of 12 units (median): all answering %.1f ms (%d/%d answered); unit 5 silent "
                    "%.1f ms (%d/%d answered); all answering + one unit limit %.1f ms; ratio %.2f; the quiet after "
                    "the silent unit %d ms\n",
                    all, answeredAll, 50 * 12, silent, answeredSilent, 7 * 12, all + 800, silent / (all + 800),
                    IecModbus::owedQuietMs(800));
    }

    // The CRC of a 2048-register block reply (4105 bytes less its CRC), as the link checks it.
    QByteArray reply(4103, 0);
    for (int i = 0; i < reply.size(); ++i)
        reply[i] = char(i * 37 + 11);
    const int crcRounds = 20000;
    quint32 sink = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < crcRounds; ++i)
        sink += crc16Modbus(QByteArrayView(reply).first(reply.size() - i % 2));
    const double linkMBs = double(reply.size()) * crcRounds / 1e6 / (clock.nsecsElapsed() / 1e9);
    clock.restart();
    for (int i = 0; i < crcRounds; ++i)
        sink += bitwiseCrc16(reply.left(reply.size() - i % 2));
    const double bareMBs = double(reply.size()) * crcRounds / 1e6 / (clock.nsecsElapsed() / 1e9);
    std::printf("CRC of a block reply: link %.0f MB/s, bare bit-by-bit loop %.0f MB/s, ratio %.2f (%u)\n", linkMBs,
                bareMBs, linkMBs / bareMBs, sink & 1);
    return 0;
}
