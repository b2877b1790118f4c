// The min/max summary of a fast-sampling store: which level a range reads, the buckets of each
// level against the minimum and maximum of the known row values, a cancelled build, and the
// loader reading envelopes of wide ranges once the summary is ready (rows of narrow ones).
#include "StoreFixture.h"

#include "tests/support/TestPaths.h"
#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/SampleSummary.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr qint64 kRows = 300000;  // keys 1 .. 300000

} // namespace

class TestSampleSummary : public QObject
{
    Q_OBJECT

    QString m_store;
    std::shared_ptr<SampleSummary> m_summary;

private slots:
    void initTestCase()
    {
        const QString dir = TestPaths::freshDir("summary");
        m_store = dir + "/data.db";
        StoreFixture::makeFastStore(m_store, 1, kRows, true);
        m_summary = std::make_shared<SampleSummary>(dir + "/summary.db");
        QString error;
        QVERIFY2(m_summary->build(m_store, nullptr, &error), qPrintable(error));
        QVERIFY(m_summary->isReady());
    }

    void levelKeepsTheBucketsInRangeBetweenItsBounds_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("level");
        QTest::newRow("fewer than 1000 buckets of 64") << 0.0 << 63999.0 << -1;
        QTest::newRow("1000 buckets of 64") << 0.0 << 64000.0 << 0;
        QTest::newRow("8192 buckets of 64") << 5.0 << 5.0 + 8192 * 64 << 0;
        QTest::newRow("then buckets of 512") << 5.0 << 6.0 + 8192 * 64 << 1;
        QTest::newRow("an hour at 12800/s: 1407 of 32768") << 0.0 << 46080000.0 << 3;
        QTest::newRow("beyond the coarsest level") << -1e300 << 1e300 << 4;
        QTest::newRow("reversed") << 10.0 << 0.0 << -1;
    }

    void levelKeepsTheBucketsInRangeBetweenItsBounds()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, level);
        QCOMPARE(SampleSummary::levelFor(lower, upper), level);
    }

    // Every bucket: its first key and middle, and the minimum then the maximum of each value.
    void envelopeHoldsEachBucketsMinimumAndMaximum_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("level 0, part") << 0 << 1000.0 << 400000.0;
        QTest::newRow("level 1, whole store") << 1 << 0.0 << double(kRows);
        QTest::newRow("level 4, whole store") << 4 << -5.0 << 1e9;
    }

    void envelopeHoldsEachBucketsMinimumAndMaximum()
    {
        QFETCH(int, level);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const qint64 size = SampleSummary::bucketSize(level);
        const SampleSummary::Envelope e = m_summary->readEnvelope(lower, upper, level);
        QVERIFY(e.ok);
        QCOMPARE(e.yData.size(), 36);
        const qint64 firstBucket = std::max<qint64>(qint64(lower) / size, 0);
        const qint64 lastBucket = std::min<qint64>(qint64(upper), kRows) / size;
        QCOMPARE(e.xData.size(), 2 * (lastBucket - firstBucket + 1));
        for (qint64 b = firstBucket; b <= lastBucket; ++b) {
            const qint64 first = std::max<qint64>(b * size, 1);
            const qint64 last = std::min<qint64>(b * size + size - 1, kRows);
            const qsizetype i = 2 * (b - firstBucket);
            QCOMPARE(e.xData[i], double(first));
            QCOMPARE(e.xData[i + 1], double(first + (last - first) / 2));
            for (int k : {0, 7, 35}) {
                double lo = 1e300;
                double hi = -1e300;
                for (qint64 x = first; x <= last; ++x) {
                    lo = std::min(lo, StoreFixture::value(k, x));
                    hi = std::max(hi, StoreFixture::value(k, x));
                }
                QCOMPARE(e.yData[k][i], lo);
                QCOMPARE(e.yData[k][i + 1], hi);
            }
        }
    }

    void cancelledBuildIsNotReady()
    {
        SampleSummary summary(TestPaths::freshDir("summary-cancelled") + "/summary.db");
        std::atomic_bool cancel{true};
        QVERIFY(!summary.build(m_store, &cancel));
        QVERIFY(!summary.isReady());
        QVERIFY(!summary.readEnvelope(0, 300000, 0).ok);
    }

    // A wide thinned load reads the envelope once the summary is ready; a load of rows at step 1
    // reads the store's rows, and so does a loader whose summary is not ready.
    void loaderReadsEnvelopesOfWideRanges()
    {
        QList<QList<double>> keys;
        const auto keep = [&keys](const QList<double>& x, const QList<QList<double>>&) { keys.append(x); };
        DataLoader loader(m_store, "sampling_loader");
        loader.setSummary(m_summary);
        QObject::connect(&loader, &DataLoader::dataLoaded, &loader, keep);
        loader.loadData(0, double(kRows));    // step 6, 4687.5 buckets of 64
        loader.loadData(100000.0, 150000.0);  // step 1: rows
        DataLoader notReady(m_store, "sampling_loader");
        notReady.setSummary(std::make_shared<SampleSummary>(TestPaths::freshDir("summary-none") + "/summary.db"));
        QObject::connect(&notReady, &DataLoader::dataLoaded, &notReady, keep);
        notReady.loadData(0.0, 240000.0);     // step 4: thinned rows
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0].size(), 2 * 4688);
        QCOMPARE(keys[0].first(), 1.0);
        QCOMPARE(keys[0].last(), 299984.0);  // the middle of the last bucket, 299968 .. 300000
        QCOMPARE(keys[1].size(), 50001);
        QCOMPARE(keys[2].size(), 60001);
        loader.closeConnection();
        notReady.closeConnection();
    }
};

QTEST_GUILESS_MAIN(TestSampleSummary)
#include "tst_SampleSummary.moc"
