#include "session/RecordingSession.h"
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "stream/StreamLinkWorker.h"
#include "tests/support/H5Faults.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/TestPaths.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <hdf5.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Counts the queued calls the worker threads deliver to one object of this thread (the session:
// every stream, power and store report reaches the page through it).
class DeliveryCounter : public QObject
{
public:
    explicit DeliveryCounter(QObject* target) : m_target(target) { qApp->installEventFilter(this); }
    ~DeliveryCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }

private:
    QObject* m_target;
};


bool connectTo(RecordingSession& session, FakeAnalyser& fake)
{
    session.connectDevice(fake.address(), QString::number(fake.port()));
    return QTest::qWaitFor([&session] { return session.isConnected(); }, 10000);
}

} // namespace

// The LVRT session without a window, against the fake analyser on 127.0.0.1: the link checks, a
// recording with its coalesced redraws, and the recordings that cannot be made or written.
class TestLvrtSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void connectRefusals_data();
    void connectRefusals();
    void aDroppedLinksLateReportsAreNotTheNextLinks();
    void recordsAndCoalescesTheStream();
    void recordingThatCannotBeMade_data();
    void recordingThatCannotBeMade();
    void batchWriteFailureEndsTheRun();
    void noSampleStopsAtTheFirstTick();

private:
    QString m_home;
    QString m_dir;
};

void TestLvrtSession::init()
{
    m_home = QDir::currentPath();
    m_dir = TestPaths::freshDir(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir::setCurrent(m_dir));
}

void TestLvrtSession::cleanup()
{
    QDir::setCurrent(m_home);
}

void TestLvrtSession::connectRefusals_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("failure");
    const int port = int(RecordingSession::Failure::PortInvalid);
    const int address = int(RecordingSession::Failure::AddressInvalid);
    QTest::newRow("port 65536") << "127.0.0.1" << "65536" << port;
    QTest::newRow("port -1") << "127.0.0.1" << "-1" << port;
    QTest::newRow("port text") << "127.0.0.1" << "a1" << port;
    QTest::newRow("host name") << "localhost" << "80" << address;
    QTest::newRow("IPv6 loopback") << "::1" << "80" << address;
    QTest::newRow("port and address both wrong: the port first") << "x" << "70000" << port;
}

void TestLvrtSession::connectRefusals()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(int, failure);
    LvrtSession session;
    QSignalSpy failed(&session, &RecordingSession::failed);
    QVERIFY(!session.connectDevice(ip, port));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(int(failed.first().at(0).value<RecordingSession::Failure>()), failure);
    QVERIFY(!session.isConnecting());
    QVERIFY(!session.isConnected());
}

// Disconnect and Connect again while the first link's set-up has just ended: the worker reported
// that link up (and then down, at the request) before it saw the request, and those reports reach
// the session after the new Connect. They are the dropped link's: the session is connected once,
// by the new link, and hears of no lost link.
void TestLvrtSession::aDroppedLinksLateReportsAreNotTheNextLinks()
{
    FakeAnalyserThread fake;
    LvrtSession session;
    StreamLinkWorker* worker = session.streamWorker();
    QVERIFY(worker);
    std::atomic<int> linksUp{0};
    connect(worker, &StreamLinkWorker::connected, worker, [&linksUp] { ++linksUp; }, Qt::DirectConnection);
    QSignalSpy connected(&session, &RecordingSession::connected);
    QSignalSpy failed(&session, &RecordingSession::failed);
    const QString port = QString::number(fake.port());
    const auto waitForLinks = [&linksUp](int n) {
        // This thread runs none of its events meanwhile: the worker's reports stay queued for it.
        QElapsedTimer clock;
        clock.start();
        while (linksUp.load() < n && clock.elapsed() < 10000)
            QThread::msleep(2);
        return linksUp.load() >= n;
    };

    QVERIFY(session.connectDevice(QStringLiteral("127.0.0.1"), port));
    QVERIFY(waitForLinks(1));
    session.disconnectDevice();
    QVERIFY(session.connectDevice(QStringLiteral("127.0.0.1"), port));
    QVERIFY(waitForLinks(2));
    QTRY_VERIFY(session.isConnected());
    QCoreApplication::processEvents();
    QCOMPARE(connected.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(session.isConnected());
    session.disconnectDevice();
}

void TestLvrtSession::recordsAndCoalescesTheStream()
{
    // Three seconds at the analyser's own pace: 600 blocks of 64 samples reach the store, while this
    // thread hears of them at most every 40 ms and redraws no more often.
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setPacing(FakeAnalyser::RealTime);
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    LvrtSession session;
    QSignalSpy redraws(&session, &RecordingSession::redrawDue);
    QSignalSpy stopped(&session, &RecordingSession::stopped);
    QSignalSpy failed(&session, &RecordingSession::failed);
    QVERIFY(connectTo(session, fake));
    QCOMPARE(session.channelCount(), 6);

    DeliveryCounter deliveries(&session);
    QElapsedTimer clock;
    QVERIFY(session.start(3));
    clock.start();
    QVERIFY(session.isAcquiring());
    QCOMPARE(session.recordingPath(), m_dir + "/LVRT.h5");
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 10000);
    const double seconds = clock.elapsed() / 1000.0;
    QVERIFY(!session.isAcquiring());
    QVERIFY2(failed.isEmpty(), qPrintable(QString::number(failed.size())));
    QTRY_VERIFY(!fake.isStreaming());
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE ON;")));
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE OFF;")));

    const quint64 samples = session.sampleCount();
    const double blocksPerSecond = samples / 64.0 / seconds;
    const double deliveriesPerSecond = deliveries.count / seconds;
    const double redrawsPerSecond = redraws.size() / seconds;
    qInfo().noquote() << QString("%1 s: %2 samples (%3 blocks/s); %4 deliveries/s to the GUI thread, %5 redraws/s")
                             .arg(seconds, 0, 'f', 2)
                             .arg(samples)
                             .arg(blocksPerSecond, 0, 'f', 0)
                             .arg(deliveriesPerSecond, 0, 'f', 1)
                             .arg(redrawsPerSecond, 0, 'f', 1);
    QVERIFY2(qAbs(qint64(samples) - 3 * 12800) <= 2 * 2560, qPrintable(QString::number(samples)));
    QVERIFY(redraws.size() > 10);
    QVERIFY2(deliveriesPerSecond <= 30.0, qPrintable(QString::number(deliveriesPerSecond)));
    QVERIFY2(redrawsPerSecond <= 30.0, qPrintable(QString::number(redrawsPerSecond)));

    // After the stop the session counts every sample the file holds.
    Hdf5Reader reader;
    QVERIFY(reader.open(session.recordingPath()));
    QCOMPARE(quint64(reader.rawSamples()), samples);
}

void TestLvrtSession::recordingThatCannotBeMade_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only working folder") << "read-only";
    QTest::newRow("the recording's name is a folder") << "folder";
    QTest::newRow("another session holds the file") << "held";
}

void TestLvrtSession::recordingThatCannotBeMade()
{
    QFETCH(QString, kind);
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    FakeAnalyser other;  // the first session's own analyser
    QVERIFY(other.listen());
    LvrtSession session;
    QSignalSpy failed(&session, &RecordingSession::failed);
    QSignalSpy started(&session, &RecordingSession::started);
    QVERIFY(connectTo(session, fake));
    std::unique_ptr<LvrtSession> first;
    int expected = int(RecordingSession::Failure::RecordingNotCreated);
    if (kind == "read-only") {
        // A folder nobody may create files in, root included.
        QVERIFY(QDir::setCurrent(QStringLiteral("/proc")));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(QStringLiteral("LVRT.h5")));
    } else {
        first = std::make_unique<LvrtSession>();
        QVERIFY(connectTo(*first, other));
        QVERIFY(first->start(30));
        expected = int(RecordingSession::Failure::RecordingHeld);
    }
    const QString path = QDir::currentPath() + "/LVRT.h5";
    const int commands = fake.commands().size();
    QVERIFY(!session.start(30));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(int(failed.first().at(0).value<RecordingSession::Failure>()), expected);
    QCOMPARE(failed.first().at(1).toString(), path);
    QVERIFY(!session.isAcquiring());
    QVERIFY(!session.isCountingDown());
    QVERIFY(started.isEmpty());
    // Nothing was switched on, and the store's own report of the file is not a second message.
    QVERIFY(!failed.wait(200));
    bool streamOn = false;
    for (const QString& line : fake.commands().mid(commands))
        streamOn = streamOn || line.contains(QLatin1String("DTXE ON"));
    QVERIFY(!streamOn || kind == "held");
    if (first) {
        // The first session records on, undisturbed.
        QVERIFY(first->isAcquiring());
        first->stop();
    }
    QVERIFY(QDir::setCurrent(m_dir));
}

void TestLvrtSession::batchWriteFailureEndsTheRun()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    LvrtSession session;
    QSignalSpy failed(&session, &RecordingSession::failed);
    QSignalSpy stopped(&session, &RecordingSession::stopped);
    QVERIFY(connectTo(session, fake));
    QVERIFY(session.start(30));
    QTRY_VERIFY_WITH_TIMEOUT(session.sampleCount() > 12800, 5000);

    // In the store thread, between two blocks: the RMS voltages can no longer be written.
    LvrtStoreWorker* store = session.store();
    bool broken = false;
    QMetaObject::invokeMethod(store, [&broken] { broken = H5Faults::breakOpenDataset("/rms/voltage"); },
                              Qt::BlockingQueuedConnection);
    QVERIFY(broken);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
    QCOMPARE(int(failed.first().at(0).value<RecordingSession::Failure>()),
             int(RecordingSession::Failure::RecordingFailed));
    QVERIFY2(failed.first().at(1).toString().contains(session.recordingPath()),
             qPrintable(failed.first().at(1).toString()));
    // The run ended before the user was told: stream off, recording closed.
    QVERIFY(!session.isAcquiring());
    QVERIFY(!session.isCountingDown());
    QCOMPARE(stopped.size(), 1);
    QVERIFY(stopped.first().at(0).toULongLong() > 12800);
    QTRY_VERIFY(!fake.isStreaming());
    QVERIFY(!store->isWritingFile());
    QVERIFY(!failed.wait(200));
}

void TestLvrtSession::noSampleStopsAtTheFirstTick()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setStreamMuted(true);
    LvrtSession session;
    QSignalSpy failed(&session, &RecordingSession::failed);
    QSignalSpy ticks(&session, &RecordingSession::countdownTick);
    QVERIFY(connectTo(session, fake));
    QVERIFY(session.start(60));
    QTRY_VERIFY_WITH_TIMEOUT(!session.isAcquiring(), 5000);
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(ticks.first().at(0).toDouble(), 59.0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(int(failed.first().at(0).value<RecordingSession::Failure>()), int(RecordingSession::Failure::NoSamples));
    QCOMPARE(session.sampleCount(), quint64(0));
}

QTEST_GUILESS_MAIN(TestLvrtSession)
#include "tst_LvrtSession.moc"
