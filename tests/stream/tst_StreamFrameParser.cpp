/*
 * Feeds hand-made byte streams to a StreamFrameParser and checks how many packets come out, what
 * they hold and which warnings are logged. Two table-driven tests do most of the work: one counts
 * packets after each chunk and matches warnings by kind, the other cuts a single faulty stream
 * into reads of many sizes. A FakeFrameBuilder supplies frames with running counters, so the order
 * of calls on it decides the stream. The tests share one LogCapture, which has to be empty when a
 * test starts because the warning counts are absolute.
 */
#include "LogCapture.h"

#include "stream/StreamFrame.h"
#include "stream/StreamFrameParser.h"
#include "tests/support/FakeFrameBuilder.h"

#include <QtTest>

#include <memory>

using Chunks = QList<QByteArray>;
using Counts = QList<int>;

// The frame parser on streams with the faults a real link shows: split frames, garbage, lost,
// repeated and restarted counters, counter wrap, backlog and a wrong channel count.
class TestStreamFrameParser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_log = std::make_unique<LogCapture>(); }
    // QtTest runs init() before each test function and each data row, so a warning from one row is
    // not counted in the next.
    void init() { m_log->clear(); }
    void cleanupTestCase() { m_log.reset(); }

    void stream_data();
    void stream();
    void packetsCarryTheFramesSamples();
    void lostFramesAreCountedInRows();
    void resetDropsBufferAndLock();
    void faultyStreamInReadsOfAnySize_data();
    void faultyStreamInReadsOfAnySize();

private:
    std::unique_ptr<LogCapture> m_log;
};

namespace {

// Maps the short names used in the "warnings" column to a piece of the logged text. stream() goes
// through the whole list, so a new kind added here is at once expected to stay silent in the rows
// that do not name it.
const QList<QPair<QString, QString>> WarningKinds = {
    {"garbage", "字节垃圾数据"},        {"residual", "字节残留数据"},
    {"lost", "检测到丢帧"},             {"pp", "pp不连续"},
    {"consistency", "ll/pp 不一致"},    {"resync", "帧同步丢失"},
    {"overflow1", "至已验证帧头"},      {"overflow2", "无已验证帧头"},
    {"stale", "[StaleFrame]"},
};

// Takes the builder by reference: its counters move on by n frames, and a later call or next()
// continues the same stream.
QByteArray frames(FakeFrameBuilder& b, int n)
{
    QByteArray bytes;
    for (int k = 0; k < n; ++k)
        bytes += b.next();
    return bytes;
}

FakeFrameBuilder builder(int channels = 12)
{
    FakeFrameBuilder b(channels);
    b.setAllChannels(325.0, 10.0, 50.0, 30.0);
    return b;
}

} // namespace

void TestStreamFrameParser::stream_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Counts>("emittedAfter"); // packets emitted so far, after each chunk
    QTest::addColumn<QString>("warnings");    // "kind:count ..."; kinds not named must stay silent

    const int F = StreamFrame::size(12);
    const QByteArray text37(37, 't');
    {
        FakeFrameBuilder b = builder();
        // Braced lists are evaluated from left to right, so the three next() calls give
        // consecutive frames. The first sets the counter baseline, hence 0, 1, 2.
        QTest::newRow("first frame is not emitted") << 12 << Chunks{b.next(), b.next(), b.next()} << Counts{0, 1, 2}
                                                    << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray f0 = b.next();
        const QByteArray f1 = b.next();
        // Cuts at bytes 700 and 1500 spread one frame over three reads; its packet may appear only
        // with the last of them.
        QTest::newRow("split frame") << 12 << Chunks{f0, f1.left(700), f1.mid(700, 800), f1.mid(1500)}
                                     << Counts{0, 0, 0, 1} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 2);
        const QByteArray f2 = b.next();
        // The same 37 bytes give different warnings in this row and the next: "garbage" when the
        // frame behind them still lacks 10 bytes, "residual" when that frame is complete.
        QTest::newRow("garbage before an incomplete frame")
            << 12 << Chunks{head, text37 + f2.left(F - 10), f2.mid(F - 10)} << Counts{1, 1, 2} << "garbage:1";
        QTest::newRow("residual before a complete frame") << 12 << Chunks{head, text37 + f2} << Counts{1, 2}
                                                          << "residual:1";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray text(2 * F, 'x');
        QTest::newRow("text without frame start stays until overflow") << 12 << Chunks{text} << Counts{0} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 3);
        // A byte-for-byte copy of the third frame, so its counters do not advance. The count stays
        // at 2, and the new frame after it brings 3.
        const QByteArray again = head.right(F);
        QTest::newRow("repeated frame is rejected") << 12 << Chunks{head, again, b.next()} << Counts{2, 2, 3}
                                                    << "residual:1";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 10);
        // The builder passes over two frames without sending them. The frame behind the gap is
        // still emitted, and the one gap logs both a "lost" and a "pp" warning.
        b.skip(2);
        QTest::newRow("two lost frames") << 12 << Chunks{head, b.next(), b.next()} << Counts{9, 10, 11}
                                         << "lost:1 pp:1";
    }
    {
        FakeFrameBuilder b = builder();
        // Both counters wrap after the same three frames: 0xFFFFFFFD, FE, FF and then 0, beside
        // 397, 398, 399 and then 0. The wrap must not look like a loss or a restart.
        b.setCounters(0xFFFFFFFDu, 397);
        QTest::newRow("counter wrap") << 12 << Chunks{frames(b, 8)} << Counts{7} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 5);
        // Counters that jump back to zero cost frames: of the eight restarted ones three are
        // emitted (4 to 7), and the next frame then comes out normally.
        b.setCounters(0, 0);
        QTest::newRow("counter restart resynchronises")
            << 12 << Chunks{head, frames(b, 8), b.next()} << Counts{4, 7, 8} << "resync:1 residual:1";
    }
    {
        FakeFrameBuilder b = builder();
        b.setCounters(100, 0, 5);
        QTest::newRow("stride 5 is never learned") << 12 << Chunks{frames(b, 6)} << Counts{5} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray f0 = b.next();
        // With no stride known yet, a copy is not rejected: the first frame is the baseline, two
        // copies make 2 and five more make 7, with a single "stale" warning.
        QTest::newRow("identical frames before the stride is known")
            << 12 << Chunks{f0, f0, f0, f0 + f0 + f0 + f0 + f0} << Counts{0, 1, 2, 7} << "stale:1";
    }
    {
        FakeFrameBuilder b = builder();
        // 402 frames take the sequence number through its wrap from 399 to 0 before the fault. The
        // next frame then has the right counter but a sequence number 5 ahead: it is emitted, with
        // two warnings.
        const QByteArray head = frames(b, 402);
        b.setCounters(b.counter(), quint16((b.sequence() + 5) % 400));
        QTest::newRow("ll/pp out of step once verified") << 12 << Chunks{head, b.next()} << Counts{401, 402}
                                                         << "pp:1 consistency:1";
    }
    {
        FakeFrameBuilder b = builder();
        // One frame over the limit in a single read: the oldest is dropped, 512 remain, and the
        // first of those is the baseline, which leaves 511 packets.
        QTest::newRow("backlog beyond 512 frames loses the oldest")
            << 12 << Chunks{frames(b, 513)} << Counts{511} << "overflow1:1";
    }
    {
        // The analyser sends 6 channels while the set-up said 12: no frame is ever found.
        QByteArray wrong;
        // The buffer limit is counted in 12-channel frames, so it takes this many of the smaller
        // 6-channel frames to pass it and trigger the warning.
        for (int k = 0; k < 1100; ++k)
            wrong += FakeFrameBuilder::frame(6, quint32(k), quint16(k % 400), QVector<float>(6, 1.0f), {});
        QTest::newRow("wrong channel count overflows") << 12 << Chunks{wrong} << Counts{0} << "overflow2:1";
    }
}

void TestStreamFrameParser::stream()
{
    QFETCH(int, channels);
    QFETCH(Chunks, chunks);
    QFETCH(Counts, emittedAfter);
    QFETCH(QString, warnings);

    StreamFrameParser parser(QStringLiteral("LVRT"), channels);
    int emitted = 0;
    const auto sink = [&](const QList<float>& packet) {
        QCOMPARE(packet.size(), 64 * 2 * (channels / 2));
        ++emitted;
    };
    for (int n = 0; n < chunks.size(); ++n) {
        parser.feed(chunks[n], sink);
        QVERIFY2(emitted == emittedAfter[n],
                 qPrintable(QStringLiteral("after chunk %1: %2 emitted").arg(n).arg(emitted)));
        QVERIFY(parser.bufferedBytes() <= qsizetype(StreamFrameParser::BufferLimitFrames) * parser.frameSize());
    }

    QMap<QString, int> expected;
    // "lost:1 pp:1" becomes {lost: 1, pp: 1}. value() gives 0 for a missing key, which is how
    // kinds not named are checked for silence.
    for (const QString& item : warnings.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        expected.insert(item.section(QLatin1Char(':'), 0, 0), item.section(QLatin1Char(':'), 1).toInt());
    for (const auto& kind : WarningKinds)
        QVERIFY2(m_log->count(kind.second) == expected.value(kind.first),
                 qPrintable(QStringLiteral("%1 warnings: %2\n%3")
                                .arg(kind.first)
                                .arg(m_log->count(kind.second))
                                .arg(m_log->lines().join(QLatin1Char('\n')))));
}

void TestStreamFrameParser::packetsCarryTheFramesSamples()
{
    FakeFrameBuilder b = builder();
    // Even channels are voltages and odd ones currents: channel 4 is U3 and channel 7 is I4.
    // Giving these two their own signals exposes a mix-up of channels. In the packet the six U
    // blocks of 64 come first, so U3 starts at 128 and I4 at 384 + 192 = 576.
    b.setChannel(4, 230.0, 50.0, 90.0);
    b.setChannel(7, 5.0, 50.0, 0.0);
    StreamFrameParser parser;
    QList<QList<float>> packets;
    parser.feed(frames(b, 3), [&](const QList<float>& p) { packets.append(p); });
    QCOMPARE(packets.size(), 2);
    // packet 0 is frame 1: rows 64..127
    for (int j = 0; j < 64; ++j) {
        QCOMPARE(packets[0][64 * 2 + j], float(b.sample(4, 64 + j)) * b.scale(4));          // U3
        QCOMPARE(packets[0][384 + 64 * 3 + j], float(b.sample(7, 64 + j)) * b.scale(7));    // I4
        // value() is compared with a tolerance of one scale step, since a sample is a whole number
        // of such steps.
        QVERIFY(qAbs(packets[1][64 * 2 + j] - b.value(4, 128 + j)) <= b.scale(4));
    }
}

void TestStreamFrameParser::lostFramesAreCountedInRows()
{
    FakeFrameBuilder b = builder();
    StreamFrameParser parser;
    QByteArray bytes = frames(b, 11); // ll 0..10
    b.skip(2);                        // frames 11 and 12 never arrive
    bytes += b.next();
    parser.feed(bytes, [](const QList<float>&) {});
    const QStringList lost = m_log->lines().filter(QStringLiteral("丢帧"));
    QCOMPARE(lost.size(), 1);
    // The counter goes from 10 to 13 where 11 was due, so 2 frames are missing, and 2 * 64 rows
    // make the 128 points in the text.
    QCOMPARE(lost.first(), QStringLiteral("LVRT检测到丢帧：总块数 10→13 pp 10→13，疑似丢失 2 帧(原始波形将缺失约 128 点)"));
    QCOMPARE(m_log->lines().filter(QStringLiteral("pp不连续")).first(),
             QStringLiteral("LVRT pp不连续(块内丢/重/乱序)：prevPp=10→pp=13 期望11"));
}

void TestStreamFrameParser::resetDropsBufferAndLock()
{
    FakeFrameBuilder b = builder();
    StreamFrameParser parser(QStringLiteral("HVRT"));
    int emitted = 0;
    const auto sink = [&](const QList<float>&) { ++emitted; };
    // Leaves 100 bytes of a fourth frame in the buffer, so that reset() has something to drop.
    parser.feed(frames(b, 3) + b.next().left(100), sink);
    QCOMPARE(emitted, 2);
    QVERIFY(parser.isLocked());
    QCOMPARE(parser.stride(), 1u);

    parser.reset();
    QCOMPARE(parser.bufferedBytes(), qsizetype(0));
    QVERIFY(!parser.isLocked());
    parser.feed(frames(b, 2), sink); // the first frame after the reset only sets the baseline
    QCOMPARE(emitted, 3);
    // The warnings checked in this file start with the parser's name, so counting "HVRT" looks for
    // a warning of whatever kind.
    QCOMPARE(m_log->count(QStringLiteral("HVRT")), 0);
}

void TestStreamFrameParser::faultyStreamInReadsOfAnySize_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("readSize"); // 0: the whole stream in one read
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("accepted"); // frames accepted since the last resynchronisation
    QTest::addColumn<double>("sum");   // of every value of every packet, in order
    // What the parser has always made of this stream: where a read ends decides which frames
    // survive a fault (a garbage drop while locked, a resynchronisation).
    const struct
    {
        int channels;
        int readSize;
        int packets;
        int accepted;
        double sum;
    } cases[] = {
        {12, 0, 73, 8, 79324.948196142912},
        {12, 1, 54, 26, 163096.36037322879},
        {12, 100, 54, 26, 163096.36037322879},
        {12, StreamFrame::size(12) - 1, 54, 26, 163096.36037322879},
        {12, StreamFrame::size(12), 54, 26, 163096.36037322879},
        {12, StreamFrame::size(12) + 1, 61, 33, 83771.412177085876},
        {12, 1460, 54, 26, 163096.36037322879},
        {12, 65536, 73, 8, 79324.948196142912},
        {6, 0, 73, 8, 39662.474098071456},
        {6, 1, 54, 26, 81548.180186614394},
        {6, 100, 54, 26, 81548.180186614394},
        {6, StreamFrame::size(6) - 1, 54, 26, 81548.180186614394},
        {6, StreamFrame::size(6), 54, 26, 81548.180186614394},
        {6, StreamFrame::size(6) + 1, 61, 33, 41885.706088542938},
        {6, 1460, 70, 7, -2223.2319904714823},
        {6, 65536, 73, 8, 39662.474098071456},
        {3, 0, 73, 8, 13220.824699357152},
        {3, 1, 54, 26, 27182.726728871465},
        {3, 100, 54, 26, 27182.726728871465},
        {3, StreamFrame::size(3) - 1, 54, 26, 27182.726728871465},
        {3, StreamFrame::size(3), 54, 26, 27182.726728871465},
        {3, StreamFrame::size(3) + 1, 61, 33, 13961.902029514313},
        {3, 1460, 72, 8, 0},
        {3, 65536, 73, 8, 13220.824699357152},
    };
    for (const auto& c : cases)
        QTest::addRow("%d channels, reads of %d", c.channels, c.readSize)
            << c.channels << c.readSize << c.packets << c.accepted << c.sum;
}

void TestStreamFrameParser::faultyStreamInReadsOfAnySize()
{
    QFETCH(int, channels);
    QFETCH(int, readSize);
    QFETCH(int, packets);
    QFETCH(int, accepted);
    QFETCH(double, sum);
    // A stream with what a link shows: garbage between frames, lost frames, a repeated frame and
    // a counter restart, then a frame left incomplete at the end.
    FakeFrameBuilder b = builder(channels);
    QByteArray stream = frames(b, 30) + QByteArray(37, 't') + frames(b, 20);
    b.skip(2);
    stream += frames(b, 10);
    const QByteArray repeated = b.next();
    stream += repeated + repeated + frames(b, 10);
    b.setCounters(0, 0);
    stream += frames(b, 12);
    // 200 bytes are less than a frame even with 3 channels, so they must still be in the buffer at
    // the end.
    stream += b.next().left(200);

    StreamFrameParser parser(QStringLiteral("LVRT"), channels);
    int count = 0;
    double total = 0;
    // A readSize of 0 makes the step the whole length, so the loop runs once; otherwise std::min
    // shortens the last read to what is left.
    const qsizetype step = readSize > 0 ? readSize : stream.size();
    for (qsizetype at = 0; at < stream.size(); at += step) {
        parser.feed(stream.constData() + at, std::min(step, stream.size() - at), [&](const QList<float>& p) {
            QCOMPARE(p.size(), 64 * 2 * (channels / 2));
            ++count;
            // Adding up the values also catches packets that are right in number but wrong in
            // content.
            for (float v : p)
                total += v;
        });
    }
    QCOMPARE(count, packets);
    QCOMPARE(parser.acceptedCount(), accepted);
    QCOMPARE(total, sum);
    QCOMPARE(parser.bufferedBytes(), qsizetype(200));
}

QTEST_GUILESS_MAIN(TestStreamFrameParser)
#include "tst_StreamFrameParser.moc"
