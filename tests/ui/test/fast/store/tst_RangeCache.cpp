// Browsing a store by zoom: the range asked for around the view, the refresh of data that are
// too coarse or belong to another store, the cache of recent loads; and the sample clock's
// times and keys.
#include "ui/test/fast/store/RangeCache.h"
#include "ui/test/fast/store/SampleClock.h"

#include <QDateTime>
#include <QtTest>

#include <cmath>

namespace {

// What a loader would deliver for [lower, upper]: one key per row, tagged by the range.
void deliver(RangeCache& cache, double lower, double upper)
{
    cache.onDataLoaded(lower, upper, {lower, upper}, QList<QList<double>>(36, {lower, upper}));
}

} // namespace

class TestRangeCache : public QObject
{
    Q_OBJECT

private slots:
    void requestSpansTwoViewsWithinTheStore_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("wantLower");
        QTest::addColumn<double>("wantUpper");
        QTest::addColumn<qint64>("samples");
        QTest::newRow("10000 keys from 100000") << 100000.0 << 110000.0 << 95000.0 << 115000.0 << qint64(1000000);
        QTest::newRow("from key 0") << 0.0 << 9600.0 << 0.0 << 14400.0 << qint64(1000000);
        QTest::newRow("past the last sample") << 990000.0 << 1010000.0 << 980000.0 << 1000000.0 << qint64(1000000);
        // Nothing to load beyond the store, also for a store of no samples or a view past its end.
        QTest::newRow("store of 0 samples") << 0.0 << 9600.0 << 0.0 << 0.0 << qint64(0);
        QTest::newRow("store of 0 samples, wide view") << -1e300 << 1e300 << 0.0 << 0.0 << qint64(0);
        QTest::newRow("view past the end") << 2000.0 << 3000.0 << 1500.0 << 1500.0 << qint64(1000);
    }

    void requestSpansTwoViewsWithinTheStore()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, wantLower);
        QFETCH(double, wantUpper);
        QFETCH(qint64, samples);
        RangeCache cache;
        cache.attach(samples);
        const RangeCache::Decision d = cache.onRangeChange(lower, upper);
        QCOMPARE(d.lower, wantLower);
        QCOMPARE(d.upper, wantUpper);
        QVERIFY(d.load);
    }

    void refreshEndsWhenItsDataArrive()
    {
        RangeCache cache;
        cache.attach(1000000);
        QVERIFY(cache.refreshFlag());
        RangeCache::Decision d = cache.onRangeChange(0, 400000);
        QVERIFY(d.load);
        deliver(cache, d.lower, d.upper);
        QVERIFY(!cache.refreshFlag());

        // The same view again loads nothing: the refresh is done.
        d = cache.onRangeChange(0, 400000);
        QVERIFY(!d.load);

        // A zoom in that leaves the shown data too coarse loads again, once.
        d = cache.onRangeChange(150000, 200000);
        QCOMPARE(d.lower, 125000.0);
        QCOMPARE(d.upper, 225000.0);
        QVERIFY(cache.refreshFlag());
        QVERIFY(d.load);
        deliver(cache, d.lower, d.upper);
        QVERIFY(!cache.refreshFlag());
        QVERIFY(!cache.onRangeChange(150000, 200000).load);
    }

    // The Z512 page's loader thins to 5000 rows and its rule keeps no cache: data held for a
    // minute (thinned by 12) are too coarse for one second, which loads again; within a span
    // its rows hold unthinned, nothing loads.
    void z512RuleRefreshesWhatItsLoaderThinned()
    {
        RangeCache cache(5000, 0);
        cache.attach(3600000);
        RangeCache::Decision d = cache.onRangeChange(1770000, 1830000);
        QVERIFY(d.load);
        deliver(cache, d.lower, d.upper);
        QVERIFY(cache.cache().isEmpty());
        d = cache.onRangeChange(1799500, 1800500);
        QVERIFY(d.load);
        QVERIFY(!d.cached);
        deliver(cache, d.lower, d.upper);
        QVERIFY(!cache.onRangeChange(1799995, 1800005).load);
    }

    void cacheServesRecentRangesOfTheSameStoreOnly()
    {
        RangeCache cache;
        cache.attach(10000000);
        const RangeCache::Decision a = cache.onRangeChange(1000000, 2000000);
        deliver(cache, a.lower, a.upper);
        const RangeCache::Decision b = cache.onRangeChange(6000000, 7000000);
        QVERIFY(b.load && !b.cached);
        deliver(cache, b.lower, b.upper);

        // Back to the first range: shown from the cache at once, nothing to load.
        RangeCache::Decision back = cache.onRangeChange(1000000, 2000000);
        QVERIFY(back.cached);
        QCOMPARE(back.cached->lower, a.lower);
        QCOMPARE(back.cached->xData.first(), a.lower);
        QVERIFY(!back.load);

        // Mostly but not wholly covered: the cached rows at once, and a load for the rest.
        back = cache.onRangeChange(1100000, 2100000);
        QVERIFY(back.cached);
        QVERIFY(back.load);

        // Another file: nothing of the earlier one is shown for it.
        cache.attach(10000000);
        QVERIFY(cache.cache().isEmpty());
        back = cache.onRangeChange(1000000, 2000000);
        QVERIFY(!back.cached);
        QVERIFY(back.load);
    }

    void sixthLoadPushesOutTheOldest()
    {
        RangeCache cache;
        cache.attach(0);
        for (int i = 0; i < 6; ++i)
            deliver(cache, i * 1000.0, i * 1000.0 + 500.0);
        QCOMPARE(cache.cache().size(), RangeCache::cacheCapacity);
        QCOMPARE(cache.cache().first().lower, 5000.0);
        QCOMPARE(cache.cache().last().lower, 1000.0);
    }

    void rowTimesEndInTheirMicroseconds_data()
    {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("first stored sample") << qint64(1) << "2026-06-11 12:00:00:123078";
        QTest::newRow("one block") << qint64(64) << "2026-06-11 12:00:00:128000";
        QTest::newRow("one second") << qint64(12800) << "2026-06-11 12:00:01:123000";
        QTest::newRow("sample 5") << qint64(5) << "2026-06-11 12:00:00:123391";
    }

    void rowTimesEndInTheirMicroseconds()
    {
        QFETCH(qint64, x);
        QFETCH(QString, text);
        const qint64 start = QDateTime(QDate(2026, 6, 11), QTime(12, 0, 0, 123)).toMSecsSinceEpoch();
        QCOMPARE(SampleClock::timeText(start, x), text);
    }

    void offsetsWrittenWithThreeDecimalsGiveTheirSampleBack()
    {
        for (qint64 x = 0; x <= 200000; ++x) {
            const double ms = QString::number(SampleClock::millisecondsOf(x), 'f', 3).toDouble();
            if (SampleClock::keyOfMilliseconds(ms) != x)
                QFAIL(qPrintable(QString("%1 ms gives sample %2, not %3").arg(ms).arg(SampleClock::keyOfMilliseconds(ms)).arg(x)));
        }
    }
};

QTEST_GUILESS_MAIN(TestRangeCache)
#include "tst_RangeCache.moc"
