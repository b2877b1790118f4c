/*
 * Turns the rows queued in an IecStoreSession into an SQLite file, on the thread that calls run().
 * Each row goes into rec as it came and is folded into a per-minute aggregate in bucket, both in
 * one transaction, so a rolled-back batch leaves a trace in neither. open() has to succeed before
 * writeMeta() and writeBatch() can use the connection and its prepared statements, and close()
 * comes last. The session carries the shared state: queue and stop flag under its mutex, counters
 * beside them. In writeState 0 lets rows through, 1 means the size limit was passed, 2 that a
 * batch failed.
 */
#include "iec/store/IecStoreWriter.h"

#include "iec/store/IecDiskStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <cmath>

namespace {

constexpr int N = IecStoreSession::Columns;

// Reads a meta value, stored as text, as a number. A missing key, a failed query or text that is
// no number gives 0, which for the times means that no row has been written yet.
qint64 metaNumber(sqlite3* db, const char* key)
{
    sqlite3_stmt* st = nullptr;
    qint64 v = 0;
    if (sqlite3_prepare_v2(db, "SELECT v FROM meta WHERE k=?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLongLong();
    }
    sqlite3_finalize(st);
    return v;
}

// The file and its write-ahead log: what the recording takes on disk.
qint64 fileSize(const IecStoreSession* s)
{
    // QFileInfo gives size 0 for a file that does not exist, so an absent log adds nothing.
    return QFileInfo(s->path).size() + QFileInfo(s->path + QStringLiteral("-wal")).size();
}

QString errorOf(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

} // namespace

QString IecStoreWriter::schema()
{
    // The column order is part of the contract with open(): the rec insert names no columns and
    // binds by position, time first.
    QString s = QStringLiteral("CREATE TABLE IF NOT EXISTS rec(ms INTEGER PRIMARY KEY");
    for (int i = 0; i < N; ++i)
        s += QLatin1Char(',') + IecDiskStore::colName('c', i) + QStringLiteral(" REAL");
    s += QStringLiteral(");CREATE TABLE IF NOT EXISTS bucket(ms INTEGER PRIMARY KEY");
    for (int i = 0; i < N; ++i)
        s += QLatin1Char(',') + IecDiskStore::colName('s', i) + QStringLiteral(" REAL DEFAULT 0");
    // The defaults are neutral starting values, so the first update of a new bucket needs no
    // special case: min(1e308, 5) and max(-1e308, 5) both give 5. They must not be NULL, because
    // SQLite's sum and its two-argument min and max give NULL as soon as one operand is NULL.
    for (int i = 0; i < N; ++i)
        s += QLatin1Char(',') + IecDiskStore::colName('n', i) + QStringLiteral(" REAL DEFAULT 1e308");
    for (int i = 0; i < N; ++i)
        s += QLatin1Char(',') + IecDiskStore::colName('x', i) + QStringLiteral(" REAL DEFAULT -1e308");
    // The number of real values of each column in the minute: a missing value counts in no mean.
    for (int i = 0; i < N; ++i)
        s += QLatin1Char(',') + IecDiskStore::colName('k', i) + QStringLiteral(" INTEGER DEFAULT 0");
    // The last k counts the rows of the minute, with or without real values, unlike the counts per
    // column before it.
    s += QStringLiteral(",k INTEGER DEFAULT 0);CREATE TABLE IF NOT EXISTS meta(k TEXT PRIMARY KEY, v TEXT);");
    return s;
}

bool IecStoreWriter::open(IecStoreSession* s, QString* err)
{
    sqlite3* db = nullptr;
    // Only the writer thread ever uses this connection: SQLite's own locking of it per call
    // (a fifth of the writer's time) buys nothing.
    if (sqlite3_open_v2(s->path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        *err = errorOf(db);
        // SQLite normally hands out a handle even when opening fails, and it has to be closed too.
        // The error text is read first because it belongs to the handle.
        sqlite3_close(db);
        return false;
    }
    // Undoes a half-finished opening. Finalizing a null statement does nothing, so it serves at
    // whichever step the failure came; the pointers are cleared so that none is left dangling in
    // the session.
    auto fail = [&] {
        *err = errorOf(db);
        sqlite3_finalize(s->insertRow);
        sqlite3_finalize(s->insertBucket);
        sqlite3_finalize(s->updateBucket);
        s->insertRow = s->insertBucket = s->updateBucket = nullptr;
        sqlite3_close(db);
        return false;
    };
    // Waits up to 3 s for a lock held by another connection before a statement gives up as busy.
    sqlite3_busy_timeout(db, 3000);
    // With the write-ahead log, readers on other connections can go on while a batch is written.
    // NORMAL does not sync the log at each commit: a power cut may cost the latest batches but
    // does not corrupt the file.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, schema().toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();

    QString insert = QStringLiteral("INSERT OR REPLACE INTO rec VALUES(?");
    for (int i = 0; i < N; ++i)
        insert += QStringLiteral(",?");
    insert += QLatin1Char(')');
    // The placeholders run in blocks of N: sums, minima, maxima, counts, then the minute. With N =
    // 3 they would be 1-3, 4-6, 7-9, 10-12 and 13; writeBatch() binds by the same arithmetic, so
    // the two must change together.
    QString update = QStringLiteral("UPDATE bucket SET ");
    for (int i = 0; i < N; ++i) {
        const QString c = IecDiskStore::colName('s', i);
        update += c + QLatin1Char('=') + c + QStringLiteral("+?,");
    }
    for (int i = 0; i < N; ++i) {
        const QString c = IecDiskStore::colName('n', i);
        update += c + QStringLiteral("=min(") + c + QStringLiteral(",?),");
    }
    for (int i = 0; i < N; ++i) {
        const QString c = IecDiskStore::colName('x', i);
        update += c + QStringLiteral("=max(") + c + QStringLiteral(",?),");
    }
    for (int i = 0; i < N; ++i) {
        const QString c = IecDiskStore::colName('k', i);
        update += c + QLatin1Char('=') + c + QStringLiteral("+?,");
    }
    update += QStringLiteral("k=k+1 WHERE ms=?");
    if (sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &s->insertRow, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO bucket(ms) VALUES(?)", -1, &s->insertBucket, nullptr)
               != SQLITE_OK
        || sqlite3_prepare_v2(db, update.toUtf8().constData(), -1, &s->updateBucket, nullptr) != SQLITE_OK)
        return fail();
    // The session gets the connection only when everything is prepared; until then db belongs to
    // this function. The counters then continue from what an earlier close() stored, or from 0 in
    // a new file.
    s->db = db;
    s->firstMs = metaNumber(db, "firstMs");
    s->lastMs = metaNumber(db, "lastMs");
    s->rows = metaNumber(db, "rows");
    return true;
}

// Stores one key, replacing its old value. Errors are not reported. Outside a transaction each
// call commits by itself, while close() groups its calls into one.
void IecStoreWriter::writeMeta(IecStoreSession* s, const char* key, const QString& value)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s->db, "INSERT OR REPLACE INTO meta(k,v) VALUES(?,?)", -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray v = value.toUtf8();
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

// Writes all rows or none. It returns false only when the batch was rolled back; an empty batch,
// or a session that no longer accepts rows, counts as success.
bool IecStoreWriter::writeBatch(IecStoreSession* s, const std::deque<IecStoreSession::Row>& rows)
{
    if (!s->db || s->writeState.load() != 0 || rows.empty())
        return true;
    // What the counters were before the batch: a rolled-back batch leaves them as the file is.
    const qint64 rowsBefore = s->rows.load();
    const qint64 firstBefore = s->firstMs.load();
    const qint64 lastBefore = s->lastMs;
    const qint64 bucketBefore = s->bucketKey;
    const bool jumpBefore = s->clockJump;

    // The row count and the first time readers see (the label, the crash test's "committed") are
    // those of the file: they move only once the batch is committed.
    qint64 added = 0;
    qint64 first = firstBefore;
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not in
    // the middle of the batch.
    bool ok = sqlite3_exec(s->db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        qint64 ms = it->ms;
        // Keeps the times strictly rising, since ms is the primary key and an equal time would
        // replace an earlier row. With lastMs 5000 and a period of 100, a row stamped 4990 is
        // stored at 5100 and a following 5090 at 5200.
        if (s->lastMs > 0 && ms <= s->lastMs) {
            ms = s->lastMs + s->periodMs;
            s->clockJump = true;
        }
        if (first == 0)
            first = ms;

        // A stepped statement must be reset before it takes new values. The reset keeps the old
        // bindings, so a missing value has to be bound as NULL explicitly or the previous row's
        // value would be stored again.
        sqlite3_reset(s->insertRow);
        sqlite3_bind_int64(s->insertRow, 1, ms);
        for (int i = 0; i < N; ++i) {
            const double v = it->v[size_t(i)];
            if (std::isnan(v))
                sqlite3_bind_null(s->insertRow, i + 2);
            else
                sqlite3_bind_double(s->insertRow, i + 2, v);
        }
        if (sqlite3_step(s->insertRow) != SQLITE_DONE) {
            ok = false;
            break;
        }

        // Integer division cuts the time down to the start of its minute: 125000 gives 120000.
        const qint64 minute = ms / 60000 * 60000;
        // The bucket row is created only when the minute changes. OR IGNORE leaves an existing row
        // alone, so a minute continued after reopening keeps its sums.
        if (minute != s->bucketKey) {
            sqlite3_reset(s->insertBucket);
            sqlite3_bind_int64(s->insertBucket, 1, minute);
            sqlite3_step(s->insertBucket);
            s->bucketKey = minute;
        }
        sqlite3_reset(s->updateBucket);
        for (int i = 0; i < N; ++i) {
            const double v = it->v[size_t(i)];
            const bool real = !std::isnan(v);
            // A missing value is bound as the neutral element of each operation, 0 for the sum and
            // count and ±1e308 for the extremes, so it changes nothing but the row count.
            sqlite3_bind_double(s->updateBucket, i + 1, real ? v : 0.0);
            sqlite3_bind_double(s->updateBucket, N + i + 1, real ? v : 1e308);
            sqlite3_bind_double(s->updateBucket, 2 * N + i + 1, real ? v : -1e308);
            sqlite3_bind_int(s->updateBucket, 3 * N + i + 1, real ? 1 : 0);
        }
        sqlite3_bind_int64(s->updateBucket, 4 * N + 1, minute);
        if (sqlite3_step(s->updateBucket) != SQLITE_DONE) {
            ok = false;
            break;
        }
        s->lastMs = ms;
        ++added;
    }
    if (ok && sqlite3_exec(s->db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) {
        s->firstMs = first;
        s->rows = rowsBefore + added;
        const qint64 bytes = fileSize(s);
        s->fileBytes = bytes;
        // The batch that passes 4 GiB is still committed; the new state stops the ones after it.
        if (bytes > SizeLimit)
            s->writeState = 1;
        return true;
    }
    s->writeState = 2;
    // Also reached when COMMIT itself fails, which can leave the transaction open.
    sqlite3_exec(s->db, "ROLLBACK;", nullptr, nullptr, nullptr);
    s->lastMs = lastBefore;
    // The rollback may have removed the bucket row created in this batch; with the new key kept,
    // it would not be created again.
    s->bucketKey = bucketBefore;
    s->clockJump = jumpBefore;
    return false;
}

void IecStoreWriter::close(IecStoreSession* s)
{
    if (!s->db)
        return;
    sqlite3_exec(s->db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    writeMeta(s, "firstMs", QString::number(s->firstMs.load()));
    writeMeta(s, "lastMs", QString::number(s->lastMs));
    writeMeta(s, "rows", QString::number(s->rows.load()));
    writeMeta(s, "clockJump", s->clockJump ? QStringLiteral("1") : QStringLiteral("0"));
    writeMeta(s, "closed", QStringLiteral("1"));
    sqlite3_exec(s->db, "COMMIT;", nullptr, nullptr, nullptr);
    // The statements go first, because sqlite3_close() refuses a connection that still has some.
    // The checkpoint stands after the COMMIT since it cannot run inside a write transaction.
    sqlite3_finalize(s->insertRow);
    sqlite3_finalize(s->insertBucket);
    sqlite3_finalize(s->updateBucket);
    s->insertRow = s->insertBucket = s->updateBucket = nullptr;
    sqlite3_exec(s->db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
    sqlite3_close(s->db);
    s->db = nullptr;
    s->writeOpen = false;
}

// Body of the writer thread; it returns only after a failed opening or a stop. opened is called
// exactly once, on this thread, and before any row is written.
void IecStoreWriter::run(IecStoreSession* s, const std::function<void(const QString& error)>& opened)
{
    QString err;
    if (!open(s, &err)) {
        opened(err.isEmpty() ? QCoreApplication::translate("IecStoreWriter", "Cannot open %1").arg(s->path) : err);
        return;
    }
    writeMeta(s, "ver", QStringLiteral("1"));
    writeMeta(s, "device", s->device);
    writeMeta(s, "period", QString::number(s->periodMs));
    writeMeta(s, "sess", s->sess);
    writeMeta(s, "exported", QStringLiteral("0"));
    // Stays 0 until close() sets it to 1, so a file that still says 0 was not closed in the
    // regular way.
    writeMeta(s, "closed", QStringLiteral("0"));
    writeMeta(s, "lay", QStringLiteral("c000..c107 = p*12+c; U I P Q S lam phi fU fI"));
    s->fileBytes = fileSize(s);
    s->writeOpen = true;
    opened(QString());

    for (;;) {
        std::deque<IecStoreSession::Row> batch;
        bool stopping = false;
        {
            std::unique_lock<std::mutex> lock(s->mutex);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            // The predicate is checked under the lock, so a stop or a full batch signalled before
            // the wait is not missed. At the timeout the rows at hand are taken, however few.
            s->wake.wait_until(lock, until, [s] { return s->stop || s->queue.size() >= IecStoreSession::BatchRows; });
            // The swap empties the queue in one short step and the disk work follows without the
            // lock, so threads adding rows do not wait for it. Reading stop under the same lock
            // puts every row queued before it into this last batch.
            batch.swap(s->queue);
            stopping = s->stop;
        }
        if (!batch.empty())
            writeBatch(s, batch);
        if (stopping || s->writeState.load() != 0)
            break;
    }
    // A writer stopped by a failure or the size limit keeps its connection until the end.
    {
        // After an ordinary stop the condition already holds and this returns at once.
        std::unique_lock<std::mutex> lock(s->mutex);
        s->wake.wait(lock, [s] { return s->stop; });
    }
    close(s);
}
