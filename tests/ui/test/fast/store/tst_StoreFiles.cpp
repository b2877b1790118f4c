// Sample store files: names kept apart per page instance, preparing the two kinds of store,
// copies taken while a writer writes, and browsing that never writes the user's file.
#include "StoreFixture.h"

#include "tests/support/TestPaths.h"
#include "ui/test/fast/store/ClaimedName.h"
#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/SampleStoreView.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Looks in the current directory, so a leftover folder with this prefix from elsewhere would upset
// the counts in browsingNeverWritesASavedStore.
QStringList browseCopies()
{
    return QDir::current().entryList({"browse-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Rows of a Z512 store: the RMS header, then RMS rows of the given texts at keys 10, 20, ...
void makeZ512Store(const QString& path, const QString& header, const QStringList& rmsRows)
{
    // A failing QVERIFY here leaves only this helper: the failure is recorded, but the calling
    // test carries on with its next line.
    QVERIFY(SampleStoreFiles::prepareZ512Store(path));
    QString sql = QString("BEGIN; INSERT INTO rms_points (x, y) VALUES (0, '%1');").arg(header);
    // Key 0 belongs to the header, so row i goes to (i + 1) * 10: four texts land at 10, 20, 30
    // and 40.
    for (int i = 0; i < rmsRows.size(); ++i)
        sql += QString("INSERT INTO rms_points (x, y) VALUES (%1, '%2');").arg((i + 1) * 10).arg(rmsRows[i]);
    for (int x = 0; x < 100; ++x)
        sql += QString("INSERT INTO data_points (x, y) VALUES (%1, '%2');").arg(x).arg(StoreFixture::z512Row(x));
    QVERIFY(StoreFixture::exec(path, sql + "COMMIT;"));
}

} // namespace

// Tests that need files build them under a TestPaths folder named for that test, so none relies on
// what another left behind.
class TestStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void namesAreKeptApartPerPageInstance()
    {
        // Held by pointer so that this one claim can be given up halfway while the other two stay
        // in force.
        auto first = std::make_unique<ClaimedName>(ClaimedName::FileName, "data.db");
        ClaimedName second(ClaimedName::FileName, "data.db");
        // The same file spelled as an absolute path: it must clash with the relative claims, yet
        // the name given keeps its folder.
        ClaimedName third(ClaimedName::FileName, QDir::current().filePath("data.db"));
        QCOMPARE(first->name(), QString("data.db"));
        QCOMPARE(second.name(), QString("data-2.db"));
        QCOMPARE(third.name(), QDir::current().filePath("data-3.db"));
        first.reset();
        // The plain name is free again although -2 and -3 are still held, so numbering starts over
        // from the lowest free name.
        QCOMPARE(ClaimedName(ClaimedName::FileName, "data.db").name(), QString("data.db"));

        // A connection registered by other code is never taken over.
        QSqlDatabase::addDatabase("QSQLITE", "sampling_loader");
        // This name was registered with Qt directly, not through ClaimedName, so the clash shows
        // only in Qt's own list of connections. Without a file extension the number goes at the
        // end.
        ClaimedName loader(ClaimedName::ConnectionName, "sampling_loader");
        QCOMPARE(loader.name(), QString("sampling_loader-2"));
        // Connection names are shared by the whole process, and a later test gives this same name
        // to its DataLoader.
        QSqlDatabase::removeDatabase("sampling_loader");
    }

    void fastStoreIsPreparedAfresh()
    {
        const QString path = TestPaths::freshDir("fastprep") + "/data.db";
        // Fifty rows and no index, so the empty table and the index found below can only come from
        // prepareFastStore.
        StoreFixture::makeFastStore(path, 1, 50, false);
        QFile wal(path + "-wal");
        QVERIFY(wal.open(QIODevice::WriteOnly));
        wal.write("stale log of an earlier run");
        wal.close();
        QVERIFY(SampleStoreFiles::prepareFastStore(path));
        // Checked before anything opens the store again, since a connection in write-ahead-log
        // mode may create a file of this name itself.
        QVERIFY(!QFile::exists(path + "-wal"));
        QCOMPARE(StoreFixture::countRows(path), 0);
        QCOMPARE(StoreFixture::pragma(path, "page_size"), QString("1024"));
        // The x index is there from the start: the writer keeps it, and browsing after the stop
        // does not wait for it.
        QVERIFY(StoreFixture::hasIndex(path, "idx_dp_id"));
    }

    void z512StoreIsPrepared_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("ok");
        QTest::newRow("no file") << "" << true;
        QTest::newRow("a recording") << "full" << true;
        QTest::newRow("no RMS table") << "CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT);"
                                         "INSERT INTO data_points (x, y) VALUES (1, 'a')"
                                      << true;
        // A database that lacks the sample table is refused, whereas a missing RMS table in the
        // row above is simply added.
        QTest::newRow("no sample table") << "CREATE TABLE other (a)" << false;
    }

    void z512StoreIsPrepared()
    {
        QFETCH(QString, before);
        QFETCH(bool, ok);
        const QString path = TestPaths::freshDir("z512prep") + "/vuviV512.db";
        // "full" is a marker, not SQL; other non-empty text is run as it stands. makeZ512Store
        // prepares the file itself, so here the call under test is the second one and has to clear
        // 100 sample rows and 2 RMS rows.
        if (before == "full")
            makeZ512Store(path, "1,2", {"t,1.000,2.000,"});
        else if (!before.isEmpty())
            QVERIFY(StoreFixture::exec(path, before));
        QCOMPARE(SampleStoreFiles::prepareZ512Store(path), ok);
        if (!ok)
            return;
        QCOMPARE(StoreFixture::countRows(path), 0);
        QCOMPARE(StoreFixture::countRows(path, "rms_points"), 0);
        QVERIFY(StoreFixture::hasIndex(path, "idx_rms_id"));
        // Only a file made from nothing is held to these settings: SQLite does not change the page
        // size of a filled database without rebuilding it.
        if (before.isEmpty()) {
            QVERIFY(StoreFixture::hasIndex(path, "idx_dp_id"));
            QCOMPARE(StoreFixture::pragma(path, "page_size"), QString("1024"));
            QCOMPARE(StoreFixture::pragma(path, "journal_mode"), QString("delete"));
        }
    }

    void copyTakenWhileWritingIsConsistent()
    {
        const QString dir = TestPaths::freshDir("copy");
        const QString path = dir + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(path));
        WriterThread writer(path, "sampling_writer");
        std::atomic<qint64> committed{0};
        // A direct connection runs the lambda in the emitting thread, hence the atomic. Queued
        // calls would wait for this thread's event loop, and the count compared right after
        // writer.stop() could fall short.
        connect(&writer, &WriterThread::progress, &writer, [&committed](int n) { committed += n; },
                Qt::DirectConnection);
        writer.start();
        std::atomic<bool> producing{true};
        QThread* producer = QThread::create([&] {
            // Keys run from 1 without gaps, which is what lets the copy be checked row by row
            // later.
            for (qint64 x = 1; producing; ++x) {
                writer.append(x, StoreFixture::fastRow(x));
                // A pause of 500 microseconds per 64 rows holds the feed below about 128000 rows a
                // second.
                if (x % 64 == 0)
                    QThread::usleep(500);
            }
        });
        producer->start();
        QTRY_VERIFY_WITH_TIMEOUT(committed.load() >= 20000, 20000);

        const QString copy = dir + "/FastSampling2026611-120000.db";
        QString error;
        // The producer is still appending here; stopping it any earlier would no longer test a
        // copy taken during writing.
        QVERIFY2(SampleStoreFiles::copyStore(path, copy, &error), qPrintable(error));
        producing = false;
        // The producer must have ended before the writer stops, so that no append follows stop()
        // and the committed count is final.
        producer->wait();
        delete producer;
        writer.stop();

        // One state of the store: it opens on its own, whole, with a leading run of rows.
        QVERIFY(!QFile::exists(copy + "-wal"));
        QVERIFY(StoreFixture::integrityOk(copy));
        // The source stays in write-ahead-log mode; the copy must not, so that it is complete as a
        // single file.
        QCOMPARE(StoreFixture::pragma(copy, "journal_mode"), QString("delete"));
        QVERIFY(StoreFixture::hasIndex(copy, "idx_dp_id"));
        const QList<StoreFixture::Row> rows = StoreFixture::readRows(copy);
        QVERIFY(rows.size() >= 20000);
        // Index and key differ by exactly one. If key 5 were lost, rows[4] would hold 6 and fail;
        // comparing the text as well catches a row with the wrong content.
        for (qint64 i = 0; i < rows.size(); ++i) {
            if (rows[i].x != i + 1 || rows[i].y != StoreFixture::fastRow(i + 1))
                QFAIL(qPrintable(QString("row %1 holds x = %2").arg(i).arg(rows[i].x)));
        }
        QCOMPARE(QDir(dir).entryList({"*.part"}, QDir::Files), QStringList());

        // The finished working file, still in write-ahead-log mode, opens for browsing.
        SampleStoreView view;
        QVERIFY(view.open(path, SampleStoreView::WorkingFile));
        // Equality works both ways: every row reported as committed is stored, and no stored row
        // went unreported.
        QCOMPARE(view.sampleCount(), committed.load());
        QVERIFY(StoreFixture::hasIndex(path, "idx_dp_id"));
        view.close();

        // An existing target is kept; a missing source copies nothing.
        const QByteArray kept = StoreFixture::fileHash(copy);
        QVERIFY(!SampleStoreFiles::copyStore(path, copy, &error));
        // The false result alone would not show that the target was left alone, so its content is
        // compared too.
        QCOMPARE(StoreFixture::fileHash(copy), kept);
        QVERIFY(!SampleStoreFiles::copyStore(dir + "/gone.db", dir + "/new.db", &error));
        // An empty file left by the failed copy would block the next attempt, because existing
        // targets are refused.
        QVERIFY(!QFile::exists(dir + "/new.db"));
    }

    void browsingNeverWritesASavedStore_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::newRow("with the x index") << true;
        QTest::newRow("without it: a browsing copy") << false;
    }

    void browsingNeverWritesASavedStore()
    {
        QFETCH(bool, indexed);
        const QString path = TestPaths::freshDir("browse") + "/FastSampling2026611-120000.db";
        StoreFixture::makeFastStore(path, 1, 3000, indexed);
        // With write permission gone, an attempt to open the store for writing tends to fail
        // outright instead of passing unnoticed. Hash and time are taken after this step.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        const QByteArray hash = StoreFixture::fileHash(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        {
            // The inner block ends the view's life, so the browsing copy must be gone by the check
            // after it.
            SampleStoreView view;
            QString error;
            QVERIFY2(view.open(path, SampleStoreView::SavedStore, &error), qPrintable(error));
            QCOMPARE(view.sampleCount(), 3000);
            QCOMPARE(view.readPath() == path, indexed);
            QCOMPARE(browseCopies().size(), indexed ? 0 : 1);

            // The loader reads what the view points it at.
            QThread thread;
            auto* loader = new DataLoader(view.readPath(), "sampling_loader");
            // The loader has no parent, as Qt does not move an object with one to another thread.
            // Its result comes back queued to this thread, so keys needs no lock.
            loader->moveToThread(&thread);
            QList<double> keys;
            connect(loader, &DataLoader::dataLoaded, this, [&keys](QList<double> x, QList<QList<double>>) { keys = x; });
            thread.start();
            // Called by name, so the argument types must match the slot exactly. Both ends count:
            // 100 to 199 gives 100 keys.
            QMetaObject::invokeMethod(loader, "loadData", Qt::QueuedConnection, Q_ARG(double, 100), Q_ARG(double, 199));
            QTRY_COMPARE_WITH_TIMEOUT(keys.size(), 100, 10000);
            thread.quit();
            // The thread has to be finished before the loader living in it is deleted from here,
            // and both before the view drops the file being read.
            thread.wait();
            delete loader;
        }
        QCOMPARE(browseCopies(), QStringList());
        QCOMPARE(StoreFixture::fileHash(path), hash);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QVERIFY(!QFile::exists(path + "-journal") && !QFile::exists(path + "-wal"));
        // Some platforms refuse to delete a read-only file, so a later run could not clear the
        // folder.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Unlike a saved store without the index, a working file gets the index written into it and is
    // read under its own path.
    void workingFileIsIndexedInPlace()
    {
        const QString path = TestPaths::freshDir("working") + "/data.db";
        StoreFixture::makeFastStore(path, 1, 500, false);
        SampleStoreView view;
        QVERIFY(view.open(path, SampleStoreView::WorkingFile));
        QCOMPARE(view.readPath(), path);
        QVERIFY(StoreFixture::hasIndex(path, "idx_dp_id"));
        QCOMPARE(view.sampleCount(), 500);
    }

    void z512FileSummaryAndRmsRows_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<double>>("keys");
        // RMS rows at keys 10, 20, 30, 40: only those with one value per listed quantity count.
        QTest::newRow("quantities 3 and 17") << "3,17" << QList<int>{3, 17} << QList<double>{10, 40};
        // With nothing listed, the row that fits is the one with no values: "t," at key 30.
        QTest::newRow("no quantities") << "" << QList<int>{} << QList<double>{30};
        // The unreadable part becomes quantity 0 but keeps its place, so rows still need two
        // values.
        QTest::newRow("a part that is no number") << "5,x" << QList<int>{5, 0} << QList<double>{10, 40};
    }

    void z512FileSummaryAndRmsRows()
    {
        QFETCH(QString, header);
        QFETCH(QList<int>, selection);
        QFETCH(QList<double>, keys);
        const QString path = TestPaths::freshDir("summary") + "/ZeviR512data2026611-120000.db";
        // Value counts are 2, 1, 0 and 2. A header of two quantities therefore keeps keys 10 and
        // 40.
        makeZ512Store(path, header, {"t,1.5,2.5,", "t,1.5,", "t,", "t,-0.25,4,"});
        SampleStoreView view;
        QVERIFY(view.open(path, SampleStoreView::SavedStore));
        QCOMPARE(view.sampleCount(), 100);
        QCOMPARE(view.firstSampleTime(), QDateTime(QDate(2026, 6, 11), QTime(12, 0, 0, 0)));
        QCOMPARE(view.rmsSelection(), selection);
        // The range also takes in key 0, so the header row would show up in the keys if it were
        // read as data.
        const RmsRange rms = view.readRms(0, 45);
        QVERIFY(rms.ok);
        QCOMPARE(rms.keys, keys);
        QCOMPARE(rms.values.size(), selection.size());
        if (selection.size() == 2) {
            // Values are grouped by quantity first, then by kept row: the first values of keys 10
            // and 40 stand together.
            QCOMPARE(rms.values[0], (QList<double>{1.5, -0.25}));
            QCOMPARE(rms.values[1], (QList<double>{2.5, 4.0}));
        }
    }
};

// No GUI is needed, but the application object is: the queued loader result arrives through its
// event loop.
QTEST_GUILESS_MAIN(TestStoreFiles)
#include "tst_StoreFiles.moc"
