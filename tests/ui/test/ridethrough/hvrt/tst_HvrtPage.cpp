#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "platform/Registry.h"
#include "store/H5BusyRegister.h"
#include "store/Hdf5Reader.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The HVRT page as the user runs it against the fake analyser on 127.0.0.1: Connect, Timing,
// Start, a rise listed while the run records, Stop, the recording and the registry value.
class TestHvrtPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordsARiseEndToEnd();
    void linkLostStopsTheRunAndClosesTheRecording();
    void earlierRecordingIsKeptUnlessSaved();
    void registryValueFillsTheParameters_data();
    void registryValueFillsTheParameters();

private:
    static std::unique_ptr<HVRT> makePage(const FakeAnalyser& fake)
    {
        QString ip = fake.address();
        QString port = QString::number(fake.port());
        auto page = std::make_unique<HVRT>(QString(), ip, port, nullptr);
        page->resize(1600, 1000);
        return page;
    }
    static void saveShot(QWidget* widget, const QString& name) { widget->grab().save(QDir::currentPath() + "/" + name); }
    // The header of a recording as h5dump prints it, sizes and the file name taken out.
    static QString layoutOf(const QString& path, QString* printed)
    {
        QProcess dump;
        dump.start(QStringLiteral("h5dump"), {QStringLiteral("-H"), path});
        if (!dump.waitForFinished(30000))
            return QString();
        *printed = QString::fromUtf8(dump.readAllStandardOutput());
        QString layout = *printed;
        layout.remove(QRegularExpression(QStringLiteral("\\( [0-9, ]+ \\) / \\( [0-9A-Z_, ]+ \\)")));
        layout.remove(QRegularExpression(QStringLiteral("^HDF5 \"[^\"]*\"")));
        return layout;
    }
};

void TestHvrtPage::init()
{
    Registry::remove(QStringLiteral("HVRT"));
    // One condition, no reactive-current response and no power level asked of the fake.
    Registry::setValue(QStringLiteral("HVRTEvents"), QStringLiteral("Live|253.0,230.0,0.0,0.0,50.00,100.0,1"));
}

void TestHvrtPage::recordsARiseEndToEnd()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    // The three phases at 1.3 p.u. for 500 ms from 0.3 s into the recording.
    fake.frames().setSwell(64 + 3840, 6400, 1.3);

    MessageBoxCatcher boxes;
    auto page = makePage(fake);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->session()->eventState().conditions.size(), 1);
    QCOMPARE(page->m_levelEdit->text(), QStringLiteral("253"));

    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    QCOMPARE(page->m_connectAction->text(), QStringLiteral("Connected"));
    page->m_timingSpin->setValue(3);
    page->m_startAction->trigger();
    QVERIFY(page->session()->isAcquiring());
    QCOMPARE(page->session()->recordingPath(), QDir::currentPath() + "/HVRT.h5");
    QCOMPARE(page->m_drop->plotQh->rowCount(), 26);
    QCOMPARE(page->m_drop->plotQh->plot()->graphCount(), 36);
    // A second Start while recording is refused by the run state.
    const QString recording = page->session()->recordingPath();
    page->m_startAction->trigger();
    QVERIFY(page->session()->isAcquiring());

    // The rise is listed while the run still records.
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->eventState().events.isEmpty()
                                 && page->session()->eventState().events.first().complete,
                             10000);
    QVERIFY(page->session()->isAcquiring());
    const HvrtEvent live = page->session()->eventState().events.first();
    QCOMPARE(page->session()->eventState().events.size(), 1);
    QCOMPARE(page->m_eventTree->topLevelItemCount(), 1);
    QVERIFY2(page->m_eventTree->topLevelItem(0)->text(1).startsWith(QStringLiteral("[Live] Event 1")),
             qPrintable(page->m_eventTree->topLevelItem(0)->text(1)));
    QCOMPARE(page->m_eventTree->topLevelItem(0)->toolTip(1).section(QLatin1Char(':'), 0, 0),
             QStringLiteral("Risen voltage channels"));
    QVERIFY(qAbs(live.t0 - (64 + 3840)) <= 256);
    QTest::qWait(300);
    saveShot(page.get(), QStringLiteral("hvrt-recording.png"));

    // Stop comes from the countdown after 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 10000);
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QTRY_VERIFY(!fake.isStreaming());
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE ON;")));
    QVERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE OFF;")));
    QCOMPARE(page->m_drop->tabpg->currentIndex(), 2);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));

    // The recalculation after Stop finds the same rise, and so does a full scan of the file.
    QCOMPARE(page->session()->eventState().events.size(), 1);
    QVERIFY(qAbs(page->session()->eventState().events.first().t0 - live.t0) <= 256);
    QCustomPlot* plot = page->m_drop->plotQh->plot();
    const QList<int> watched = LvrtWatchedChannels::fromChannels(page->channelTicks(), plot->graphCount());
    const QList<HvrtEvent> full =
        HvrtFullScan::scanRecording(page->store(), page->session()->eventState().conditions, watched);
    QCOMPARE(full.size(), 1);
    QVERIFY(qAbs(full.first().t0 - live.t0) <= 256);
    QCOMPARE(page->session()->eventState().currentEvent, 0);
    QVERIFY(page->m_drop->hasEventMarks());
    QTest::qWait(300);
    plot->replot();
    saveShot(page.get(), QStringLiteral("hvrt-after-stop.png"));

    // "HVRT.h5": about three seconds of raw samples per channel, in the layout of "LVRT.h5".
    Hdf5Reader reader;
    QVERIFY(reader.open(recording));
    const qint64 rows = reader.rawSamples();
    reader.close();
    qInfo() << "HVRT.h5 raw samples per channel:" << rows;
    // The countdown runs on the wall clock, and on a loaded machine the stream may lag it: allow half
    // a second either way.
    QVERIFY2(qAbs(rows - 38400) <= 6400, qPrintable(QString::number(rows)));

    {
        LvrtSession lvrt;
        QSignalSpy stopped(&lvrt, &RecordingSession::stopped);
        QVERIFY(lvrt.connectDevice(fake.address(), QString::number(fake.port())));
        QTRY_VERIFY_WITH_TIMEOUT(lvrt.isConnected(), 10000);
        QVERIFY(lvrt.start(1));
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 10000);
    }
    QString hvrtDump;
    QString lvrtDump;
    const QString hvrtLayout = layoutOf(recording, &hvrtDump);
    const QString lvrtLayout = layoutOf(QDir::currentPath() + "/LVRT.h5", &lvrtDump);
    const QStringList left = hvrtDump.split(QLatin1Char('\n'));
    const QStringList right = lvrtDump.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(left.size(), right.size()); ++i)
        qInfo().noquote() << QStringLiteral("%1 | %2").arg(left.value(i), -60).arg(right.value(i));
    QVERIFY(!hvrtLayout.isEmpty());
    QCOMPARE(hvrtLayout, lvrtLayout);

    page.reset();
    QCOMPARE(Registry::value(QStringLiteral("HVRT")).toString(), QStringLiteral("3,50,253,230,25,50"));
}

void TestHvrtPage::linkLostStopsTheRunAndClosesTheRecording()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    fake.disconnectAfter(200);  // one second into the run
    MessageBoxCatcher boxes;
    auto page = makePage(fake);
    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    page->m_timingSpin->setValue(30);
    page->m_startAction->trigger();

    QTRY_VERIFY_WITH_TIMEOUT(boxes.titles.contains(QStringLiteral("Error")), 15000);
    QTest::qWait(200);
    // One error box; the recalculation of what was recorded may add its notice of no rise.
    QCOMPARE(boxes.titles.count(QStringLiteral("Error")), 1);
    const QString error = boxes.texts.at(boxes.titles.indexOf(QStringLiteral("Error")));
    const QString path = QDir::currentPath() + "/HVRT.h5";
    QVERIFY2(error.endsWith(QStringLiteral("The test was stopped and its recording closed:\n") + path),
             qPrintable(error));
    // The run ended there: no countdown, the recording closed and readable.
    QVERIFY(!page->session()->isAcquiring());
    QVERIFY(!page->session()->isCountingDown());
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_stopAction->isEnabled());
    QVERIFY(!isH5FileBusy(path));
    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QVERIFY2(qAbs(reader.rawSamples() - 12800) <= 2560, qPrintable(QString::number(reader.rawSamples())));
}

void TestHvrtPage::earlierRecordingIsKeptUnlessSaved()
{
    QDir(QDir::currentPath() + "/data").removeRecursively();
    QFile::remove(QDir::currentPath() + "/HVRT.h5");
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    MessageBoxCatcher boxes;
    auto page = makePage(fake);
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    const auto runOneSecond = [&page] {
        page->m_timingSpin->setValue(1);
        page->m_startAction->trigger();
        return QTest::qWaitFor([&page] { return !page->session()->isAcquiring(); }, 10000);
    };
    QVERIFY(runOneSecond());
    QVERIFY(page->session()->keptRecordingPath().isEmpty());
    const QString path = QDir::currentPath() + "/HVRT.h5";
    const QString kept = HvrtSession::keptNameFor(path);
    const qint64 firstSize = QFileInfo(path).size();

    // The second run keeps the first under its date, the name a copy gets.
    QVERIFY(runOneSecond());
    QCOMPARE(page->session()->keptRecordingPath(), kept);
    QVERIFY(QFileInfo(kept).fileName().startsWith(QStringLiteral("HVRT_")));
    QCOMPARE(QFileInfo(kept).size(), firstSize);
    Hdf5Reader reader;
    QVERIFY(reader.open(kept));
    QVERIFY(reader.rawSamples() > 0);
    reader.close();

    // Once saved as a copy, the recording may be replaced without keeping it again.
    page->session()->noteRecordingSaved();
    QDir(QDir::currentPath() + "/data").removeRecursively();
    QVERIFY(runOneSecond());
    QVERIFY(page->session()->keptRecordingPath().isEmpty());
    QVERIFY(QDir(QDir::currentPath() + "/data").entryList(QDir::Files).isEmpty());
    // Nothing but the recalculation's notices that no rise was found.
    QCOMPARE(boxes.texts.count(QStringLiteral("No HVRT event detected")), boxes.texts.size());
}

void TestHvrtPage::registryValueFillsTheParameters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("timing");
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("absent: the HVRT defaults") << QString() << 10 << QStringList{"50", "253", "230", "25", "50"};
    QTest::newRow("six fields") << "5,40,260,220,20,60" << 5 << QStringList{"40", "260", "220", "20", "60"};
    QTest::newRow("timing not a number") << "x,40,260,220,20,60" << 60 << QStringList{"40", "260", "220", "20", "60"};
    QTest::newRow("three fields: built-in texts") << "1,2,3" << 60 << QStringList{"50", "253", "230", "25", "50"};
}

void TestHvrtPage::registryValueFillsTheParameters()
{
    QFETCH(QString, stored);
    QFETCH(int, timing);
    QFETCH(QStringList, edits);
    if (!stored.isNull())
        Registry::setValue(QStringLiteral("HVRT"), stored);
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    HVRT page(QString(), ip, port);
    QCOMPARE(page.m_timingSpin->value(), timing);
    QCOMPARE(page.parameterTexts(), edits);
}

QTEST_MAIN(TestHvrtPage)
#include "tst_HvrtPage.moc"
