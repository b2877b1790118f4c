// A minute of a fast-sampling recording: a producer thread queues rows at the stream's
// 12800 rows per second for 60 s, as the page does block by block; the stop then drains and
// checkpoints. Every row must be in the store once, in order, with its text.
#include "StoreFixture.h"

#include "tests/support/TestPaths.h"
#include "ui/test/fast/store/SampleClock.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>

namespace {

constexpr qint64 kRowsPerSecond = 12800;
constexpr qint64 kSeconds = 60;
constexpr int kBlockRows = 64;  // one power-worker block

// Rows as the page builds them: the time text of the sample and 36 values.
QString row(qint64 x)
{
    QString y = SampleClock::timeText(StoreFixture::kStartMs, x);
    for (int k = 0; k < 36; ++k)
        y += QLatin1Char(',') + QString::number(StoreFixture::value(k, x), 'f', 3);
    return y;
}

} // namespace

class TestSampleMinute : public QObject
{
    Q_OBJECT

private slots:
    void aMinuteAtTheStreamRateIsStoredWhole()
    {
        const QString path = TestPaths::freshDir("minute") + "/data.db";
        QVERIFY(SampleStoreFiles::prepareFastStore(path));
        WriterThread writer(path, "sampling_writer");
        std::atomic<qint64> committed{0};
        connect(&writer, &WriterThread::progress, &writer, [&committed](int n) { committed += n; },
                Qt::DirectConnection);
        writer.start();

        const qint64 total = kRowsPerSecond * kSeconds;
        std::atomic<qint64> behindMs{0};
        QThread* producer = QThread::create([&] {
            QElapsedTimer clock;
            clock.start();
            for (qint64 block = 0; block * kBlockRows < total; ++block) {
                for (int s = 0; s < kBlockRows; ++s) {
                    const qint64 x = block * kBlockRows + s + 1;
                    writer.append(x, row(x));
                }
                // Blocks are due every 5 ms; a late producer catches up.
                const qint64 due = (block + 1) * kBlockRows * 1000 / kRowsPerSecond;
                const qint64 now = clock.elapsed();
                if (now < due)
                    QThread::msleep(quint64(due - now));
                else
                    behindMs = std::max<qint64>(behindMs, now - due);
            }
        });
        producer->start();
        QVERIFY(producer->wait(QDeadlineTimer(kSeconds * 1000 * 3)));
        delete producer;
        writer.stop();
        qInfo("producer at most %lld ms behind its schedule", static_cast<long long>(behindMs.load()));

        QCOMPARE(committed.load(), total);
        QVERIFY(StoreFixture::fileSize(path + "-wal") <= 0);

        // Read back in row order: x = 1 .. total, each once, each text as queued.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT x, y FROM data_points ORDER BY id", -1, &st, nullptr), SQLITE_OK);
        qint64 expected = 1;
        QString mismatch;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const qint64 x = sqlite3_column_int64(st, 0);
            const QString y = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                                sqlite3_column_bytes(st, 1));
            if (mismatch.isEmpty() && (x != expected || y != row(expected)))
                mismatch = QString("row %1 holds x = %2").arg(expected).arg(x);
            ++expected;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(expected - 1, total);
        QFile::remove(path);  // a quarter of a gigabyte
    }
};

QTEST_GUILESS_MAIN(TestSampleMinute)
#include "tst_SampleMinute.moc"
