// Range loads from a real store: thinned rows against a brute-force read of the same file, the
// request gate's one-load-at-a-time rule with the latest request winning, loads that fail, and
// the Z512 twins.
#include "StoreFixture.h"

#include "tests/support/TestPaths.h"
#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/LoaderGate.h"
#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/UIDataLoader.h"
#include "ui/test/fast/store/UILoaderGate.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr qint64 kStoredRows = 160000;  // keys 1 .. 160000

struct Loaded
{
    QList<double> x;
    QList<QList<double>> y;
};

// Reads the whole table and keeps, of the rows with trunc(lower) <= x <= trunc(upper), those whose
// key is a multiple of step and the first and last of them; values split from the text.
Loaded bruteForce(const QString& path, double lower, double upper, int step)
{
    const qint64 lo = qint64(std::trunc(lower));
    const qint64 hi = qint64(std::trunc(upper));
    std::vector<std::pair<qint64, QByteArray>> inRange;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT x, y FROM data_points ORDER BY x", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const qint64 x = sqlite3_column_int64(st, 0);
        if (x >= lo && x <= hi)
            inRange.emplace_back(x, QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);

    Loaded out;
    out.y.resize(36);
    for (size_t i = 0; i < inRange.size(); ++i) {
        const auto& [x, y] = inRange[i];
        if (x % step != 0 && i != 0 && i + 1 != inRange.size())
            continue;
        out.x.append(double(x));
        const QList<QByteArray> fields = y.split(',');
        for (int k = 0; k < 36; ++k)
            out.y[k].append(k + 1 < fields.size() ? fields[k + 1].toDouble() : 0.0);
    }
    return out;
}

// A loader in a thread of its own behind a gate, as a page holds them. The thread starts only
// when asked, so that requests can be made while the first load is still waiting to run.
template <class Loader, class Gate>
struct LoaderRig
{
    QThread thread;
    Loader* loader;
    Gate* gate;
    QList<Loaded> results;
    QList<std::pair<double, double>> resultRanges;  // the gate's loading range at each result
    QStringList states;

    explicit LoaderRig(Loader* l)
        : loader(l)
    {
        loader->moveToThread(&thread);
        gate = new Gate(loader);
        QObject::connect(gate, &Gate::dataLoaded, gate, [this](QList<double> x, QList<QList<double>> y) {
            results.append(Loaded{x, y});
            resultRanges.append({gate->loadingLower(), gate->loadingUpper()});
        });
        QObject::connect(gate, &Gate::state, gate, [this](const QString& s) { states.append(s); });
    }
    ~LoaderRig()
    {
        thread.quit();
        thread.wait();
        delete gate;
        delete loader;
    }
};

using FastRig = LoaderRig<DataLoader, LoaderGate>;

} // namespace

class TestRangeLoading : public QObject
{
    Q_OBJECT

    QString m_store;
    QString m_unindexed;

    static void addThinnedRows(bool indexed)
    {
        const char* tag = indexed ? "indexed" : "no index";
        const auto newRow = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", tag, name) << indexed;
        };
        newRow("inside, every row") << 1000.0 << 1200.0 << 1;
        newRow("fractional bounds bind 10 and 20") << 10.7 << 20.2 << 1;
        newRow("span 50000, step 1") << 100000.0 << 150000.0 << 1;
        newRow("span 99999, step 1") << 30001.0 << 130000.0 << 1;
        newRow("span 100000, step 2") << 3.0 << 100003.0 << 2;
        newRow("span 149999, step 2") << 7.0 << 150006.0 << 2;
        newRow("whole store, step 3") << 0.0 << 160000.0 << 3;
        newRow("overlapping the end") << 40001.0 << 190001.0 << 3;
        newRow("before the first key") << -500.0 << 100.0 << 1;
        newRow("beyond the end, empty") << 400000.0 << 500000.0 << 2;
        newRow("reversed, empty") << 2000.0 << 1000.0 << 1;
        newRow("one key") << 77.0 << 77.0 << 1;
    }

private slots:
    void initTestCase()
    {
        m_store = TestPaths::freshDir("loading") + "/FastSampling-saved.db";
        StoreFixture::makeFastStore(m_store, 1, kStoredRows, true);
        // Thinned reads seek each key of the step grid through the x index; a store without the
        // index is read by one scan of the range. Both give the same rows.
        m_unindexed = TestPaths::freshDir("loading-unindexed") + "/FastSampling-saved.db";
        StoreFixture::makeFastStore(m_unindexed, 1, kStoredRows, false);
    }

    void thinnedRangeMatchesBruteForce_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("step");
        for (const bool indexed : {true, false})
            addThinnedRows(indexed);
    }

    void thinnedRangeMatchesBruteForce()
    {
        QFETCH(bool, indexed);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, step);
        const QString store = indexed ? m_store : m_unindexed;
        FastRig rig(new DataLoader(store, "sampling_loader"));
        rig.thread.start();
        rig.gate->request(lower, upper);
        QTRY_COMPARE_WITH_TIMEOUT(rig.results.size(), 1, 20000);
        QCOMPARE(rig.states.size(), 1);
        QVERIFY2(rig.states.first().endsWith(QString("decimation %1").arg(step)), qPrintable(rig.states.first()));

        const Loaded& got = rig.results.first();
        const Loaded want = bruteForce(store, lower, upper, step);
        QCOMPARE(got.y.size(), 36);
        QCOMPARE(got.x, want.x);
        for (int k = 0; k < 36; ++k)
            QCOMPARE(got.y[k], want.y[k]);
        // Thinned to the bound, and still reaching both ends of the range.
        QVERIFY(got.x.size() <= 100000);
        if (!want.x.isEmpty()) {
            QCOMPARE(got.x.first(), std::max(1.0, std::trunc(lower)));
            QCOMPARE(got.x.last(), std::min(double(kStoredRows), std::trunc(upper)));
        }
    }

    void latestRequestWinsWhileALoadRuns()
    {
        FastRig rig(new DataLoader(m_store, "sampling_loader"));
        rig.gate->request(100, 200);
        rig.gate->request(300, 400);
        rig.gate->request(500, 600);
        rig.gate->request(700, 800);
        rig.thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.results.size(), 2, 20000);
        // The first load and one more, for the latest range; the ones between were dropped.
        QCOMPARE(rig.resultRanges, (QList<std::pair<double, double>>{{100, 200}, {700, 800}}));
        QCOMPARE(rig.results[0].x.first(), 100.0);
        QCOMPARE(rig.results[1].x, bruteForce(m_store, 700, 800, 1).x);

        // With nothing running, a request starts at once.
        rig.gate->request(900, 950);
        QTRY_COMPARE_WITH_TIMEOUT(rig.results.size(), 3, 20000);
        QCOMPARE(rig.results[2].x.size(), 51);
        rig.thread.quit();
        QVERIFY(rig.thread.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(rig.results.size(), 3);
        QCOMPARE(rig.states.size(), 3);
    }

    // A load is bounded by rows: of a store whose rows all share one key it reads no more than
    // the bound lets through and says that the range held more.
    void loadOfRepeatedKeysStopsAtItsRowBound()
    {
        const QString path = TestPaths::freshDir("one-key") + "/one-key.db";
        StoreFixture::makeFastStore(path, 1, 1, true);
        QVERIFY(StoreFixture::exec(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                                         "INSERT INTO data_points (x, y) SELECT 1, y FROM data_points, n"));
        QCOMPARE(StoreFixture::countRows(path), qint64(5000));
        const SampleRangeQuery::Result got = SampleRangeQuery::read(path, 0, 100, 1, 100);
        QCOMPARE(got.xData.size(), SampleRangeQuery::maxRows(100));
        QCOMPARE(got.yData.at(35).size(), got.xData.size());
        QCOMPARE(got.error, QStringLiteral("the range holds more than 202 rows"));
    }

    // The step takes 64 bits: a span of 1e18 samples has a grid of at most a row bound of keys,
    // and the grid is walked between the store's own first and last keys in the range only.
    void hugeSpanReadsTheStoresEndsAtOnce()
    {
        QCOMPARE(SampleRangeQuery::step(0, 1e18, 50000), qint64(20000000000000));
        QCOMPARE(SampleRangeQuery::step(-1e300, 1e300, 50000), qint64(std::numeric_limits<quint64>::max() / 50000));
        const SampleRangeQuery::Result got =
            SampleRangeQuery::read(m_store, 0, 1e18, SampleRangeQuery::step(0, 1e18, 50000), 50000);
        QCOMPARE(got.error, QString());
        QCOMPARE(got.xData, (QList<double>{1.0, double(kStoredRows)}));
        QCOMPARE(got.yData.at(4).last(), StoreFixture::value(4, kStoredRows));
    }

    // A cancelled read stops inside SQLite's work, and a cancelled loader sends no rows; its
    // load still ends with finished, so that its owner can let it go.
    void cancelledLoadEndsWithoutRows()
    {
        std::atomic_bool cancel{true};
        const SampleRangeQuery::Result read = SampleRangeQuery::read(m_store, 1, kStoredRows, 1, 200000, &cancel);
        QCOMPARE(read.error, QStringLiteral("cancelled"));
        QVERIFY(read.xData.size() < 1000);

        FastRig rig(new DataLoader(m_store, "sampling_loader"));
        QSignalSpy finished(rig.loader, &DataLoader::finished);
        rig.loader->cancel();
        rig.thread.start();
        rig.gate->request(1, 50000);
        QVERIFY(finished.wait(20000));
        QCoreApplication::processEvents();
        QCOMPARE(rig.results.size(), 0);
    }

    void loadOfAMissingStoreFailsAndThePendingOneStillRuns()
    {
        const QString missing = TestPaths::freshDir("missing") + "/FastSampling-gone.db";
        FastRig rig(new DataLoader(missing, "sampling_loader"));
        rig.gate->request(1, 10);
        rig.gate->request(1, 20);
        rig.thread.start();
        // Both loads report progress and end; neither has data, and the file is not created.
        QTRY_COMPARE_WITH_TIMEOUT(rig.states.size(), 2, 20000);
        rig.thread.quit();
        QVERIFY(rig.thread.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(rig.results.size(), 0);
        QVERIFY(!QFile::exists(missing));
    }

    void z512LoaderFillsEightListsAndThinsToItsBound()
    {
        const QString path = TestPaths::freshDir("z512load") + "/vuviV512.db";
        QVERIFY(SampleStoreFiles::prepareZ512Store(path));
        StoreFixture::insertRows(path, 0, 11999, StoreFixture::z512Row);
        QSqlDatabase page = QSqlDatabase::addDatabase("QSQLITE", "z512_page");
        page.setDatabaseName(path);
        QVERIFY(page.open());
        {
            LoaderRig<UI::DataLoader, UI::LoaderGate> rig(new UI::DataLoader(page));
            rig.thread.start();
            rig.gate->request(0, 10001);  // span 10001: step 2 for the Z512 bound of 5000
            QTRY_COMPARE_WITH_TIMEOUT(rig.results.size(), 1, 20000);
            const Loaded& got = rig.results.first();
            QCOMPARE(got.x.size(), 5002);  // 0, 2, … 10000 and the last row 10001
            QCOMPARE(got.x.last(), 10001.0);
            QCOMPARE(got.y.size(), 36);
            for (qsizetype i = 0; i < got.x.size(); ++i) {
                const qint64 x = qint64(got.x[i]);
                for (int k = 0; k < 8; ++k)
                    QCOMPARE(got.y[k][i], StoreFixture::value(k, x));
                for (int k = 8; k < 36; ++k)
                    QCOMPARE(got.y[k][i], 0.0);
            }
        }
        page.close();
        {
            // A page connection that is not open gives no data, only the end of the load.
            LoaderRig<UI::DataLoader, UI::LoaderGate> rig(new UI::DataLoader(page));
            rig.thread.start();
            rig.gate->request(0, 100);
            rig.gate->request(0, 200);
            QTRY_COMPARE_WITH_TIMEOUT(rig.states.size(), 2, 20000);
            QCOMPARE(rig.results.size(), 0);
        }
        page = QSqlDatabase();
        QSqlDatabase::removeDatabase("z512_page");
    }
};

QTEST_GUILESS_MAIN(TestRangeLoading)
#include "tst_RangeLoading.moc"
