/*
 * Runs whole scans over recordings, pyramids and chart points and compares the resulting events as
 * text. Scripted rises give known marks: they are recorded to a file, put into a pyramid or turned
 * into chart points, then scanned with one or two conditions. Further tests cover the
 * recalculation from edit texts and a synthesised swell whose marks are worked out separately from
 * the file. Marks are sample numbers at 12.8 samples per millisecond.
 */
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "HvrtTestEvents.h"

#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/hvrt/session/HvrtChartPoints.h"
#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"
#include "ui/test/ridethrough/hvrt/session/HvrtRecalculation.h"

#include <QtTest>

#include <memory>

using namespace HvrtTestEvents;

namespace {

// Chart points at every sample of a script: keys 0..n-1 and the RMS graphs.
HvrtChartPoints chartPoints(const DipScript& s, qint64 n)
{
    HvrtChartPoints points;
    for (qint64 k = 0; k < n; ++k) {
        points.keys.append(double(k));
        // Graph numbers start 12 above the RMS columns: graphs 12, 14 and 16 are columns 0, 2 and
        // 4, graph 24 is the power in column 12 and graph 30 the current in column 18.
        for (int g : {12, 14, 16, 24, 30})
            points.values[g].append(s.rms(g - 12, k));
    }
    return points;
}

} // namespace

class TestHvrtFullScan : public QObject
{
    Q_OBJECT

private slots:
    // Each script is recorded through a store worker into a real file, then the recording is
    // scanned as the page scans it after Stop.
    void scannedRecordings_data()
    {
        QTest::addColumn<QList<ScriptedDip>>("rises");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one rise to 1.3 p.u. for 500 ms")
            << QList<ScriptedDip>{rise(20037, 20100, 26437, 26600)}
            << QStringList{"20037:20100:26437:26600:1 cond=0 mask=1"};
        // The rises start 192 samples apart, 192 / 12.8 = 15 ms. The one event takes t0 from the
        // first rise and its other marks from the second.
        QTest::newRow("two rises 15 ms apart: one event")
            << QList<ScriptedDip>{rise(20000, 20050, 20050, 20050, 270.0), rise(20192, 20250, 26592, 26700)}
            << QStringList{"20000:20250:26592:26700:1 cond=0 mask=1"};
        // With 384 samples between the starts, the first rise stands alone. Its t1 equals its t2,
        // so no current answers and only t0 is set.
        QTest::newRow("two rises 30 ms apart: two events")
            << QList<ScriptedDip>{rise(20000, 20050, 20050, 20050, 270.0), rise(20384, 20450, 26784, 26900)}
            << QStringList{"20000:0:0:0:0 cond=0 mask=1", "20384:20450:26784:26900:1 cond=0 mask=1"};
        QTest::newRow("rise in the first 512 samples: discarded")
            << QList<ScriptedDip>{rise(300, 350, 480, 500)} << QStringList{};
        // The voltage and the power do come back in this script, but without a response t2 and t3
        // are not marked either.
        QTest::newRow("no reactive-current answer: t1 = 0")
            << QList<ScriptedDip>{rise(20037, 26437, 26437, 26600)} << QStringList{"20037:0:0:0:0 cond=0 mask=1"};
        // Only 32000 samples are recorded, so the return at 90000 is never reached. The event is
        // still reported, with the t1 it already had.
        QTest::newRow("never recovers: incomplete event closed at the end")
            << QList<ScriptedDip>{rise(30037, 30100, 90000, 90000)}
            << QStringList{"30037:30100:0:0:0 cond=0 mask=1"};
        // 0x5 sets bits 0 and 2, U1 and U3; all three phases are watched, so the clear bit 1 shows
        // that U2 was checked and found unraised.
        QTest::newRow("phases U1 and U3 rise, U2 stays")
            << QList<ScriptedDip>{rise(20037, 20100, 26437, 26600, 299.0, 0x5)}
            << QStringList{"20037:20100:26437:26600:1 cond=0 mask=5"};
    }

    void scannedRecordings()
    {
        QFETCH(QList<ScriptedDip>, rises);
        QFETCH(QStringList, expected);
        const DipScript s = script(rises);
        LvrtStoreWorker worker;
        const QString path = TestPaths::freshDir(QStringLiteral("scan_") + QTest::currentDataTag()) + "/HVRT.h5";
        QVERIFY(s.record(worker, path, 32000));
        QCOMPARE(texts(HvrtFullScan::scanRecording(&worker, {condition("Swell", 253.0)}, {12, 14, 16})), expected);
    }

    void sameEventsFromTheFileAtEitherLevel()
    {
        const DipScript s = script({rise(20037, 20100, 26437, 26600), rise(300000, 300111, 303000, 303333)});
        // The inner block ends the recorder's life before another worker imports the file.
        const QString path = TestPaths::freshDir(QStringLiteral("levels")) + "/HVRT.h5";
        {
            LvrtStoreWorker recorder;
            QVERIFY(s.record(recorder, path, 32 * 12800));
        }
        const QStringList expected{"20037:20100:26437:26600:1 cond=0 mask=1",
                                   "300000:300111:303000:303333:1 cond=0 mask=1"};
        LvrtStoreWorker imported;
        QVERIFY(imported.importFromH5(path));
        // 100 ms are 1280 samples; the rises last 6400 and 3000, so both pass the minimum
        // duration.
        QCOMPARE(texts(HvrtFullScan::scanRecording(&imported, {condition("Swell", 253.0, 45.0, 100.0)}, {12})),
                 expected);
        // Without level 1 the scan has to fall back to the coarser level 2, and the marks must
        // still be the same samples.
        imported.rmsPyramid()->releaseL1();
        // This scan object only serves to tell which level is used; it gets no sample reader, and
        // the marks are checked through scanRecording().
        HvrtFullScan scan(imported.rmsPyramid(), {condition("Swell", 253.0)}, {12}, nullptr);
        scan.run();
        QCOMPARE(scan.level(), 2);
        QCOMPARE(texts(HvrtFullScan::scanRecording(&imported, {condition("Swell", 253.0, 45.0, 100.0)}, {12})),
                 expected);
        // Imported with level 1 left in the file: scanned on level 1 all the same.
        LvrtStoreWorker onFile;
        // Has to come before the import: with no memory allowed for level 1, the import leaves it
        // in the file.
        onFile.setL1RamBudget(0);
        QVERIFY(onFile.importFromH5(path));
        QVERIFY(!onFile.rmsPyramid()->isL1Resident());
        // The store passed last lets the scan read level 1 from the file; the scan above had no
        // store and ended up on level 2.
        HvrtFullScan fromFile(onFile.rmsPyramid(), {condition("Swell", 253.0)}, {12}, nullptr, &onFile);
        fromFile.run();
        QCOMPARE(fromFile.level(), 1);
        QCOMPARE(texts(HvrtFullScan::scanRecording(&onFile, {condition("Swell", 253.0, 45.0, 100.0)}, {12})),
                 expected);
    }

    void higherConditionClaimsTheRise_data()
    {
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<int>("winner");
        // The rise to 299 V passes both levels, yet only one event may come out. The winner is the
        // condition's index in the list, which the event reports as cond.
        QTest::newRow("higher level listed second") << QList<double>{253, 290} << 1;
        QTest::newRow("higher level listed first") << QList<double>{290, 253} << 0;
        QTest::newRow("equal levels keep the list order") << QList<double>{253, 253} << 0;
    }

    void higherConditionClaimsTheRise()
    {
        QFETCH(QList<double>, levels);
        QFETCH(int, winner);
        const DipScript s = script({rise(12837, 13000, 19201, 19333)});
        SamplePyramid pyramid;
        s.fillPyramid(pyramid, 40000);
        // The scan uses the pyramid by pointer and the script by reference, so both must live
        // until run() has returned.
        HvrtFullScan scan(&pyramid, {condition("A", levels[0]), condition("B", levels[1])}, {12},
                          [&s](int graph, qint64 k) { return s.rms(graph - 12, k); });
        QCOMPARE(texts(scan.run()),
                 QStringList{QStringLiteral("12837:13000:19201:19333:1 cond=%1 mask=1").arg(winner)});
    }

    // A short swell over 299 V, then 100 samples later a longer one seen only at 253 V: the merged
    // event is the lower condition's, its mask taken over both. Each chart point is a span of its
    // own, so the power mark follows the voltage mark by one point.
    void eventsStartingWithin20msMerge_data()
    {
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<QStringList>("expected");
        // The first rise passes 253 V too, but the higher condition claims it, so the lower one's
        // event starts at 20100. Mask 3 joins U1 of the first rise with U2 of the second.
        QTest::newRow("100 samples apart: the 253 V event")
            << qint64(100) << QStringList{"20100:20101:21100:21101:1 cond=1 mask=3"};
        // 20 ms are 256 samples, so 257 is the first gap that keeps the events apart, each with
        // its own phase in the mask.
        QTest::newRow("257 samples apart: both")
            << qint64(257)
            << QStringList{"20000:20001:20060:20061:1 cond=0 mask=1", "20257:20258:21257:21258:1 cond=1 mask=2"};
    }

    void eventsStartingWithin20msMerge()
    {
        QFETCH(qint64, gap);
        QFETCH(QStringList, expected);
        // 310 V on U1 lasts only 60 samples; 280 V on U2 stays below 299, so the high condition
        // does not see it.
        DipScript s = script({rise(20000, 20000, 20060, 20060, 310.0),
                              rise(20000 + gap, 20000 + gap, 21000 + gap, 21000 + gap, 280.0, 0x2)});
        s.pDip = 25000.0;  // power stays: t3 follows t2
        const HvrtChartPoints points = chartPoints(s, 30000);
        // A reactive current of 0 asks for no response, so t1 is the point after t0: 20100 gives
        // 20101.
        const QList<HvrtEvent> events = HvrtFullScan::scanChart(
            points, 0, 30000, {condition("High", 299.0, 0.0), condition("Low", 253.0, 0.0)}, {12, 14});
        QCOMPARE(texts(events), expected);
    }

    void chartRangeOutsideThePointsFindsNothing()
    {
        const DipScript s = script({rise(2000, 2100, 4000, 4100)});
        const HvrtChartPoints points = chartPoints(s, 8000);
        // The control case: these points do hold an event, so the empty results below come from
        // the range or from the missing power graph.
        QCOMPARE(HvrtFullScan::scanChart(points, 0, 8000, {condition("S", 253.0)}, {12}).size(), 1);
        QVERIFY(HvrtFullScan::scanChart(points, 9000, 12000, {condition("S", 253.0)}, {12}).isEmpty());
        HvrtChartPoints noPower = points;
        noPower.values.remove(24);
        QVERIFY(HvrtFullScan::scanChart(noPower, 0, 8000, {condition("S", 253.0)}, {12}).isEmpty());
    }

    void recalculation_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("warning");
        QTest::newRow("valid: Default from the edits") << QStringList{"50", "253", "230", "25", "50"}
                                                       << int(HvrtRecalculation::Scanned) << QString();
        QTest::newRow("rise-to not a number")
            << QStringList{"50", "x", "230", "25", "50"} << int(HvrtRecalculation::InvalidParameter)
            << QStringLiteral("Please confirm that the voltage rise to(V) is a valid number.");
    }

    void recalculation()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, outcome);
        QFETCH(QString, warning);
        const DipScript s = script({rise(60037, 60100, 66437, 66600)});
        LvrtStoreWorker worker;
        QVERIFY(s.record(worker, TestPaths::freshDir(QStringLiteral("recalc")) + "/HVRT.h5", 200000));
        QList<HvrtCaptureCondition> conditions;
        const auto r = HvrtRecalculation::run(36, edits, conditions, &worker, {12}, 200000);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.warning, warning);
        if (r.outcome != HvrtRecalculation::Scanned) {
            // A refused edit ends the run before a condition is added to the caller's list.
            QVERIFY(conditions.isEmpty());
            return;
        }
        // The list was empty, so the run added "Default" from the edits; its 45 is 0.9 x 50.
        QCOMPARE(conditions.size(), 1);
        QCOMPARE(conditions[0].name, QStringLiteral("Default"));
        QCOMPARE(conditions[0].reactiveI, 45.0);
        QCOMPARE(texts(r.events), QStringList{"60037:60100:66437:66600:1 cond=0 mask=1"});
        QCOMPARE(r.viewStart, 60037.0);
        // The view runs from t0 to 38400 samples, 3 s, after t2: 66437 + 38400 = 104837, well
        // inside the 200000 recorded samples.
        QCOMPARE(r.viewEnd, 66437.0 + 38400.0);
    }

    // A physical swell made by the power stage's own arithmetic (RMS over a sliding cycle): the
    // marks are the first recorded samples that cross the levels, found here by reading the file.
    void synthesisedSwellMarksAreTheRecordedCrossings()
    {
        SyntheticRecording rec;
        // 1.3 p.u. on U1..U3 for 500 ms, 60 A answering after 50 ms, half the active current
        // during the rise and back over 100 ms after it.
        const SyntheticRecording::Rise r{40000, 46400, 1.3, 0x7, 60.0, 640, 0.5, 1280};
        rec.rises = {r};
        const QString path = TestPaths::freshDir(QStringLiteral("synth")) + "/HVRT.h5";
        QVERIFY(rec.writeFile(path, 12800 * 6));

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> rows;
        QVERIFY(reader.readRmsRange(0, 12800 * 6, rows));
        // The rows lie one after another with 24 values each, so sample k begins at k * 24.
        const auto at = [&](int column, qint64 k) { return double(rows[k * 24 + column]); };
        // The highest phase serves both tests: it reaches 253 V as soon as one phase rises, and
        // falls to 1.1 Un only when all are back.
        const auto highest = [&](qint64 k) { return std::max({at(0, k), at(2, k), at(4, k)}); };
        qint64 t[4] = {-1, -1, -1, -1};
        // Starts at 512 because the scan discards rises in the first 512 samples.
        for (qint64 k = 512; k < 12800 * 6; ++k) {
            if (t[0] < 0 && highest(k) >= 253.0)
                t[0] = k;
            else if (t[0] >= 0 && t[1] < 0 && at(18, k) >= 45.0)
                t[1] = k;
            else if (t[1] >= 0 && t[2] < 0 && highest(k) <= 1.1 * 230.0)
                t[2] = k;
            // Stands apart from the chain above, so t3 may fall on the same sample as t2. The
            // voltage is tested again because power counts only while it is back.
            if (t[2] >= 0 && t[3] < 0 && highest(k) <= 1.1 * 230.0 && at(12, k) >= 0.9 * 2300.0)  // W
                t[3] = k;
        }
        // The crossings lie within a cycle of the scripted instants.
        QVERIFY(t[0] >= r.start && t[0] < r.start + 256);
        // An RMS over a sliding cycle follows a change within one cycle, 12800 / 50 = 256 samples.
        // The response is due at 40000 + 640, so t1 must lie from 40640 to 40895.
        QVERIFY(t[1] >= r.start + r.responseDelay && t[1] < r.start + r.responseDelay + 256);
        QVERIFY(t[2] >= r.end && t[2] < r.end + 256);
        QVERIFY(t[3] > t[2] && t[3] < r.end + r.powerRecovery + 256);

        LvrtStoreWorker imported;
        QVERIFY(imported.importFromH5(path));
        HvrtCaptureCondition c = condition("Swell", 253.0, 45.0, 100.0);
        // Makes the power level 0.9 x 2300 = 2070 W, the same as in the search above. The default
        // 25 kW would ask for 22500 W, which this unit never delivers, and t3 would stay 0.
        c.ratedP = 2.3;  // kW: the synthetic unit's 230 V x 10 A
        const QList<HvrtEvent> events = HvrtFullScan::scanRecording(&imported, {c}, {12, 14, 16});
        QCOMPARE(events.size(), 1);
        QCOMPARE(text(events[0]), QStringLiteral("%1:%2:%3:%4:1 cond=0 mask=7").arg(t[0]).arg(t[1]).arg(t[2]).arg(t[3]));
    }
};

QTEST_GUILESS_MAIN(TestHvrtFullScan)
#include "tst_HvrtFullScan.moc"
