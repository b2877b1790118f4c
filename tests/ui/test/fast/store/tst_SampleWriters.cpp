// The writer threads of the sample stores on real files: order, batches, the stop's drain and
// checkpoint, failed batches, stores that cannot be opened, two stores at once, and a writer
// process killed in the middle of a recording.
#include "StoreFixture.h"

#include "tests/ui/test/fast/PythonSqlite.h"

#include "tests/support/TestPaths.h"
#include "ui/test/fast/store/LiveSummary.h"
#include "ui/test/fast/store/SampleInsert.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/SampleSummary.h"
#include "ui/test/fast/store/UIWriterThread.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

// What a writer reported, gathered in its own thread.
struct WriterReport
{
    std::atomic<qint64> committed{0};
    std::atomic<int> commits{0};
    QMutex lock;
    QList<int> lost;

    template <class Writer>
    void watch(Writer* writer)
    {
        QObject::connect(writer, &Writer::progress, writer, [this](int n) {
            committed += n;
            ++commits;
        }, Qt::DirectConnection);
        QObject::connect(writer, &Writer::writeFailed, writer, [this](const QString&, int rows) {
            QMutexLocker locker(&lock);
            lost.append(rows);
        }, Qt::DirectConnection);
    }
    QList<int> lostRows()
    {
        QMutexLocker locker(&lock);
        return lost;
    }
};

void checkFastRows(const QString& path, qint64 first, qint64 last)
{
    const QList<StoreFixture::Row> rows = StoreFixture::readRows(path);
    QCOMPARE(rows.size(), last - first + 1);
    for (qint64 i = 0; i < rows.size(); ++i) {
        if (rows[i].x != first + i || rows[i].y != StoreFixture::fastRow(first + i))
            QFAIL(qPrintable(QString("row %1 holds x = %2").arg(i).arg(rows[i].x)));
    }
}

// Rows of every kind of text the pages write and some they never do (other scripts, a character
// beyond 16 bits, a null and an empty text), with keys from -1 to 2^53: the first eight, then
// more of them, so that the rows fill two of the writers' multi-row inserts and three go in one
// by one.
QList<StoreFixture::Row> mixedRows()
{
    QList<StoreFixture::Row> rows;
    const QStringList texts = {StoreFixture::fastRow(1), StoreFixture::z512Row(2), QString(), QStringLiteral(""),
                               QStringLiteral("2026-06-11 12:00:00:000,1.5 µV,20 °C,"),
                               QStringLiteral("电压,电流,"), QString::fromUtf8("\xF0\x9F\x98\x80,x"),
                               QStringLiteral("quote ' and \" and a\nline")};
    const qint64 keys[] = {0, 1, 2, 3, 12800, 46080000, 9007199254740992LL, -1};
    for (int i = 0; i < 2 * SampleInsert::kChunkRows + 3; ++i)
        rows.append(StoreFixture::Row{i < 8 ? keys[i] : keys[(i * 5) % 8] + i, texts[(i + i / 8) % 8]});
    return rows;
}

// What Python's sqlite3 reads of a table: row id, type and value of x, type and value of y, in id
// order.
QJsonArray readBack(const QString& path, const QString& table)
{
    return PythonSqlite::query(path,
                               QStringLiteral("SELECT id, typeof(x), x, typeof(y), y FROM %1 ORDER BY id").arg(table));
}

// The child of the kill test: records 12800 rows per second, with the store's live summary, until
// it is killed and reports on stdout how many rows each commit has made durable.
int runChildWriter(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!SampleStoreFiles::prepareFastStore(path))
        return 2;
    WriterThread writer(path, QStringLiteral("sampling_writer"));
    writer.setLiveSummary(std::make_unique<LiveSummary>(path + QStringLiteral(".summary")));
    std::atomic<qint64> committed{0};
    QObject::connect(&writer, &WriterThread::progress, &writer, [&committed](int n) {
        std::printf("committed %lld\n", static_cast<long long>(committed += n));
        std::fflush(stdout);
    }, Qt::DirectConnection);
    writer.start();
    QElapsedTimer clock;
    clock.start();
    for (qint64 block = 0;; ++block) {
        for (int s = 0; s < 64; ++s) {
            const qint64 x = block * 64 + s + 1;
            writer.append(x, StoreFixture::fastRow(x));
        }
        const qint64 due = (block + 1) * 5;
        if (clock.elapsed() < due)
            QThread::msleep(quint64(due - clock.elapsed()));
    }
}

} // namespace

class TestSampleWriters : public QObject
{
    Q_OBJECT

private slots:
    void writerStoresRowsInOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("stopAtOnce");
        // Fewer rows than a batch reach the file by the writer's own time-out; more than the
        // wake-up threshold by the wake-up; a stop right after appending writes them all.
        QTest::newRow("999 rows, no stop") << 999 << false;
        QTest::newRow("3200 rows, no stop") << 3200 << false;
        QTest::newRow("1 row, stop") << 1 << true;
        QTest::newRow("50000 rows, stop while writing") << 50000 << true;
    }

    void writerStoresRowsInOrder()
    {
        QFETCH(int, rows);
        QFETCH(bool, stopAtOnce);
        const QString path = TestPaths::freshDir("order") + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(path));
        WriterThread writer(path, "sampling_writer");
        WriterReport report;
        report.watch(&writer);
        writer.start();
        for (int x = 1; x <= rows; ++x)
            writer.append(x, StoreFixture::fastRow(x));
        if (!stopAtOnce)
            QTRY_COMPARE_WITH_TIMEOUT(StoreFixture::countRows(path), qint64(rows), 10000);
        writer.stop();
        QVERIFY(writer.isFinished());
        checkFastRows(path, 1, rows);
        QCOMPARE(report.committed.load(), qint64(rows));
        QVERIFY(report.lostRows().isEmpty());
        // The stop checkpointed: nothing is left in a write-ahead log.
        QVERIFY(StoreFixture::fileSize(path + "-wal") <= 0);
        QCOMPARE(StoreFixture::pragma(path, "journal_mode"), QString("wal"));
    }

    void failedInsertDropsTheWholeBatch()
    {
        const QString path = TestPaths::freshDir("failing") + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(path));
        QVERIFY(StoreFixture::exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON data_points "
                                         "WHEN NEW.x = 700 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        WriterThread writer(path, "sampling_writer");
        WriterReport report;
        report.watch(&writer);
        // Queued before the start, the 1500 rows are taken as one batch.
        for (int x = 1; x <= 1500; ++x)
            writer.append(x, StoreFixture::fastRow(x));
        writer.start();
        QTRY_COMPARE_WITH_TIMEOUT(report.lostRows(), QList<int>{1500}, 10000);
        QCOMPARE(StoreFixture::countRows(path), 0);
        QCOMPARE(report.commits.load(), 0);

        // The writer goes on with the next batch.
        for (int x = 2000; x < 2010; ++x)
            writer.append(x, StoreFixture::fastRow(x));
        writer.stop();
        checkFastRows(path, 2000, 2009);
        QCOMPARE(report.committed.load(), 10);
    }

    void writerWithoutStoreEndsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder missing") << "missing";
        QTest::newRow("no data_points table") << "no table";
    }

    void writerWithoutStoreEndsAtOnce()
    {
        QFETCH(QString, kind);
        const QString dir = TestPaths::freshDir("nostore");
        QString path = dir + "/nowhere/data.db";
        if (kind == "no table") {
            path = dir + "/data.db";
            QVERIFY(StoreFixture::exec(path, "CREATE TABLE other (a)"));
        }
        WriterThread writer(path, "sampling_writer");
        WriterReport report;
        report.watch(&writer);
        writer.start();
        writer.append(1, StoreFixture::fastRow(1));
        QVERIFY(writer.wait(10000));
        QCOMPARE(report.lostRows(), QList<int>{0});
        writer.stop();
        QVERIFY(!QFile::exists(dir + "/nowhere"));
    }

    void twoStoresUnderOneConnectionNameStayApart()
    {
        const QString dir = TestPaths::freshDir("two");
        const QString a = dir + "/data.db";
        const QString b = dir + "/data-2.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(a));
        QVERIFY(SampleStoreFiles::prepareFastStore(b));
        auto first = std::make_unique<WriterThread>(a, "sampling_writer");
        WriterThread second(b, "sampling_writer");
        first->start();
        second.start();
        for (int x = 1; x <= 5000; ++x) {
            first->append(x, StoreFixture::fastRow(x));
            second.append(x, StoreFixture::fastRow(x + 1));
        }
        // One writer ends and closes its connection while the other still writes.
        first->stop();
        first.reset();
        for (int x = 5001; x <= 9000; ++x)
            second.append(x, StoreFixture::fastRow(x + 1));
        second.stop();
        checkFastRows(a, 1, 5000);
        const QList<StoreFixture::Row> rows = StoreFixture::readRows(b);
        QCOMPARE(rows.size(), 9000);
        QCOMPARE(rows.first().y, StoreFixture::fastRow(2));
        QCOMPARE(rows.last().y, StoreFixture::fastRow(9001));
    }

    // The writers bind keys as 64-bit integers and texts as UTF-8 through SQLite's C interface,
    // many rows to a statement: Python's sqlite3 reads back the same row ids, types and values as
    // from rows inserted one by one through Qt's driver, the way they were written before.
    void rowsReadBackAsInsertedThroughQtsDriver()
    {
        const QList<StoreFixture::Row> rows = mixedRows();
        const QString dir = TestPaths::freshDir("readback");
        const QString reference = dir + "/reference.db";
        QVERIFY(SampleStoreFiles::prepareZ512Store(reference));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reference");
            db.setDatabaseName(reference);
            QVERIFY(db.open());
            for (const char* table : {"data_points", "rms_points"}) {
                QSqlQuery q(db);
                QVERIFY(q.prepare(QString("INSERT INTO %1 (x, y) VALUES (:x, :y)").arg(table)));
                for (const StoreFixture::Row& row : rows) {
                    q.bindValue(0, qlonglong(row.x));
                    q.bindValue(1, row.y);
                    QVERIFY(q.exec());
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("reference");
        const QJsonArray want = readBack(reference, "data_points");
        QCOMPARE(want.size(), rows.size());
        QCOMPARE(want.at(6).toArray().at(4).toString(), rows.at(6).y);
        QCOMPARE(want.at(0).toArray().at(1).toString(), QString("real"));
        QCOMPARE(want.at(2).toArray().at(3).toString(), QString("null"));
        QCOMPARE(want.at(3).toArray().at(3).toString(), QString("text"));
        QCOMPARE(want.last().toArray().at(0).toInt(), int(rows.size()));

        const QString fast = dir + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(fast));
        {
            WriterThread writer(fast, "sampling_writer");
            writer.start();
            for (const StoreFixture::Row& row : rows)
                writer.append(row.x, row.y);
            writer.stop();
        }
        QCOMPARE(readBack(fast, "data_points"), want);

        const QString z512 = dir + "/vuviV512.db";
        QVERIFY(SampleStoreFiles::prepareZ512Store(z512));
        {
            QSqlDatabase page = QSqlDatabase::addDatabase("QSQLITE", "z512_page");
            page.setDatabaseName(z512);
            QVERIFY(page.open());
            UI::WriterThread writer(page);
            writer.start();
            for (const StoreFixture::Row& row : rows) {
                writer.appendRms(row.x, row.y);
                writer.append(row.x, row.y);
            }
            writer.stop();
            page.close();
        }
        QSqlDatabase::removeDatabase("z512_page");
        QCOMPARE(readBack(z512, "data_points"), want);
        QCOMPARE(readBack(z512, "rms_points"), readBack(reference, "rms_points"));
    }

    void z512WriterStoresSampleAndRmsRows()
    {
        const QString path = TestPaths::freshDir("z512") + "/vuviV512.db";
        QVERIFY(SampleStoreFiles::prepareZ512Store(path));
        {
            QSqlDatabase page = QSqlDatabase::addDatabase("QSQLITE", "z512_page");
            page.setDatabaseName(path);
            QVERIFY(page.open());
            auto writer = std::make_unique<UI::WriterThread>(page);
            WriterReport report;
            report.watch(writer.get());
            writer->start();
            writer->appendRms(0, "3,17");
            for (int x = 0; x < 7000; ++x) {
                writer->append(x, StoreFixture::z512Row(x));
                if (x % 50 == 49)
                    writer->appendRms(x, QString("t,%1,%2,").arg(x).arg(-x));
            }
            // The 3000th queued sample row wakes the writer; what is left waits for the stop.
            QTRY_VERIFY_WITH_TIMEOUT(report.committed.load() >= 3000, 10000);
            writer->stop();
            writer.reset();
            QCOMPARE(report.committed.load(), 7000);

            // The page's own connection was left to the page.
            QVERIFY(page.isOpen());
            QSqlQuery q(page);
            QVERIFY(q.exec("SELECT COUNT(*) FROM rms_points") && q.next());
            QCOMPARE(q.value(0).toInt(), 141);
        }
        QSqlDatabase::removeDatabase("z512_page");
        const QList<StoreFixture::Row> data = StoreFixture::readRows(path);
        QCOMPARE(data.size(), 7000);
        for (int x = 0; x < 7000; ++x)
            QCOMPARE(data[x].y, StoreFixture::z512Row(x));
        const QList<StoreFixture::Row> rms = StoreFixture::readRows(path, "rms_points");
        QCOMPARE(rms.first().y, QString("3,17"));
        QCOMPARE(rms.last().x, 6999);
        QCOMPARE(rms.last().y, QString("t,6999,-6999,"));
        QCOMPARE(StoreFixture::pragma(path, "journal_mode"), QString("delete"));
    }

    void z512StopWritesRmsRowsAloneAndFailuresDropTheWholeBatch()
    {
        const QString path = TestPaths::freshDir("z512stop") + "/vuviV512.db";
        QVERIFY(SampleStoreFiles::prepareZ512Store(path));
        QVERIFY(StoreFixture::exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON rms_points "
                                         "WHEN NEW.y = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QSqlDatabase page = QSqlDatabase::addDatabase("QSQLITE", "z512_stop");
        page.setDatabaseName(path);
        QVERIFY(page.open());
        {
            // RMS rows alone never wake the writer, but the stop writes them.
            UI::WriterThread writer(page);
            writer.start();
            writer.appendRms(0, "1,2");
            writer.appendRms(5, "t,1.000,2.000,");
            writer.stop();
        }
        QCOMPARE(StoreFixture::countRows(path, "rms_points"), 2);
        {
            // A failing RMS insert takes the batch's sample rows with it.
            UI::WriterThread writer(page);
            WriterReport report;
            report.watch(&writer);
            writer.start();
            for (int x = 0; x < 10; ++x)
                writer.append(x, StoreFixture::z512Row(x));
            writer.appendRms(9, "bad");
            writer.stop();
            QCOMPARE(report.lostRows(), QList<int>{11});
            QCOMPARE(report.committed.load(), 0);
        }
        QCOMPARE(StoreFixture::countRows(path), 0);
        QCOMPARE(StoreFixture::countRows(path, "rms_points"), 2);
        page.close();
        page = QSqlDatabase();
        QSqlDatabase::removeDatabase("z512_stop");
    }

    void killedWriterLeavesEveryCommittedBatch()
    {
        const QString path = TestPaths::freshDir("killed") + "/data.db";
        QProcess child;
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {"--child-writer", path});
        QVERIFY(child.waitForStarted(10000));

        qint64 committed = 0;
        QByteArray pending;
        const auto readReports = [&] {
            pending += child.readAllStandardOutput();
            while (pending.contains('\n')) {
                const int end = pending.indexOf('\n');
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("committed "))
                    committed = line.mid(10).toLongLong();
            }
        };
        QElapsedTimer timer;
        timer.start();
        while (committed < 5 * 3200 && timer.elapsed() < 30000) {
            child.waitForReadyRead(1000);
            readReports();
            QVERIFY2(child.state() == QProcess::Running, "the child writer stopped by itself");
        }
        QVERIFY(committed >= 5 * 3200);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        readReports();

        // SQLite opens what the killed process left, and every reported commit is in it, in
        // order and whole.
        QVERIFY(StoreFixture::integrityOk(path));
        const QList<StoreFixture::Row> rows = StoreFixture::readRows(path);
        QVERIFY2(rows.size() >= committed, qPrintable(QString("%1 rows, %2 committed").arg(rows.size()).arg(committed)));
        for (qint64 i = 0; i < rows.size(); ++i) {
            if (rows[i].x != i + 1 || rows[i].y != StoreFixture::fastRow(i + 1))
                QFAIL(qPrintable(QString("row %1 holds x = %2").arg(i).arg(rows[i].x)));
        }
        // The summary the writer made as it went was never finished: it has no ready mark and
        // is not taken for the store's summary.
        const QString summary = path + ".summary";
        if (QFileInfo::exists(summary))
            QCOMPARE(PythonSqlite::query(summary, "SELECT COUNT(*) FROM summary_ready").at(0).toArray().at(0).toInteger(), 0);
        QVERIFY(!SampleSummary(summary).openComplete(rows.size()));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child-writer") == 0)
        return runChildWriter(argc, argv);
    QCoreApplication app(argc, argv);
    TestSampleWriters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SampleWriters.moc"
