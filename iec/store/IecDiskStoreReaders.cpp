// The read side of IecDiskStore: spans, row pages and trends through the main thread's read-only
// connection, and the purge of recording files that no live session owns.
#include "iec/store/IecDiskStore.h"

#include "iec/store/IecStoreSession.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// Marks a value that is missing in the recording, as NULL does in the file.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A prepared statement that finalizes itself.
class Statement
{
public:
    // A null connection or SQL that fails to compile leaves the statement null, so callers can
    // pass readHandle() straight in and test the statement alone.
    Statement(sqlite3* db, const QString& sql)
    {
        if (db && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(st); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return st != nullptr; }
    sqlite3_stmt* get() const { return st; }
    // False at the end of the rows and on an error alike, so a loop over it ends with what was
    // read so far.
    bool row() { return sqlite3_step(st) == SQLITE_ROW; }

private:
    sqlite3_stmt* st = nullptr;
};

// SQLite converts NULL to 0.0, which would pass for a measured zero; hence the type is asked
// first.
double valueOrNaN(sqlite3_stmt* st, int col)
{
    return sqlite3_column_type(st, col) == SQLITE_NULL ? NaN : sqlite3_column_double(st, col);
}

} // namespace

// Opens the connection at the first read and keeps it in the session for later ones; callers must
// not close it. The file is looked up each time, so a deleted recording gives null even while a
// connection is open. SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so only one thread at a
// time may use the handle.
sqlite3* IecDiskStore::readHandle()
{
    if (!session || session->path.isEmpty() || !QFileInfo::exists(session->path))
        return nullptr;
    if (session->readDb)
        return session->readDb;
    sqlite3* db = nullptr;
    // Read-only: this connection never writes a journal mode or the schema into the file.
    if (sqlite3_open_v2(session->path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 3000);
    sqlite3_exec(db, "PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
    session->readDb = db;
    return db;
}

// sqlite3_close() refuses while statements are open. The readers keep theirs in local variables,
// so none is left once they return.
void IecDiskStore::closeReadHandle()
{
    if (session && session->readDb) {
        sqlite3_close(session->readDb);
        session->readDb = nullptr;
    }
}

bool IecDiskStore::span(qint64* firstMsOut, qint64* lastMsOut, qint64* rowsOut)
{
    for (qint64* p : {firstMsOut, lastMsOut, rowsOut})
        if (p)
            *p = 0;
    Statement st(readHandle(), QStringLiteral("SELECT MIN(ms),MAX(ms),COUNT(*) FROM rec"));
    // An aggregate query gives one row even for an empty table, with NULL as the minimum; that
    // case returns false and leaves the outputs at 0.
    if (!st || !st.row() || sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return false;
    if (firstMsOut)
        *firstMsOut = sqlite3_column_int64(st.get(), 0);
    if (lastMsOut)
        *lastMsOut = sqlite3_column_int64(st.get(), 1);
    if (rowsOut)
        *rowsOut = sqlite3_column_int64(st.get(), 2);
    return true;
}

// Both ends of the range count. With no rows in it, MIN and MAX are NULL and read as 0.
IecRangeCount IecDiskStore::rangeInfo(qint64 fromMs, qint64 toMs)
{
    IecRangeCount out;
    if (!session || toMs <= 0 || toMs < fromMs)
        return out;
    Statement st(readHandle(), QStringLiteral("SELECT COUNT(*),MIN(ms),MAX(ms) FROM rec WHERE ms>=? AND ms<=?"));
    if (!st)
        return out;
    sqlite3_bind_int64(st.get(), 1, fromMs);
    sqlite3_bind_int64(st.get(), 2, toMs);
    if (st.row()) {
        out.count = sqlite3_column_int64(st.get(), 0);
        out.firstMs = sqlite3_column_int64(st.get(), 1);
        out.lastMs = sqlite3_column_int64(st.get(), 2);
    }
    return out;
}

// Reads one page: afterMs is excluded and toMs included, so the last stamp of a page is the
// afterMs of the next. With rows at 1000, 1500 and 2000 and a limit of 2, afterMs 999 gives the
// first two and afterMs 1500 the third. The values lie row after row: column i of row r is at r *
// columns.size() + i.
int IecDiskStore::readRows(qint64 afterMs, qint64 toMs, int limit, const QList<int>& columns, QList<qint64>* ms,
                           QList<double>* values)
{
    if (ms)
        ms->clear();
    if (values)
        values->clear();
    if (!values || !ms || limit <= 0 || columns.isEmpty() || !session)
        return 0;
    QString sql = QStringLiteral("SELECT ms");
    for (const int c : columns) {
        // One index outside 0 to 107 rejects the whole request, so only existing column names get
        // into the SQL text.
        if (c < 0 || c >= IecStoreSession::Columns)
            return 0;
        sql += QLatin1Char(',') + colName('c', c);
    }
    sql += QStringLiteral(" FROM rec WHERE ms>? AND ms<=? ORDER BY ms LIMIT ?");
    Statement st(readHandle(), sql);
    if (!st)
        return 0;
    sqlite3_bind_int64(st.get(), 1, afterMs);
    sqlite3_bind_int64(st.get(), 2, toMs);
    sqlite3_bind_int(st.get(), 3, limit);
    // Reserves for the full limit, so the limit also sets the memory used: 1000 rows of 108
    // columns take 864000 bytes for the values.
    ms->reserve(limit);
    values->reserve(qsizetype(limit) * columns.size());
    int n = 0;
    while (st.row()) {
        ms->append(sqlite3_column_int64(st.get(), 0));
        for (int i = 0; i < columns.size(); ++i)
            values->append(valueOrNaN(st.get(), i + 1));
        ++n;
    }
    return n;
}

// Draws on single rows for short ranges and on the minute aggregates for long ones. False means
// bad arguments, no readable file or no point in the range; out is emptied first in each case.
bool IecDiskStore::readTrend(int quantity, int unit, qint64 fromMs, qint64 toMs, IecTrendSeries* out)
{
    if (!out)
        return false;
    *out = IecTrendSeries();
    if (quantity < 0 || quantity > 8 || unit < 0 || unit > 11 || fromMs >= toMs || !session)
        return false;
    sqlite3* db = readHandle();
    if (!db)
        return false;
    const qint64 period = session->periodMs < 1 ? 500 : session->periodMs;
    // The rows a recording without gaps would have, both ends included: one minute at 500 ms gives
    // 60000 / 500 + 1 = 121.
    const qint64 expected = (toMs - fromMs) / period + 1;
    const int column = quantity * 12 + unit;
    const qsizetype capacity = qsizetype(qMin<qint64>(expected, 4096));
    out->t.reserve(capacity);
    out->value.reserve(capacity);
    // At 500 ms the aggregates take over from 50000000 ms, about 13.9 hours. A whole day would be
    // 172801 rows, but only about 1440 minutes.
    if (expected > 100000) {
        Statement st(db, QStringLiteral("SELECT ms,%1,%2,%3,%4 FROM bucket WHERE ms>=? AND ms<=? ORDER BY ms")
                             .arg(colName('s', column), colName('n', column), colName('x', column), colName('k', column)));
        if (!st)
            return false;
        sqlite3_bind_int64(st.get(), 1, fromMs);
        sqlite3_bind_int64(st.get(), 2, toMs);
        out->min.reserve(capacity);
        out->max.reserve(capacity);
        // A minute in which the column had no real value has no point.
        while (st.row()) {
            // Besides leaving out empty minutes, this keeps the mean below from dividing by zero:
            // a sum of 690 over 3 values gives 230.
            const qint64 k = sqlite3_column_int64(st.get(), 4);
            if (k <= 0)
                continue;
            const double mn = sqlite3_column_double(st.get(), 2);
            const double mx = sqlite3_column_double(st.get(), 3);
            out->t.append(double(sqlite3_column_int64(st.get(), 0)) / 1000.0);
            out->value.append(sqlite3_column_double(st.get(), 1) / double(k));
            // A minimum or maximum at or beyond these limits is taken as not set and passed on as
            // NaN, while the point keeps its mean.
            out->min.append(mn >= 1e308 ? NaN : mn);
            out->max.append(mx <= -1e308 ? NaN : mx);
        }
        out->fromMinuteBuckets = true;
    } else {
        Statement st(db, QStringLiteral("SELECT ms,%1 FROM rec WHERE ms>=? AND ms<=? ORDER BY ms").arg(colName('c', column)));
        if (!st)
            return false;
        sqlite3_bind_int64(st.get(), 1, fromMs);
        sqlite3_bind_int64(st.get(), 2, toMs);
        while (st.row()) {
            // NULL rows are left out, so t and value stay equally long and a gap shows only as a
            // wider step in time.
            if (sqlite3_column_type(st.get(), 1) == SQLITE_NULL)
                continue;
            out->t.append(double(sqlite3_column_int64(st.get(), 0)) / 1000.0);
            out->value.append(sqlite3_column_double(st.get(), 1));
        }
    }
    out->count = out->t.size();
    return out->count > 0;
}

// Looks into the default folder only and returns the number of files deleted.
int IecDiskStore::purgeStale()
{
    int deleted = 0;
    const QFileInfoList files = QDir(defaultDir()).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& fi : files) {
        const QString p = fi.absoluteFilePath();
        QHash<QString, QString> meta;
        readMetaTable(p, &meta);
        const QString sess = meta.value(QStringLiteral("sess"));
        // Needed besides the writer lock: after end() the lock is released, but the store may
        // still read its recording.
        if (!sess.isEmpty() && isLive(sess))
            continue;
        if (keptAsInterrupted(p, meta))
            continue;
        // A file that a writer (of this or another program) holds is being recorded, whether or
        // not its meta can be read yet.
        if (removeRecording(p))
            ++deleted;
    }
    return deleted;
}
