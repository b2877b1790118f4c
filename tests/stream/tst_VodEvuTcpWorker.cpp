/*
 * Checks the parsing of identification replies, then the worker itself in two ways. Some tests
 * feed bytes or anomalies straight into a worker in the test's own thread, where its signals
 * arrive at once; the others run a worker through its thread object against FakeAnalyser and wait
 * with the QTRY macros while a Recorder gathers the signals. For the faulted streams one Faults
 * value both scripts the fake and drives expectedPackets, so that what is sent and what must
 * arrive come from one description. Script and expectation have to be ready before the stream is
 * switched on, since sending moves the fake's frame builder on.
 */
#include "LogCapture.h"

#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/StreamFrame.h"
#include "stream/StreamSetupReply.h"
#include "stream/VodEvuTcpThread.h"
#include "stream/VodEvuTcpWorker.h"
#include "tests/support/FakeAnalyser.h"

#include <QtTest>

#include <memory>

// The fault recorder's stream worker against a fake analyser on 127.0.0.1: set-up, a stream with
// garbage, lost, repeated and wrapping frames, the alerts and statistics they give, the frame
// history and the refusal of a device another page streams from.
class TestVodEvuTcpWorker : public QObject
{
    Q_OBJECT
private slots:
    // Installed once for the whole class, so a message logged during a test can still be counted
    // at its end.
    void initTestCase() { m_log = std::make_unique<LogCapture>(); }
    void cleanupTestCase() { m_log.reset(); }

    void identificationReplies_data();
    void identificationReplies();
    void faultedStreams_data();
    void faultedStreams();
    void alertsPassOncePerThreeSecondsWithTheCountHeldBack();
    void backlogBeyondTheLimitKeepsWholeFrames();
    void historyHoldsTheLast4096FramesOfTheRecording();
    void deviceStreamingForAnotherPageIsRefused();
    void destroyingTheThreadWhileStreamingEndsIt();

private:
    std::unique_ptr<LogCapture> m_log;
};

namespace {

const QString InUse = QStringLiteral("Connection timed out or is in use, please check!");

// Gathers a worker's signals in the test's thread. The queued connections have the recorder as
// context, so its slots run where it lives and the plain members need no lock. Nothing arrives
// until the test spins the event loop, which is why the tests read these members through QTRY
// macros or after qWait.
class Recorder : public QObject
{
public:
    explicit Recorder(VodEvuTcpWorker* worker)
    {
        connect(worker, &StreamLinkWorker::connected, this, [this] { ++connected; }, Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::errorOccurred, this, [this](const QString& e) { errors.append(e); },
                Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::dataReceived, this, [this](const QList<float>& p) { packets.append(p); },
                Qt::QueuedConnection);
        connect(worker, &VodEvuTcpWorker::llppAnomaly, this, [this](const QString& m) { alerts.append(m); },
                Qt::QueuedConnection);
    }
    int connected = 0;
    QStringList errors;
    QList<QList<float>> packets;
    QStringList alerts;
};

// The faults of one stream, by zero-based index of the frame the fake is about to send; -1 leaves
// a fault out. The same indices hold in FakeAnalyser::sendFrame and in expectedPackets.
struct Faults
{
    int garbageBefore = -1;
    QByteArray garbage;
    int loseAt = -1;
    // Frames the builder skips just before loseAt: the counters jump, but no bytes go out for
    // them, so they do not count towards the frame limit.
    int loseCount = 0;
    // The frame in this place is the previous one sent again; it uses up an index but no counter
    // value.
    int repeatAt = -1;
    quint16 firstPp = 0;
};

void script(FakeAnalyser& fake, const Faults& f, int frames)
{
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(frames);
    // Frame 0 carries ll 1000, so without losses frame i carries 1000 + i.
    fake.frames().setCounters(1000, f.firstPp);
    if (f.garbageBefore >= 0)
        fake.injectGarbage(f.garbageBefore, f.garbage);
    if (f.loseAt >= 0)
        fake.loseFrames(f.loseAt, f.loseCount);
    if (f.repeatAt >= 0)
        fake.repeatFrame(f.repeatAt);
}

// The frames a well-behaved receiver hands on, in order: every distinct frame the fake sends but
// the first (which only sets the counters).
QList<QList<float>> expectedPackets(FakeFrameBuilder builder, const Faults& f, int frames)
{
    // The builder came by value, so building the expectation here leaves the fake's own builder at
    // its start.
    QList<QList<float>> out;
    builder.setCounters(1000, f.firstPp);
    for (int i = 0; i < frames; ++i) {
        // Skip before building, in the order sendFrame uses; the other way round the gap would
        // come one frame late.
        if (i == f.loseAt)
            builder.skip(f.loseCount);
        // The fake sends its last frame again without touching its builder, so the builder must
        // not advance here either. Of 60 frames with one repeat, 58 packets remain: the first and
        // the repeat drop out.
        if (i == f.repeatAt)
            continue;
        // Frame 0 is built although it is not expected, because building it moves the counters on
        // to frame 1.
        const QByteArray bytes = builder.next();
        if (i > 0)
            out.append(StreamFrame(bytes.constData(), builder.channels()).toPacket());
    }
    return out;
}

} // namespace

// Lets a Faults value travel in a test-data column, which stores it by meta-type. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Faults)

void TestVodEvuTcpWorker::identificationReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("pairs");

    // Each group after the model gives a range and a count, and the counts add up: 50A3 and 5A3
    // make 3 + 3 = 6 pairs.
    QTest::newRow("usual analyser") << QByteArray("MODE1\nFAKE,T537C1-50A3-5A3,SN1\n") << true << 6;
    QTest::newRow("two inputs") << QByteArray("MODE1\nFAKE,T573A1-20A2,SN1\n") << true << 2;
    QTest::newRow("model in lower case") << QByteArray("MODE1\nfake,t537c1-20a3,sn1\n") << true << 3;
    QTest::newRow("model without T5, inputs named") << QByteArray("MODE1\nFAKE,Z512H-20A3-5A3,SN1\n") << true << 6;
    // 0.5A2 adds nothing, so 5A1 alone gives 1 pair.
    QTest::newRow("sub-ampere range does not count") << QByteArray("FAKE,T537C1-0.5A2-5A1,SN1\n") << true << 1;
    QTest::newRow("no inputs: six pairs assumed") << QByteArray("FAKE,T537C1-V600,SN1\n") << true << 6;
    QTest::newRow("no identification at all") << QByteArray("MODE1\n") << false << 0;
    // Differs from the row two above only in the model: a T5 model may leave its inputs out,
    // another one may not.
    QTest::newRow("no model and no inputs") << QByteArray("FAKE,Z512H-V600,SN1\n") << false << 0;
    QTest::newRow("no comma fields") << QByteArray("T537C1-50A3-5A3\n") << false << 0;
}

void TestVodEvuTcpWorker::identificationReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(int, pairs);
    const StreamSetupReply r = StreamSetupReply::parseIdentification(reply, QString());
    QCOMPARE(r.ok(), accepted);
    // The rows that must be refused carry 0 as a filler, so their pair count is not compared.
    if (accepted)
        QCOMPARE(r.pairs, pairs);
}

void TestVodEvuTcpWorker::faultedStreams_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<qint64>("lossEvents");
    QTest::addColumn<qint64>("framesLost");
    QTest::addColumn<qint64>("ppBreaks");
    QTest::addColumn<int>("alerts");
    QTest::addColumn<QString>("alertText");

    const QByteArray junk("\x11\x22\x33\x44\x55\x66\x77", 7);
    // A whole frame whose counters do not continue the stream's: a false candidate.
    const QByteArray falseHead = FakeFrameBuilder::frame(12, 5, 5, {}, {});

    Faults clean;
    QTest::newRow("clean") << clean << qint64(0) << qint64(0) << qint64(0) << 0 << QString();
    Faults garbage;
    garbage.garbageBefore = 10;
    garbage.garbage = junk;
    QTest::newRow("garbage before a frame") << garbage << qint64(0) << qint64(0) << qint64(0) << 0 << QString();
    Faults head;
    head.garbageBefore = 10;
    // Taken for a real frame, its counter 5 in the midst of a stream at 1010 would show as a loss
    // or a break; the zeros in the row require that it is passed over without a trace.
    head.garbage = falseHead;
    QTest::newRow("false frame head") << head << qint64(0) << qint64(0) << qint64(0) << 0 << QString();
    Faults lost;
    lost.loseAt = 20;
    lost.loseCount = 2;
    // Frame 19 carries ll 1019; two skipped frames put frame 20 at 1022, and 2 x 64 samples make
    // 128. The pp jump that comes with the loss must not count as a break of its own. The text
    // stops inside the bracket, so whatever follows there is not compared.
    QTest::newRow("two frames lost") << lost << qint64(1) << qint64(2) << qint64(0) << 1
                                     << QStringLiteral("Frame loss detected: ll 1019 -> 1022, 2 frame(s) lost (~128 samples");
    Faults repeated;
    repeated.repeatAt = 30;
    QTest::newRow("repeated frame") << repeated << qint64(0) << qint64(0) << qint64(0) << 0 << QString();
    Faults wrap;
    // Frame 19 carries pp 399 and frame 20 carries 0, which must pass as a step of one.
    wrap.firstPp = 380;
    QTest::newRow("pp wraps at 399") << wrap << qint64(0) << qint64(0) << qint64(0) << 0 << QString();
    Faults all;
    all.garbageBefore = 10;
    all.garbage = junk;
    all.loseAt = 20;
    all.loseCount = 3;
    all.repeatAt = 30;
    // pp wraps at frame 10 here, the very frame the garbage precedes, so the receiver has to find
    // its place again across the wrap.
    all.firstPp = 390;
    QTest::newRow("all of them") << all << qint64(1) << qint64(3) << qint64(0) << 1
                                 << QStringLiteral("Frame loss detected: ll 1019 -> 1023, 3 frame(s) lost (~192 samples");
}

void TestVodEvuTcpWorker::faultedStreams()
{
    QFETCH(Faults, faults);
    QFETCH(qint64, lossEvents);
    QFETCH(qint64, framesLost);
    QFETCH(qint64, ppBreaks);
    QFETCH(int, alerts);
    QFETCH(QString, alertText);
    constexpr int Frames = 60;

    FakeAnalyser fake;
    QVERIFY(fake.listen());
    script(fake, faults, Frames);
    // Taken while the fake's builder is still at its start; once the stream runs, that builder
    // moves on with each new frame.
    const QList<QList<float>> expected = expectedPackets(fake.frames(), faults, Frames);
    // These statistics belong to the class and not to one worker, so earlier rows have already
    // added to them. Only the difference from this snapshot is compared.
    const VodEvuTcpWorker::LossStatistics before = VodEvuTcpWorker::lossStatistics();

    // Declared after the fake and before the recorder: on leaving, the recorder goes first, then
    // the thread, and the fake's server stands until the worker has gone.
    VodEvuTcpThread thread;
    VodEvuTcpWorker* worker = thread.worker();
    Recorder rec(worker);
    emit worker->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(rec.connected, 1);
    // The whole set-up in its order: a stream left running is switched off before anything is
    // asked. There is no DTXE ON among the lines; the test sends that itself below.
    QCOMPARE(fake.commands(), QStringList({":WAV:DTXE OFF;", ":WAVeform:MODE?",
                                           QString::fromLatin1(StreamTcpWorker::setupLine())}));
    QCOMPARE(worker->elementCount(), 6);
    // Two columns, voltage and current, for each of the six pairs.
    QCOMPARE(worker->frameColumns(), 12);

    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    // The fake counts a repeated frame as sent but not a skipped one, so it reaches 60 in each
    // row.
    QTRY_COMPARE(fake.framesSent(), Frames);
    QTRY_COMPARE(rec.packets.size(), expected.size());
    QTest::qWait(50); // nothing more may follow
    QCOMPARE(rec.packets.size(), expected.size());
    // Compared one by one, so that a failure names the first packet that differs.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(rec.packets.at(i) == expected.at(i), qPrintable(QStringLiteral("packet %1 differs").arg(i)));

    const VodEvuTcpWorker::Reception r = worker->reception();
    QCOMPARE(r.lossEvents, lossEvents);
    QCOMPARE(r.framesLost, framesLost);
    QCOMPARE(r.ppBreaks, ppBreaks);
    QCOMPARE(r.syncBreaks, qint64(0));
    QCOMPARE(r.framesEmitted, qint64(expected.size()));
    QCOMPARE(r.llStep, qint64(1));
    const VodEvuTcpWorker::LossStatistics after = VodEvuTcpWorker::lossStatistics();
    QCOMPARE(after.events - before.events, lossEvents);
    QCOMPARE(after.frames - before.frames, framesLost);
    // The histogram is keyed by the length of a gap: one loss of two frames adds 1 to the entry
    // for 2 and nothing to the entry for 1.
    if (lossEvents > 0)
        QCOMPARE(after.histogram.value(framesLost) - before.histogram.value(framesLost), lossEvents);

    QTRY_COMPARE(rec.alerts.size(), alerts);
    if (!alertText.isEmpty()) {
        QVERIFY2(rec.alerts.first().contains(alertText), qPrintable(rec.alerts.first()));
        // An alert opens with a time of day to the millisecond, such as [12:34:56.789], and one
        // space.
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ")).match(rec.alerts.first()).hasMatch());
    }
    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
}

// The worker's clock is replaced, so the three seconds pass without waiting. Alerts pass at
// 100000, 103000 and 106100 ms; the ones at 102999 and twice at 103100 are held back and counted.
// This pins the limit as inclusive: 2999 ms is too soon, 3000 ms is enough.
void TestVodEvuTcpWorker::alertsPassOncePerThreeSecondsWithTheCountHeldBack()
{
    VodEvuTcpWorker worker;
    qint64 clock = 100000;
    worker.setClock([&clock] { return clock; });
    QStringList alerts;
    connect(&worker, &VodEvuTcpWorker::llppAnomaly, this, [&alerts](const QString& m) { alerts.append(m); });

    worker.reportAnomaly(QStringLiteral("first"));
    clock += 2999;
    worker.reportAnomaly(QStringLiteral("held back"));
    clock += 1; // 3000 ms after the first
    worker.reportAnomaly(QStringLiteral("third"));
    clock += 100;
    worker.reportAnomaly(QStringLiteral("held again"));
    worker.reportAnomaly(QStringLiteral("and again"));
    clock += 3000;
    worker.reportAnomaly(QStringLiteral("fourth"));

    QCOMPARE(alerts.size(), 3);
    // Only the end is compared, since the time in front varies.
    QVERIFY(alerts[0].endsWith(QStringLiteral("] first")));
    QVERIFY2(alerts[1].endsWith(QStringLiteral("] third (1 similar alerts suppressed)")), qPrintable(alerts[1]));
    QVERIFY2(alerts[2].endsWith(QStringLiteral("] fourth (2 similar alerts suppressed)")), qPrintable(alerts[2]));
    // Passing an alert reports the count and sets it back to zero, so the next one does not report
    // the same alerts again.
    QCOMPARE(worker.suppressedAnomalies(), 0);
}

// 513 frames arriving in one read (the worker's thread was held up): every frame is kept.
void TestVodEvuTcpWorker::backlogBeyondTheLimitKeepsWholeFrames()
{
    FakeFrameBuilder builder;
    builder.setAllChannels(325.0, 10.0, 50.0);
    QByteArray burst;
    QList<QList<float>> expected;
    // One frame more than the buffer limit, and the part of a frame added below goes further
    // beyond it still.
    for (int i = 0; i < VodEvuTcpWorker::BufferLimitFrames + 1; ++i) {
        const QByteArray frame = builder.next();
        burst += frame;
        if (i > 0)
            expected.append(StreamFrame(frame.constData(), 12).toPacket());
    }
    // The next frame's first half waits behind them.
    const QByteArray next = builder.next();
    burst += next.left(700);

    VodEvuTcpWorker worker;
    QList<QList<float>> packets;
    // Worker and test share a thread, so the packets are complete as soon as feed returns and no
    // waiting is needed.
    connect(&worker, &StreamLinkWorker::dataReceived, this, [&packets](const QList<float>& p) { packets.append(p); });
    worker.feed(burst);
    QCOMPARE(packets.size(), expected.size());
    QVERIFY(packets == expected);
    // The limit may act only on what is left once the whole frames are taken out. Applied to the
    // incoming bytes, it would cut frames from this burst.
    QCOMPARE(worker.reception().overflowBytes, qint64(0));

    // The rest of the frame completes the 700 bytes kept from the first call, which proves that
    // they survived it.
    worker.feed(next.mid(700));
    QCOMPARE(packets.size(), expected.size() + 1);
    QVERIFY(packets.last() == StreamFrame(next.constData(), 12).toPacket());

    // Without any frame the limit keeps only the bytes that may still begin one.
    VodEvuTcpWorker noise;
    noise.feed(QByteArray(StreamFrame::size(12) * (VodEvuTcpWorker::BufferLimitFrames + 2), '\x01'));
    // With S bytes to a frame, 514 S come in and S - 1 stay, as a frame could still lack its last
    // byte; 513 S + 1 are counted as dropped.
    QCOMPARE(noise.reception().overflowBytes,
             qint64(StreamFrame::size(12) * (VodEvuTcpWorker::BufferLimitFrames + 2) - (StreamFrame::size(12) - 1)));
}

void TestVodEvuTcpWorker::historyHoldsTheLast4096FramesOfTheRecording()
{
    // With 4096 frames of history this is 4200 sent and 4199 handed on, so the oldest 103 must
    // have been pushed out.
    constexpr int Frames = VodEvuTcpWorker::HistoryFrames + 104;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(Frames);
    fake.frames().setCounters(500, 7);
    // Copied before the stream starts, to ask later which codes the fake sent.
    FakeFrameBuilder reference = fake.frames();

    VodEvuTcpThread thread;
    VodEvuTcpWorker* worker = thread.worker();
    Recorder rec(worker);
    emit worker->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(rec.connected, 1);
    QString text;
    // With nothing recorded yet the dump still succeeds, and its text says that the raw frame is
    // gone or was not stored.
    QVERIFY(worker->dumpV1FrameRaw(0, &text, nullptr));
    QVERIFY(text.contains(QStringLiteral("原始帧已淘汰/未存储")));

    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.packets.size(), Frames - 1, 20000);
    QCOMPARE(worker->historyCount(), qint64(Frames - 1));

    // Sample s of the recording lies in the (s / 64)-th frame handed on, the fake's frame s / 64 + 1.
    const qint64 oldest = Frames - 1 - VodEvuTcpWorker::HistoryFrames;
    // The oldest frame still held is number 103 of the recording, samples 6592 to 6655, which is
    // the fake's frame 104 with ll 604 and pp 111. Sample 6591 just before it must be refused, as
    // must the first sample past the newest frame and a negative one.
    quint32 ll = 0;
    quint16 pp = 0;
    QVERIFY(!worker->frameAt(64 * (oldest - 1) + 63, &ll, &pp));
    QVERIFY(worker->frameAt(64 * oldest, &ll, &pp));
    QCOMPARE(ll, quint32(500 + oldest + 1));
    QCOMPARE(pp, quint16((7 + oldest + 1) % 400));
    QVERIFY(worker->frameAt(64 * (Frames - 2) + 63, &ll, nullptr));
    QCOMPARE(ll, quint32(500 + Frames - 1));
    QVERIFY(!worker->frameAt(64 * (Frames - 1), &ll, &pp));
    QVERIFY(!worker->frameAt(-1, &ll, &pp));

    // The dump shows the channel-0 codes around a sample, as the fake sent them.
    const qint64 s = 64 * (Frames - 10) + 5;
    // Filled beforehand, so that finding it empty afterwards proves the dump cleared it for a
    // sound frame.
    QString bad = QStringLiteral("stale");
    QVERIFY(worker->dumpV1FrameRaw(s, &text, &bad));
    QVERIFY2(text.startsWith(QStringLiteral("[V1FrameRaw] absL0=%1 帧f=%2 head=0xa5 tail=0x5a").arg(s).arg(s / 64)),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("帧封装OK(0xA5..0x5A 正常)")));
    // The fake's first frame is not part of the recording, so sample s there is sample s + 64 of
    // the fake.
    const qint16 code = reference.sample(0, s + 64);
    // The same 16 bits twice, as four hex digits and as a signed number: a code of -2 reads
    // 0xfffe(-2).
    QVERIFY2(text.contains(QStringLiteral("abs=%1 off=5 raw=0x%2(%3)").arg(s).arg(quint16(code), 4, 16, QLatin1Char('0')).arg(code)),
             qPrintable(text));
    QVERIFY(bad.isEmpty());
    QCOMPARE(text.count(QStringLiteral("    abs=")), 15);
    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
}

void TestVodEvuTcpWorker::deviceStreamingForAnotherPageIsRefused()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    // Zero means no limit, so the other page's stream runs until it is switched off.
    fake.setFrameLimit(0);

    LvrtTcpThread other;
    // The spy has to be in place before the request, or a quick connection could be missed.
    QSignalSpy otherUp(other.worker(), &StreamLinkWorker::connected);
    emit other.worker()->requestConnect(fake.address(), QString::number(fake.port()));
    QVERIFY(otherUp.wait(5000));
    emit other.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(fake.isStreaming());
    const int linesBefore = fake.commands().size();

    VodEvuTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(rec.errors, QStringList({InUse}));
    QCOMPARE(rec.connected, 0);
    QCOMPARE(fake.commands().size(), linesBefore); // nothing was sent that could stop the other stream
    // The user sees only the general text in InUse; the true reason stands in the log.
    QVERIFY(m_log->count(QStringLiteral("streaming for another page")) > 0);

    emit other.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    QTRY_VERIFY(!fake.isStreaming());
    // The same worker tries again once the device is free: a refusal must leave it able to
    // connect.
    emit thread.worker()->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(rec.connected, 1);
}

void TestVodEvuTcpWorker::destroyingTheThreadWhileStreamingEndsIt()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    auto thread = std::make_unique<VodEvuTcpThread>();
    // Turns null when the worker is deleted, which lets the last check see that the thread's
    // destructor took the worker with it.
    QPointer<VodEvuTcpWorker> worker = thread->worker();
    Recorder rec(worker);
    emit worker->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(rec.connected, 1);
    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    // Waits until frames really flow, so that the destructor meets a busy worker and not an idle
    // one.
    QTRY_VERIFY(rec.packets.size() > 10);
    QElapsedTimer elapsed;
    elapsed.start();
    thread.reset();
    // Bounds the destructor's time: it must end the running stream and not sit out a long wait.
    QVERIFY(elapsed.elapsed() < 1500);
    QVERIFY(worker.isNull());
}

// The class is declared in this .cpp file, so the meta-object code made for it has to be included
// below.
QTEST_MAIN(TestVodEvuTcpWorker)
#include "tst_VodEvuTcpWorker.moc"
