#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/H5Faults.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The LVRT page's frame and acquisition cycle, against the fake analyser on 127.0.0.1.
class TestLvrtPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordsTwoSecondsEndToEnd();
    void addressChecks_data();
    void addressChecks();
    void startWhileNotConnected();
    void registryValueFillsTheParameters_data();
    void registryValueFillsTheParameters();
    void referenceFrequencyFromTheFirstStart();
    void noSampleStopsAtTheFirstTick();
    void linkLostDuringAcquisition();
    void recordingProblemsAreShown_data();
    void recordingProblemsAreShown();

private:
    static std::unique_ptr<LVRT> makePage(const QString& ip = QStringLiteral("127.0.0.1"),
                                          const QString& port = QStringLiteral("30000"))
    {
        QString ipText = ip;
        QString portText = port;
        auto page = std::make_unique<LVRT>(QString(), ipText, portText, nullptr);
        page->resize(1600, 1000);
        return page;
    }
    // Pictures for the notes stay in the test's working folder.
    static void saveShot(QWidget* widget, const QString& name) { widget->grab().save(QDir::currentPath() + "/" + name); }
};

void TestLvrtPage::init()
{
    Registry::remove(QStringLiteral("LVRT"));
}

void TestLvrtPage::recordsTwoSecondsEndToEnd()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);

    MessageBoxCatcher boxes;
    auto page = makePage(fake.address(), QString::number(fake.port()));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));

    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    QCOMPARE(page->m_connectAction->text(), QStringLiteral("Connected"));
    QVERIFY(page->m_startAction->isEnabled());
    QVERIFY(!page->m_stopAction->isEnabled());
    QCOMPARE(page->session()->channelCount(), 6);

    page->m_timingSpin->setValue(2);
    page->m_startAction->trigger();
    QVERIFY(page->session()->isAcquiring());
    QVERIFY(page->m_stopAction->isEnabled());
    QCOMPARE(page->session()->recordingPath(), QDir::currentPath() + "/LVRT.h5");
    QCOMPARE(page->m_drop->plotQh->rowCount(), 26);
    QCOMPARE(page->m_drop->plotQh->plot()->graphCount(), 36);

    // A second Start while the recording runs is refused by the page's state: the recording
    // is not opened again and the sample count goes on.
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->sampleCount() > 0, 5000);
    const quint64 before = page->session()->sampleCount();
    page->comm_start();
    QVERIFY(page->session()->sampleCount() >= before);

    // The picture shows a second of the run drawn on the chart.
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->sampleCount() >= 12800
                                 && page->m_drop->plotQh->plot()->graph(0)->dataCount() > 0,
                             5000);
    saveShot(page.get(), QStringLiteral("lvrt-recording.png"));

    // Stop comes from the countdown: two ticks for a Timing of 2.
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 10000);
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_stopAction->isEnabled());
    QTRY_VERIFY(!fake.isStreaming());
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE ON;")));
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE OFF;")));
    QCOMPARE(page->m_drop->tabpg->currentIndex(), 2);
    // The steady sines hold no drop: the scan after Stop ends with the page's prompt that it found
    // no event (shown at Stop, caught once events run), and with no other box.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 5000);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("No LVRT event detected")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Prompt")});

    // The view after Stop shows the whole recording from memory: full-rate rows from the ring when
    // the chart has a pixel column for every ten samples, else the first level.
    const double perColumn = double(page->session()->sampleCount()) / page->m_drop->plotQh->plot()->axisRect(0)->width();
    QCOMPARE(page->m_plotLevel, perColumn < 10 ? 0 : 1);
    QCOMPARE(page->m_drop->plotQh->rowCount(), 26);

    Hdf5Reader reader;
    QVERIFY(reader.open(page->session()->recordingPath()));
    const qint64 rows = reader.rawSamples();
    qInfo() << "LVRT.h5 raw samples per channel:" << rows << "samples seen by the page:" << page->session()->sampleCount();
    // The countdown runs on the wall clock, and on a loaded machine the stream may lag it: allow half
    // a second either way.
    QVERIFY2(qAbs(rows - 25600) <= 6400, qPrintable(QString::number(rows)));
    // Blocks still queued to the page at Stop are in the file but no longer counted by the page.
    QVERIFY2(page->session()->sampleCount() <= quint64(rows) && quint64(rows) - page->session()->sampleCount() <= 2560, qPrintable(QString::number(page->session()->sampleCount())));
    reader.close();

    page->m_drop->setEventMarks(6400, 6400 + 1280, 11520, 11520 + 2560);
    page->m_drop->plotQh->plot()->replot();
    saveShot(page.get(), QStringLiteral("lvrt-after-stop.png"));

    page.reset();
    QCOMPARE(Registry::value(QStringLiteral("LVRT")).toString(), QStringLiteral("2,50,50,230,25,50"));
}

void TestLvrtPage::addressChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    const QString portText = QStringLiteral("Remote port setting error, please re-enter");
    const QString ipText = QStringLiteral("The remote IP setting is incorrect, please re-enter.");
    QTest::newRow("port 65536") << "127.0.0.1" << "65536" << portText;
    QTest::newRow("port -1") << "127.0.0.1" << "-1" << portText;
    QTest::newRow("port text") << "127.0.0.1" << "abc" << portText;
    QTest::newRow("port 65535 passes, host name refused") << "localhost" << "65535" << ipText;
    QTest::newRow("port 0 passes, IPv6 loopback refused") << "::1" << "0" << ipText;
}

void TestLvrtPage::addressChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, message);
    MessageBoxCatcher boxes;
    auto page = makePage();
    page->m_ipEdit->setText(ip);
    page->m_portEdit->setText(port);
    QCOMPARE(page->m_port, port);
    QVERIFY(!page->connectDevice(true));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), message);
    QCOMPARE(boxes.titles.first(), QStringLiteral("Error"));
    QVERIFY(!page->session()->isConnected());
    QVERIFY(!page->session()->isConnecting());
}

void TestLvrtPage::startWhileNotConnected()
{
    MessageBoxCatcher boxes;
    auto page = makePage();
    page->comm_start();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), QStringLiteral("Connection timed out or server not started, please reconnect!"));
    QVERIFY(!page->session()->isAcquiring());
    QCOMPARE(page->m_drop->plotQh->rowCount(), 0);
}

void TestLvrtPage::registryValueFillsTheParameters_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("timing");
    QTest::addColumn<QString>("written");
    QTest::newRow("five parts keep the defaults") << "60,50,,230,25,50" << 60 << "60,50,50,230,25,50";
    QTest::newRow("timing not a number") << "abc,1,2,3,4,5" << 60 << "60,1,2,3,4,5";
    QTest::newRow("timing clamped") << "7000,50,50,230,25,50" << 6000 << "6000,50,50,230,25,50";
}

void TestLvrtPage::registryValueFillsTheParameters()
{
    QFETCH(QString, value);
    QFETCH(int, timing);
    QFETCH(QString, written);
    Registry::setValue(QStringLiteral("LVRT"), value);
    auto page = makePage();
    QCOMPARE(page->m_timingSpin->value(), timing);
    page.reset();
    QCOMPARE(Registry::value(QStringLiteral("LVRT")).toString(), written);
}

void TestLvrtPage::referenceFrequencyFromTheFirstStart()
{
    Registry::setValue(QStringLiteral("LVRT"), QStringLiteral("5,50,50,230,25,60"));
    MessageBoxCatcher boxes;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    auto page = makePage();
    QCOMPARE(page->m_refFrequencyEdit->text(), QStringLiteral("60"));
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    page->comm_start();
    QCOMPARE(page->session()->refFrequency(), 60.0);
    QCOMPARE(page->session()->samplesPerCycle(), 214);
    page->comm_stop();
    QVERIFY(!page->session()->isAcquiring());
}

void TestLvrtPage::noSampleStopsAtTheFirstTick()
{
    MessageBoxCatcher boxes;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setStreamMuted(true);  // connects, takes the stream command, sends nothing
    auto page = makePage();
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    page->m_timingSpin->setValue(60);
    const int tab = page->m_drop->tabpg->currentIndex();
    page->m_drop->tabpg->setCurrentIndex(0);
    page->comm_start();
    QVERIFY(page->session()->isAcquiring());
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 5000);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), QStringLiteral("Collection failed, please closing other connections"));
    QCOMPARE(boxes.titles.first(), QStringLiteral("Prompt"));
    // Nothing recorded: no recalculation and no switch to the Events tab.
    QCOMPARE(page->m_drop->tabpg->currentIndex(), 0);
    Q_UNUSED(tab);
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
}

void TestLvrtPage::linkLostDuringAcquisition()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    MessageBoxCatcher boxes;
    auto page = makePage(fake.address(), QString::number(fake.port()));
    page->connectDevice(true);
    // A second Connect while the first is under way does nothing.
    QVERIFY(page->session()->isConnecting() || page->session()->isConnected());
    QVERIFY(page->connectDevice(true) == page->session()->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    page->m_timingSpin->setValue(60);
    page->comm_start();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->sampleCount() > 0, 5000);

    fake.closeClients();
    // The worker reports the socket's error text first; its disconnect then finds the page
    // already disconnected, so exactly one error box tells the user (the recalculation of what
    // was recorded may add its notice of no dip).
    QTRY_VERIFY_WITH_TIMEOUT(boxes.titles.contains(QStringLiteral("Error")), 5000);
    QTest::qWait(200);
    QCOMPARE(boxes.titles.count(QStringLiteral("Error")), 1);
    const QString error = boxes.texts.at(boxes.titles.indexOf(QStringLiteral("Error")));
    QVERIFY2(error.startsWith(QStringLiteral("The server is disconnected, please check!"))
                 || error.startsWith(QStringLiteral("The remote host closed the connection")),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("The test was stopped and its recording closed:\n")
                            + page->session()->recordingPath()),
             qPrintable(error));
    QVERIFY(!page->session()->isConnected());
    QVERIFY(!page->m_connectAction->isChecked());
    // The run ended with the link, as Stop ends it: no countdown, the recording closed.
    QVERIFY(!page->session()->isCountingDown());
    QVERIFY(!page->session()->isAcquiring());
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_stopAction->isEnabled());
    QCOMPARE(page->m_drop->tabpg->currentIndex(), 2);
}

void TestLvrtPage::recordingProblemsAreShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("read-only working folder") << "read-only" << "The recording file cannot be created";
    QTest::newRow("another page records into the file") << "held" << "Another test page is recording into this file";
    QTest::newRow("a batch write fails in the middle") << "batch" << "The recording was stopped:";
}

void TestLvrtPage::recordingProblemsAreShown()
{
    // The user presses Start; what the recording cannot do ends in a message box, the page not
    // acquiring, Stop disabled and Start offered again.
    QFETCH(QString, kind);
    QFETCH(QString, text);
    MessageBoxCatcher boxes;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    // The first page's analyser streams from a thread of its own, as a real one would.
    FakeAnalyserThread other;
    other.run([](FakeAnalyser& f) { f.frames().setAllChannels(325.0, 14.0, 50.0, 20.0); });
    const QString here = QDir::currentPath();
    const QString folder = QDir::currentPath() + "/" + kind;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir::setCurrent(kind == "read-only" ? QStringLiteral("/proc") : folder));
    // Both pages connect before either streams: a page does not set up an analyser that streams
    // for another page of the program.
    auto page = makePage();
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    std::unique_ptr<LVRT> first;
    if (kind == "held") {
        first = makePage();
        QVERIFY(LvrtPageFixture::connect(first.get(), other.port()));
        first->m_startAction->trigger();
        QVERIFY(first->session()->isAcquiring());
    }
    page->m_timingSpin->setValue(60);
    page->m_startAction->trigger();
    if (kind == "batch") {
        QVERIFY(page->session()->isAcquiring());
        QTRY_VERIFY_WITH_TIMEOUT(page->session()->sampleCount() > 12800, 5000);
        LvrtStoreWorker* store = page->store();
        bool broken = false;
        QMetaObject::invokeMethod(store, [&broken] { broken = H5Faults::breakOpenDataset("/rms/voltage"); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(broken);
    }
    // One error box (after a run that recorded something, the recalculation may add its notice).
    QTRY_COMPARE_WITH_TIMEOUT(boxes.titles.count(QStringLiteral("Error")), 1, 5000);
    const QString error = boxes.texts.at(boxes.titles.indexOf(QStringLiteral("Error")));
    QVERIFY2(error.startsWith(text), qPrintable(error));
    QVERIFY(!page->session()->isAcquiring());
    QVERIFY(!page->m_stopAction->isEnabled());
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_startAction->isChecked());
    if (kind == "batch") {
        // What was recorded before the failure is shown and analysed.
        QCOMPARE(page->m_drop->tabpg->currentIndex(), 2);
        QVERIFY(page->m_drop->plotQh->plot()->graph(0)->dataCount() > 0);
    }
    QTest::qWait(200);
    QCOMPARE(boxes.titles.count(QStringLiteral("Error")), 1);
    if (first) {
        QVERIFY(first->session()->isAcquiring());
        first->m_stopAction->trigger();
    }
    page.reset();
    first.reset();
    QVERIFY(QDir::setCurrent(here));
}

QTEST_MAIN(TestLvrtPage)
#include "tst_LvrtPage.moc"
