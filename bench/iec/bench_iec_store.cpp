// Rows per second written by the IEC session store (a time stamp and 108 values a row, rows and
// minute buckets in one transaction per batch) beside a bare sqlite3 loop inserting the same rows
// into the same schema in the same batches; and the time to read a 24-hour trend of one quantity
// from the minute buckets.
#include "iec/store/IecDiskStore.h"
#include "iec/store/IecStoreWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr qint64 T0 = 1766000040000;
constexpr int Period = 400;
constexpr int Rows = 24 * 3600 * 1000 / Period; // 216 000: a day at the panel's rate
constexpr int Batch = 200;

QList<double> rowAt(int i)
{
    QList<double> row(108);
    for (int c = 0; c < 108; ++c)
        row[c] = std::sin(i * 0.001 + c) * 100.0;
    return row;
}

double storeRowsPerSecond(const QString& dir, bool batchesOf200, QString* path)
{
    IecDiskStore store;
    QString err;
    if (!store.begin(QStringLiteral("bench"), Period, dir, &err)) {
        std::printf("begin failed: %s\n", qPrintable(err));
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Rows; ++i) {
        store.append(T0 + qint64(i) * Period, rowAt(i));
        if (batchesOf200 && i % Batch == Batch - 1) {
            // The writer wakes at 200 waiting rows: one batch each.
            while (store.rows() < i + 1)
                QThread::usleep(50);
        } else if (!batchesOf200) {
            while (i + 1 - store.rows() > 15000)
                QThread::usleep(200);
        }
    }
    store.end();
    const qint64 ms = clock.elapsed();
    if (store.rows() != Rows || store.lostRows() != 0)
        std::printf("store wrote %lld rows, lost %d\n", store.rows(), store.lostRows());
    *path = store.path();
    return Rows * 1000.0 / qMax<qint64>(1, ms);
}

// The same rows, schema and statements with the C API alone.
double bareRowsPerSecond(const QString& path)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, IecStoreWriter::schema().toUtf8().constData(), nullptr, nullptr, nullptr);
    QString insert = QStringLiteral("INSERT OR REPLACE INTO rec VALUES(?");
    QString update = QStringLiteral("UPDATE bucket SET ");
    for (int i = 0; i < 108; ++i)
        insert += QStringLiteral(",?");
    insert += QLatin1Char(')');
    for (char letter : {'s', 'n', 'x', 'k'}) {
        for (int i = 0; i < 108; ++i) {
            const QString c = IecDiskStore::colName(letter, i);
            if (letter == 's' || letter == 'k')
                update += c + QLatin1Char('=') + c + QStringLiteral("+?,");
            else
                update += c + (letter == 'n' ? QStringLiteral("=min(") : QStringLiteral("=max(")) + c + QStringLiteral(",?),");
        }
    }
    update += QStringLiteral("k=k+1 WHERE ms=?");
    sqlite3_stmt *ins = nullptr, *bucket = nullptr, *upd = nullptr;
    sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &ins, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO bucket(ms) VALUES(?)", -1, &bucket, nullptr);
    sqlite3_prepare_v2(db, update.toUtf8().constData(), -1, &upd, nullptr);
    QElapsedTimer clock;
    clock.start();
    qint64 key = -1;
    for (int i = 0; i < Rows; ++i) {
        if (i % Batch == 0)
            sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        const qint64 ms = T0 + qint64(i) * Period;
        const QList<double> row = rowAt(i);
        sqlite3_reset(ins);
        sqlite3_bind_int64(ins, 1, ms);
        for (int c = 0; c < 108; ++c)
            sqlite3_bind_double(ins, c + 2, row[c]);
        sqlite3_step(ins);
        const qint64 minute = ms / 60000 * 60000;
        if (minute != key) {
            sqlite3_reset(bucket);
            sqlite3_bind_int64(bucket, 1, minute);
            sqlite3_step(bucket);
            key = minute;
        }
        sqlite3_reset(upd);
        for (int c = 0; c < 108; ++c) {
            sqlite3_bind_double(upd, c + 1, row[c]);
            sqlite3_bind_double(upd, 108 + c + 1, row[c]);
            sqlite3_bind_double(upd, 216 + c + 1, row[c]);
            sqlite3_bind_int(upd, 324 + c + 1, 1);
        }
        sqlite3_bind_int64(upd, 433, minute);
        sqlite3_step(upd);
        if (i % Batch == Batch - 1 || i == Rows - 1)
            sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    const qint64 ms = clock.elapsed();
    sqlite3_finalize(ins);
    sqlite3_finalize(bucket);
    sqlite3_finalize(upd);
    sqlite3_close(db);
    return Rows * 1000.0 / qMax<qint64>(1, ms);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QDir::temp().absoluteFilePath(QStringLiteral("zantor-bench-iec-store"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);

    std::printf("IEC session store: %d rows (24 h at %d ms), 108 values and a time stamp each\n", Rows, Period);
    QString path;
    const double bare = bareRowsPerSecond(dir + QStringLiteral("/bare.db"));
    const double batched = storeRowsPerSecond(dir, true, &path);
    QFile::remove(path);
    const double free = storeRowsPerSecond(dir, false, &path);
    std::printf("bare sqlite3, batches of %d          %9.0f rows/s\n", Batch, bare);
    std::printf("IecDiskStore, batches of %d          %9.0f rows/s\n", Batch, batched);
    std::printf("IecDiskStore, rows as fast as taken   %9.0f rows/s\n", free);

    // A day recorded, then read back through the store that recorded it.
    IecDiskStore store;
    store.begin(QStringLiteral("trend"), Period, dir + QStringLiteral("/trend"), nullptr);
    for (int i = 0; i < Rows; ++i) {
        store.append(T0 + qint64(i) * Period, rowAt(i));
        while (i + 1 - store.rows() > 15000)
            QThread::usleep(200);
    }
    store.end();
    IecTrendSeries trend;
    QElapsedTimer clock;
    clock.start();
    const bool ok = store.readTrend(3, 5, T0, T0 + qint64(Rows) * Period, &trend);
    const qint64 bucketMs = clock.elapsed();
    std::printf("24-hour trend of one quantity from the minute buckets: %lld ms, %lld points%s\n", bucketMs,
                trend.count, ok && trend.fromMinuteBuckets ? "" : " (not from the buckets!)");
    QDir(dir).removeRecursively();
    return 0;
}
