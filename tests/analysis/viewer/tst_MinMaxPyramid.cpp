/*
 * Checks the levels of the min/max pyramid, then the two envelopes that read them: the one for the
 * plot's pixel columns and the one for the overview strip. Each test fills a channel with fixture
 * samples and, except where it builds the levels directly, runs refreshDataCache before computing
 * an envelope, because the data range and the pyramid come from that call. Expected extremes are
 * found by scanning the raw samples over the range that a bucket or column should cover.
 */
#include "ViewerFixtures.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/MinMaxPyramid.h"
#include "analysis/OverviewEnvelope.h"
#include "analysis/WaveScene.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

using namespace ViewerFixtures;

namespace {

struct Extremes
{
    double min;
    double max;
};

// The range must hold at least one sample, since both iterators are dereferenced.
Extremes bruteForce(const QList<double>& s, qsizetype from, qsizetype to) // [from, to)
{
    const auto [mn, mx] = std::minmax_element(s.cbegin() + from, s.cbegin() + to);
    return {*mn, *mx};
}

} // namespace

// The min/max pyramid and the per-pixel-column extremes drawn from it, checked against a
// brute-force scan of the samples.
class TestMinMaxPyramid : public QObject
{
    Q_OBJECT

private slots:
    void bucketsMatchBruteForce_data();
    void bucketsMatchBruteForce();
    void columnsHoldEverySampleOfTheirPixel_data();
    void columnsHoldEverySampleOfTheirPixel();
    void densityPictureForFewSamplesPerCycle_data();
    void densityPictureForFewSamplesPerCycle();
    void overviewReadsTheCoarsestLevelWithTwoBucketsPerColumn_data();
    void overviewReadsTheCoarsestLevelWithTwoBucketsPerColumn();
    void dataCacheFollowsTheSamples();
};

void TestMinMaxPyramid::bucketsMatchBruteForce_data()
{
    QTest::addColumn<qsizetype>("length");
    // The lengths sit around the limits: 8191 / 8 gives 1023 buckets, one too few for a level, and
    // 8192 / 8 gives exactly 1024. 16391 has room for factors 8 and 16, with 7 samples left over
    // at both.
    for (qsizetype n : {1, 7, 1023, 1024, 8191, 8192, 16391, 1000003})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestMinMaxPyramid::bucketsMatchBruteForce()
{
    QFETCH(qsizetype, length);
    const QList<double> samples = randomSamples(length, quint32(length));
    const QList<MinMaxLevel> levels = MinMaxPyramid::build(samples);
    if (length < 8192) {
        QVERIFY(levels.isEmpty());
        return;
    }
    QVERIFY(!levels.isEmpty());
    int factor = 8;
    for (const MinMaxLevel& level : levels) {
        QCOMPARE(level.factor, factor);
        const qsizetype buckets = length / factor;
        QCOMPARE(qsizetype(level.bucketCount()), buckets);
        QVERIFY(buckets >= 1024);
        for (qsizetype k = 0; k < buckets; ++k) {
            // The last bucket also takes the samples that don't fill a bucket of their own. With
            // 16391 samples and factor 16, bucket 1023 runs from 16368 to the end and holds 23
            // samples instead of 16.
            const qsizetype end = k == buckets - 1 ? length : factor * (k + 1);
            const Extremes e = bruteForce(samples, factor * k, end);
            if (level.minMax[2 * k] != e.min || level.minMax[2 * k + 1] != e.max)
                QFAIL(qPrintable(QStringLiteral("factor %1 bucket %2").arg(factor).arg(k)));
        }
        // Levels must come in order, each twice as coarse as the one before; after the loop,
        // factor is that of the first level left out.
        factor *= 2;
    }
    // No further level would keep 1024 buckets.
    QVERIFY(length / factor < 1024);
}

void TestMinMaxPyramid::columnsHoldEverySampleOfTheirPixel_data()
{
    QTest::addColumn<double>("viewStart");
    QTest::addColumn<double>("viewEnd");

    // 10^6 + 3 samples at 12 800 samples/s: 78.1 s.
    QTest::newRow("whole recording") << 0.0 << 78.125;
    QTest::newRow("10 s") << 30.0 << 40.0;
    QTest::newRow("1 s") << 12.3 << 13.3;
    // 80 ms is 1024 samples, about one per column, so even the finest level with 8 per bucket is
    // far too coarse.
    QTest::newRow("80 ms (raw samples)") << 5.0 << 5.08;
    // The samples end at about 78.1 s, some 406 pixels into the 1000 pixel plot, so the columns
    // have to stop early.
    QTest::newRow("window past the end") << 70.0 << 90.0;
}

void TestMinMaxPyramid::columnsHoldEverySampleOfTheirPixel()
{
    QFETCH(double, viewStart);
    QFETCH(double, viewEnd);
    WaveScene scene;
    scene.size = QSize(1220, 600); // plot 1000 px wide
    scene.viewStart = viewStart;
    scene.viewEnd = viewEnd;
    WaveChannel ch = channel("U1", "V", randomSamples(1000003, 5), 12800.0);
    ch.rowTop = 10;
    ch.rowBottom = 500;
    // Has to come before the view range is copied from dataMin and dataMax, and before compute,
    // which is expected to pick a level from the pyramid.
    MinMaxPyramid::refreshDataCache(ch, scene.dataGeneration);
    ch.viewMin = ch.dataMin;
    ch.viewMax = ch.dataMax;
    const qsizetype n = ch.samples.size();

    const ColumnEnvelope env = ColumnEnvelope::compute(ch, scene, 50.0);
    QVERIFY(env.columns > 0);
    const double spc = env.samplesPerColumn;
    if (env.levelFactor > 0) {
        // The coarsest level with buckets of at most an eighth of a column.
        QVERIFY(env.levelFactor <= spc / 8);
        // Either no coarser level exists or the next one would exceed the limit. For the whole
        // recording a column has about 1000 samples, an eighth is about 125, so factor 64 fits and
        // 128 doesn't.
        QVERIFY(env.levelFactor == ch.pyramid.last().factor || 2 * env.levelFactor > spc / 8);
    } else {
        QVERIFY(ch.pyramid.first().factor > spc / 8);
    }

    const QRect plot = scene.plotRect();
    for (int c = 0; c < env.columns; ++c) {
        const int x = env.xStart + c;
        // The samples whose times fall on this pixel column.
        const qsizetype a = std::clamp(qsizetype(ch.sampleRate * scene.xToTime(x)), qsizetype(0), n - 1);
        // Sample b is included, and it is also the first sample of the next column, so
        // neighbouring columns share one sample. Clamping from a keeps the range from being empty.
        const qsizetype b = std::clamp(qsizetype(ch.sampleRate * scene.xToTime(x + 1)), a, n - 1);
        qsizetype from = a;
        qsizetype to = b + 1;
        if (env.levelFactor > 0) {
            // Whole buckets around them: never more than one bucket beyond either end.
            const qsizetype f = env.levelFactor;
            // Samples beyond the last full bucket belong to that bucket. With n = 1000003 and f =
            // 64 there are 15625 buckets; sample 1000002 divides to 15625, is held to 15624, and
            // the range then ends at n.
            const qsizetype lastBucket = n / f - 1;
            from = std::min(a / f, lastBucket) * f;
            to = std::min(b / f, lastBucket) == lastBucket ? n : (b / f + 1) * f;
            QVERIFY(a - from < f);
        }
        const Extremes e = bruteForce(ch.samples, from, to);
        if (env.mins[c] != e.min || env.maxs[c] != e.max)
            QFAIL(qPrintable(QStringLiteral("column %1 (x %2 of %3..%4)").arg(c).arg(x)
                                 .arg(plot.left()).arg(plot.right())));
        // Means are checked only to lie within the extremes, not against an exact value.
        QVERIFY(env.means[c] >= env.mins[c] && env.means[c] <= env.maxs[c]);
    }
    // Columns stop where the samples end.
    QVERIFY(env.xStart + env.columns - 1 <= std::min<double>(plot.right(), scene.timeToX(n / 12800.0)));
}

void TestMinMaxPyramid::densityPictureForFewSamplesPerCycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("span");
    QTest::addColumn<bool>("density");

    // 50 Hz at 12 800 samples/s: 256 samples per cycle, plot 1000 px wide.
    QTest::newRow("waveform over 1 s: 12.8 samples per column") << 0 << 1.0 << true;
    QTest::newRow("waveform over 100 s: 1280 samples per column") << 0 << 100.0 << false;
    // This row and the next have the same 12.8 samples per column as the first, so the channel's
    // kind alone must rule out the density picture.
    QTest::newRow("envelope over 1 s") << int(WaveChannel::Envelope) << 1.0 << false;
    QTest::newRow("RMS level over 1 s") << int(WaveChannel::RmsLevel) << 1.0 << false;
}

void TestMinMaxPyramid::densityPictureForFewSamplesPerCycle()
{
    QFETCH(int, kind);
    QFETCH(double, span);
    QFETCH(bool, density);
    WaveScene scene;
    scene.size = QSize(1220, 600);
    scene.viewStart = 0;
    scene.viewEnd = span;
    WaveChannel ch = channel("U1", "V", sine(12800 * 100, 12800, 325, 0), 12800.0);
    ch.kind = kind;
    ch.rowTop = 100;
    ch.rowBottom = 300;
    MinMaxPyramid::refreshDataCache(ch, 0);
    ch.viewMin = ch.dataMin;
    ch.viewMax = ch.dataMax;
    const ColumnEnvelope env = ColumnEnvelope::compute(ch, scene, 50.0);
    QCOMPARE(env.density, density);
    if (!env.density)
        return;
    // Every value of a column lands in one of its cells; the sine's crest rows are the busiest.
    QCOMPARE(env.counts.size(), qsizetype(env.columns) * env.densityHeight);
    QVERIFY(env.densityTop >= ch.rowTop && env.densityTop + env.densityHeight <= ch.rowBottom);
    // The counts are stored column after column, densityHeight cells each, so the first
    // densityHeight cells add up to the samples of column 0. At 12.8 samples per column that is at
    // least 12.
    const int firstColumnTotal = std::accumulate(env.counts.cbegin(), env.counts.cbegin() + env.densityHeight, 0);
    QVERIFY(firstColumnTotal >= 12);
}

void TestMinMaxPyramid::overviewReadsTheCoarsestLevelWithTwoBucketsPerColumn_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("factor"); // 0: raw samples

    // A 1000-pixel strip has 998 columns: a level needs 1996 buckets.
    QTest::newRow("12 800 samples: first level has 1600 buckets") << 12800 << 0;
    // Factor 1024 would leave 1250 buckets: enough for the pyramid to keep that level, too few for
    // 998 columns, so the overview must choose a level that is not the last.
    QTest::newRow("1 280 000 samples: factor 512 has 2500 buckets") << 1280000 << 512;
    QTest::newRow("8000 samples: no pyramid") << 8000 << 0;
}

void TestMinMaxPyramid::overviewReadsTheCoarsestLevelWithTwoBucketsPerColumn()
{
    QFETCH(int, samples);
    QFETCH(int, factor);
    WaveChannel ch = channel("U1", "V", randomSamples(samples, 9), 12800.0);
    MinMaxPyramid::refreshDataCache(ch, 0);
    const OverviewEnvelope env = OverviewEnvelope::compute(ch, 998);
    // A negative level means the raw samples were read; it is mapped to 0 to match the factor
    // column. Otherwise level is an index into the pyramid, not a factor: 512 is at index 6.
    QCOMPARE(env.level < 0 ? 0 : ch.pyramid[env.level].factor, factor);
    QCOMPARE(env.mins.size(), 998);
    // Together the columns hold the channel's extremes.
    QCOMPARE(*std::min_element(env.mins.cbegin(), env.mins.cend()), ch.dataMin);
    QCOMPARE(*std::max_element(env.maxs.cbegin(), env.maxs.cend()), ch.dataMax);
}

void TestMinMaxPyramid::dataCacheFollowsTheSamples()
{
    WaveChannel ch = channel("U1", "V", QList<double>(10000, 4.0));
    MinMaxPyramid::refreshDataCache(ch, 3);
    QCOMPARE(ch.dataMin, 3.0); // a constant c is ranged c - 1 .. c + 1
    QCOMPARE(ch.dataMax, 5.0);
    // 10000 samples give 1250 buckets at factor 8 but only 625 at factor 16, below the 1024 a
    // level needs, so there is a single level.
    QCOMPARE(ch.pyramid.size(), 1);
    QCOMPARE(ch.pyramid.first().bucketCount(), 1250);

    // New samples of the same count under the same generation are still seen.
    QList<double> other(10000, 0.0);
    // The two changed values lie in different buckets, and each becomes one end of the data range.
    other[17] = -2;
    other[9000] = 7;
    ch.samples = other;
    MinMaxPyramid::refreshDataCache(ch, 3);
    QCOMPARE(ch.dataMin, -2.0);
    QCOMPARE(ch.dataMax, 7.0);
    QCOMPARE(ch.pyramid.first().minMax[4], -2.0); // bucket 2: samples 16 .. 23

    // Fewer samples drop the pyramid.
    ch.samples.resize(8191);
    // With 8191 samples, one short of the smallest length that has a level, the old levels must
    // not survive the refresh.
    MinMaxPyramid::refreshDataCache(ch, 3);
    QVERIFY(ch.pyramid.isEmpty());
    QCOMPARE(ch.cacheCount, 8191);
}

QTEST_GUILESS_MAIN(TestMinMaxPyramid)
#include "tst_MinMaxPyramid.moc"
