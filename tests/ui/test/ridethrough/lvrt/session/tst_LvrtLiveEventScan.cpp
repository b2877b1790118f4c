#include "tests/ui/test/ridethrough/session/LogLines.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/session/DipScript.h"

#include "stream/PowerResult.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventCandidate.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"
#include "ui/test/ridethrough/lvrt/session/LvrtLiveEventScan.h"

#include <QtTest>

#include <memory>

namespace {

LvrtCaptureCondition condition(const QString& name, double edy, double edl = 45.0)
{
    LvrtCaptureCondition c;
    c.name = name;
    c.Edy = edy;
    c.Edl = edl;
    return c;
}

ScriptedDip dip(qint64 t0, qint64 t1, qint64 t2, qint64 t3, double residual = 40.0)
{
    ScriptedDip d;
    d.t0 = t0;
    d.t1 = t1;
    d.t2 = t2;
    d.t3 = t3;
    d.residual = residual;
    return d;
}

QString describe(const LvrtEvent& e)
{
    return QStringLiteral("%1:%2:%3:%4:%5 cond=%6 %7 mask=%8")
        .arg(e.t0)
        .arg(e.t1)
        .arg(e.t2)
        .arg(e.t3)
        .arg(e.complete ? 1 : 0)
        .arg(e.conditionIndex)
        .arg(e.conditionName)
        .arg(e.droppedMask);
}

QStringList describe(const QList<LvrtEvent>& events)
{
    QStringList out;
    for (const auto& e : events)
        out << describe(e);
    return out;
}

// A store worker recording a scripted test block by block into a real file, and a live scan
// over it as the page runs one: what the page hands the scan is kept here.
struct LiveFixture
{
    LvrtStoreWorker worker;
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    QList<int> watched{12};
    QList<int> added;
    QList<int> changed;
    bool running = true;
    std::unique_ptr<LvrtLiveEventScan> scan;
    std::unique_ptr<PowerResult> block = std::make_unique<PowerResult>();
    qint64 blocks = 0;

    LiveFixture()
    {
        LvrtLiveEventScan::Page page;
        page.store = [this] { return &worker; };
        page.watchedChannels = [this] { return watched; };
        page.conditions = [this] { return conditions; };
        page.running = [this] { return running; };
        page.rowAdded = [this](int i) { added << i; };
        page.rowChanged = [this](int i) { changed << i; };
        scan = std::make_unique<LvrtLiveEventScan>(events, page);
    }

    bool start(const QString& path)
    {
        PqCaptureConfig config = worker.captureConfig();
        config.enabled = false;
        worker.setCaptureConfig(config);
        return worker.StoreInit(path, 6, 12800);
    }

    void record(const DipScript& script, qint64 rows)
    {
        for (qint64 b = 0; b < rows / 64; ++b) {
            script.fillBlock(*block, blocks++);
            worker.onStoreBlock(*block);
        }
    }
};

} // namespace

class TestLvrtLiveEventScan : public QObject
{
    Q_OBJECT

private slots:
    void dipIsListedWhileRecordingAndFullScanAgrees_data();
    void dipIsListedWhileRecordingAndFullScanAgrees();
    void nothingHappensWithoutStoreOrWhileStopped();
    void finishedEventsAgainstTheList_data();
    void finishedEventsAgainstTheList();
    void resumeFromNowKeepsTheListAsClaims();
    void levelOneLeavingRamChangesNoEvent();
};

void TestLvrtLiveEventScan::dipIsListedWhileRecordingAndFullScanAgrees_data()
{
    QTest::addColumn<QList<double>>("edys");
    QTest::addColumn<int>("expectedCondition");
    QTest::newRow("one condition") << QList<double>{50.0} << 0;
    // The 50 V condition is deeper and keeps the dip; the 100 V condition's onset in the same
    // bucket leaves the event's condition as it is.
    QTest::newRow("deeper condition wins") << QList<double>{100.0, 50.0} << 1;
}

void TestLvrtLiveEventScan::dipIsListedWhileRecordingAndFullScanAgrees()
{
    QFETCH(QList<double>, edys);
    QFETCH(int, expectedCondition);

    DipScript script;
    script.dips = {dip(20011, 20100, 30000, 31003)};
    LiveFixture f;
    for (int i = 0; i < edys.size(); ++i)
        f.conditions << condition(QStringLiteral("Condition %1").arg(i + 1), edys[i]);
    QVERIFY(f.start(TestPaths::freshDir(QString("live_%1").arg(QTest::currentDataTag()).replace(' ', '_')) +
                    "/LVRT.h5"));
    LogLines log;

    // Start: the new pyramid holds no bucket, so the scan is not built yet.
    f.scan->initLiveEventScan(false);
    QVERIFY(!f.scan->isActive());

    // Ticks every 0.5 s of recording; the onset is listed at once, before the dip is over.
    bool sawProvisional = false;
    for (int second = 0; second < 10; ++second) {
        f.record(script, 6400);
        f.scan->onLiveScanTick();
        QVERIFY(f.scan->isActive());
        if (f.blocks * 64 > 20011 && f.blocks * 64 < 30000) {
            QCOMPARE(f.events.size(), 1);
            QCOMPARE(f.events[0].t0, 20011.0);
            QCOMPARE(f.events[0].t3, 0.0);
            sawProvisional = true;
        }
    }
    QVERIFY(sawProvisional);
    QCOMPARE(f.added, QList<int>{0});
    QVERIFY(f.changed.contains(0));
    QCOMPARE(log.count("[LVRTEvt] LIVE-FINALIZE idx=0"), 1);
    QCOMPARE(f.events.size(), 1);
    QCOMPARE(f.events[0].conditionIndex, expectedCondition);
    QVERIFY(f.events[0].complete);
    QCOMPARE(f.events[0].t1, 20100.0);
    QCOMPARE(f.events[0].t2, 30000.0);
    QCOMPARE(f.events[0].t3, 31003.0);
    QCOMPARE(f.events[0].droppedMask, quint8(1));

    // Stop, then the full scan of the finished recording finds the same event.
    f.running = false;
    f.scan->resetLiveEventScan();
    f.worker.stopRecording();
    const QList<LvrtEvent> full = LvrtFullScan::scanRecording(&f.worker, f.conditions, {12});
    QCOMPARE(describe(full), describe(f.events));
}

void TestLvrtLiveEventScan::nothingHappensWithoutStoreOrWhileStopped()
{
    QList<LvrtEvent> events;
    LvrtLiveEventScan::Page page;
    page.running = [] { return true; };
    LvrtLiveEventScan noStore(events, page);
    noStore.initLiveEventScan(false);
    noStore.onLiveScanTick();
    QVERIFY(!noStore.isActive());

    DipScript script;
    script.dips = {dip(3000, 3100, 8000, 8500)};
    LiveFixture f;
    f.conditions << condition("A", 50.0);
    f.worker.PyramidsOnly(12800);
    SamplePyramid* rms = f.worker.rmsPyramid();
    std::vector<float> row(24);
    for (qint64 k = 0; k < 12800; ++k) {
        script.rmsRow(k, row.data());
        rms->appendRow(row.data());
    }
    f.running = false;
    f.scan->onLiveScanTick();
    QVERIFY(!f.scan->isActive());
    QVERIFY(f.events.isEmpty());
    f.running = true;
    f.scan->onLiveScanTick();
    QVERIFY(f.scan->isActive());
    QCOMPARE(f.events.size(), 1);
}

void TestLvrtLiveEventScan::finishedEventsAgainstTheList_data()
{
    // The list holds one event of condition A (Edy 100) over [10000, 15000]; candidates of
    // A or of the deeper B (Edy 50) arrive with no provisional mark open.
    QTest::addColumn<int>("cond");
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t3");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("deeper over the claim replaces")
        << 1 << 10100.0 << 14000.0 << QStringList{"10100:10200:10250:14000:1 cond=1 B mask=0"};
    QTest::newRow("equal over the claim is dropped")
        << 0 << 10100.0 << 14000.0 << QStringList{"10000:10100:12000:15000:1 cond=0 A mask=0"};
    QTest::newRow("apart is appended")
        << 1 << 20000.0 << 24000.0
        << QStringList{"10000:10100:12000:15000:1 cond=0 A mask=0", "20000:20100:20150:24000:1 cond=1 B mask=0"};
    // Ends before the claim starts, yet starts within 20 ms of the last event: merged into it,
    // the deeper candidate's marks win.
    QTest::newRow("near the last event merges")
        << 1 << 9800.0 << 9960.0 << QStringList{"9800:9900:9950:9960:1 cond=1 B mask=0"};
}

void TestLvrtLiveEventScan::finishedEventsAgainstTheList()
{
    QFETCH(int, cond);
    QFETCH(double, t0);
    QFETCH(double, t3);
    QFETCH(QStringList, expected);

    LiveFixture f;
    f.conditions << condition("A", 100.0) << condition("B", 50.0);
    f.worker.PyramidsOnly(12800);
    std::vector<float> row(24, 230.0f);
    for (qint64 k = 0; k < 40000; ++k)
        f.worker.rmsPyramid()->appendRow(row.data());
    LvrtEvent e;
    e.t0 = 10000;
    e.t1 = 10100;
    e.t2 = 12000;
    e.t3 = 15000;
    e.complete = true;
    e.conditionIndex = 0;
    e.conditionName = "A";
    f.events << e;
    f.scan->initLiveEventScan(true);
    QVERIFY(f.scan->isActive());
    QCOMPARE(f.scan->marks().size(), 1);

    LvrtEventCandidate c;
    c.t0 = t0;
    c.t1 = t0 + 100;
    c.t2 = t0 + 150;
    c.t3 = t3;
    c.complete = true;
    c.conditionIndex = cond;
    c.conditionName = f.conditions[cond].name;
    c.Edy = f.conditions[cond].Edy;
    f.scan->finalizeLiveMark(c);
    QCOMPARE(describe(f.events), expected);
}

void TestLvrtLiveEventScan::resumeFromNowKeepsTheListAsClaims()
{
    DipScript script;
    script.dips = {dip(6000, 6100, 9000, 9500), dip(40000, 40100, 45000, 45500)};
    LiveFixture f;
    f.conditions << condition("A", 50.0);
    QVERIFY(f.start(TestPaths::freshDir("resume") + "/LVRT.h5"));
    f.record(script, 25600);
    f.scan->onLiveScanTick();
    QCOMPARE(f.events.size(), 1);

    // A recalculation in between puts its own list in place; the scan goes on from the newest
    // bucket with that list as claims, and does not list the first dip again.
    f.scan->initLiveEventScan(true);
    QCOMPARE(f.scan->marks().size(), 1);
    QCOMPARE(f.scan->nextBucket(), 25600 / 128);
    f.record(script, 32000);
    f.scan->onLiveScanTick();
    QCOMPARE(f.events.size(), 2);
    QCOMPARE(f.events[1].t0, 40000.0);
    QCOMPARE(f.events[1].t3, 45500.0);
    f.worker.stopRecording();
}

void TestLvrtLiveEventScan::levelOneLeavingRamChangesNoEvent()
{
    // A 20 s recording whose level 1 may take no RAM from 7.5 s on (block 1500), during the second
    // dip; the fourth comes with a blip on phase 2 that a 100 ms bucket would add to its mask.
    DipScript script;
    script.dips = {dip(20011, 20100, 30000, 31003), dip(95000, 95100, 97000, 97200),
                   dip(100100, 100150, 100700, 100900), dip(150037, 150100, 160011, 160500),
                   dip(160700, 160700, 160900, 160700), dip(210000, 210050, 215000, 215100, 80.0)};
    script.dips[4].phases = 0x2;
    QStringList listed[2];
    QStringList scanned[2];
    for (int released = 0; released < 2; ++released) {
        LiveFixture f;
        f.conditions << condition("Deep", 50.0) << condition("Shallow", 100.0);
        f.watched = {12, 14, 16};
        QVERIFY(f.start(TestPaths::freshDir(QStringLiteral("release_%1").arg(released)) + "/LVRT.h5"));
        for (int tick = 0; tick < 40; ++tick) {
            if (released && tick == 15)
                f.worker.setL1RamBudget(0);
            f.record(script, 6400);
            f.scan->onLiveScanTick();
        }
        QCOMPARE(f.worker.rmsPyramid()->isL1Resident(), !released);
        QCOMPARE(f.scan->level(), 1);
        f.running = false;
        f.scan->resetLiveEventScan();
        f.worker.stopRecording();
        listed[released] = describe(f.events);
        scanned[released] = describe(LvrtFullScan::scanRecording(&f.worker, f.conditions, f.watched));
    }
    // The third and fifth dips are listed at their onsets and are too short to finish.
    QCOMPARE(listed[0].size(), 6);
    QCOMPARE(listed[0][3], QStringLiteral("150037:150100:160011:160500:1 cond=0 Deep mask=1"));
    QCOMPARE(listed[1], listed[0]);
    QVERIFY(scanned[0].contains(listed[0][3]));
    QCOMPARE(scanned[1], scanned[0]);
}

QTEST_GUILESS_MAIN(TestLvrtLiveEventScan)
#include "tst_LvrtLiveEventScan.moc"
