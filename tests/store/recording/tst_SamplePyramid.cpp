/*
 * Builds sample pyramids from known rows and compares what they read back with values computed
 * straight from those rows. makeRows supplies the rows with gaps and extremes placed at fixed
 * positions, extremes works out the expected min/max of a span, and sameFloat compares results
 * that may be NaN. Most tests follow one path: init with kind, rate, width and level-1 factor,
 * then append or load, then read. Init comes first because the later calls depend on the layout it
 * sets. Other tests cover a full ring, growth, a released level 1 and levels loaded from a cache.
 */
#include "store/LevelReader.h"
#include "store/SamplePyramid.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Stands for "no finite value" in the rows as well as in the expected results, so comparisons on
// values that may hold it go through sameFloat.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Exact equality with NaN equal to NaN. A plain == would reject two levels that both rightly hold
// NaN, and equal infinities still pass.
bool sameFloat(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Rows of `width` columns with a few NaN, one infinity and one value beyond the idle marks.
QList<float> makeRows(int rows, int width, quint32 seed)
{
    // A fixed seed gives the same rows on each run, so a failing point can be looked up again.
    QRandomGenerator random(seed);
    QList<float> data(rows * width);
    // Values run from -125 to 124.875 in steps of 1/8, which a float holds exactly. For example, a
    // draw of 1001 gives 1 / 8 = 0.125.
    for (int k = 0; k < data.size(); ++k)
        data[k] = float(random.bounded(2000) - 1000) / 8.0f;
    // One NaN among finite neighbours: with 10 rows a point it falls in point 0 and with 5 rows in
    // point 1. The fixed rows below need at least 322 rows of data.
    data[7 * width + 1] = kNaN;
    for (int r = 40; r < 60; ++r)
        data[r * width + 2] = kNaN;  // whole buckets of column 2 without a finite value
    // Infinity is not finite, so the min/max skip it, while a mean over its rows becomes infinite.
    data[123 * width] = std::numeric_limits<float>::infinity();
    // Huge but finite, so it has to count as the maximum of its point and bucket.
    data[321 * width + 1] = 2.0e30f;
    return data;
}

// Holds the result for one column over one span of rows. NaN values with positions of -1 mean that
// the span had no finite value.
struct Expected
{
    float min, max;
    qint64 minPos, maxPos;
};

// Min/max over rows [from, from + n) of one column, skipping non-finite values; positions
// relative to base.
Expected extremes(const QList<float>& data, int width, int column, int from, int n, qint64 base)
{
    // Position -1 doubles as the "nothing found yet" mark. A comparison with the NaN start value
    // is false, so the first finite value gets in through the position test.
    Expected e{kNaN, kNaN, -1, -1};
    for (int r = from; r < from + n; ++r) {
        const float x = data[r * width + column];
        if (!std::isfinite(x))
            continue;
        // Strict comparison keeps the first of equal values: rows 5, 3, 3 give minimum 3 at offset
        // 1, not 2.
        if (e.minPos < 0 || x < e.min) {
            e.min = x;
            // With base equal to from the position is a row of the recording, with base 0 an
            // offset in the span: from 10 and r 12 give 12 or 2.
            e.minPos = base + r - from;
        }
        if (e.maxPos < 0 || x > e.max) {
            e.max = x;
            e.maxPos = base + r - from;
        }
    }
    return e;
}

} // namespace

class TestSamplePyramid : public QObject
{
    Q_OBJECT

private slots:
    // Reads before the first append must give nothing. The output lists start with one element so
    // that a read which leaves old content in place is caught.
    void emptyPyramidReadsNothing()
    {
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, 3, 5);
        QList<float> values{1.0f};
        QList<qint64> positions{1};
        QList<float> pairs{1.0f};
        QList<PyramidBucket> buckets{PyramidBucket{}};
        QList<double> peaks{1.0};
        pyramid.readL0(0, 10, values);
        QVERIFY(values.isEmpty());
        pyramid.readL2(0, 10, buckets);
        QVERIFY(buckets.isEmpty());
        QVERIFY(!pyramid.tryReadL1Channel(0, 0, 10, values));
        pyramid.readL1L2(0, 10, 0, 10, values, positions, pairs);
        QVERIFY(values.isEmpty() && positions.isEmpty() && pairs.isEmpty());
        QVERIFY(!pyramid.readChannelRange(0, 0, 1, peaks, 1));
        QVERIFY(peaks.isEmpty());
        QList<float> mins, maxs;
        QVERIFY(!pyramid.readEnvelope(0, 2, 0, 1, mins, maxs));
        // With no points at all the median is 0.0 and not NaN.
        QCOMPARE(LevelReader(&pyramid).channelMedians({0}), QList<double>{0.0});
        QCOMPARE(pyramid.totalRows(), quint64(0));
    }

    void levelsMatchTheRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("raw") << int(SamplePyramid::Raw);
        QTest::newRow("rms") << int(SamplePyramid::Rms);
    }

    // Every L1 point and L2 bucket equals what the rows give when computed directly.
    void levelsMatchTheRows()
    {
        QFETCH(int, kind);
        const int width = 3;
        const int rows = 1000;
        // Raw level 1 holds one mean per point and column, Rms a min/max pair, so the two kinds
        // have different row widths below.
        const int l1Factor = kind == SamplePyramid::Raw ? 10 : 5;
        const int l2Factor = 10;  // sampleRate 100 / 10
        const QList<float> data = makeRows(rows, width, 7);
        SamplePyramid pyramid;
        pyramid.init(kind, 100, width, l1Factor);
        // Two appends of 600 and 400 rows: positions found in the second must go on from row 600
        // and not restart at 0.
        pyramid.appendRows(data.constData(), 600);
        pyramid.appendRows(data.constData() + 600 * width, rows - 600);

        QCOMPARE(pyramid.totalRows(), quint64(rows));
        QCOMPARE(pyramid.l1Count(), qint64(rows / l1Factor));
        QCOMPARE(pyramid.l2Count(), qint64(rows / l2Factor));

        QList<float> l1Values, l2Pairs;
        QList<qint64> l1Positions;
        // This read returns whole rows with the columns side by side. The per-channel read below
        // returns one column packed, and both must agree.
        pyramid.readL1L2(0, pyramid.l1Count(), 0, pyramid.l2Count(), l1Values, l1Positions, l2Pairs);
        for (int c = 0; c < width; ++c) {
            QList<float> channel;
            pyramid.readL1Channel(c, 0, pyramid.l1Count(), channel);
            for (int p = 0; p < rows / l1Factor; ++p) {
                if (kind == SamplePyramid::Raw) {
                    // Non-finite values stay in the sum on purpose. The NaN of row 7 makes point 0
                    // of column 1 NaN, and the infinity of row 123 makes point 12 of column 0
                    // infinite.
                    double sum = 0.0;
                    for (int r = p * l1Factor; r < (p + 1) * l1Factor; ++r)
                        sum += data[r * width + c];
                    const float mean = float(sum / l1Factor);  // NaN and infinity carry through
                    QVERIFY2(sameFloat(l1Values[p * width + c], mean), qPrintable(QString("point %1").arg(p)));
                    QVERIFY(sameFloat(channel[p], mean));
                } else {
                    // The base makes level-1 positions rows of the recording: a minimum in row 7
                    // lies in point 1 (rows 5 to 9) and is expected as 7.
                    const Expected e = extremes(data, width, c, p * l1Factor, l1Factor, qint64(p) * l1Factor);
                    // A level-1 row holds min and max in turn for each column. With width 3,
                    // column 2 of point 4 is at 4 * 6 + 4 = 28 and 29.
                    QVERIFY2(sameFloat(l1Values[p * 2 * width + 2 * c], e.min), qPrintable(QString("point %1").arg(p)));
                    QVERIFY(sameFloat(l1Values[p * 2 * width + 2 * c + 1], e.max));
                    QCOMPARE(l1Positions[p * 2 * width + 2 * c], e.minPos);
                    QCOMPARE(l1Positions[p * 2 * width + 2 * c + 1], e.maxPos);
                    QVERIFY(sameFloat(channel[2 * p], e.min) && sameFloat(channel[2 * p + 1], e.max));
                }
            }
            QList<PyramidBucket> buckets;
            pyramid.readL2(0, pyramid.l2Count(), buckets);
            for (int b = 0; b < rows / l2Factor; ++b) {
                // Base 0, since a level-2 bucket counts its positions from its own first row: 0 to
                // 9 here, or -1 for none.
                const Expected e = extremes(data, width, c, b * l2Factor, l2Factor, 0);
                const PyramidBucket& got = buckets[b * width + c];
                QVERIFY2(sameFloat(got.min, e.min) && sameFloat(got.max, e.max), qPrintable(QString("bucket %1").arg(b)));
                QCOMPARE(got.minPos, e.minPos);
                QCOMPARE(got.maxPos, e.maxPos);
                // The flat pairs follow the bucket order: bucket 4 of column 2 has index 14, so
                // its min is at 28 and its max at 29.
                QVERIFY(sameFloat(l2Pairs[(b * width + c) * 2], e.min));
                QVERIFY(sameFloat(l2Pairs[(b * width + c) * 2 + 1], e.max));
            }
        }

        // A snapshot loaded into a fresh pyramid reads back the same levels.
        QList<float> snapL1, snapL2;
        QList<qint64> snapPositions;
        qint64 l1Count = 0, l2Count = 0;
        // The counts come back with the lists and go into loadL1 unchanged, since they say how
        // many rows the flat lists stand for.
        pyramid.snapshotForCache(snapL1, snapPositions, snapL2, &l1Count, &l2Count);
        SamplePyramid loaded;
        loaded.init(kind, 100, width, l1Factor);
        loaded.loadL1(snapL1, snapPositions, snapL2, l1Count, l2Count, pyramid.totalRows());
        QList<float> againL1, againL2;
        QList<qint64> againPositions;
        loaded.readL1L2(0, l1Count, 0, l2Count, againL1, againPositions, againL2);
        QCOMPARE(againL1.size(), l1Values.size());
        // Compared one by one because points without a finite value hold NaN, which list equality
        // would reject.
        for (int k = 0; k < againL1.size(); ++k)
            QVERIFY(sameFloat(againL1[k], l1Values[k]));
        QCOMPARE(againPositions, l1Positions);
        for (int k = 0; k < againL2.size(); ++k)
            QVERIFY(sameFloat(againL2[k], l2Pairs[k]));
        QCOMPARE(loaded.totalRows(), quint64(rows));
    }

    // A cache's rows of the extremes come back as they were where they lie in their point; a row
    // outside its point, or none (-1), comes back as none. The points in RAM are the last whole
    // ones of the recording (17 rows, points of 5: rows 5 to 9 and 10 to 14 when two are kept).
    void cachePositionsOutsideTheirPointReadAsNone_data()
    {
        QTest::addColumn<qint64>("l1Count");
        QTest::addColumn<quint64>("totalRows");
        QTest::addColumn<QList<qint64>>("positions");
        QTest::addColumn<QList<qint64>>("expected");
        // Points of 5 rows from row 0. The pairs are (2, 4), (-1, 12) and (10, 14): row 12 belongs
        // to the third point and not to the second, so it turns into -1.
        QTest::newRow("from the first row") << qint64(3) << quint64(15) << QList<qint64>{2, 4, -1, 12, 10, 14}
                                            << QList<qint64>{2, 4, -1, -1, 10, 14};
        // 17 rows hold three whole points and the last two are kept. In the pairs (6, 2) and (14,
        // 15), row 2 lies before its point 5 to 9 and row 15 just after 10 to 14.
        QTest::newRow("the last points") << qint64(2) << quint64(17) << QList<qint64>{6, 2, 14, 15}
                                         << QList<qint64>{6, -1, 14, -1};
    }

    void cachePositionsOutsideTheirPointReadAsNone()
    {
        QFETCH(qint64, l1Count);
        QFETCH(quint64, totalRows);
        QFETCH(QList<qint64>, positions);
        QFETCH(QList<qint64>, expected);
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, 1, 5);
        QList<float> values;
        // One min/max pair per point to match the pairs of positions. The values themselves are
        // not checked.
        for (qint64 p = 0; p < l1Count; ++p)
            values << float(p) << float(p + 1);
        pyramid.loadL1(values, positions, {}, l1Count, 0, totalRows);
        QList<float> l1Values, l2Pairs;
        QList<qint64> l1Positions;
        pyramid.readL1L2(0, l1Count, 0, 0, l1Values, l1Positions, l2Pairs);
        QCOMPARE(l1Positions, expected);
        QList<float> snapL1, snapL2;
        QList<qint64> snapPositions;
        qint64 snapL1Count = 0, snapL2Count = 0;
        // The snapshot must hold the corrected positions too, so that a cache written from it does
        // not carry the bad rows on.
        pyramid.snapshotForCache(snapL1, snapPositions, snapL2, &snapL1Count, &snapL2Count);
        QCOMPARE(snapPositions, expected);
    }

    // 25 rows go into a ring of 20, so rows 0 to 4 are overwritten and readL0 index 0 means row 5,
    // the oldest one left.
    void ringHoldsTheNewestRows()
    {
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Raw, 1, 1, 1);  // 20 rows of L0
        for (int k = 0; k < 25; ++k) {
            const float x = float(k);
            // appendRow is called with the pyramid's mutex held by the caller. The locker lives
            // for one pass, so the lock is free again before the reads below.
            QMutexLocker locker(&pyramid.mutex());
            pyramid.appendRow(&x);
        }
        QList<float> out;
        pyramid.readL0(0, 10, out);
        QCOMPARE(out, QList<float>({5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        // An end past the ring is cut to the 20 rows held: indices 18 and 19 are rows 23 and 24.
        pyramid.readL0(18, 100, out);
        QCOMPARE(out, QList<float>({23, 24}));
        // A negative start is cut to 0, which leaves index 0 alone.
        pyramid.readL0(-3, 1, out);
        QCOMPARE(out, QList<float>({5}));
    }

    // Levels 0 and 1 take their memory as rows come: a ring past its first steps wraps with the
    // newest rows, and level 1 past its first capacity (600 s) keeps every point.
    void levelsGrowAsRowsCome()
    {
        const int width = 2;
        const int rows = 70000; // 700 s at 100 rows a second
        // With two columns, index r * 2 + 2 in makeRows is column 0 of row r + 1, so the long NaN
        // gap lies in rows 41 to 60 of column 0.
        const QList<float> data = makeRows(rows, width, 11);
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, width, 10); // 2000 rows of L0, 6000 points of L1
        QCOMPARE(pyramid.l1Capacity(), qint64(6000));
        for (int at = 0; at < rows; at += 1000)
            pyramid.appendRows(data.constData() + at * width, 1000);
        QVERIFY(pyramid.l1Capacity() >= 7000);

        QList<float> recent;
        // readRecentRows counts rows from the start of the recording. The last 2000 fill the ring
        // exactly; one row more is refused as a whole, not shortened.
        QVERIFY(pyramid.readRecentRows(rows - 2000, rows, recent));
        // The NaN and infinity values lie far before these rows, so plain list equality is enough.
        QCOMPARE(recent, data.mid((rows - 2000) * width));
        QVERIFY(!pyramid.readRecentRows(rows - 2001, rows, recent));

        QList<float> minMax;
        QList<qint64> positions;
        for (int c = 0; c < width; ++c) {
            pyramid.readL1ChannelWithIndex(c, 0, pyramid.l1Count(), minMax, positions);
            QCOMPARE(minMax.size(), 2 * 7000);
            // 5999 and 6000 lie on either side of the first capacity, where a lost or shifted
            // point would show after growth; 0 and 6999 are the first and last points.
            for (int p : {0, 4095, 4096, 5999, 6000, 6999}) {
                const Expected e = extremes(data, width, c, p * 10, 10, qint64(p) * 10);
                QVERIFY2(sameFloat(minMax[2 * p], e.min) && sameFloat(minMax[2 * p + 1], e.max),
                         qPrintable(QString("point %1").arg(p)));
                QCOMPARE(positions[2 * p], e.minPos);
                QCOMPARE(positions[2 * p + 1], e.maxPos);
            }
        }
    }

    void channelRangeNeedsTheWholeRange()
    {
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Raw, 100, 1, 10);
        QList<float> rows(120);
        // Buckets of 10 rows alternate in sign: 0 to 9, then -10 to -19, then 20 to 29. This tells
        // a largest magnitude from a largest value.
        for (int k = 0; k < rows.size(); ++k)
            rows[k] = (k / 10) % 2 ? -float(k) : float(k);
        for (int k = 100; k < 110; ++k)
            rows[k] = kNaN;
        pyramid.appendRows(rows.constData(), rows.size());
        QCOMPARE(pyramid.l2Count(), qint64(12));

        QList<double> peaks;
        // The last argument is a stride over buckets: 0, 3, 6 and 9 are read. Buckets 3 and 9 hold
        // -30 to -39 and -90 to -99, so their peaks of 39 and 99 are magnitudes.
        QVERIFY(pyramid.readChannelRange(0, 0, 10, peaks, 3));
        QCOMPARE(peaks, QList<double>({9, 39, 69, 99}));
        QVERIFY(pyramid.readChannelRange(0, 10, 11, peaks, 1));
        QVERIFY(std::isnan(peaks[0]));  // bucket of NaN only
        // Bucket 12 does not exist yet, so the call fails and empties the list instead of
        // returning the two buckets it has.
        QVERIFY(!pyramid.readChannelRange(0, 10, 13, peaks, 1));
        QVERIFY(peaks.isEmpty());
        QVERIFY(!pyramid.readChannelRange(1, 0, 2, peaks, 1));

        QList<PyramidBucket> buckets;
        pyramid.readL2(10, 11, buckets);
        QVERIFY(std::isnan(buckets[0].min) && std::isnan(buckets[0].max));
        QCOMPARE(buckets[0].minPos, qint64(-1));
        QCOMPARE(buckets[0].maxPos, qint64(-1));
    }

    void releasedLevelOneServesTheStagedPoints()
    {
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, 1, 10);
        // Row k holds the value k, so in the checks below each extreme equals its own position.
        QList<float> rows(200);
        for (int k = 0; k < rows.size(); ++k)
            rows[k] = float(k);
        pyramid.appendRows(rows.constData(), 50);
        QCOMPARE(pyramid.l1Count(), qint64(5));
        // Points 0 to 4 leave RAM here. Points made later are kept in a staging area, and l1Count
        // goes on counting from 5.
        pyramid.releaseL1();
        QVERIFY(!pyramid.isL1Resident());
        pyramid.appendRows(rows.constData() + 50, 30);
        QCOMPARE(pyramid.l1Count(), qint64(8));

        QList<float> channel;
        // The channel read gives nothing once level 1 is released, even for points that are
        // staged.
        pyramid.readL1Channel(0, 0, 8, channel);
        QVERIFY(channel.isEmpty());
        QList<float> values, pairs;
        QList<qint64> positions;
        // Points 3 and 4 were released and read as zeros; 5, 6 and 7 come from staging. A caller
        // cannot tell such zeros from data by this read alone.
        pyramid.readL1L2(3, 8, 0, 0, values, positions, pairs);
        QCOMPARE(values, QList<float>({0, 0, 0, 0, 50, 59, 60, 69, 70, 79}));
        QCOMPARE(positions, QList<qint64>({0, 0, 0, 0, 50, 59, 60, 69, 70, 79}));
        QVERIFY(pyramid.l1MemoryBytes() > 0);

        // Without staging the same points read as zeros too, and level 1 holds no memory any more.
        pyramid.dropL1Staging();
        pyramid.readL1L2(5, 8, 0, 0, values, positions, pairs);
        QCOMPARE(values, QList<float>(6, 0.0f));
        QCOMPARE(pyramid.l1MemoryBytes(), qint64(0));
    }

    void medianSkipsNonFiniteMidpoints_data()
    {
        QTest::addColumn<QList<float>>("mids");
        QTest::addColumn<double>("median");
        // With an even count the upper of the two middle values is taken: of 1, 2, 3, 4 index 4 /
        // 2 gives 3, with no averaging.
        QTest::newRow("four points") << QList<float>({1, 2, 3, 4}) << 3.0;
        QTest::newRow("NaN ignored") << QList<float>({kNaN, 4, kNaN, 1, 2, 3, kNaN}) << 3.0;
        QTest::newRow("only NaN") << QList<float>({kNaN, kNaN}) << 0.0;
    }

    void medianSkipsNonFiniteMidpoints()
    {
        QFETCH(QList<float>, mids);
        QFETCH(double, median);
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, 1, 4);
        // Each L1 point: rows mid - 1, mid + 1, mid, mid -> min mid - 1, max mid + 1.
        for (float mid : mids) {
            // The midpoint of min and max is mid again. A NaN mid makes all four rows NaN, so its
            // point has no finite value to offer.
            const float rows[4] = {mid - 1, mid + 1, mid, mid};
            pyramid.appendRows(rows, 4);
        }
        QCOMPARE(LevelReader(&pyramid).channelMedians({0}), QList<double>{median});
    }

    void levelTwoLoadLeavesLevelOneOnDisk()
    {
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Rms, 100, 1, 10);
        // Two min/max pairs, (1, 2) and (3, 4). Level 1 is known by its count alone and stays out
        // of RAM.
        pyramid.loadL2({1, 2, 3, 4}, 2, 20, 4);
        QVERIFY(!pyramid.isL1Resident());
        QCOMPARE(pyramid.l1Count(), qint64(4));
        QCOMPARE(pyramid.l2Count(), qint64(2));
        QList<float> mins, maxs;
        QVERIFY(pyramid.readEnvelope(0, 2, 0, 2, mins, maxs));
        QCOMPARE(mins, QList<float>({1, 3}));
        QCOMPARE(maxs, QList<float>({2, 4}));
        QVERIFY(!pyramid.readEnvelope(0, 1, 0, 2, mins, maxs));
        // The bucket midpoints are 1.5 and 3.5, and the upper middle of two is 3.5.
        QCOMPARE(LevelReader(&pyramid).channelMedians({0}), QList<double>{3.5});  // from L2 when L1 is not in RAM
    }
};

QTEST_GUILESS_MAIN(TestSamplePyramid)
#include "tst_SamplePyramid.moc"
