/*
 * Runs the stream workers in their own threads against a FakeAnalyser and checks what they send,
 * emit and record. A test emits request signals to a worker, a Recorder collects the answers in
 * the test's thread, and the QTRY macros run the event loop until the expected state appears. A
 * connection goes through the set-up exchange to the connected signal; a command then switches the
 * stream on, and packets follow until it is switched off or the connection ends. The register of
 * busy devices and the log are shared between tests, so a test has to leave no entry behind.
 */
#include "LogCapture.h"

#include "stream/DeviceBusyRegistry.h"
#include "stream/HvrtTcpThread.h"
#include "stream/HvrtTcpWorker.h"
#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/PowerResult.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "stream/StreamFrame.h"
#include "stream/TcpThread.h"
#include "stream/TcpWorker.h"
#include "tests/support/FakeAnalyser.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>

// Stream workers in their threads against a fake analyser on 127.0.0.1: the set-up exchange, the
// channel count, streaming, the register of streaming devices and the end of a connection.
class TestStreamWorker : public QObject
{
    Q_OBJECT
private slots:
    // One log serves the whole class and is not cleared between tests. A test that counts messages
    // calls clear() itself, just before the part it wants to count.
    void initTestCase() { m_log = std::make_unique<LogCapture>(); }
    void cleanupTestCase() { m_log.reset(); }

    void setupExchangeThenStream();
    void secondWorkerOnStreamingDeviceIsRefused();
    void everyFrameButTheFirstIsEmitted();
    void counterRestartResynchronises();
    void registerFollowsWrittenCommandsOnly();
    void reconnectWhileStreamingIsNotRefused();
    void analyserClosingEndsTheStream();
    void failedSetups_data();
    void failedSetups();
    void unknownInputConfigurationTakesSixPairs_data();
    void unknownInputConfigurationTakesSixPairs();
    void modeReplyThatIsNoModeIsNotSentBack();
    void connectionErrors_data();
    void connectionErrors();
    void connectTimesOut();
    void disconnectWhileConnectingCancels();
    void fastWorkerEmitsEveryFrame();
    void threadDeletesWorkerAfterStopping();
    void destroyingThreadDuringSetUpWaitsForIt();
    void streamFeedsPowerWorker();

private:
    std::unique_ptr<LogCapture> m_log;
};

namespace {

// The LVRT and HVRT workers report this same text for a connect timeout and for a device already
// streaming, so a test needs the log or the fake's state to tell the two apart.
const QString InUse = QStringLiteral("Connection timed out or is in use, please check!");

// Records a worker's signals in the test's thread.
class Recorder : public QObject
{
public:
    // The queued connections with this object as context run the lambdas in the thread the
    // Recorder lives in. The fields therefore need no lock, but they change only while the test
    // runs its event loop, as in QTRY_COMPARE or qWait.
    explicit Recorder(StreamLinkWorker* worker)
    {
        connect(worker, &StreamLinkWorker::connected, this, [this] { ++connected; }, Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::disconnected, this, [this] { ++disconnected; }, Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::errorOccurred, this, [this](const QString& e) { errors.append(e); },
                Qt::QueuedConnection);
        connect(worker, &StreamLinkWorker::dataReceived, this, [this](const QList<float>& p) { packets.append(p); },
                Qt::QueuedConnection);
    }
    // Totals since the Recorder was made: a second connection on the same worker brings this to 2.
    int connected = 0;
    int disconnected = 0;
    QStringList errors;
    QList<QList<float>> packets;
};

// requestConnect() takes the port as text, as a user would type it.
QString port(const FakeAnalyser& fake)
{
    return QString::number(fake.port());
}

// The three lines a worker sends on connecting, in this order. Tests compare the fake's whole
// command list with them, or skip them with mid(3).
QStringList setupLines()
{
    return {QStringLiteral(":WAV:DTXE OFF;"), QStringLiteral(":WAVeform:MODE?"),
            QString::fromLatin1(StreamTcpWorker::setupLine())};
}

// A free TCP port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    // The number is read before the server is destroyed on return, which closes the port. The
    // system chose it as free, though nothing reserves it afterwards.
    return server.serverPort();
}

// A listener whose accept queue is full: further connection attempts stay unanswered, as with
// an analyser that is switched off behind a switch.
class SilentListener
{
public:
    // Returns false if listening fails or if the system still accepts the probe connection.
    // Callers skip their test then, as a timeout could not be provoked.
    bool start()
    {
        m_server.setListenBacklogSize(1);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        // Stops Qt from taking connections out of the system's queue, so the sockets opened below
        // stay there and fill it.
        m_server.pauseAccepting();
        for (int n = 0; n < 4; ++n) {
            // The sockets belong to m_owner and live as long as the listener: a socket closed
            // earlier could give up its place in the queue.
            auto* s = new QTcpSocket(&m_owner);
            s->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        }
        // connectToHost() only starts an attempt; the wait runs the event loop so that the four
        // can fill the queue before the probe.
        QTest::qWait(200);
        // one more attempt must hang: only then does the queue really hold further peers off
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        return !probe.waitForConnected(300);
    }
    QString port() const { return QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QObject m_owner;
};

} // namespace

void TestStreamWorker::setupExchangeThenStream()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    // A copy taken before streaming starts, with the counters still at the beginning. It can later
    // produce the same frames the fake has sent, for comparison.
    const FakeFrameBuilder reference = fake.frames();
    LvrtTcpThread thread;
    QVERIFY(thread.isRunning());
    LvrtTcpWorker* worker = thread.worker();
    Recorder rec(worker);

    emit worker->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join('|')));
    // The connected signal comes after the set-up exchange, so the full command list can be
    // checked without further waiting.
    QCOMPARE(fake.commands(), setupLines());
    QCOMPARE(worker->pairCount(), 6);
    QCOMPARE(worker->channelCount(), 12);
    QCOMPARE(worker->savedModeLine(), QStringLiteral("MODE1"));
    // Connecting alone does not mark the device as busy; the command that switches streaming on
    // does.
    QVERIFY(!isDeviceBusy(fake.address()));

    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(rec.packets.size() >= 5);
    QVERIFY(isDeviceBusy(fake.address()));
    QVERIFY(worker->isStreaming());

    // The first frame only sets the counter baseline: the first packet is frame 1.
    FakeFrameBuilder expected = reference;
    expected.next();
    const QByteArray frame1 = expected.next();
    QCOMPARE(rec.packets.first(), StreamFrame(frame1.constData(), 12).toPacket());
    QCOMPARE(rec.packets.first().size(), 768);

    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    QTRY_VERIFY(!fake.isStreaming());
    // The worker takes the address off the register once the command is written, in its own
    // thread: the analyser may have read the command before that.
    QTRY_VERIFY(!isDeviceBusy(fake.address()));

    emit worker->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
    // the saved waveform mode goes back to the analyser before the connection closes
    QTRY_COMPARE(fake.commands().last(), QStringLiteral("MODE1"));
    // mid(3) leaves out the set-up lines. What remains shows the order: stream on, stream off, and
    // the saved mode as the last line.
    QCOMPARE(fake.commands().mid(3), (QStringList{":WAV:DTXE ON;", ":WAV:DTXE OFF;", "MODE1"}));
    QTRY_COMPARE(fake.openConnections(), 0);
}

void TestStreamWorker::secondWorkerOnStreamingDeviceIsRefused()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    LvrtTcpThread lvrt;
    HvrtTcpThread hvrt;
    Recorder first(lvrt.worker());
    Recorder second(hvrt.worker());

    emit lvrt.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(first.connected, 1);
    emit lvrt.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(first.packets.size() >= 3);
    // Taken while the first worker streams, to show below that the refused worker added no
    // command.
    const QStringList before = fake.commands();

    m_log->clear();
    emit hvrt.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(second.errors, QStringList{InUse});
    QCOMPARE(second.connected, 0);
    // The second worker does open a TCP connection; it is refused after that, before its first
    // set-up line.
    QCOMPARE(fake.connectionCount(), 2);
    QCOMPARE(fake.commands(), before); // nothing was sent to the analyser
    QCOMPARE(m_log->count(QStringLiteral("set-up skipped")), 1);

    // the first stream goes on
    const int seen = first.packets.size();
    // Five more packets than at the time of the refusal prove that the stream is still running,
    // and not just that old packets were waiting in the queue.
    QTRY_VERIFY(first.packets.size() > seen + 5);
    QVERIFY(fake.isStreaming());

    // once the first page switched the stream off, the second may connect
    emit lvrt.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    // The second worker may try again only after this wait: the register is cleared in the first
    // worker's thread, and an earlier attempt could be refused once more.
    QTRY_VERIFY(!isDeviceBusy(fake.address()));
    emit hvrt.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(second.connected, 1);
    QCOMPARE(hvrt.worker()->pairCount(), 6);

    emit lvrt.worker()->requestDisconnect();
    emit hvrt.worker()->requestDisconnect();
    QTRY_COMPARE(first.disconnected + second.disconnected, 2);
}

void TestStreamWorker::everyFrameButTheFirstIsEmitted()
{
    FakeAnalyser fake;
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(300);
    fake.splitFrame(10, 700);
    // Seven bytes with the line end, which is the number in the warning counted below. They are a
    // text reply in the middle of the binary stream and must not cost a frame.
    fake.injectGarbage(20, QByteArray("*ESR 0\n"));
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    // Drops the messages of the set-up, so that the counts below concern the stream alone.
    m_log->clear();
    emit thread.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE(fake.framesSent(), 300);
    QTRY_COMPARE(rec.packets.size(), 299);
    QCOMPARE(m_log->count(QStringLiteral("LVRT丢弃7字节")), 1); // the text before frame 20
    QCOMPARE(m_log->count(QStringLiteral("丢帧")), 0);
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

void TestStreamWorker::counterRestartResynchronises()
{
    FakeAnalyser fake;
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(100);
    fake.restartCountersAt(50);
    // The loss is a jump in the counters and does not lower the number of frames sent: the 50
    // frames before the restart still give 49 packets.
    fake.loseFrames(30, 2);
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    m_log->clear();
    emit thread.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE(fake.framesSent(), 100);
    // 49 before the restart; after it four frames go to rejection and resynchronisation and
    // the frame that relocks is not emitted: 45 of the 50
    QTRY_COMPARE(rec.packets.size(), 49 + 45);
    // QTRY_COMPARE stops at the first match, so a packet too many would go unseen. The wait gives
    // one time to arrive before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(rec.packets.size(), 94);
    QCOMPARE(m_log->count(QStringLiteral("帧同步丢失")), 1);
    QCOMPARE(m_log->count(QStringLiteral("疑似丢失 2 帧")), 1);
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

void TestStreamWorker::registerFollowsWrittenCommandsOnly()
{
    LvrtTcpThread idle;
    const QString address = QStringLiteral("127.0.0.1");
    // not connected: the command is not written and nothing is registered
    emit idle.worker()->requestSendCommand(QStringLiteral(":wav:dtxe on;\n"));
    // That nothing happens cannot be polled for, so the test gives the worker a fixed time to
    // handle the command.
    QTest::qWait(50);
    QVERIFY(!isDeviceBusy(address));

    FakeAnalyser fake;
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    emit thread.worker()->requestSendCommand(QStringLiteral(":wav:dtxe on;\n")); // letter case does not matter
    QTRY_VERIFY(isDeviceBusy(address));
    QTRY_VERIFY(fake.isStreaming());
    emit thread.worker()->requestSendCommand(QStringLiteral(":Wav:Dtxe Off;\n"));
    QTRY_VERIFY(!isDeviceBusy(address));

    // the register itself: one entry per address, empty addresses never
    registerBusyDevice(QString());
    QVERIFY(!isDeviceBusy(QString()));
    registerBusyDevice(QStringLiteral("10.0.0.9"));
    registerBusyDevice(QStringLiteral("10.0.0.9"));
    // Two registrations and one removal leave the address free: the register keeps a set of
    // addresses and does not count users.
    unregisterBusyDevice(QStringLiteral("10.0.0.9"));
    QVERIFY(!isDeviceBusy(QStringLiteral("10.0.0.9")));
    // Removing an address that was never registered has to be harmless.
    unregisterBusyDevice(QStringLiteral("10.0.0.8"));
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

void TestStreamWorker::reconnectWhileStreamingIsNotRefused()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    emit thread.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(rec.packets.size() >= 2);

    // dropping the old socket reports its end and clears the register entry first
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 2);
    // No waiting needed: queued signals from one thread arrive in the order they were emitted, and
    // the end of the old connection comes before the new connected signal.
    QCOMPARE(rec.disconnected, 1);
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join('|')));
    // The new connection has not switched its stream on yet, so the device counts as free.
    QVERIFY(!isDeviceBusy(fake.address()));
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 2);
}

void TestStreamWorker::analyserClosingEndsTheStream()
{
    FakeAnalyser fake;
    // The fake closes after 20 frames, of which the first is the baseline, so 19 packets are
    // expected. Nobody asks the worker to disconnect.
    fake.disconnectAfter(20);
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    emit thread.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE(rec.disconnected, 1);
    QVERIFY(!isDeviceBusy(fake.address()));
    QVERIFY(!thread.worker()->isStreaming());
    // The packets were queued before the disconnected signal, so all of them have arrived once
    // that has been seen.
    QCOMPARE(rec.packets.size(), 19);
}

void TestStreamWorker::failedSetups_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("warning");

    // A reply that is not a streaming analyser's: one report naming the address.
    const QString notAnalyser = QStringLiteral("not an analyser");
    // "Z512H" contains a 5 but no "T5". The next row has "T5" but no commas, so each reply fails a
    // different check and logs its own reason.
    QTest::newRow("no T5 in the reply") << QByteArray("FAKE,Z512H-50A3-5A3,SN1\n") << notAnalyser
                                        << QStringLiteral("读参数失败：应答不含通道信息'T5'");
    QTest::newRow("no comma parts") << QByteArray("T537C1-50A3-5A3\n") << notAnalyser
                                    << QStringLiteral("读参数失败：应答缺逗号分段");
}

void TestStreamWorker::failedSetups()
{
    QFETCH(QByteArray, identity);
    QFETCH(QString, error);
    QFETCH(QString, warning);

    FakeAnalyser fake;
    fake.setIdentity(identity);
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    m_log->clear();
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_VERIFY(!rec.errors.isEmpty());
    // Leaves time for a second error signal; the comparison below demands exactly one.
    QTest::qWait(100);
    if (error == QStringLiteral("not an analyser"))
        error = QStringLiteral("The device at %1:%2 did not answer as a power analyser.\n"
                               "Please check the IP address and the port.")
                    .arg(fake.address(), port(fake));
    QCOMPARE(rec.errors, QStringList{error});
    QCOMPARE(rec.connected, 0);
    QCOMPARE(m_log->count(warning), 1);
    QTRY_COMPARE(fake.openConnections(), 0); // the socket was dropped
    // A failed set-up has already dropped the socket, so this request must not produce a
    // disconnected signal.
    emit thread.worker()->requestDisconnect(); // holds no socket: nothing happens
    QTest::qWait(20);
    QCOMPARE(rec.disconnected, 0);
}

void TestStreamWorker::unknownInputConfigurationTakesSixPairs_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<int>("sentChannels");
    QTest::addColumn<int>("packetSize");

    // A packet for six pairs has 64 * 2 * 6 = 768 values, and the fast link's wide packet has
    // twice that, 1536. A packetSize of 0 means that no packet may arrive.
    QTest::newRow("no current input") << false << QByteArray("FAKE,T537C1-V600,SN1\n") << 12 << 768;
    // The digit after each A is a number of pairs: 4 + 4 = 8, more than the six a frame can hold,
    // so the worker falls back to six.
    QTest::newRow("more pairs than a frame holds") << false << QByteArray("FAKE,T537C1-50A4-5A4,SN1\n") << 12 << 768;
    QTest::newRow("fast link, no current input") << true << QByteArray("FAKE,T537C1-V600,SN1\n") << 12 << 1536;
    // The analyser really sends 16 channels: its frames are never found, and the parser says so.
    QTest::newRow("real mismatch") << false << QByteArray("FAKE,T537C1-50A4-5A4,SN1\n") << 16 << 0;
}

void TestStreamWorker::unknownInputConfigurationTakesSixPairs()
{
    QFETCH(bool, fast);
    QFETCH(QByteArray, identity);
    QFETCH(int, sentChannels);
    QFETCH(int, packetSize);

    FakeAnalyser fake;
    fake.setIdentity(identity);
    // frames() returns a reference, so this replaces the fake's own builder. It has to be done
    // before streaming starts.
    fake.frames() = FakeFrameBuilder(sentChannels);
    fake.frames().setAllChannels(325.0, 10.0, 50.0);
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    // 20 frames are plenty for the 10 packets awaited below. With the wrong channel count the
    // frames must overfill the parser's buffer before it warns, which takes far more.
    fake.setFrameLimit(packetSize > 0 ? 20 : 600);
    QVERIFY(fake.listen());
    // Cleared before connecting, because the warning counted below is logged during the set-up.
    m_log->clear();

    // Holds either thread type through its base class; QThread's virtual destructor makes sure the
    // right one runs. The worker pointer is not owned here: the thread deletes its worker.
    std::unique_ptr<QThread> thread;
    StreamLinkWorker* worker = nullptr;
    if (fast) {
        auto* t = new TcpThread;
        thread.reset(t);
        worker = t->worker();
    } else {
        auto* t = new LvrtTcpThread;
        thread.reset(t);
        worker = t->worker();
    }
    Recorder rec(worker);
    emit worker->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join('|')));
    // The casts depend on "fast" having chosen the thread above; the wrong branch would be
    // undefined behaviour.
    const int pairs =
        fast ? static_cast<TcpWorker*>(worker)->pairCount() : static_cast<StreamTcpWorker*>(worker)->pairCount();
    QCOMPARE(pairs, 6);
    QCOMPARE(m_log->count(QStringLiteral("unknown input configuration")), 1);

    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    if (packetSize > 0) {
        QTRY_VERIFY(rec.packets.size() >= 10);
        QCOMPARE(rec.packets.first().size(), packetSize);
    } else {
        // The overflow needs hundreds of frames to pass through, so the limit is longer than the 5
        // seconds QTRY macros wait by default.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("缓冲超限")) > 0, 20000);
        QCOMPARE(rec.packets.size(), 0);
    }
    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    emit worker->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

void TestStreamWorker::modeReplyThatIsNoModeIsNotSentBack()
{
    FakeAnalyser fake;
    // *RST is the common reset command of instruments. Echoed back as a saved mode it would reset
    // the analyser, so the worker keeps the reply but does not send it on disconnecting.
    fake.setModeReply(QByteArrayLiteral("*RST\n"));
    QVERIFY(fake.listen());
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    QCOMPARE(thread.worker()->savedModeLine(), QStringLiteral("*RST"));
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
    QTRY_COMPARE(fake.openConnections(), 0);
    // Checked after the connection has closed, when no further command can arrive: the list still
    // holds just the three set-up lines.
    QCOMPARE(fake.commands(), setupLines());
}

void TestStreamWorker::connectionErrors_data()
{
    QTest::addColumn<QString>("portText");
    QTest::newRow("nothing listens") << QString::number(closedPort());
    QTest::newRow("port beyond 65535") << QStringLiteral("70000");
    QTest::newRow("port not a number") << QStringLiteral("port");
}

void TestStreamWorker::connectionErrors()
{
    QFETCH(QString, portText);
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(QStringLiteral("127.0.0.1"), portText);
    QTRY_COMPARE(rec.errors.size(), 1);
    // A refused connection or a bad port must not be reported as a device in use.
    QVERIFY(rec.errors.first() != InUse); // the socket's own error text
    QTest::qWait(1200);                     // the connect timer finds nothing left to time out
    QCOMPARE(rec.errors.size(), 1);
    QCOMPARE(rec.connected, 0);
    // Text that is no valid port becomes 0: "70000" is above 65535, and toUInt() already gives 0
    // for "port". A closed but valid port comes back unchanged.
    QCOMPARE(StreamLinkWorker::portFromText(portText), portText.toUInt() <= 65535 ? quint16(portText.toUInt()) : 0);
}

void TestStreamWorker::connectTimesOut()
{
    SilentListener silent;
    if (!silent.start())
        QSKIP("this system answers connection attempts beyond the accept queue");
    // Both kinds of worker wait on the same silent listener at once, so one run covers the two
    // different error texts.
    LvrtTcpThread lvrt;
    TcpThread fast;
    Recorder rideThrough(lvrt.worker());
    Recorder simple(fast.worker());
    emit lvrt.worker()->requestConnect(QStringLiteral("127.0.0.1"), silent.port());
    emit fast.worker()->requestConnect(QStringLiteral("127.0.0.1"), silent.port());
    QTRY_COMPARE_WITH_TIMEOUT(rideThrough.errors, QStringList{InUse}, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(simple.errors, QStringList{QStringLiteral("Connection timeout")}, 3000);
    QCOMPARE(rideThrough.connected + simple.connected, 0);
}

void TestStreamWorker::disconnectWhileConnectingCancels()
{
    SilentListener silent;
    if (!silent.start())
        QSKIP("this system answers connection attempts beyond the accept queue");
    LvrtTcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(QStringLiteral("127.0.0.1"), silent.port());
    // Lets the attempt get under way first, so that the request below cancels a pending connection
    // instead of overtaking it.
    QTest::qWait(100);
    emit thread.worker()->requestDisconnect();
    QTest::qWait(1500); // past the connect timeout
    QCOMPARE(rec.errors, QStringList());
    QCOMPARE(rec.connected, 0);
}

void TestStreamWorker::fastWorkerEmitsEveryFrame()
{
    FakeAnalyser fake;
    fake.setIdentity("FAKE,T537C1-50A3,SN1\n");
    fake.frames() = FakeFrameBuilder(6);
    fake.frames().setAllChannels(325.0, 10.0, 50.0);
    const FakeFrameBuilder reference = fake.frames();
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(40);
    // The sixth frame sent is a copy of the fifth and counts towards the limit of 40. The fast
    // worker does not filter by counter, so packets 4 and 5 must be equal.
    fake.repeatFrame(5);
    QVERIFY(fake.listen());

    // The fast worker does not look at the register: it connects while another page streams.
    registerBusyDevice(fake.address());
    TcpThread thread;
    Recorder rec(thread.worker());
    emit thread.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    // Taken off only after the connection stands, so the entry was there during the whole set-up.
    // Removing it also lets the check at the end show that this worker adds none.
    unregisterBusyDevice(fake.address());
    QCOMPARE(fake.commands(), (QStringList{":WAV:DTXE OFF;", ":WAVeform:MODE?",
                                           QString::fromLatin1(TcpWorker::setupLine())}));
    QCOMPARE(thread.worker()->pairCount(), 3);
    QCOMPARE(thread.worker()->frameSize(), 803);

    emit thread.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE(rec.packets.size(), 40); // the first frame and the repeated one too
    FakeFrameBuilder expected = reference;
    const QByteArray frame0 = expected.next();
    // The very first frame is compared, as this worker sets no baseline. A wide packet of 6
    // channels has 768 values, as many as a normal one of 12 channels.
    QCOMPARE(rec.packets.first(), StreamFrame(frame0.constData(), 6).toWidePacket());
    QCOMPARE(rec.packets.first().size(), 768);
    QCOMPARE(rec.packets[5], rec.packets[4]);
    // The stream was switched on and no OFF command was sent, yet the device is free: the fast
    // worker does not register itself.
    QVERIFY(!isDeviceBusy(fake.address()));
    emit thread.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

void TestStreamWorker::threadDeletesWorkerAfterStopping()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    auto thread = std::make_unique<HvrtTcpThread>();
    // A QPointer becomes null when its object is deleted, which lets the test see the end of a
    // worker it does not own.
    QPointer<HvrtTcpWorker> worker = thread->worker();
    QCOMPARE(worker->thread(), thread.get());
    Recorder rec(worker);
    emit worker->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    emit worker->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(rec.packets.size() >= 2);
    QVERIFY(isDeviceBusy(fake.address()));
    // Destroys the thread in the middle of a stream, with no OFF command and no disconnect request
    // before it.
    thread.reset();
    // Checked without waiting: the thread's destructor must not return before the worker is gone.
    QVERIFY(worker.isNull());
    QTRY_COMPARE(fake.openConnections(), 0);
    QVERIFY(!isDeviceBusy(fake.address())); // a destroyed worker leaves no busy entry behind
}

void TestStreamWorker::destroyingThreadDuringSetUpWaitsForIt()
{
    FakeAnalyser fake;
    fake.setIdentity(QByteArray()); // no answer at all: the set-up collects replies for two seconds
    fake.setModeReply(QByteArray());
    QVERIFY(fake.listen());
    auto thread = std::make_unique<LvrtTcpThread>();
    QPointer<LvrtTcpWorker> worker = thread->worker();
    emit worker->requestConnect(fake.address(), port(fake));
    // Three commands received means that the worker has sent its set-up and is now waiting for
    // replies, which is the moment the thread has to be destroyed.
    QTRY_COMPARE(fake.commands().size(), 3);
    m_log->clear();
    thread.reset(); // must neither crash nor delete the worker under its running set-up
    QVERIFY(worker.isNull());
    // The warning proves that the destructor really met a busy worker; without it the test could
    // pass by missing that moment.
    QCOMPARE(m_log->count(QStringLiteral("Stream thread still busy")), 1);
}

// The road a recording page wires: stream thread -> power thread -> the page, all queued.
void TestStreamWorker::streamFeedsPowerWorker()
{
    FakeAnalyser fake;
    fake.setIdentity("FAKE,T537C1-5A2,SN1\n");
    fake.frames() = FakeFrameBuilder(4);
    fake.frames().setAllChannels(325.0, 10.0, 50.0, 30.0);
    // Rows 6400 to 9600 are frames 100 to 149. Blocks are one behind the frames, so block 120 lies
    // inside the dip, with 50 before it and 190 after it.
    fake.frames().setDip(64 * 100, 64 * 150, 0.5, 0x1); // U1 at half amplitude for 50 frames
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(200);
    QVERIFY(fake.listen());

    LvrtTcpThread stream;
    PowerThread power;
    Recorder rec(stream.worker());
    // The packet passes straight from the stream worker to the power worker; the test's thread
    // only gets a copy through the Recorder.
    connect(stream.worker(), &StreamLinkWorker::dataReceived, power.worker, &PowerWorker::processPacket,
            Qt::QueuedConnection);
    QList<PowerResult> blocks;
    // Using the test object as context makes the lambda run in the test's thread, so the list
    // needs no lock.
    connect(power.worker, &PowerWorker::blockReady, this, [&](const PowerResult& r) { blocks.append(r); },
            Qt::QueuedConnection);

    emit stream.worker()->requestConnect(fake.address(), port(fake));
    QTRY_COMPARE(rec.connected, 1);
    const int pairs = stream.worker()->pairCount();
    QCOMPARE(pairs, 2);
    // The number of pairs is known only after the set-up, and the power worker needs it before the
    // first packet. Hence the request goes out between connecting and switching the stream on.
    emit power.requestInit(12800, pairs);
    emit stream.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE(blocks.size(), 199); // the first frame sets the counter baseline

    // block b holds frame b + 1
    const double full = 325.0 / std::sqrt(2.0);
    // Index 63 is the last of the block's 64 rows. The three blocks checked are well away from the
    // edges of the dip, where the RMS value is still changing.
    QVERIFY(qAbs(blocks[50].urms[0][63] - full) < 0.5);
    QVERIFY(qAbs(blocks[120].urms[0][63] - full / 2) < 0.5);
    QVERIFY(qAbs(blocks[120].urms[1][63] - full) < 0.5); // U2 untouched
    QVERIFY(qAbs(blocks[190].urms[0][63] - full) < 0.5);
    QVERIFY(qAbs(blocks[50].freq[1][10] - 50.0) < 1e-6);
    QCOMPARE(blocks[50].u[2][0], 0.0); // pairs beyond the analyser's stay empty
    emit stream.worker()->requestDisconnect();
    QTRY_COMPARE(rec.disconnected, 1);
}

QTEST_GUILESS_MAIN(TestStreamWorker)
#include "tst_StreamWorker.moc"
