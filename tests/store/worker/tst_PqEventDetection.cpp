/*
 * Exercises the power-quality event code on synthetic data, from single helpers up to whole
 * recordings. The lower-level tests hand made-up events straight to sortEvents or feed points to
 * an EventTrackerSet, whose results arrive through a PqEventSink. The others fill a SamplePyramid,
 * sometimes release its level 1, and then call detectPqEvents with a PqCaptureConfig and either
 * the raw or the RMS pyramid. Sample numbers are at 12800 per second, so 128 samples (one level 1
 * point of the RMS pyramid) are 10 ms and 1280 samples are 100 ms.
 */
#include "store/EventTrackerSet.h"
#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "store/PqEventDetection.h"
#include "store/PqEventSort.h"
#include "store/SamplePyramid.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Magnitude is derived as 100 minus the deviation, so a deeper event has a larger deviationPct and
// a smaller magnitude. The merge tests rely on this pairing to tell which event's values survived.
PqEvent makeEvent(int type, int mask, qint64 start, qint64 end, double deviation = 10.0, int severity = 0)
{
    PqEvent e;
    e.type = type;
    e.channelMask = mask;
    e.startSample = start;
    e.endSample = end;
    // Samples to milliseconds at 12800 Hz: 1000 to 2000 gives 78.125 ms. The merge tests repeat
    // this formula to check that the duration is recomputed from the merged span.
    e.durationMs = (end - start) * 1000.0 / 12800.0;
    e.deviationPct = deviation;
    e.magnitude = 100.0 - deviation;
    e.severity = severity;
    return e;
}

// RMS rows: column c of row r is value(r, c); rows are fed in blocks like the store does.
void fillRms(SamplePyramid& pyr, qint64 rows, const std::function<float(qint64, int)>& value)
{
    // One buffer serves all blocks and is laid out row by row, 24 columns each, matching the
    // column count given to init in rmsPyramid.
    QList<float> block(64 * 24);
    for (qint64 r0 = 0; r0 < rows; r0 += 64) {
        // The last block may be short. With 25650 rows, 400 full blocks leave 50 rows, and only
        // those are appended, so stale rows left in the buffer never reach the pyramid.
        const qint64 n = std::min<qint64>(64, rows - r0);
        for (qint64 j = 0; j < n; ++j)
            for (int c = 0; c < 24; ++c)
                block[j * 24 + c] = value(r0 + j, c);
        pyr.appendRows(block.constData(), n);
    }
}

// Nominal three-phase RMS: 230 V on U1..U3, 10 A on I1..I3, unconnected channels near zero.
float nominal(qint64, int c)
{
    // Columns 0 to 11 alternate voltage and current per channel: column 2 is U2, column 3 is I2,
    // column 8 is U5. The lambdas in the tests pick their channel by this column number. Columns
    // 12 to 23 stay 0.
    if (c < 12) {
        const int ch = c / 2;
        if (c % 2 == 0)
            return ch < 3 ? 230.0f : 0.5f;
        return ch < 3 ? 10.0f : 0.0f;
    }
    return 0.0f;
}

std::unique_ptr<SamplePyramid> rmsPyramid()
{
    auto pyr = std::make_unique<SamplePyramid>();
    // The last argument is the number of samples in a level 1 point. Tests that expect exact start
    // and end samples on level 1 place their disturbances on multiples of 128.
    pyr->init(SamplePyramid::Rms, 12800, 24, 128);
    return pyr;
}

} // namespace

// The slots share no state: each builds its own events, pyramid and config, so they can run in any
// order or alone. A slot ending in _data supplies the rows for the slot of the same name without
// the suffix.
class TestPqEventDetection : public QObject
{
    Q_OBJECT

private slots:
    void typeCodes();
    void sortMerges_data();
    void sortMerges();
    void mergeKeepsDeeperEvent();
    void fastSwingCountsOneDirection_data();
    void fastSwingCountsOneDirection();
    void disabledCaptureFindsNothing();
    void dipOnLevelOne();
    void minimumDuration_data();
    void minimumDuration();
    void dipOpenAtEndClosesAtLastPoint();
    void unconnectedChannelIsNotScanned();
    void windowModeUsesDeviationBand();
    void overcurrentOnlyWhenSwitchedOn();
    void releasedLevelOneScansLevelTwo();
    void transientOnRawPeaks();
    void capKeepsFirstEvents();
};

void TestPqEventDetection::typeCodes()
{
    QCOMPARE(pqEventTypeCode(1), QStringLiteral("DIP"));
    QCOMPARE(pqEventTypeCode(3), QStringLiteral("INTERRUPTION"));
    QCOMPARE(pqEventTypeCode(5), QStringLiteral("TRANSIENT"));
    // Codes just outside the range 1 to 5 must fall back to a name rather than fail, so both
    // neighbours, 0 and 6, are checked.
    QCOMPARE(pqEventTypeCode(0), QStringLiteral("UNKNOWN"));
    QCOMPARE(pqEventTypeCode(6), QStringLiteral("UNKNOWN"));
}

void TestPqEventDetection::sortMerges_data()
{
    QTest::addColumn<QList<PqEvent>>("events");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstMask");
    QTest::addColumn<qint64>("firstStart");
    QTest::addColumn<qint64>("firstEnd");

    // Given in the wrong order on purpose: the merge works on events sorted by start. The gap is
    // 2200 - 2000 = 200 samples and the masks 2 and 1 combine to 3.
    QTest::newRow("gap of 200 merges") << QList<PqEvent>{makeEvent(1, 2, 2200, 3000), makeEvent(1, 1, 1000, 2000)}
                                      << 1 << 3 << qint64(1000) << qint64(3000);
    QTest::newRow("gap of 257 stays apart")
        << QList<PqEvent>{makeEvent(1, 1, 1000, 2000), makeEvent(1, 2, 2257, 3000)} << 2 << 1 << qint64(1000)
        << qint64(2000);
    QTest::newRow("gap of exactly 256 merges")
        << QList<PqEvent>{makeEvent(1, 1, 1000, 2000), makeEvent(1, 2, 2256, 3000)} << 1 << 3 << qint64(1000)
        << qint64(3000);
    // Equal spans and equal channel, so the type alone keeps these two apart.
    QTest::newRow("dip and swell never merge")
        << QList<PqEvent>{makeEvent(2, 1, 1000, 2000), makeEvent(1, 1, 1000, 2000)} << 2 << 1 << qint64(1000)
        << qint64(2000);
    // The first and last events are 1400 samples apart and join only through the middle one:
    // 0-1000 takes in 1200-2200 (gap 200), and the grown end 2200 then reaches 2400 (gap 200).
    // Comparing against the original end 1000 would leave two events. The masks 1, 2 and 4 add up
    // to 7.
    QTest::newRow("chain merges as it grows")
        << QList<PqEvent>{makeEvent(1, 1, 0, 1000), makeEvent(1, 4, 2400, 3000), makeEvent(1, 2, 1200, 2200)} << 1
        << 7 << qint64(0) << qint64(3000);
    QTest::newRow("single event untouched") << QList<PqEvent>{makeEvent(4, 64, 5, 7)} << 1 << 64 << qint64(5)
                                             << qint64(7);
}

void TestPqEventDetection::sortMerges()
{
    QFETCH(QList<PqEvent>, events);
    QFETCH(int, count);
    sortEvents(events);
    // The size is checked first, since the lines below index the first event.
    QCOMPARE(events.size(), count);
    QTEST(events[0].channelMask, "firstMask");
    QTEST(events[0].startSample, "firstStart");
    QTEST(events[0].endSample, "firstEnd");
    QCOMPARE(events[0].durationMs, (events[0].endSample - events[0].startSample) * 1000.0 / 12800.0);
}

void TestPqEventDetection::mergeKeepsDeeperEvent()
{
    // The deeper event has the lower severity here, so the test can tell that deviation and
    // magnitude come from the deeper one (40 and 60) while severity is the higher of the two (1).
    QList<PqEvent> events{makeEvent(1, 1, 1000, 2000, 25.0, 1), makeEvent(1, 2, 1500, 2500, 40.0, 0)};
    sortEvents(events);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].magnitude, 60.0);
    QCOMPARE(events[0].deviationPct, 40.0);
    QCOMPARE(events[0].severity, 1);
    // The overlapping spans join to 1000-2500, which is 1500 samples. Adding the two durations
    // would give 2000.
    QCOMPARE(events[0].durationMs, 1500 * 1000.0 / 12800.0);
}

void TestPqEventDetection::fastSwingCountsOneDirection_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("expectedType");

    // Baseline 100: dip threshold 90, swell 110.
    QTest::newRow("deeper below") << 80.0 << 115.0 << 1;
    // The distances from the baseline decide: 85 is 15 below and 125 is 25 above, so the point
    // counts as a swell (type 2). With 80 and 115 it is 20 against 15 and counts as a dip.
    QTest::newRow("higher above") << 85.0 << 125.0 << 2;
    QTest::newRow("equal goes below") << 80.0 << 120.0 << 1;
}

void TestPqEventDetection::fastSwingCountsOneDirection()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    PqCaptureConfig config;
    // The event lasts a single point, so the minimum duration is set to zero to keep it from
    // deciding the outcome.
    config.minDurationMs = 0.0;
    EventTrackerSet set = EventTrackerSet::forVoltage(config, 100.0, 0, 128);
    QList<PqEvent> events;
    PqEventSink sink{&events};
    // One point whose lowest and highest values cross both thresholds at once. Only one tracker
    // may open on it, otherwise a single swing would be reported as both dip and swell.
    set.feed(0, lo, hi, sink);
    // A point back at the baseline closes the event. Its position, 1 * 128, becomes the exclusive
    // end sample.
    set.feed(1, 100.0, 100.0, sink);
    QCOMPARE(events.size(), 1);
    QTEST(events[0].type, "expectedType");
    QCOMPARE(events[0].startSample, qint64(0));
    QCOMPARE(events[0].endSample, qint64(128));
}

void TestPqEventDetection::disabledCaptureFindsNothing()
{
    auto pyr = rmsPyramid();
    fillRms(*pyr, 12800, [](qint64 r, int c) { return c == 0 && r > 6400 ? 10.0f : nominal(r, c); });
    PqCaptureConfig config;
    config.enabled = false;
    QVERIFY(detectPqEvents(nullptr, pyr.get(), &config).isEmpty());
    // The same data must give events once capture is on. Without this the empty result above could
    // come from data that holds no event.
    config.enabled = true;
    QVERIFY(!detectPqEvents(nullptr, pyr.get(), &config).isEmpty());
    QVERIFY(detectPqEvents(nullptr, nullptr, &config).isEmpty());
}

void TestPqEventDetection::dipOnLevelOne()
{
    // One second at nominal, a 100 ms dip to 150 V on U2 from sample 12800 (an L1 boundary), one
    // more second at nominal.
    auto pyr = rmsPyramid();
    fillRms(*pyr, 3 * 12800, [](qint64 r, int c) {
        if (c == 2 && r >= 12800 && r < 12800 + 1280)
            return 150.0f;
        return nominal(r, c);
    });
    PqCaptureConfig config;
    const QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    const PqEvent& e = events[0];
    QCOMPARE(e.type, 1);
    QCOMPARE(e.channelMask, 2);
    QCOMPARE(e.startSample, qint64(12800));
    QCOMPARE(e.endSample, qint64(12800 + 1280));
    QCOMPARE(e.durationMs, 100.0);
    QCOMPARE(e.startMs, 1000.0);
    QCOMPARE(e.startEpochMs, qint64(0));
    // Magnitude is the residual voltage in percent of the 230 V baseline, about 65.2, and the
    // deviation is the rest, about 34.8. The exact comparison needs the baseline to come out as
    // exactly 230 despite the dip.
    QCOMPARE(e.magnitude, 150.0 / 230.0 * 100.0);
    QCOMPARE(e.deviationPct, 100.0 - 150.0 / 230.0 * 100.0);
    QCOMPARE(e.severity, 1);
}

void TestPqEventDetection::minimumDuration_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("minDurationMs");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("severity");
    QTest::addColumn<float>("level");

    // One L1 point is 128 samples = 10 ms.
    QTest::newRow("exactly minimum") << 2 << 20.0 << true << 0 << 200.0f;
    QTest::newRow("one point less") << 1 << 20.0 << false << 0 << 200.0f;
    // 172.5 V is exactly 75 % of 230 V, a deviation of 25 %, which already counts as severity 1.
    // The 200 V rows deviate by about 13 % and stay at 0.
    QTest::newRow("single point at 10 ms") << 1 << 10.0 << true << 1 << 172.5f;
    QTest::newRow("interruption is severe") << 3 << 10.0 << true << 2 << 2.0f;
}

void TestPqEventDetection::minimumDuration()
{
    QFETCH(int, points);
    QFETCH(double, minDurationMs);
    QFETCH(bool, reported);
    QFETCH(float, level);
    auto pyr = rmsPyramid();
    // A level 1 boundary, so the event covers whole points and its start and end can be compared
    // exactly.
    const qint64 start = 100 * 128;
    fillRms(*pyr, 300 * 128, [&](qint64 r, int c) {
        if (c == 0 && r >= start && r < start + points * 128)
            return level;
        return nominal(r, c);
    });
    PqCaptureConfig config;
    config.minDurationMs = minDurationMs;
    QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    // The interruption case also trips the dip tracker: look at the most severe event.
    std::sort(events.begin(), events.end(), [](const PqEvent& a, const PqEvent& b) { return a.type > b.type; });
    QCOMPARE(!events.isEmpty(), reported);
    // The row that expects no event stops here, because there is no first event to index; its
    // severity column is not used.
    if (reported) {
        QCOMPARE(events[0].startSample, start);
        QCOMPARE(events[0].endSample, start + points * 128);
        QTEST(events[0].severity, "severity");
    }
}

void TestPqEventDetection::dipOpenAtEndClosesAtLastPoint()
{
    auto pyr = rmsPyramid();
    // 25650 rows make 200 complete points. The dip never recovers, so it is closed at 200 * 128 =
    // 25600, not at the last row.
    const qint64 rows = 200 * 128 + 50; // a partial point at the end is not counted
    fillRms(*pyr, rows, [](qint64 r, int c) { return c == 4 && r >= 150 * 128 ? 100.0f : nominal(r, c); });
    PqCaptureConfig config;
    const QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].channelMask, 4);
    QCOMPARE(events[0].startSample, qint64(150 * 128));
    QCOMPARE(events[0].endSample, qint64(200 * 128));
}

void TestPqEventDetection::unconnectedChannelIsNotScanned()
{
    // U5 sits at 0.5 V with "dips" to 0: far below a tenth of 230 V, so never scanned.
    auto pyr = rmsPyramid();
    // Column 8 is U5. It swings between 0.5 V and 0 every 100 ms, a full dip relative to its own
    // level, so events would appear if the channel were judged by that level alone.
    fillRms(*pyr, 200 * 128, [](qint64 r, int c) {
        if (c == 8)
            return (r / 1280) % 2 ? 0.0f : 0.5f;
        return nominal(r, c);
    });
    PqCaptureConfig config;
    QVERIFY(detectPqEvents(nullptr, pyr.get(), &config).isEmpty());

    // A dead recording (every baseline 0) gives nothing either.
    auto dead = rmsPyramid();
    fillRms(*dead, 200 * 128, [](qint64, int) { return 0.0f; });
    QVERIFY(detectPqEvents(nullptr, dead.get(), &config).isEmpty());
}

void TestPqEventDetection::windowModeUsesDeviationBand()
{
    // 225 V is within the 90 % dip threshold but outside a 2 % band around 230 V.
    auto pyr = rmsPyramid();
    // 222 V is about 96.5 % of 230 V. The default mode leaves it alone, while windowMode 1 reports
    // it as a dip of the lowest severity.
    fillRms(*pyr, 200 * 128, [](qint64 r, int c) {
        return c == 0 && r >= 50 * 128 && r < 60 * 128 ? 222.0f : nominal(r, c);
    });
    PqCaptureConfig config;
    QVERIFY(detectPqEvents(nullptr, pyr.get(), &config).isEmpty());
    config.windowMode = 1;
    const QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, 1);
    QCOMPARE(events[0].severity, 0);
}

void TestPqEventDetection::overcurrentOnlyWhenSwitchedOn()
{
    auto pyr = rmsPyramid();
    // Column 3 is I2, raised to 25 A for ten points (100 ms). Against the 10 A baseline that is
    // the magnitude of 250 % expected below.
    fillRms(*pyr, 200 * 128, [](qint64 r, int c) {
        return c == 3 && r >= 50 * 128 && r < 60 * 128 ? 25.0f : nominal(r, c);
    });
    PqCaptureConfig config;
    QVERIFY(detectPqEvents(nullptr, pyr.get(), &config).isEmpty());

    config.overcurrentOn = true;
    QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, 4);
    // Current channels follow the six voltage channels in the mask: I1 is bit 6, so I2 is bit 7.
    QCOMPARE(events[0].channelMask, 1 << 7);
    QCOMPARE(events[0].magnitude, 250.0);
    QCOMPARE(events[0].severity, 2);

    // An extra rule of its own type adds a second tracker; both events merge into one.
    config.rules = {PqEventRule{4, 200.0, 50.0}};
    // The event passes the added rule too, with 250 over its limit of 200 and 100 ms over its 50
    // ms. Both trackers report the same span, and merging keeps the duration at 100 ms instead of
    // doubling it.
    events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].durationMs, 100.0);
}

void TestPqEventDetection::releasedLevelOneScansLevelTwo()
{
    auto pyr = rmsPyramid();
    // The dip starts 300 samples into a level 2 point, at 13100, so the two levels give different
    // starts: level 1 could begin no earlier than 102 * 128 = 13056, while level 2 rounds down to
    // 12800.
    fillRms(*pyr, 40 * 1280, [](qint64 r, int c) {
        return c == 0 && r >= 10 * 1280 + 300 && r < 13 * 1280 ? 100.0f : nominal(r, c);
    });
    // Must come before detection; with level 1 still present the finer points would be scanned.
    pyr->releaseL1();
    PqCaptureConfig config;
    const QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].startSample, qint64(10 * 1280));
    QCOMPARE(events[0].endSample, qint64(13 * 1280));
}

void TestPqEventDetection::transientOnRawPeaks()
{
    auto raw = std::make_unique<SamplePyramid>();
    raw->init(SamplePyramid::Raw, 12800, 12, 10);
    // Two seconds of a 325 V peak 50 Hz sine on U1..U3 with a 700 V spike in bucket 7.
    QList<float> row(12, 0.0f);
    // Held across the row-by-row appends and released before detection runs.
    QMutexLocker locker(&raw->mutex());
    for (qint64 r = 0; r < 2 * 12800; ++r) {
        const double phase = 2.0 * M_PI * 50.0 * r / 12800.0;
        for (int k = 0; k < 3; ++k)
            row[2 * k] = float(325.0 * std::sin(phase - k * 2.0 * M_PI / 3.0));
        // Row 9060 lies inside the bucket 8960 to 10240. The reported event spans that whole
        // bucket, not the single sample.
        if (r == 7 * 1280 + 100)
            row[2] = 700.0f;
        raw->appendRow(row.constData());
    }
    locker.unlock();

    PqCaptureConfig config;
    config.sagOn = config.swellOn = config.interruptionOn = false;
    QList<PqEvent> events = detectPqEvents(raw.get(), nullptr, &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, 5);
    QCOMPARE(events[0].channelMask, 2);
    QCOMPARE(events[0].startSample, qint64(7 * 1280));
    QCOMPARE(events[0].endSample, qint64(8 * 1280));
    // For transients the magnitude is a multiple of the normal peak, about 2.15, not a percentage.
    // The tolerance allows for sampling: at 256 samples per cycle, U2 is shifted by 85.33 samples
    // and never hits 325 V exactly.
    QVERIFY(std::abs(events[0].magnitude - 700.0 / 325.0) < 0.01);
    QCOMPARE(events[0].severity, 2);

    // Transients off and no rule of type 5: the raw pyramid is not scanned.
    config.transientOn = false;
    QVERIFY(detectPqEvents(raw.get(), nullptr, &config).isEmpty());
    // A rule of type 5 with minimum duration 0 still finds it (taken as 1 ms).
    config.rules = {PqEventRule{5, 2.0, 0.0}};
    events = detectPqEvents(raw.get(), nullptr, &config);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].severity, 2);
}

void TestPqEventDetection::capKeepsFirstEvents()
{
    // 3500 one-point dips on U1, four points apart: more than the cap, too far apart to merge.
    auto pyr = rmsPyramid();
    const qint64 points = 3500 * 4 + 10;
    fillRms(*pyr, points * 128, [](qint64 r, int c) {
        // Every fourth level 1 point dips. Each dip ends one point after it starts, which leaves
        // three points, 384 samples, to the next: more than the 256 that still merge.
        const qint64 p = r / 128;
        return c == 0 && p >= 8 && p % 4 == 0 ? 150.0f : nominal(r, c);
    });
    PqCaptureConfig config;
    const QList<PqEvent> events = detectPqEvents(nullptr, pyr.get(), &config);
    QCOMPARE(events.size(), kMaxPqEvents);
    QCOMPARE(events.first().startSample, qint64(8 * 128));
    // The kept events are numbered from 0, so the 3000th is number 2999. Checking its start shows
    // that the earliest events are kept in order and the later ones dropped.
    QCOMPARE(events.last().startSample, qint64((8 + 4 * 2999) * 128));
}

// The class declares Q_OBJECT in a source file, so the .moc include has to follow it for the
// program to link.
QTEST_GUILESS_MAIN(TestPqEventDetection)
#include "tst_PqEventDetection.moc"
