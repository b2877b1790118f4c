// The IEC session store writer beside its bare anchor, in one run: a day at the panel's rate
// (216 000 rows of a time stamp and 108 values) written in batches of 200 rows, with the rows and
// the minute buckets of a batch in one transaction, by IecDiskStore (rows handed over from this
// thread, written by its writer thread) and by a bare sqlite3 C loop written below with the same
// schema, statements, pragmas and batches. Wall time and process CPU time (both threads for the
// store) of each, alternated, medians of the rounds with their range, and the ratios; then the
// time to read a 24-hour trend of one quantity from the minute buckets.
#include "iec/store/IecDiskStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr qint64 T0 = 1766000040000;
constexpr int Period = 400;
constexpr int Rows = 24 * 3600 * 1000 / Period; // 216 000
constexpr int Batch = 200;                        // the store's batch: it writes at 200 waiting rows
constexpr int Columns = 108;
constexpr int Rounds = 5;

double valueAt(int i, int c)
{
    return std::sin(i * 0.001 + c) * 100.0;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Figure
{
    double wall = 0; // s
    double cpu = 0;  // s
};

// The project: rows handed to the store as the panel hands them, 200 at a time; before the bench
// hands the next 200 it waits until the writer has taken the last ones off its queue, so that each
// batch the writer writes is exactly 200 rows while this thread builds the next. (Waiting for the
// batch's commit instead would keep the two threads from ever working at once.) The wait sleeps
// most of the previous one first, so that its polling costs next to nothing.
Figure storeRun(const QString& dir)
{
    QDir(dir).removeRecursively();
    IecDiskStore store;
    QList<double> row(Columns);
    const double cpu0 = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QString err;
    if (!store.begin(QStringLiteral("bench"), Period, dir, &err)) {
        std::printf("begin failed: %s\n", qPrintable(err));
        return {};
    }
    qint64 lastWaitUs = 0;
    for (int i = 0; i < Rows; i += Batch) {
        if (i > 0) {
            QElapsedTimer wait;
            wait.start();
            if (store.queuedRows() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(lastWaitUs * 8 / 10));
            while (store.queuedRows() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            lastWaitUs = wait.nsecsElapsed() / 1000;
        }
        for (int k = i; k < i + Batch; ++k) {
            for (int c = 0; c < Columns; ++c)
                row[c] = valueAt(k, c);
            store.append(T0 + qint64(k) * Period, row);
        }
    }
    store.end();
    Figure f{clock.nsecsElapsed() / 1e9, cpuSeconds() - cpu0};
    if (store.rows() != Rows || store.lostRows() != 0)
        std::printf("store wrote %lld rows, lost %d\n", store.rows(), store.lostRows());
    return f;
}

// The anchor: the same schema, pragmas, statements and batches with sqlite3's C API alone.
std::string colName(char letter, int i)
{
    char b[8];
    std::snprintf(b, sizeof b, "%c%03d", letter, i);
    return b;
}

Figure bareRun(const std::string& path)
{
    QFile::remove(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(path + "-wal"));
    std::string schema = "CREATE TABLE IF NOT EXISTS rec(ms INTEGER PRIMARY KEY";
    for (int i = 0; i < Columns; ++i)
        schema += "," + colName('c', i) + " REAL";
    schema += ");CREATE TABLE IF NOT EXISTS bucket(ms INTEGER PRIMARY KEY";
    for (int i = 0; i < Columns; ++i)
        schema += "," + colName('s', i) + " REAL DEFAULT 0";
    for (int i = 0; i < Columns; ++i)
        schema += "," + colName('n', i) + " REAL DEFAULT 1e308";
    for (int i = 0; i < Columns; ++i)
        schema += "," + colName('x', i) + " REAL DEFAULT -1e308";
    for (int i = 0; i < Columns; ++i)
        schema += "," + colName('k', i) + " INTEGER DEFAULT 0";
    schema += ",k INTEGER DEFAULT 0);CREATE TABLE IF NOT EXISTS meta(k TEXT PRIMARY KEY, v TEXT);";
    std::string insert = "INSERT OR REPLACE INTO rec VALUES(?";
    for (int i = 0; i < Columns; ++i)
        insert += ",?";
    insert += ")";
    std::string update = "UPDATE bucket SET ";
    for (int i = 0; i < Columns; ++i)
        update += colName('s', i) + "=" + colName('s', i) + "+?,";
    for (int i = 0; i < Columns; ++i)
        update += colName('n', i) + "=min(" + colName('n', i) + ",?),";
    for (int i = 0; i < Columns; ++i)
        update += colName('x', i) + "=max(" + colName('x', i) + ",?),";
    for (int i = 0; i < Columns; ++i)
        update += colName('k', i) + "=" + colName('k', i) + "+?,";
    update += "k=k+1 WHERE ms=?";

    const double cpu0 = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt *ins = nullptr, *bucket = nullptr, *upd = nullptr;
    sqlite3_prepare_v2(db, insert.c_str(), -1, &ins, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO bucket(ms) VALUES(?)", -1, &bucket, nullptr);
    sqlite3_prepare_v2(db, update.c_str(), -1, &upd, nullptr);
    std::vector<double> row(Columns);
    qint64 key = -1;
    for (int i = 0; i < Rows; ++i) {
        if (i % Batch == 0)
            sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        for (int c = 0; c < Columns; ++c)
            row[size_t(c)] = valueAt(i, c);
        const qint64 ms = T0 + qint64(i) * Period;
        sqlite3_reset(ins);
        sqlite3_bind_int64(ins, 1, ms);
        for (int c = 0; c < Columns; ++c)
            sqlite3_bind_double(ins, c + 2, row[size_t(c)]);
        sqlite3_step(ins);
        const qint64 minute = ms / 60000 * 60000;
        if (minute != key) {
            sqlite3_reset(bucket);
            sqlite3_bind_int64(bucket, 1, minute);
            sqlite3_step(bucket);
            key = minute;
        }
        sqlite3_reset(upd);
        for (int c = 0; c < Columns; ++c) {
            sqlite3_bind_double(upd, c + 1, row[size_t(c)]);
            sqlite3_bind_double(upd, Columns + c + 1, row[size_t(c)]);
            sqlite3_bind_double(upd, 2 * Columns + c + 1, row[size_t(c)]);
            sqlite3_bind_int(upd, 3 * Columns + c + 1, 1);
        }
        sqlite3_bind_int64(upd, 4 * Columns + 1, minute);
        sqlite3_step(upd);
        if (i % Batch == Batch - 1 || i == Rows - 1)
            sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(ins);
    sqlite3_finalize(bucket);
    sqlite3_finalize(upd);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return {clock.nsecsElapsed() / 1e9, cpuSeconds() - cpu0};
}

struct Spread
{
    double median, lo, hi;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QDir::temp().absoluteFilePath(QStringLiteral("zantor-bench-iec-store"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const std::string barePath = (dir + QStringLiteral("/bare.db")).toStdString();

    std::printf("IEC session store writer: %d rows (24 h at %d ms) of a time stamp and %d values, batches of %d,\n"
                "rows and minute buckets in one transaction; %d rounds alternated, medians [min..max]\n",
                Rows, Period, Columns, Batch, Rounds);
    std::vector<double> storeWall, storeCpu, bareWall, bareCpu, wallRatio, cpuRatio;
    for (int r = 0; r < Rounds; ++r) {
        const Figure b = bareRun(barePath);
        const Figure s = storeRun(dir + QStringLiteral("/store"));
        bareWall.push_back(b.wall);
        bareCpu.push_back(b.cpu);
        storeWall.push_back(s.wall);
        storeCpu.push_back(s.cpu);
        wallRatio.push_back(s.wall / b.wall);
        cpuRatio.push_back(s.cpu / b.cpu);
    }
    const auto line = [](const char* name, const std::vector<double>& wall, const std::vector<double>& cpu) {
        const Spread w = spread(wall), c = spread(cpu);
        std::printf("%-34s wall %6.2f s [%.2f..%.2f]   CPU %6.2f s [%.2f..%.2f]   %7.0f rows/s\n", name, w.median, w.lo,
                    w.hi, c.median, c.lo, c.hi, Rows / w.median);
    };
    line("IecDiskStore (two threads)", storeWall, storeCpu);
    line("bare sqlite3 C loop (anchor)", bareWall, bareCpu);
    const Spread w = spread(wallRatio), c = spread(cpuRatio);
    std::printf("ratio store / anchor               wall %.2f [%.2f..%.2f]   CPU %.2f [%.2f..%.2f]   (goal <= 1.1)\n",
                w.median, w.lo, w.hi, c.median, c.lo, c.hi);

    // A day recorded, then read back through the store that recorded it.
    IecDiskStore store;
    store.begin(QStringLiteral("trend"), Period, dir + QStringLiteral("/trend"), nullptr);
    QList<double> row(Columns);
    for (int i = 0; i < Rows; ++i) {
        for (int k = 0; k < Columns; ++k)
            row[k] = valueAt(i, k);
        store.append(T0 + qint64(i) * Period, row);
        while (i + 1 - store.rows() > 15000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    store.end();
    IecTrendSeries trend;
    QElapsedTimer clock;
    clock.start();
    const bool ok = store.readTrend(3, 5, T0, T0 + qint64(Rows) * Period, &trend);
    std::printf("24-hour trend of one quantity from the minute buckets: %.1f ms, %lld points%s\n",
                clock.nsecsElapsed() / 1e6, trend.count, ok && trend.fromMinuteBuckets ? "" : " (not from the buckets!)");
    QDir(dir).removeRecursively();
    return 0;
}
