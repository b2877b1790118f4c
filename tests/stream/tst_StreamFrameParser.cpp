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
    void init() { m_log->clear(); }
    void cleanupTestCase() { m_log.reset(); }

    void stream_data();
    void stream();
    void packetsCarryTheFramesSamples();
    void lostFramesAreCountedInRows();
    void resetDropsBufferAndLock();

private:
    std::unique_ptr<LogCapture> m_log;
};

namespace {

const QList<QPair<QString, QString>> WarningKinds = {
    {"garbage", "字节垃圾数据"},        {"residual", "字节残留数据"},
    {"lost", "检测到丢帧"},             {"pp", "pp不连续"},
    {"consistency", "ll/pp 不一致"},    {"resync", "帧同步丢失"},
    {"overflow1", "至已验证帧头"},      {"overflow2", "无已验证帧头"},
    {"stale", "[StaleFrame]"},
};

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
        QTest::newRow("first frame is not emitted") << 12 << Chunks{b.next(), b.next(), b.next()} << Counts{0, 1, 2}
                                                    << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray f0 = b.next();
        const QByteArray f1 = b.next();
        QTest::newRow("split frame") << 12 << Chunks{f0, f1.left(700), f1.mid(700, 800), f1.mid(1500)}
                                     << Counts{0, 0, 0, 1} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 2);
        const QByteArray f2 = b.next();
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
        const QByteArray again = head.right(F);
        QTest::newRow("repeated frame is rejected") << 12 << Chunks{head, again, b.next()} << Counts{2, 2, 3}
                                                    << "residual:1";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 10);
        b.skip(2);
        QTest::newRow("two lost frames") << 12 << Chunks{head, b.next(), b.next()} << Counts{9, 10, 11}
                                         << "lost:1 pp:1";
    }
    {
        FakeFrameBuilder b = builder();
        b.setCounters(0xFFFFFFFDu, 397);
        QTest::newRow("counter wrap") << 12 << Chunks{frames(b, 8)} << Counts{7} << "";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 5);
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
        QTest::newRow("identical frames before the stride is known")
            << 12 << Chunks{f0, f0, f0, f0 + f0 + f0 + f0 + f0} << Counts{0, 1, 2, 7} << "stale:1";
    }
    {
        FakeFrameBuilder b = builder();
        const QByteArray head = frames(b, 402);
        b.setCounters(b.counter(), quint16((b.sequence() + 5) % 400));
        QTest::newRow("ll/pp out of step once verified") << 12 << Chunks{head, b.next()} << Counts{401, 402}
                                                         << "pp:1 consistency:1";
    }
    {
        FakeFrameBuilder b = builder();
        QTest::newRow("backlog beyond 512 frames loses the oldest")
            << 12 << Chunks{frames(b, 513)} << Counts{511} << "overflow1:1";
    }
    {
        // The analyser sends 6 channels while the set-up said 12: no frame is ever found.
        QByteArray wrong;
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
    parser.feed(frames(b, 3) + b.next().left(100), sink);
    QCOMPARE(emitted, 2);
    QVERIFY(parser.isLocked());
    QCOMPARE(parser.stride(), 1u);

    parser.reset();
    QCOMPARE(parser.bufferedBytes(), qsizetype(0));
    QVERIFY(!parser.isLocked());
    parser.feed(frames(b, 2), sink); // the first frame after the reset only sets the baseline
    QCOMPARE(emitted, 3);
    QCOMPARE(m_log->count(QStringLiteral("HVRT")), 0);
}

QTEST_GUILESS_MAIN(TestStreamFrameParser)
#include "tst_StreamFrameParser.moc"
