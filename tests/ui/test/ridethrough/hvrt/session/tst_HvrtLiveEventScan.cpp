/*
 * Checks that a rise found while a recording is still being written agrees with what a scan of the
 * finished recording reports. A scripted waveform goes through a real store worker in 64-row
 * blocks, and the live scan is ticked between batches, filling a list that it shares with the
 * test. A second test skips the recording and passes onset marks straight to the scan, to pin down
 * when two onsets count as one event. Events are compared as text: t0:t1:t2:t3, then 1 when
 * finished or 0 while open, then condition index, name and channel mask.
 */
#include "tests/support/TestPaths.h"
#include "HvrtTestEvents.h"
#include "tests/ui/test/ridethrough/session/LogLines.h"

#include "stream/PowerResult.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"
#include "ui/test/ridethrough/hvrt/session/HvrtLiveEventScan.h"

#include <QtTest>

#include <memory>

using namespace HvrtTestEvents;

namespace {

// A store worker recording a scripted test (power in W) block by block into a real file, and the
// live scan the page runs over it, with what the page hands the scan kept here.
struct Recording
{
    LvrtStoreWorker worker;
    DipScript script = HvrtTestEvents::script({});
    QList<HvrtEvent> events;
    QList<HvrtCaptureCondition> conditions;
    QList<int> added;
    // Declared after the worker, the events and the conditions it works on, so it is destroyed
    // before them.
    std::unique_ptr<HvrtLiveEventScan> scan;
    std::unique_ptr<PowerResult> block = std::make_unique<PowerResult>();
    // Blocks recorded since the start. It is also the script position handed to fillBlock, so
    // repeated record() calls continue the waveform, and blocks * 64 is the number of samples
    // stored so far.
    qint64 blocks = 0;

    // The callbacks capture this, so a Recording has to stay at the address where it was built.
    Recording()
    {
        HvrtLiveEventScan::Page page;
        page.store = [this] { return &worker; };
        page.watchedChannels = [] { return QList<int>{12, 14, 16}; };
        page.conditions = [this] { return conditions; };
        page.running = [] { return true; };
        page.rowAdded = [this](int i) { added << i; };
        scan = std::make_unique<HvrtLiveEventScan>(events, page);
    }

    // Has to succeed before record() is called. config is a local copy, so the change takes effect
    // only through setCaptureConfig, which is done before the store is opened.
    bool start(const QString& name)
    {
        PqCaptureConfig config = worker.captureConfig();
        config.enabled = false;
        worker.setCaptureConfig(config);
        return worker.StoreInit(TestPaths::freshDir(name) + "/HVRT.h5", 6, 12800);
    }

    // Writes whole blocks only, so a remainder below 64 rows is dropped. 6400 rows make 100
    // blocks, half a second at 12800 samples per second.
    void record(qint64 rows)
    {
        for (qint64 b = 0; b < rows / 64; ++b) {
            script.fillBlock(*block, blocks++);
            worker.onStoreBlock(*block);
        }
    }
};

} // namespace

class TestHvrtLiveEventScan : public QObject
{
    Q_OBJECT

private slots:
    // The rise is listed at its onset while it lasts, completed when it is over, and the full scan
    // after Stop finds the same event. With two conditions the higher one names the provisional
    // event; the finished event of the lower level then takes the listed span over.
    void riseIsListedWhileRecordingAndFullScanAgrees_data()
    {
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<QString>("provisional");
        QTest::addColumn<QString>("finished");
        QTest::newRow("one condition") << QList<double>{253.0} << "A" << "A";
        QTest::newRow("253 V and 280 V") << QList<double>{253.0, 280.0} << "B" << "A";
    }

    void riseIsListedWhileRecordingAndFullScanAgrees()
    {
        QFETCH(QList<double>, levels);
        QFETCH(QString, provisional);
        QFETCH(QString, finished);
        Recording r;
        // 299 V lies above both 253 V and 280 V, so in the second data row both conditions are
        // exceeded. The four sample positions come back as t0 to t3 of the finished event.
        r.script.dips = {rise(20011, 20100, 30000, 31003, 299.0, 0x3)};
        for (int i = 0; i < levels.size(); ++i)
            r.conditions << condition(QString(QChar('A' + i)), levels[i], 45.0, 100.0);
        QVERIFY(r.start(QStringLiteral("live_%1").arg(levels.size())));
        LogLines log;

        bool sawProvisional = false;
        for (int tick = 0; tick < 10; ++tick) {
            r.record(6400);
            r.scan->onLiveScanTick();
            // Ticks fall on multiples of 6400 samples, so just the one at 25600 lands inside these
            // bounds; by the next, at 32000, the rise has ended at 31003. sawProvisional proves
            // that this branch was entered at all.
            if (r.blocks * 64 > 20011 && r.blocks * 64 < 30000) {
                QCOMPARE(r.events.size(), 1);
                QCOMPARE(r.events[0].t0, 20011.0);
                QCOMPARE(r.events[0].conditionName, provisional);
                sawProvisional = true;
            }
        }
        QVERIFY(sawProvisional);
        // A single row was announced, so completing the event updates entry 0 in place instead of
        // appending another.
        QCOMPARE(r.added, QList<int>{0});
        QCOMPARE(log.count("[HVRTEvt] LIVE-DROP-MARK new idx=0"), 1);
        QCOMPARE(text(r.events.value(0), true), QStringLiteral("20011:20100:30000:31003:1 cond=%1 %2 mask=3")
                                                  .arg(finished == "A" ? 0 : 1)
                                                  .arg(finished));
        QCOMPARE(r.events.size(), 1);

        // Resetting the scan leaves the listed events alone; they are still needed for the
        // comparison with the full scan below.
        r.scan->resetLiveEventScan();
        r.worker.stopRecording();
        const QList<HvrtEvent> full = HvrtFullScan::scanRecording(&r.worker, r.conditions, {12, 14, 16});
        QCOMPARE(full.size(), 1);
        QCOMPARE(full[0].t0, r.events[0].t0);
        QCOMPARE(full[0].t3, r.events[0].t3);
    }

    void provisionalEventAndLevels_data()
    {
        // Onsets reported by the detectors of A (260 V) and B (280 V) while no event is open.
        QTest::addColumn<QList<double>>("onsets");  // t0, condition, ...
        QTest::addColumn<QString>("expected");
        // 20 ms is 256 samples at 12800 per second, so onsets 200 samples apart (15.6 ms) merge
        // and 300 apart (23.4 ms) do not. A merged event keeps the first onset, 40000, as its t0
        // and carries the higher level, whichever onset came first.
        QTest::newRow("280 V onset within 20 ms takes the event over") << QList<double>{40000, 0, 40200, 1}
                                                                        << "40000:0:0:0:0 cond=1 B mask=0";
        QTest::newRow("lower onset within 20 ms leaves it") << QList<double>{40000, 1, 40200, 0}
                                                            << "40000:0:0:0:0 cond=1 B mask=0";
        QTest::newRow("300 samples later is a new event") << QList<double>{40000, 0, 40300, 1}
                                                          << "40000:0:0:0:0 cond=0 A mask=0|40300:0:0:0:0 cond=1 B mask=0";
    }

    void provisionalEventAndLevels()
    {
        QFETCH(QList<double>, onsets);
        QFETCH(QString, expected);
        Recording r;
        r.conditions << condition("A", 260.0, 45.0, 100.0) << condition("B", 280.0, 45.0, 100.0);
        // This test never calls StoreInit. The pyramid is filled directly with rows of 230, which
        // is below both levels, before the scan is initialised.
        r.worker.PyramidsOnly(12800);
        std::vector<float> row(24, 230.0f);
        for (qint64 k = 0; k < 12800; ++k)
            r.worker.rmsPyramid()->appendRow(row.data());
        r.scan->initLiveEventScan(true);
        LogLines log;
        // onsets is a flat list of pairs: the sample position, then the index into r.conditions,
        // stored as a double.
        for (int i = 0; i < onsets.size(); i += 2) {
            const int c = int(onsets[i + 1]);
            r.scan->onLiveDropMark(c, onsets[i], r.conditions[c].riseTo, r.conditions[c].name);
        }
        // Both merging rows expect one upgrade message, including the one where the lower onset
        // leaves the condition as it was. Separate events expect none.
        QCOMPARE(log.count("LIVE-DROP-MARK upgrade"), expected.contains('|') ? 0 : 1);
        QCOMPARE(texts(r.events, true).join('|'), expected);
    }
};

QTEST_GUILESS_MAIN(TestHvrtLiveEventScan)
#include "tst_HvrtLiveEventScan.moc"
