// The fast-sampling store's two costs: rows per second that WriterThread stores, next to a bare
// SQLite C program inserting the same 37-field text rows with the same connection (the flags and
// busy timeout Qt's driver opens with), pragmas, batch size and checkpoints, one row per statement
// run, in one run (and, for comparison, the bare program inserting 64 rows per statement run as
// WriterThread does); and the time of one range load of 1 M samples, thinned, from a store of
// one hour at 12800 samples per second (built here with the bare program and indexed, as the page
// indexes its store before browsing it). WriterThread runs twice a round: bare, and with the live
// min/max summary it feeds as the page's writer does, to show what the summary costs the writer.
// The store of one hour is recorded through WriterThread with its live summary, as the page records
// it; then the time from Stop to the end of the writer, to the summary's being ready and to
// browsing, and browsing that store with its min/max summary right after Stop: per zoom window the
// range load through DataLoader with the summary, the
// bare read of the same summary rows (SQLite's C interface, memcpy of the blobs; for a window too
// narrow for the summary, of the same store rows, parsed with strtod) and the load without the
// summary (thinned rows, as before), alternated (the project and the bare read take turns at
// reading a range first). Then the summary built afterwards by build(), as
// for a store recorded without one, and whether it equals the live one. Prints its figures;
// nothing is asserted.
//
// The throughput runs alternate: the bare program, WriterThread and the bare program of 64 rows a
// statement in one round, the other way round in the next. Each figure is the median of its runs
// with [min..max], and the ratio is that of the medians (beside the median and range of the
// ratios of the rounds). Beside the rows per second,
// the rows per second of processor time each side took (the process's, while the other waits).
//
// Usage: bench_sample_store [rows of the throughput runs, default 768000 = 60 s]
//                           [seconds in the browsing store, default 3600, 0 to skip]
//                           [folder, default a temporary one in the current folder]
//                           [rounds of the throughput runs, default 5]
#include "bench/common/Spread.h"
#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/LiveSummary.h"
#include "ui/test/fast/store/SampleClock.h"
#include "ui/test/fast/store/SampleInsert.h"
#include "ui/test/fast/store/SampleRow.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/SampleStoreView.h"
#include "ui/test/fast/store/SampleSummary.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kPatternRows = 12800;  // one second of distinct rows, cycled
constexpr int kBatch = 3200;         // the writer's batch at the page's rate
constexpr int kChunk = SampleInsert::kChunkRows;  // rows per statement run of the writer's insert
constexpr qint64 kMadeBeforeRows = 4000000;      // rows made before a run, about 1.3 GB

// Rows as the page writes them: the time text and 36 values of a three-phase recording with a
// little noise, three decimals each.
QStringList makePattern()
{
    QStringList rows;
    QRandomGenerator rng(7);
    const qint64 start = 1781172000123;
    for (int x = 1; x <= kPatternRows; ++x) {
        QString y = SampleClock::timeText(start, x);
        double u[6], i[6], urms[6], irms[6], p[6], iq[6];
        for (int c = 0; c < 6; ++c) {
            const double phase = 2.0 * M_PI * 50.0 * x / 12800.0 - c * 2.0 * M_PI / 3.0;
            const double noise = rng.generateDouble() - 0.5;
            u[c] = 325.27 * std::sin(phase) + noise;
            i[c] = 14.14 * std::sin(phase - 0.3) + 0.02 * noise;
            urms[c] = 230.0 + 0.05 * noise;
            irms[c] = 10.0 + 0.002 * noise;
            p[c] = 2197.5 + 0.5 * noise;
            iq[c] = 2.955 + 0.001 * noise;
        }
        for (int c = 0; c < 6; ++c)
            y += ',' + QString::number(u[c], 'f', 3) + ',' + QString::number(i[c], 'f', 3);
        for (int c = 0; c < 6; ++c)
            y += ',' + QString::number(urms[c], 'f', 3) + ',' + QString::number(irms[c], 'f', 3);
        for (const double* a : {p, iq})
            for (int c = 0; c < 6; ++c)
                y += ',' + QString::number(a[c], 'f', 3);
        rows.append(y);
    }
    return rows;
}

// The processor time of the whole process, in seconds: while one side runs, the other threads
// wait, so it is that side's own work (less sensitive to other programs than the wall clock).
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Rows per second of processor time from the given start.
double perCpuSecond(qint64 rows, double since)
{
    return rows / std::max(processSeconds() - since, 1e-9);
}

void exec(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The anchor: the writer's work done by hand through SQLite's C interface, in batches of the
// given size, one row per statement run or, with chunk > 1, chunk rows per run of a multi-row
// insert (the rest of a batch one by one). The connection is opened as Qt's driver opens the
// writer's: its own thread's, with a private cache and a busy timeout of 5 s.
double bareInsert(const QString& path, qint64 rows, const std::vector<QByteArray>& pattern, qint64 batch,
                  double* rowsPerCpuSecond = nullptr, int chunk = 1)
{
    SampleStoreFiles::prepareFastStore(path);
    QElapsedTimer timer;
    timer.start();
    const double cpu = processSeconds();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE,
                    nullptr);
    sqlite3_busy_timeout(db, 5000);
    exec(db, "PRAGMA journal_mode = WAL");
    exec(db, "PRAGMA synchronous = NORMAL");
    exec(db, "PRAGMA cache_size = 50000");
    exec(db, "PRAGMA temp_store = MEMORY");
    exec(db, "PRAGMA auto_vacuum = INCREMENTAL");
    exec(db, "PRAGMA wal_autocheckpoint = 1000");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO data_points (x, y) VALUES (?, ?)", -1, &st, nullptr);
    sqlite3_stmt* many = nullptr;
    if (chunk > 1) {
        std::string sql = "INSERT INTO data_points (x, y) VALUES (?, ?)";
        for (int k = 1; k < chunk; ++k)
            sql += ", (?, ?)";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &many, nullptr);
    }
    int commits = 0;
    for (qint64 first = 1; first <= rows; first += batch) {
        exec(db, "BEGIN");
        const qint64 end = std::min(first + batch, rows + 1);
        qint64 x = first;
        for (; many && end - x >= chunk; x += chunk) {
            for (int k = 0; k < chunk; ++k) {
                const QByteArray& y = pattern[size_t((x + k - 1) % kPatternRows)];
                sqlite3_bind_int64(many, 2 * k + 1, x + k);
                sqlite3_bind_text(many, 2 * k + 2, y.constData(), int(y.size()), SQLITE_STATIC);
            }
            sqlite3_step(many);
            sqlite3_reset(many);
        }
        for (; x < end; ++x) {
            const QByteArray& y = pattern[size_t((x - 1) % kPatternRows)];
            sqlite3_bind_int64(st, 1, x);
            sqlite3_bind_text(st, 2, y.constData(), int(y.size()), SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(db, "COMMIT");
        if (++commits > 2) {
            exec(db, "PRAGMA wal_checkpoint(RESTART)");
            commits = 0;
        }
    }
    sqlite3_finalize(st);
    sqlite3_finalize(many);
    exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_close(db);
    if (rowsPerCpuSecond)
        *rowsPerCpuSecond = perCpuSecond(rows, cpu);
    return rows / (timer.nsecsElapsed() / 1e9);
}

struct WriterRun
{
    double rowsPerSecond = 0;
    double rowsPerCpuSecond = 0;
    qint64 meanBatch = 0;
};

// WriterThread in batches of exactly 3200 rows: the first batch is queued before the start, and
// each further one is queued from the writer's own progress signal, after the commit of the one
// before and before the writer looks at its queue again, so it always finds one whole batch.
// The rows are handed over as the session hands them: each text UTF-8 bytes of its own, one list
// per block of 64 samples, made beforehand in this thread (the session's work, in its own
// thread), so that the writer takes them over and frees them as it does in the program.
// Timed until the stop has drained the queue.
// With a summary path, the writer feeds its live summary there; stopSeconds, when given, is the
// time from the stop (asked for once the last batch is committed) to the end of the writer, its
// summary finished.
// pacedTail: the last rows come no faster than the stream's 12 800 rows/s, as they do before a
// user's Stop, so that the disk has written back what came earlier, as it has in the program.
WriterRun writerInBatches(const QString& path, qint64 rows, const std::vector<QByteArray>& pattern,
                          const QString& summary = QString(), double* stopSeconds = nullptr, qint64 pacedTail = 0)
{
    constexpr qint64 kBlock = 64;
    SampleStoreFiles::prepareFastStore(path);
    const size_t blockCount = size_t((rows + kBlock - 1) / kBlock);
    const auto makeBlock = [&](size_t index) {
        QList<SampleRow> block;
        block.reserve(kBlock);
        for (qint64 x = qint64(index) * kBlock + 1, last = std::min(rows, x + kBlock - 1); x <= last; ++x) {
            const QByteArray& y = pattern[size_t((x - 1) % kPatternRows)];
            block.append(SampleRow{x, QByteArray(y.constData(), y.size())});
        }
        return block;
    };
    // The throughput runs get their rows made beforehand, as the session makes them on a thread of
    // its own; a long store's rows would not fit in memory and are made as they are handed over.
    const bool madeBefore = rows <= kMadeBeforeRows;
    std::vector<QList<SampleRow>> blocks;
    if (madeBefore) {
        blocks.reserve(blockCount);
        for (size_t i = 0; i < blockCount; ++i)
            blocks.push_back(makeBlock(i));
    }
    QElapsedTimer timer;
    timer.start();
    const double cpu = processSeconds();
    WriterThread writer(path, QStringLiteral("sampling_writer"));
    if (!summary.isEmpty())
        writer.setLiveSummary(std::make_unique<LiveSummary>(summary));
    size_t next = 0;
    const size_t firstPaced = size_t(std::max<qint64>(0, rows - pacedTail) / kBlock);
    QElapsedTimer paced;
    const auto queueBatch = [&] {
        if (next >= firstPaced && next < blockCount) {
            if (!paced.isValid())
                paced.start();
            // The batch is there once its last row has come.
            const qint64 due = qint64(std::min(blockCount, next + size_t(kBatch / kBlock)) - firstPaced) * kBlock
                               * 1000000 / 12800;
            const qint64 early = due - paced.nsecsElapsed() / 1000;
            if (early > 0)
                QThread::usleep(quint64(early));
        }
        for (qint64 queued = 0; queued < kBatch && next < blockCount; ++next) {
            QList<SampleRow> block = madeBefore ? std::move(blocks[next]) : makeBlock(next);
            queued += block.size();
            writer.appendRows(std::move(block));
        }
    };
    std::atomic<int> commits{0};
    QSemaphore done;
    QObject::connect(&writer, &WriterThread::progress, &writer, [&](int) {
        ++commits;
        if (next == blockCount)
            done.release();
        else
            queueBatch();
    }, Qt::DirectConnection);
    queueBatch();
    writer.start();
    done.acquire();
    QElapsedTimer stopping;
    stopping.start();
    writer.stop();
    if (stopSeconds)
        *stopSeconds = stopping.nsecsElapsed() / 1e9;
    WriterRun run;
    run.rowsPerSecond = rows / (timer.nsecsElapsed() / 1e9);
    run.rowsPerCpuSecond = perCpuSecond(rows, cpu);
    run.meanBatch = rows / std::max(1, commits.load());
    return run;
}

// The anchor of a summary read: the same bucket rows read by hand through SQLite's C interface
// into plain arrays.
qsizetype bareSummaryRead(const QString& path, double lower, double upper, int level)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT bucket, first_x, last_x, lo, hi FROM summary_buckets"
                           " WHERE level = ? AND bucket >= ? AND bucket <= ? ORDER BY bucket", -1, &st, nullptr);
    const qint64 size = SampleSummary::bucketSize(level);
    sqlite3_bind_int(st, 1, level);
    sqlite3_bind_int64(st, 2, qint64(std::floor(lower / size)));
    sqlite3_bind_int64(st, 3, qint64(std::floor(upper / size)));
    std::vector<double> x;
    std::vector<double> values;
    while (sqlite3_step(st) == SQLITE_ROW) {
        x.push_back(sqlite3_column_double(st, 1));
        x.push_back(sqlite3_column_double(st, 2));
        const size_t at = values.size();
        values.resize(at + 72);
        std::memcpy(values.data() + at, sqlite3_column_blob(st, 3), 36 * sizeof(double));
        std::memcpy(values.data() + at + 36, sqlite3_column_blob(st, 4), 36 * sizeof(double));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return qsizetype(x.size());
}

// The anchor of a load of rows: the rows with lower <= x <= upper read by hand through SQLite's C
// interface, each text's values parsed with strtod into plain arrays.
qsizetype bareRowRead(const QString& path, double lower, double upper)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT x, y FROM data_points WHERE x >= ? AND x <= ?", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, qint64(lower));
    sqlite3_bind_int64(st, 2, qint64(upper));
    std::vector<double> x;
    std::vector<double> values;
    while (sqlite3_step(st) == SQLITE_ROW) {
        x.push_back(sqlite3_column_double(st, 0));
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        p = p ? std::strchr(p, ',') : nullptr;
        for (int k = 0; k < 36; ++k) {
            char* end = nullptr;
            values.push_back(p ? std::strtod(p + 1, &end) : 0.0);
            p = end && *end == ',' ? end : nullptr;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return qsizetype(x.size());
}

// Whether two summary files hold the same buckets, byte for byte.
bool sameBuckets(const QString& one, const QString& other)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(one).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* attach = nullptr;
    sqlite3_prepare_v2(db, "ATTACH ? AS other", -1, &attach, nullptr);
    const QByteArray name = QFile::encodeName(other);
    sqlite3_bind_text(attach, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    sqlite3_step(attach);
    sqlite3_finalize(attach);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT (SELECT COUNT(*) FROM main.summary_buckets), (SELECT COUNT(*) FROM other.summary_buckets),"
                           " (SELECT COUNT(*) FROM (SELECT * FROM main.summary_buckets EXCEPT"
                           " SELECT * FROM other.summary_buckets))", -1, &st, nullptr);
    const bool same = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int64(st, 0) == sqlite3_column_int64(st, 1)
        && sqlite3_column_int64(st, 0) > 0 && sqlite3_column_int64(st, 2) == 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return same;
}

struct Load
{
    double ms = 0;
    qsizetype rows = 0;
};

Load timeLoad(DataLoader& loader, double lower, double upper)
{
    Load load;
    QMetaObject::Connection c = QObject::connect(&loader, &DataLoader::dataLoaded,
        [&load](const QList<double>& x, const QList<QList<double>>&) { load.rows = x.size(); });
    QElapsedTimer timer;
    timer.start();
    loader.loadData(lower, upper);
    load.ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return load;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const qint64 rows = argc > 1 ? QByteArray(argv[1]).toLongLong() : 768000;
    const qint64 storeSeconds = argc > 2 ? QByteArray(argv[2]).toLongLong() : 3600;
    QTemporaryDir temp(QDir::current().filePath(QStringLiteral("bench_sample_store-XXXXXX")));
    const QString folder = argc > 3 && argv[3][0] ? QString::fromLocal8Bit(argv[3]) : temp.path();
    const int rounds = std::max(1, argc > 4 ? QByteArray(argv[4]).toInt() : 5);
    QDir().mkpath(folder);

    const QStringList pattern = makePattern();
    std::vector<QByteArray> utf8;
    for (const QString& y : pattern)
        utf8.push_back(y.toUtf8());
    std::printf("rows of 37 fields, %lld bytes on average\n",
                static_cast<long long>(std::accumulate(utf8.begin(), utf8.end(), qint64(0),
                    [](qint64 n, const QByteArray& y) { return n + y.size(); }) / kPatternRows));

    const QString a = folder + QStringLiteral("/bare.db");
    const QString b = folder + QStringLiteral("/data.db");
    const QString c = folder + QStringLiteral("/data.db.summary");
    std::vector<double> bare;
    std::vector<double> writer;
    std::vector<double> ratios;
    std::vector<double> bareCpu;
    std::vector<double> writerCpu;
    std::vector<double> summarised;
    std::vector<double> summarisedCpu;
    std::vector<double> summaryRatios;
    std::vector<double> chunked;
    std::vector<double> chunkedCpu;
    std::vector<double> chunkedRatios;
    qint64 meanBatch = 0;
    for (int round = 0; round < rounds; ++round) {
        double bareRate = 0;
        double bareCpuRate = 0;
        double chunkedRate = 0;
        double chunkedCpuRate = 0;
        WriterRun run;
        WriterRun live;
        // bare, writer, writer with its summary, bare of many rows a statement; then the other way round.
        if (round % 2 == 0) {
            bareRate = bareInsert(a, rows, utf8, kBatch, &bareCpuRate);
            run = writerInBatches(b, rows, utf8);
            live = writerInBatches(b, rows, utf8, c);
            chunkedRate = bareInsert(a, rows, utf8, kBatch, &chunkedCpuRate, kChunk);
        } else {
            chunkedRate = bareInsert(a, rows, utf8, kBatch, &chunkedCpuRate, kChunk);
            live = writerInBatches(b, rows, utf8, c);
            run = writerInBatches(b, rows, utf8);
            bareRate = bareInsert(a, rows, utf8, kBatch, &bareCpuRate);
        }
        chunked.push_back(chunkedRate);
        chunkedCpu.push_back(chunkedCpuRate);
        chunkedRatios.push_back(run.rowsPerSecond / chunkedRate);
        bare.push_back(bareRate);
        writer.push_back(run.rowsPerSecond);
        ratios.push_back(run.rowsPerSecond / bareRate);
        bareCpu.push_back(bareCpuRate);
        writerCpu.push_back(run.rowsPerCpuSecond);
        summarised.push_back(live.rowsPerSecond);
        summarisedCpu.push_back(live.rowsPerCpuSecond);
        summaryRatios.push_back(live.rowsPerSecond / run.rowsPerSecond);
        meanBatch = run.meanBatch;
        std::printf("round %d: bare %.0f rows/s, WriterThread %.0f rows/s, ratio %.3f, with its live summary %.0f "
                    "rows/s; per processor second: bare %.0f, WriterThread %.0f, with its summary %.0f rows; bare of "
                    "%d rows a statement %.0f rows/s (%.0f per processor second)\n",
                    round + 1, bareRate, run.rowsPerSecond, run.rowsPerSecond / bareRate, live.rowsPerSecond,
                    bareCpuRate, run.rowsPerCpuSecond, live.rowsPerCpuSecond, kChunk, chunkedRate, chunkedCpuRate);
    }
    const Spread bareSpread = Spread::of(bare);
    const Spread writerSpread = Spread::of(writer);
    std::printf("%lld rows in batches of %d, %d alternated rounds (median [min..max]):\n",
                static_cast<long long>(rows), kBatch, rounds);
    std::printf("  bare SQLite C program  %s rows/s\n", bareSpread.text(9, 0).c_str());
    std::printf("  WriterThread           %s rows/s (batches of %lld)\n", writerSpread.text(9, 0).c_str(),
                static_cast<long long>(meanBatch));
    std::printf("  ratio WriterThread / bare: %.3f (of the rounds: %s)\n", writerSpread.median / bareSpread.median,
                Spread::of(ratios).text(5, 3).c_str());
    const Spread bareCpuSpread = Spread::of(bareCpu);
    const Spread writerCpuSpread = Spread::of(writerCpu);
    std::printf("  rows per processor second: bare %s, WriterThread %s, ratio %.3f\n",
                bareCpuSpread.text(9, 0).c_str(), writerCpuSpread.text(9, 0).c_str(),
                writerCpuSpread.median / bareCpuSpread.median);
    const Spread summarisedSpread = Spread::of(summarised);
    std::printf("  WriterThread with its live summary %s rows/s, ratio to WriterThread %.3f (of the rounds: %s),"
                " to bare %.3f; per processor second %s\n",
                summarisedSpread.text(9, 0).c_str(), summarisedSpread.median / writerSpread.median,
                Spread::of(summaryRatios).text(5, 3).c_str(), summarisedSpread.median / bareSpread.median,
                Spread::of(summarisedCpu).text(9, 0).c_str());
    const Spread chunkedSpread = Spread::of(chunked);
    const Spread chunkedCpuSpread = Spread::of(chunkedCpu);
    std::printf("  for comparison, the bare program inserting %d rows per statement run as WriterThread does:\n"
                "    %s rows/s, ratio WriterThread / it %.3f (of the rounds: %s);\n"
                "    per processor second %s, ratio %.3f\n",
                kChunk, chunkedSpread.text(9, 0).c_str(), writerSpread.median / chunkedSpread.median,
                Spread::of(chunkedRatios).text(5, 3).c_str(), chunkedCpuSpread.text(9, 0).c_str(),
                writerCpuSpread.median / chunkedCpuSpread.median);
    std::printf("the stream needs 12800 rows/s: WriterThread has %.1f times that (%.1f with its summary)\n",
                writerSpread.median / 12800.0, summarisedSpread.median / 12800.0);
    QFile::remove(a);
    QFile::remove(b);
    QFile::remove(c);

    if (storeSeconds <= 0)
        return 0;
    const qint64 storeRows = storeSeconds * 12800;
    // About 340 bytes a row with the index (three rows to a 1024-byte page) and two summaries of
    // about 12 bytes a row each; the disk keeps 4 GB for everyone else.
    const qint64 needed = storeRows * 375 + (qint64(4) << 30);
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    if (available < needed) {
        std::printf("browsing store of %lld s skipped: %lld MB free, about %lld MB needed\n",
                    static_cast<long long>(storeSeconds), static_cast<long long>(available >> 20),
                    static_cast<long long>(needed >> 20));
        return 0;
    }
    const QString store = folder + QStringLiteral("/hour.db");
    const QString liveSummary = folder + QStringLiteral("/live-summary.db");
    QElapsedTimer timer;
    timer.start();
    double stopSeconds = 0;
    constexpr qint64 kPacedTail = 30 * 12800;
    const WriterRun recorded = writerInBatches(store, storeRows, utf8, liveSummary, &stopSeconds, kPacedTail);
    const double built = timer.elapsed() / 1000.0;
    std::printf("store of %lld s: %lld rows, %.0f MB, recorded by WriterThread with its live summary in %.0f s"
                " (%.0f rows/s)\n",
                static_cast<long long>(storeSeconds), static_cast<long long>(storeRows),
                QFileInfo(store).size() / 1048576.0, built, recorded.rowsPerSecond);
    std::printf("Stop to the writer's end, the last rows stored and the summary's last buckets written: %.3f s"
                " (the last %lld s of rows came at the stream's pace)\n",
                stopSeconds, static_cast<long long>(kPacedTail / 12800));

    // What the page does after Stop before browsing: the indexes, then the store opened as its
    // own recording, then its live summary taken.
    timer.restart();
    SampleStoreFiles::ensureIndexes(store);
    auto summary = std::make_shared<SampleSummary>(liveSummary);
    {
        SampleStoreView view;
        view.open(store, SampleStoreView::WorkingFile);
        const double browsing = timer.nsecsElapsed() / 1e9;
        const bool ready = summary->openComplete(view.sampleCount());
        const double taken = timer.nsecsElapsed() / 1e9;
        std::printf("browsing available %.3f s after the writer ended (%lld samples), the live summary (%.0f MB)"
                    " %s %.3f s after\n",
                    browsing, static_cast<long long>(view.sampleCount()), QFileInfo(liveSummary).size() / 1048576.0,
                    ready ? "ready" : "NOT READY", taken);
        std::printf("Stop to browsing: %.3f s; Stop to the summary ready: %.3f s\n", stopSeconds + browsing,
                    stopSeconds + taken);
        if (!ready)
            return 1;
    }

    DataLoader loader(store, QStringLiteral("sampling_loader"));
    const double mid = double(storeRows / 2);
    const double quarter = double(storeRows / 4);
    const Load first = timeLoad(loader, mid, mid + 1000000);
    const Load again = timeLoad(loader, quarter, quarter + 1000000);
    const Load whole = timeLoad(loader, 0, double(storeRows));
    std::printf("without the summary: range load of 1 M samples, thinned to %lld rows: %.1f ms (another 1 M: %.1f ms)\n",
                static_cast<long long>(first.rows), first.ms, again.ms);
    std::printf("without the summary: range load of the whole store, thinned to %lld rows: %.1f ms\n",
                static_cast<long long>(whole.rows), whole.ms);

    DataLoader withSummary(store, QStringLiteral("summary_loader"));
    withSummary.setSummary(summary);

    struct Window
    {
        const char* name;
        double span;
    };
    const Window windows[] = {{"whole store", double(storeRows)}, {"10 min", 600 * 12800.0},
                              {"1 min", 60 * 12800.0}, {"10 s", 10 * 12800.0}, {"1 s", 12800.0}};
    std::printf("zoom windows right after Stop, with the live summary, %d alternated rounds each at moving"
                " positions (median [min..max] ms):\n", rounds);
    bool allUnder100 = true;
    for (const Window& w : windows) {
        if (w.span > double(storeRows))
            continue;
        std::vector<double> project;
        std::vector<double> bareRead;
        std::vector<double> before;
        qsizetype rowsShown = 0;
        for (int round = 0; round < rounds; ++round) {
            // A page step to another position each round, so that no run reads what the one
            // before left in the cache.
            const double lower = std::fmod(double(round) * 0.37 * double(storeRows), double(storeRows) - w.span + 1.0);
            const double upper = lower + w.span;
            const int level = SampleSummary::levelFor(lower, upper);
            const auto timeBare = [&] {
                QElapsedTimer bare;
                bare.start();
                if (level >= 0)
                    bareSummaryRead(summary->path(), lower, upper, level);
                else
                    bareRowRead(store, lower, upper);
                bareRead.push_back(bare.nsecsElapsed() / 1e6);
            };
            // The one that reads the range first finds it out of the cache: first the project
            // in one round, the bare read in the next.
            if (round % 2 == 1)
                timeBare();
            const Load p = timeLoad(withSummary, lower, upper);
            project.push_back(p.ms);
            rowsShown = p.rows;
            if (round % 2 == 0)
                timeBare();
            before.push_back(timeLoad(loader, lower, upper).ms);
        }
        const Spread ps = Spread::of(project);
        const Spread bs = Spread::of(bareRead);
        allUnder100 = allUnder100 && ps.max < 100.0;
        std::printf("  %-11s %7lld points: DataLoader %s, bare %s read %s, ratio %.2f; without the summary %s\n",
                    w.name, static_cast<long long>(rowsShown), ps.text(7, 1).c_str(),
                    SampleSummary::levelFor(0, w.span) >= 0 ? "summary" : "row", bs.text(7, 1).c_str(),
                    bs.median > 0 ? ps.median / bs.median : 0.0, Spread::of(before).text(7, 1).c_str());
    }
    std::printf("every zoom or page step under 100 ms: %s\n", allUnder100 ? "YES" : "NO");
    withSummary.closeConnection();
    loader.closeConnection();

    // A store recorded without a live summary (an older one opened) has it built afterwards.
    timer.restart();
    SampleSummary rebuilt(folder + QStringLiteral("/summary.db"));
    if (!rebuilt.build(store)) {
        std::printf("summary not built\n");
        return 1;
    }
    std::printf("the same summary built afterwards from the store by build(): %.1f s (%.0f MB); the same buckets"
                " as the live one: %s\n",
                timer.elapsed() / 1000.0, QFileInfo(rebuilt.path()).size() / 1048576.0,
                sameBuckets(liveSummary, rebuilt.path()) ? "YES" : "NO");
    QFile::remove(store);
    QFile::remove(liveSummary);
    QFile::remove(rebuilt.path());
    return 0;
}
