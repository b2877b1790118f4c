/*
 * Runs scripted voltage dips through the full scan and checks the onset, response, recovery and
 * power return it reports, to the sample. A DipScript is the source of truth: it either fills a
 * SamplePyramid in memory, with exact samples served by a callback, or is recorded to an HDF5
 * store that scans and recalculations read back. Results are flattened to text by describe(), so
 * one comparison covers marks, completeness, condition and phase mask. Times count samples at
 * 12800 per second, and graph numbers are zero-based with the RMS rows starting at 12. One
 * recording, made before the first test, is shared by several tests.
 */
#include "tests/ui/test/ridethrough/session/DipScript.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "tests/support/TestPaths.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"
#include "ui/test/ridethrough/lvrt/session/LvrtRecalculation.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtRmsSampleCache.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The scripted default residual of 40 V lies below the usual Edy of 50 V, so a default dip
// triggers a default condition; 100 ms of minimum duration equals 1280 samples.
LvrtCaptureCondition makeCondition(const QString& name, double edy, double edl = 45.0, double minDurMs = 100.0)
{
    LvrtCaptureCondition c;
    c.name = name;
    c.Edy = edy;
    c.Eu = 230.0;
    c.Edl = edl;
    c.Ep = 25.0;
    c.minDurMs = minDurMs;
    return c;
}

// A mark that was not reached prints as 0. Doubles print with six significant digits, so whole
// sample numbers up to 999999 come out exactly, but a fraction on a six-digit mark would be
// rounded away. The chained arg() calls fill the lowest marker left, so a condition name must not
// contain a percent sign followed by a digit.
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

// phases is a bit mask, bit 0 being the phase of graph 12, bit 1 that of graph 14 and bit 2 that
// of graph 16. The residual is the voltage left during the dip.
ScriptedDip dip(qint64 t0, qint64 t1, qint64 t2, qint64 t3, double residual = 40.0, int phases = 1)
{
    ScriptedDip d;
    d.t0 = t0;
    d.t1 = t1;
    d.t2 = t2;
    d.t3 = t3;
    d.residual = residual;
    d.phases = phases;
    return d;
}

// A scan of an in-memory pyramid whose samples come straight from the script.
QList<LvrtEvent> scanScript(const DipScript& script, qint64 rows, const QList<LvrtCaptureCondition>& conditions,
                            const QList<int>& watched = {12})
{
    SamplePyramid pyramid;
    script.fillPyramid(pyramid, rows);
    // The callback gets chart graph numbers while the script counts its RMS rows from 0, hence the
    // 12. Capturing the script by reference is enough because run() finishes before this function
    // returns.
    LvrtFullScan scan(&pyramid, conditions, watched,
                      [&script](int graph, qint64 k) { return script.rms(graph - 12, k); });
    return scan.run();
}

// Two dips of a 32 s recording: the first lies outside the last 20 s (read from the file), the
// second inside them (read from memory). Its response comes 6 samples after the onset, in the
// same bucket of either level; the first dip's recovery and power return share a level-2 bucket.
DipScript twoDipScript()
{
    DipScript s;
    // With 409600 rows the last 20 s begin at 153600, between the two dips. 320501 and 320507
    // share the 128-sample bucket starting at 320384; 44914 and 45125 share the 1280-sample bucket
    // starting at 44800. Moving a mark can lose these cases without failing a test.
    s.dips = {dip(38437, 38770, 44914, 45125), dip(320501, 320507, 322501, 325501)};
    return s;
}

const QStringList kTwoDipEvents{"38437:38770:44914:45125:1 cond=0 Dips mask=1",
                                "320501:320507:322501:325501:1 cond=0 Dips mask=1"};

} // namespace

// The shared store is only read here: a test that has to change a store imports its own copy from
// m_path, so the tests do not depend on their order.
class TestLvrtFullScan : public QObject
{
    Q_OBJECT

private:
    QString m_path;
    std::unique_ptr<LvrtStoreWorker> m_recorded;

private slots:
    // Qt Test calls this before the other slots, and a failure here keeps them from running, so
    // they need not check the recording again.
    void initTestCase()
    {
        m_path = TestPaths::freshDir(QStringLiteral("fullscan")) + QStringLiteral("/LVRT.h5");
        m_recorded = std::make_unique<LvrtStoreWorker>();
        QVERIFY(twoDipScript().record(*m_recorded, m_path, 32 * 12800));
        QCOMPARE(m_recorded->rmsPyramid()->totalRows(), quint64(32 * 12800));
    }

    // Level 2 has coarser buckets, yet the expected marks are the same in all three rows: the
    // level only narrows down where to look, and the samples fix the exact position.
    void findsTheScriptedDipsOfARecording_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("level");
        QTest::newRow("as recorded: ring and file") << "recorded" << 1;
        QTest::newRow("imported from its cache: file only") << "imported" << 1;
        QTest::newRow("imported, level 1 released: 100 ms buckets") << "released" << 2;
    }

    void findsTheScriptedDipsOfARecording()
    {
        QFETCH(QString, source);
        QFETCH(int, level);
        LvrtStoreWorker imported;
        LvrtStoreWorker* worker = m_recorded.get();
        if (source != QLatin1String("recorded")) {
            QVERIFY(imported.importFromH5(m_path));
            worker = &imported;
            // Level 1 is dropped from the local import, never from m_recorded, which later tests
            // expect to be complete.
            if (source == QLatin1String("released"))
                worker->rmsPyramid()->releaseL1();
        }
        const QList<LvrtCaptureCondition> conditions{makeCondition("Dips", 50.0)};
        // This scan serves only to show which level gets picked, so it has no sample reader and
        // its events are ignored. The events compared come from scanRecording().
        LvrtFullScan scan(worker->rmsPyramid(), conditions, {12}, nullptr);
        scan.run();
        QCOMPARE(scan.level(), level);
        QCOMPARE(describe(LvrtFullScan::scanRecording(worker, conditions, {12})), kTwoDipEvents);
    }

    void recalculationWithTheDefaultCondition()
    {
        QList<LvrtCaptureCondition> conditions;
        // The condition list is passed by reference and is empty, so the run adds its "Default" to
        // the caller's list. The first edit is the injection current, the second the voltage to
        // drop to.
        const auto r = LvrtRecalculation::run(36, {"50", "50", "230", "25", "50"}, conditions, m_recorded.get(), {12},
                                              32 * 12800);
        QCOMPARE(r.outcome, LvrtRecalculation::Scanned);
        QVERIFY(r.defaultConditionAdded);
        QCOMPARE(conditions.size(), 1);
        QCOMPARE(conditions[0].name, QStringLiteral("Default"));
        QCOMPARE(conditions[0].Edl, 45.0);  // 90 % of the injection current
        QStringList expected = kTwoDipEvents;
        // The spaces around the name limit the replacement to the condition field; the marks and
        // masks must stay the same as with a hand-made condition.
        expected.replaceInStrings(" Dips ", " Default ");
        QCOMPARE(describe(r.events), expected);
        QCOMPARE(r.currentEvent, 0);
        QCOMPARE((QList<double>{r.eventTimes[0], r.eventTimes[1], r.eventTimes[2], r.eventTimes[3]}),
                 (QList<double>{38437, 38770, 44914, 45125}));
        QCOMPARE((QList<double>{r.editMarks[0], r.editMarks[1], r.editMarks[2], r.editMarks[3]}),
                 (QList<double>{38437, 38770, 44914, 45125}));
        QCOMPARE(r.viewStart, 38437.0);
        // The view ends 3 s after the recovery: 3 * 12800 = 38400 samples, giving 83314, well
        // inside the 409600 recorded.
        QCOMPARE(r.viewEnd, 44914.0 + 38400.0);

        // The list is no longer empty: no second "Default"; disabled, it finds nothing.
        conditions[0].enabled = false;
        const auto again = LvrtRecalculation::run(36, {"50", "50", "230", "25", "50"}, conditions, m_recorded.get(),
                                                  {12}, 32 * 12800);
        QVERIFY(!again.defaultConditionAdded);
        QCOMPARE(conditions.size(), 1);
        QVERIFY(again.events.isEmpty());
        QCOMPARE(again.currentEvent, -1);
        QCOMPARE(again.eventTimes[0], 0.0);
    }

    // A refused run must leave the condition list untouched, so the default condition may only be
    // added after the graph count and the edits have passed.
    void recalculationRefusals()
    {
        QList<LvrtCaptureCondition> conditions;
        auto r = LvrtRecalculation::run(0, {"50", "50", "230", "25", "50"}, conditions, m_recorded.get(), {12}, 0);
        QCOMPARE(r.outcome, LvrtRecalculation::NoTestData);
        QVERIFY(conditions.isEmpty());

        r = LvrtRecalculation::run(36, {"60", "abc", "230", "25", "50"}, conditions, m_recorded.get(), {12}, 0);
        QCOMPARE(r.outcome, LvrtRecalculation::InvalidParameter);
        QCOMPARE(r.warning, QStringLiteral("Please confirm that the voltage drop to(V) is a valid number."));
        // The count includes the edit that failed: "60" is read and stored, "abc" is the second
        // and stops the reading, so dropTo keeps its 0.
        QCOMPARE(r.editsRead, 2);
        QCOMPARE(r.parameters.injectionCurrent, 60.0);
        QCOMPARE(r.parameters.dropTo, 0.0);
        QVERIFY(conditions.isEmpty());

        // Without the RMS graphs in the chart there is nothing to scan.
        r = LvrtRecalculation::run(12, {"50", "50", "230", "25", "50"}, conditions, m_recorded.get(), {12}, 0);
        // An empty result is not a refusal: the outcome is still Scanned, and callers have to look
        // at the events themselves.
        QCOMPARE(r.outcome, LvrtRecalculation::Scanned);
        QVERIFY(r.events.isEmpty());
    }

    void deeperConditionClaimsTheDip_data()
    {
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<int>("winner");
        QTest::newRow("deeper condition listed second") << QList<double>{100, 50} << 1;
        QTest::newRow("deeper condition listed first") << QList<double>{50, 100} << 0;
        QTest::newRow("equal levels keep the list order") << QList<double>{50, 50} << 0;
    }

    // The 40 V residual is below both levels, so either condition alone would report the dip. One
    // event must come out, owned by the lower Edy or, on a tie, by the condition listed first.
    void deeperConditionClaimsTheDip()
    {
        QFETCH(QList<double>, levels);
        QFETCH(int, winner);
        DipScript s;
        s.dips = {dip(12837, 13000, 19201, 19333)};
        const QList<LvrtEvent> events =
            scanScript(s, 40000, {makeCondition("A", levels[0]), makeCondition("B", levels[1])});
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].conditionIndex, winner);
        // The text before the first space holds just the marks and the complete flag, so this
        // check does not depend on which condition won.
        QCOMPARE(describe(events[0]).section(' ', 0, 0), QStringLiteral("12837:13000:19201:19333:1"));
    }

    // The predicate says whether the first index goes before the second. Equal levels fall back to
    // the index, so exactly one of (1, 2) and (2, 1) is true and the order is well defined for
    // sorting.
    void conditionOrder()
    {
        const QList<LvrtCaptureCondition> c{makeCondition("a", 100), makeCondition("b", 50), makeCondition("c", 50)};
        QVERIFY(LvrtFullScan::conditionOrder(c, 1, 0));
        QVERIFY(!LvrtFullScan::conditionOrder(c, 0, 1));
        QVERIFY(LvrtFullScan::conditionOrder(c, 1, 2));
        QVERIFY(!LvrtFullScan::conditionOrder(c, 2, 1));
    }

    // A shallow dip seen only by the 100 V condition, then a deep one `gap` samples later.
    void mergesEventsStartingWithin20ms_data()
    {
        // At 12800 samples per second 20 ms are 256 samples, and the limit itself still merges.
        // With a gap of 256 the deep dip starts at 13056 and its marks replace those of the
        // shallow one; at 257 both events stay.
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("256 samples apart: merged into the deeper event")
            << qint64(256) << QStringList{"13056:13106:15056:15156:1 cond=1 Deep mask=1"};
        QTest::newRow("257 samples apart: separate")
            << qint64(257)
            << QStringList{"12800:0:0:0:0 cond=0 Shallow mask=1", "13057:13107:15057:15157:1 cond=1 Deep mask=1"};
    }

    void mergesEventsStartingWithin20ms()
    {
        QFETCH(qint64, gap);
        QFETCH(QStringList, expected);
        DipScript s;
        const qint64 b = 12800 + gap;
        // The 80 V dip is below 100 V but not below 50 V, so only "Shallow" sees it. It lasts 100
        // samples, under 8 ms, which is why both conditions below take a minimum duration of 0.
        s.dips = {dip(12800, 12800, 12900, 12900, 80.0), dip(b, b + 50, b + 2000, b + 2100)};
        const QList<LvrtEvent> events = scanScript(
            s, 30000, {makeCondition("Shallow", 100.0, 0.0, 0.0), makeCondition("Deep", 50.0, 45.0, 0.0)});
        QCOMPARE(describe(events), expected);
    }

    void maskNamesEveryDroppedPhase()
    {
        DipScript s;
        // 0x5 sets bits 0 and 2, so graphs 12 and 16 drop while graph 14 stays up; the mask must
        // skip the middle phase.
        s.dips = {dip(12837, 13000, 19201, 19333, 40.0, 0x5)};
        const QList<LvrtEvent> events = scanScript(s, 40000, {makeCondition("D", 50.0)}, {12, 14, 16});
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].droppedMask, quint8(0x5));
    }

    void recoveryWaitsForEveryWatchedPhase()
    {
        DipScript s;
        ScriptedDip d = dip(12837, 13000, 19201, 21000, 40.0, 0x7);
        // One phase comes back only at 20533, later than the 19201 of the others but before the
        // power return at 21000. Graph 12 is not the late one, so watching it alone gives 19201.
        d.lateBack = 20533;
        s.dips = {d};
        // value(0) yields a default event when the list is empty, so a missed dip fails the
        // comparison instead of indexing out of range.
        QCOMPARE(scanScript(s, 40000, {makeCondition("D", 50.0)}, {12, 14, 16}).value(0).t2, 20533.0);
        QCOMPARE(scanScript(s, 40000, {makeCondition("D", 50.0)}, {12}).value(0).t2, 19201.0);
    }

    void openEventAtTheEndIsCommitted()
    {
        DipScript s;
        // The recovery at 60000 lies beyond the 39680 rows, so t2 and t3 stay 0 and the event is
        // incomplete. Only 680 samples, about 53 ms, follow the onset, and the event is reported
        // although the condition asks for 100 ms.
        s.dips = {dip(39000, 39100, 60000, 60000)};
        const QList<LvrtEvent> events = scanScript(s, 39680, {makeCondition("D", 50.0)});
        QCOMPARE(describe(events), QStringList{"39000:39100:0:0:0 cond=0 D mask=1"});
    }

    void dipFromTheFirstSampleIsReported()
    {
        DipScript s;
        s.nanRows = 0;
        s.dips = {dip(0, 300, 3000, 3100)};
        const QList<LvrtEvent> events = scanScript(s, 12800, {makeCondition("D", 50.0)});
        QCOMPARE(events.size(), 1);
        // Since 0 marks a time that was not reached, an onset at sample 0 is reported as a tiny
        // positive value that still rounds to 0.
        QVERIFY(events[0].t0 > 0.0);
        QCOMPARE(std::round(events[0].t0), 0.0);
        QCOMPARE(events[0].t3, 3100.0);
    }

    void unreadableChannelIsLeftOut()
    {
        // Graph 40 lies outside the RMS rows: its envelope cannot be read.
        DipScript s;
        s.dips = {dip(12837, 13000, 19201, 19333)};
        // The unreadable graph comes first on purpose: the mask is still 1, so the channel left
        // out takes no bit from graph 12.
        const QList<LvrtEvent> events = scanScript(s, 40000, {makeCondition("D", 50.0)}, {40, 12});
        QCOMPARE(describe(events), QStringList{"12837:13000:19201:19333:1 cond=0 D mask=1"});
    }

    // Each of these yields an empty list rather than a failure: a disabled condition, no
    // condition, no pyramid, a pyramid without rows, and no store.
    void nothingToScan()
    {
        DipScript s;
        s.dips = {dip(12837, 13000, 19201, 19333)};
        LvrtCaptureCondition off = makeCondition("Off", 50.0);
        off.enabled = false;
        QVERIFY(scanScript(s, 40000, {off}).isEmpty());
        QVERIFY(scanScript(s, 40000, {}).isEmpty());
        QVERIFY(LvrtFullScan(nullptr, {makeCondition("D", 50.0)}, {12}, nullptr).run().isEmpty());
        SamplePyramid empty;
        empty.init(SamplePyramid::Rms, 12800, 24, 128);
        QVERIFY(LvrtFullScan(&empty, {makeCondition("D", 50.0)}, {12}, nullptr).run().isEmpty());
        QVERIFY(LvrtFullScan::scanRecording(nullptr, {makeCondition("D", 50.0)}, {12}).isEmpty());
    }

    void stopsAt200Events()
    {
        DipScript s;
        for (int k = 0; k < 230; ++k) {
            // Onsets are 1920 samples apart, far beyond the 256-sample merge window, so 230
            // separate events are on offer. The scan keeps the earliest 200, the last of them
            // starting at 2560 + 199 * 1920 = 384640.
            const qint64 t0 = 2560 + qint64(k) * 1920;
            s.dips.append(dip(t0, t0, t0 + 300, t0 + 300));
        }
        const QList<LvrtEvent> events = scanScript(s, 2560 + 230 * 1920, {makeCondition("D", 50.0, 45.0, 0.0)});
        QCOMPARE(events.size(), LvrtFullScan::kMaxEvents);
        QCOMPARE(events.last().t0, double(2560 + 199 * 1920));
    }

    void scanWhileRowsArrive()
    {
        // The store thread keeps appending while the scan reads the pyramid: the scan works on
        // the buckets it counted at its start and finds the dips that lie before them.
        DipScript s;
        s.dips = {dip(12837, 13000, 19201, 19333), dip(40037, 40100, 45001, 45133)};
        SamplePyramid pyramid;
        // Both dips are over by 45133, so they are complete in these first 64000 rows and each
        // scan must return the same two events, however far the writer has got.
        s.fillPyramid(pyramid, 64000);
        std::atomic<bool> stop{false};
        QThread* writer = QThread::create([&] {
            std::vector<float> rows(24 * 64);
            for (qint64 from = 64000; from < 64000 + 12800 * 120 && !stop; from += 64) {
                for (int r = 0; r < 64; ++r)
                    s.rmsRow(from + r, rows.data() + r * 24);
                pyramid.appendRows(rows.data(), 64);
            }
        });
        writer->start();
        const QStringList expected{"12837:13000:19201:19333:1 cond=0 D mask=1",
                                   "40037:40100:45001:45133:1 cond=0 D mask=1"};
        int scans = 0;
        while (!writer->isFinished() && scans < 30) {
            LvrtFullScan scan(&pyramid, {makeCondition("D", 50.0)}, {12},
                              [&s](int graph, qint64 k) { return s.rms(graph - 12, k); });
            QCOMPARE(describe(scan.run()), expected);
            QCOMPARE(scan.firstBucket(), qint64(0));
            ++scans;
        }
        // The flag ends the writer between two batches of 64 rows. wait() has to return before the
        // delete, because destroying a QThread that still runs aborts the program.
        stop = true;
        writer->wait();
        delete writer;
        // Guards against passing without a test: a writer that finished before the first scan
        // would leave the loop unentered.
        QVERIFY(scans > 0);
    }

    void initialView_data()
    {
        QTest::addColumn<QList<double>>("marks");
        QTest::addColumn<qint64>("samples");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // 50000 + 38400 = 88400 is the end, and the start 12800.4 is rounded to 12800.
        QTest::newRow("3 s after the recovery") << QList<double>{12800.4, 13000, 50000, 51000} << qint64(200000)
                                                << 12800.0 << 88400.0;
        QTest::newRow("beyond the recording") << QList<double>{12800, 13000, 170000, 0} << qint64(200000) << 12800.0
                                              << 200000.0;
        // The limit applies to the computed end: 2000 + 38400 = 40400 is below 6 s, or 76800
        // samples, so the end moves to the last sample. The start stays at the onset.
        QTest::newRow("before 6 s: whole recording") << QList<double>{1000, 1100, 2000, 2100} << qint64(200000)
                                                     << 1000.0 << 200000.0;
        QTest::newRow("no recovery: after the response")
            << QList<double>{50000, 50300, 0, 0} << qint64(200000) << 50000.0 << 88700.0;
        // With neither recovery nor response the 3 s count from the onset. Only the start is
        // rounded: 50000.5 becomes 50001, while the end keeps its half sample.
        QTest::newRow("no recovery, no response") << QList<double>{50000.5, 0, 0, 0} << qint64(200000) << 50001.0
                                                  << 88400.5;
    }

    void initialView()
    {
        QFETCH(QList<double>, marks);
        QFETCH(qint64, samples);
        QFETCH(double, start);
        QFETCH(double, end);
        LvrtEvent e;
        e.t0 = marks[0];
        e.t1 = marks[1];
        e.t2 = marks[2];
        e.t3 = marks[3];
        double viewStart = -1, viewEnd = -1;
        LvrtFullScan::initialView(e, samples, &viewStart, &viewEnd);
        QCOMPARE(viewStart, start);
        QCOMPARE(viewEnd, end);
    }

    // Level 1 of an imported recording in RAM or left in the file: the same events, marks and
    // masks, and the same recalculation. On level 2 a blip on phase 2 just after the third dip
    // falls into that dip's last bucket and joins its mask.
    void sameEventsWhereverTheStoreKeepsLevelOne()
    {
        DipScript s;
        s.dips = {dip(20011, 20100, 30000, 31003),        dip(100100, 100150, 100700, 100900),
                  dip(150037, 150100, 160011, 160500),    dip(160700, 160700, 160900, 160700, 40.0, 0x2),
                  dip(210000, 210050, 215000, 215100, 80.0), dip(300005, 300400, 303011, 303100)};
        const QString path = TestPaths::freshDir(QStringLiteral("levels")) + QStringLiteral("/LVRT.h5");
        {
            // The recorder lives in its own block so that it is destroyed before the two imports
            // open the file.
            LvrtStoreWorker recorder;
            QVERIFY(s.record(recorder, path, 32 * 12800));
        }
        const QList<LvrtCaptureCondition> conditions{makeCondition("Deep", 50.0, 45.0, 50.0),
                                                     makeCondition("Shallow", 100.0, 45.0, 20.0)};
        const QList<int> watched{12, 14, 16};
        LvrtStoreWorker inRam;
        LvrtStoreWorker onFile;
        // The budget has to be set before the import, which then leaves level 1 in the file.
        onFile.setL1RamBudget(0);
        QVERIFY(inRam.importFromH5(path));
        QVERIFY(onFile.importFromH5(path));
        QVERIFY(!onFile.rmsPyramid()->isL1Resident());

        const QStringList expected = describe(LvrtFullScan::scanRecording(&inRam, conditions, watched));
        QCOMPARE(expected.size(), 6);
        QCOMPARE(expected[2], QStringLiteral("150037:150100:160011:160500:1 cond=0 Deep mask=1"));
        QCOMPARE(describe(LvrtFullScan::scanRecording(&onFile, conditions, watched)), expected);
        // Passing the store as the last argument lets the scan read level 1 from the file. The
        // coarse scan below gets no store and has to fall back to level 2.
        LvrtFullScan scan(onFile.rmsPyramid(), conditions, watched, nullptr, &onFile);
        scan.run();
        QCOMPARE(scan.level(), 1);

        // run() may change the list it is given, so each store gets its own copy.
        QList<LvrtCaptureCondition> inRamConditions = conditions;
        QList<LvrtCaptureCondition> onFileConditions = conditions;
        const QStringList edits{"50", "50", "230", "25", "50"};
        const auto a = LvrtRecalculation::run(36, edits, inRamConditions, &inRam, watched, 32 * 12800);
        const auto b = LvrtRecalculation::run(36, edits, onFileConditions, &onFile, watched, 32 * 12800);
        QCOMPARE(describe(a.events), expected);
        QCOMPARE(describe(b.events), expected);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(b.eventTimes[k], a.eventTimes[k]);
            QCOMPARE(b.editMarks[k], a.editMarks[k]);
        }
        QCOMPARE(b.viewStart, a.viewStart);
        QCOMPARE(b.viewEnd, a.viewEnd);

        // The callback shares ownership of the cache, which therefore lives as long as the scan
        // can call it.
        auto cache = std::make_shared<LvrtRmsSampleCache>(LvrtRecordingReads(&onFile));
        LvrtFullScan coarse(onFile.rmsPyramid(), conditions, watched,
                            [cache](int graph, qint64 k) { return cache->sampleAt(graph, k); });
        const QStringList onLevel2 = describe(coarse.run());
        QCOMPARE(coarse.level(), 2);
        // The dip's power return at 160500 and the blip at 160700 share the 1280-sample bucket
        // from 160000 to 161279, so bit 1 joins bit 0. In 128-sample buckets they fall into 1253
        // and 1255, and the mask stays 1.
        QCOMPARE(onLevel2.value(2), QStringLiteral("150037:150100:160011:160500:1 cond=0 Deep mask=3"));
    }

    void watchedChannels_data()
    {
        QTest::addColumn<QList<int>>("ticked");  // graph numbers (one-based) of ticked RMS items
        QTest::addColumn<int>("graphCount");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("nothing ticked") << QList<int>{} << 36 << QList<int>{12};
        QTest::newRow("three voltages") << QList<int>{13, 15, 17} << 36 << QList<int>{12, 14, 16};
        // Only the odd numbers 13 to 23 are voltages. When no ticked item qualifies, the result
        // falls back to graph 12, the same as with nothing ticked.
        QTest::newRow("currents and powers are not watched") << QList<int>{14, 25, 31} << 36 << QList<int>{12};
        // Number 23 is graph 22, which a chart of 20 graphs does not have; number 15 is graph 14
        // and stays.
        QTest::newRow("graphs missing from the chart") << QList<int>{15, 23} << 20 << QList<int>{14};
        QTest::newRow("last voltage") << QList<int>{23} << 36 << QList<int>{22};
    }

    void watchedChannels()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(int, graphCount);
        QFETCH(QList<int>, expected);
        QList<LvrtWatchedChannels::Entry> entries;
        for (int n = 1; n <= 12; ++n) {
            // Raw entries never count, ticked or not, whatever number they carry.
            entries.append({n == 1 ? QStringLiteral("13 ffff0000 13") : QStringLiteral("%1 ffff0000 %1").arg(n), true});
        }
        for (int n = 13; n <= 36; ++n)
            entries.append({QStringLiteral("%1 ff00ff00 %1").arg(n), ticked.contains(n)});
        // A ticked entry without its third field is ignored; otherwise graph 14 would turn up even
        // in the row with nothing ticked.
        entries.append({QStringLiteral("15 ff00ff00"), true});
        QCOMPARE(LvrtWatchedChannels::fromChannels(entries, graphCount), expected);
        QCOMPARE(LvrtWatchedChannels::fromChannels({}, graphCount), QList<int>{12});
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestLvrtFullScan)
#include "tst_LvrtFullScan.moc"
