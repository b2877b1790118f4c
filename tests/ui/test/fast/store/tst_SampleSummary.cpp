// The min/max summary of a fast-sampling store: which level a range reads, the buckets of each
// level against the minimum and maximum of the known row values, a cancelled build, and the
// loader reading envelopes of wide ranges once the summary is ready (rows of narrow ones); the
// summary a recording's writer makes as it writes, bucket for bucket the one build() makes of the
// finished store (read back with Python's sqlite3), and a summary whose writer never finished,
// which is never taken for a ready one.
#include "StoreFixture.h"

#include "tests/support/TestPaths.h"
#include "tests/ui/test/fast/PythonSqlite.h"
#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/LiveSummary.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/SampleSummary.h"
#include "ui/test/fast/store/SummaryBuckets.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr qint64 kRows = 300000;  // keys 1 .. 300000

// Every bucket of a side file as Python's sqlite3 reads it, the blobs as hex, in key order.
QJsonArray bucketsOf(const QString& summaryPath)
{
    return PythonSqlite::query(summaryPath, QStringLiteral("SELECT level, bucket, first_x, last_x, hex(lo), hex(hi)"
                                                           " FROM summary_buckets ORDER BY level, bucket"));
}

qint64 readyMarks(const QString& summaryPath)
{
    return PythonSqlite::query(summaryPath, QStringLiteral("SELECT COUNT(*) FROM summary_ready")).at(0).toArray().at(0).toInteger();
}

// The rows of the live-summary test: keys from below zero, a jump beyond the coarsest bucket,
// blocks of the page's 64 rows and of odd sizes, and texts the page never writes (a null and an
// empty text, no values, infinite and undefined values, one out of a double's range).
QList<QList<SampleRow>> recordingBlocks()
{
    QList<QList<SampleRow>> blocks;
    QList<SampleRow> block;
    const auto add = [&](qint64 x, const QByteArray& y) {
        block.append(SampleRow{x, y});
        if (block.size() == (blocks.size() % 5 == 4 ? 37 : 64)) {
            blocks.append(block);
            block.clear();
        }
    };
    for (qint64 x = -5000; x < 25000; ++x)
        add(x, StoreFixture::fastRow(x).toUtf8());
    add(25000, QByteArray());
    add(25001, QByteArray(""));
    add(25002, "2026-06-11 12:00:00:000");
    add(25003, "2026-06-11 12:00:00:000,inf,-inf,nan,1e400,-1e400,x,,7");
    for (qint64 x = 600000; x < 640001; ++x)
        add(x, StoreFixture::fastRow(x).toUtf8());
    blocks.append(block);
    return blocks;
}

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

    // Rows recorded through the writer with its live summary: once the writer has stopped, the
    // side file is ready and holds the buckets build() makes of the finished store, bucket for
    // bucket. A batch the store refuses (rolled back) is left out of both.
    void liveSummaryIsTheOneBuildMakes()
    {
        const QString dir = TestPaths::freshDir("summary-live");
        const QString store = dir + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(store));
        QVERIFY(StoreFixture::exec(store, "CREATE TRIGGER refuse BEFORE INSERT ON data_points WHEN NEW.x = 20000"
                                          " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QString live = dir + "/live.db";
        std::atomic<qint64> committed{0};
        std::atomic<int> lost{0};
        std::atomic<int> failures{0};
        {
            WriterThread writer(store, "sampling_writer");
            writer.setLiveSummary(std::make_unique<LiveSummary>(live));
            QObject::connect(&writer, &WriterThread::progress, &writer, [&committed](int n) { committed += n; },
                             Qt::DirectConnection);
            QObject::connect(&writer, &WriterThread::writeFailed, &writer, [&](const QString&, int n) {
                lost += n;
                ++failures;
            }, Qt::DirectConnection);
            writer.start();
            // The refused block goes in a batch of its own: the rows before it are stored first,
            // and those after it are handed over once it has failed.
            qint64 handed = 0;
            for (const QList<SampleRow>& block : recordingBlocks()) {
                const bool refused = block.first().x <= 20000 && block.last().x >= 20000;
                if (refused)
                    QTRY_COMPARE_WITH_TIMEOUT(committed.load(), handed, 20000);
                writer.appendRows(block);
                handed += block.size();
                if (refused)
                    QTRY_COMPARE_WITH_TIMEOUT(failures.load(), 1, 20000);
            }
            writer.stop();
        }
        QCOMPARE(failures.load(), 1);
        const qint64 rows = StoreFixture::countRows(store);
        QVERIFY(lost.load() > 0 && lost.load() <= 64);
        QCOMPARE(rows, 30004 + 40001 - lost.load());
        QCOMPARE(committed.load(), rows);
        QCOMPARE(readyMarks(live), 1);

        SampleSummary fromLive(live);
        QVERIFY(!fromLive.openComplete(rows + 1));
        QVERIFY(fromLive.openComplete(rows));
        QVERIFY(fromLive.isReady());
        SampleSummary built(dir + "/built.db");
        QString error;
        QVERIFY2(built.build(store, nullptr, &error), qPrintable(error));
        const QJsonArray liveBuckets = bucketsOf(live);
        const QJsonArray builtBuckets = bucketsOf(built.path());
        QVERIFY(builtBuckets.size() > 1000);
        QCOMPARE(liveBuckets.size(), builtBuckets.size());
        for (qsizetype i = 0; i < builtBuckets.size(); ++i) {
            if (liveBuckets.at(i) != builtBuckets.at(i))
                QFAIL(qPrintable(QStringLiteral("bucket %1 of level %2 differs").arg(builtBuckets.at(i).toArray().at(1).toInteger())
                                     .arg(builtBuckets.at(i).toArray().at(0).toInteger())));
        }
        // Every level has buckets, the coarsest two on each side of the jump.
        const QJsonArray levels = PythonSqlite::query(live, "SELECT level, COUNT(*) FROM summary_buckets GROUP BY level");
        QCOMPARE(levels.size(), SampleSummary::kLevels);
        QCOMPARE(levels.at(SampleSummary::kLevels - 1).toArray().at(1).toInteger(), 3);
    }

    // A summary whose writer ended without finishing (a recording aborted or killed) has no
    // ready mark, also where buckets were already committed, and is not taken for a ready one.
    void unfinishedSummaryIsNeverReady()
    {
        const QString dir = TestPaths::freshDir("summary-unfinished");
        const QString path = dir + "/buckets.db";
        {
            SummaryBuckets buckets;
            QVERIFY(buckets.open(path));
            double values[SummaryBuckets::kValues] = {};
            // One bucket per row: the first 4096 are committed on the way.
            for (qint64 x = 0; x < 5000; ++x)
                buckets.add(double(x * 64), values);
        }
        QCOMPARE(PythonSqlite::query(path, "SELECT COUNT(*) FROM summary_buckets").at(0).toArray().at(0).toInteger(), 4096);
        QCOMPARE(readyMarks(path), 0);
        SampleSummary summary(path);
        QVERIFY(!summary.openComplete(5000));
        QVERIFY(!summary.readEnvelope(0, 320000, 0).ok);

        // The live summary of a writer that never reached its store.
        const QString live = dir + "/live.db";
        {
            WriterThread writer(dir + "/missing/data.db", "sampling_writer");
            writer.setLiveSummary(std::make_unique<LiveSummary>(live));
            QSignalSpy failed(&writer, &WriterThread::writeFailed);
            writer.start();
            writer.appendRows({SampleRow{1, StoreFixture::fastRow(1).toUtf8()}});
            writer.stop();
            QCOMPARE(failed.size(), 1);
        }
        QVERIFY(!SampleSummary(live).openComplete(0));
        QVERIFY(!SampleSummary(live).openComplete(1));

        // One dropped with rows taken and not finished.
        const QString dropped = dir + "/dropped.db";
        {
            LiveSummary summary(dropped);
            summary.start();
            summary.take({SampleRow{1, StoreFixture::fastRow(1).toUtf8()}});
        }
        QVERIFY(!SampleSummary(dropped).openComplete(1));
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
