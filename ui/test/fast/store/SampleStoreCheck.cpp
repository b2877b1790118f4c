/*
 * Decides whether a file can be used as a sample store, running cheap tests before costly ones and
 * stopping at the first that fails. check() looks at the raw header, then opens a read-only
 * connection and looks for data_points with its two columns. For OwnRecording it ends there with a
 * row count taken from the row ids. Otherwise it goes on to the pages and the keys, in full for a
 * small file and by probeOrder()'s samples for a large one. Failures found here leave through
 * fail(), which passes the reason to the caller.
 */
#include "ui/test/fast/store/SampleStoreCheck.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace SampleStoreCheck {

namespace {

constexpr int kHeaderBytes = 100;
constexpr int kProbes = 64;            // rows looked at across a store too large for the full check
constexpr double kLargestKey = 9007199254740992.0;  // 2^53: every integer key below is exact

// Returns false in every case, so a caller can report and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The header stores its numbers high byte first: the bytes 0x10 0x00 give 4096. The result has
// room for at most 4 bytes.
quint32 bigEndian(const unsigned char* p, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// The header of an SQLite file: its magic, a page size SQLite can have, and a page count (where
// the header's own count is valid) that the file's size matches. A "-wal" beside the file may
// hold pages the file does not yet have, so the count is then not compared.
bool checkHeader(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return fail(error, QStringLiteral("the file is empty"));
    const QByteArray head = file.read(kHeaderBytes);
    // Tested before the length, so that even a short HDF5 file is named as one.
    if (head.startsWith("\x89HDF\r\n\x1a\n"))
        return fail(error, QStringLiteral("an HDF5 file, not an SQLite database"));
    // QByteArrayLiteral counts the written \0, so all 16 bytes of the magic are compared; a plain
    // C string would end before the zero.
    if (head.size() < kHeaderBytes || !head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return fail(error, QStringLiteral("not an SQLite database"));
    const auto* h = reinterpret_cast<const unsigned char*>(head.constData());
    quint32 pageSize = bigEndian(h + 16, 2);
    // The two-byte field cannot hold 65536, so the format writes 1 for it.
    if (pageSize == 1)
        pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return fail(error, QStringLiteral("damaged header: page size %1").arg(pageSize));
    if (size < qint64(pageSize))
        return fail(error, QStringLiteral("the file is cut short: %1 bytes, less than one page of %2 bytes")
                               .arg(size)
                               .arg(pageSize));
    const quint32 pages = bigEndian(h + 28, 4);
    // The count holds only if the change counter at 24 equals the copy at 92 that was saved with
    // it; a writer that does not maintain the count leaves the two different.
    const bool countValid = pages != 0 && std::memcmp(h + 24, h + 92, 4) == 0;
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (countValid && !(wal.exists() && wal.size() > 0) && qint64(pages) * pageSize != size)
        return fail(error, QStringLiteral("damaged header: it counts %1 pages of %2 bytes, the file holds %3 bytes")
                               .arg(pages)
                               .arg(pageSize)
                               .arg(size));
    return true;
}

// Closes the handle on every return path, including a failed open, after which the handle can
// still supply the message.
struct Connection
{
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

struct Statement
{
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Runs sql and keeps its first row in st; false with SQLite's message when it fails.
bool firstRow(const Connection& c, const char* sql, Statement& st, QString* error)
{
    if (sqlite3_prepare_v2(c.db, sql, -1, &st.stmt, nullptr) != SQLITE_OK)
        return fail(error, c.message());
    const int rc = sqlite3_step(st.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return fail(error, c.message());
    // A query without a row counts as a failure too. The row's columns stay readable until st is
    // stepped, reset or finalized, so the caller owns st.
    return rc == SQLITE_ROW || fail(error, QStringLiteral("no result"));
}

bool isNumber(sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// Keys in row order strictly increasing, at kProbes rows spread over the row ids.
bool probeOrder(const Connection& c, QString* error)
{
    Statement lo;
    Statement hi;
    if (!firstRow(c, "SELECT MIN(rowid) FROM data_points", lo, error)
        || !firstRow(c, "SELECT MAX(rowid) FROM data_points", hi, error))
        return false;
    const qint64 first = sqlite3_column_int64(lo.stmt, 0);
    const qint64 last = sqlite3_column_int64(hi.stmt, 0);
    Statement probe;
    if (sqlite3_prepare_v2(c.db, "SELECT x FROM data_points WHERE rowid >= ? ORDER BY rowid LIMIT 1", -1,
                           &probe.stmt, nullptr)
        != SQLITE_OK)
        return fail(error, c.message());
    // Lies below every finite key, so the first probed row passes the comparison.
    double previous = -HUGE_VAL;
    qint64 previousId = first - 1;
    // Both ends are included, which makes kProbes + 1 targets: row ids 1 to 6401 are probed at 1,
    // 101, 201 and so on up to 6401.
    for (int i = 0; i <= kProbes; ++i) {
        // (last - first) may take all 64 bits: step in long double.
        const qint64 id = first + qint64((static_cast<long double>(last) - first) * i / kProbes);
        // With fewer ids than probes the division gives the same id several times; reading that
        // row again would look like a repeated key.
        if (id <= previousId)
            continue;
        previousId = id;
        // SQLite refuses to bind to a statement that has been stepped and not reset. On the first
        // pass the reset does nothing.
        sqlite3_reset(probe.stmt);
        sqlite3_bind_int64(probe.stmt, 1, id);
        const int rc = sqlite3_step(probe.stmt);
        if (rc == SQLITE_DONE)
            continue;
        if (rc != SQLITE_ROW)
            return fail(error, c.message());
        const double x = sqlite3_column_double(probe.stmt, 0);
        // Equal keys fail as well as falling ones.
        if (!(x > previous))
            return fail(error, QStringLiteral("the keys do not increase with the rows"));
        previous = x;
    }
    return true;
}

} // namespace

bool check(const QString& path, Summary* summary, QString* error, Depth depth)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(error, QStringLiteral("%1 does not exist").arg(path));
    if (!checkHeader(path, error))
        return false;

    // Declared ahead of all statements, so it is destroyed after them: sqlite3_close() refuses to
    // close a connection that still has unfinalized statements.
    Connection c;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(error, c.message());
    {
        Statement st;
        if (sqlite3_prepare_v2(c.db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'data_points'",
                               -1, &st.stmt, nullptr)
            != SQLITE_OK)
            return fail(error, c.message());
        const int rc = sqlite3_step(st.stmt);
        if (rc == SQLITE_DONE)
            return fail(error, QStringLiteral("the file has no data_points table"));
        if (rc != SQLITE_ROW)
            return fail(error, c.message());
    }
    {
        // Preparing is the whole test: SQLite resolves the column names at that point, so a
        // missing x or y fails here and no row is read.
        Statement st;
        if (sqlite3_prepare_v2(c.db, "SELECT x, y FROM data_points LIMIT 0", -1, &st.stmt, nullptr) != SQLITE_OK)
            return fail(error, QStringLiteral("data_points is not a sample table: %1").arg(c.message()));
    }
    if (depth == OwnRecording) {
        // Two queries: each is one seek, where one query of both would scan the table.
        Statement lo;
        Statement hi;
        if (!firstRow(c, "SELECT MIN(rowid) FROM data_points", lo, error)
            || !firstRow(c, "SELECT MAX(rowid) FROM data_points", hi, error))
            return false;
        Summary s;
        // MIN over an empty table gives one row holding NULL, and s.rows then keeps its initial
        // value. Otherwise the count is the span of the ids, 640 for ids 1 to 640, which equals
        // the number of rows as long as the ids have no gaps.
        if (sqlite3_column_type(lo.stmt, 0) != SQLITE_NULL)
            s.rows = sqlite3_column_int64(hi.stmt, 0) - sqlite3_column_int64(lo.stmt, 0) + 1;
        if (summary)
            *summary = s;
        return true;
    }
    const bool full = info.size() <= kFullCheckBytes;
    if (full) {
        // quick_check(1) stops at the first problem, so its first row is either "ok" or the
        // description of that problem.
        Statement st;
        if (!firstRow(c, "PRAGMA quick_check(1)", st, error))
            return false;
        const QString result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0)));
        if (result != QLatin1String("ok"))
            return fail(error, QStringLiteral("damaged pages: %1").arg(result));
    }

    Statement keys;
    if (!firstRow(c, "SELECT COUNT(*), COUNT(x), MIN(x), MAX(x) FROM data_points", keys, error))
        return false;
    Summary s;
    s.rows = sqlite3_column_int64(keys.stmt, 0);
    if (s.rows > 0) {
        // COUNT(x) leaves out NULL keys, so a smaller count reveals them. SQLite sorts numbers
        // before texts and blobs, so a numeric MIN and MAX mean that every key between them is
        // numeric too.
        if (sqlite3_column_int64(keys.stmt, 1) != s.rows || !isNumber(keys.stmt, 2) || !isNumber(keys.stmt, 3))
            return fail(error, QStringLiteral("rows without a numeric key"));
        s.firstKey = sqlite3_column_double(keys.stmt, 2);
        s.lastKey = sqlite3_column_double(keys.stmt, 3);
        // Beyond this limit a double skips whole numbers, and the comparison of row count and key
        // range below would no longer be exact.
        if (!(std::abs(s.firstKey) <= kLargestKey && std::abs(s.lastKey) <= kLargestKey))
            return fail(error, QStringLiteral("keys out of range"));
        // Keys are whole sample numbers: more rows than whole numbers in their range repeat one.
        if (double(s.rows) > std::floor(s.lastKey) - std::ceil(s.firstKey) + 1.0)
            return fail(error, QStringLiteral("%1 rows for the keys %2 to %3: keys repeat")
                                   .arg(s.rows)
                                   .arg(s.firstKey)
                                   .arg(s.lastKey));
        // LAG pairs each key with the one in the row before. The first row has NULL there and is
        // not counted; the keys 5, 6, 6 give a count of 1.
        if (full) {
            Statement order;
            if (!firstRow(c,
                          "SELECT COUNT(*) FROM (SELECT x, LAG(x) OVER (ORDER BY rowid) AS p FROM data_points) "
                          "WHERE x <= p",
                          order, error))
                return false;
            if (sqlite3_column_int64(order.stmt, 0) != 0)
                return fail(error, QStringLiteral("the keys do not increase with the rows"));
        } else if (!probeOrder(c, error)) {
            return false;
        }
    }
    // Reached only when every test has passed; after a failure the caller's summary is unchanged.
    // An empty table also gets here, with 0 rows.
    if (summary)
        *summary = s;
    return true;
}

} // namespace SampleStoreCheck
