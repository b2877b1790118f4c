#include "ui/test/fast/store/SampleRangeQuery.h"

#include <QDebug>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace SampleRangeQuery {

namespace {

constexpr const char* kThinnedSql =
    "SELECT x, y FROM data_points WHERE x >= ? AND x <= ? AND (x % ?) = 0";
// The same rows by one index seek per key of the step grid (first grid key, step, upper bound):
// a whole hour thinned to 50000 rows visits 50000 index entries instead of 46 million.
constexpr const char* kGridSql =
    "WITH RECURSIVE k(v) AS (SELECT ?1 WHERE ?1 <= ?3 UNION ALL SELECT v + ?2 FROM k WHERE v + ?2 <= ?3) "
    "SELECT x, y FROM k CROSS JOIN data_points ON data_points.x = k.v";
constexpr const char* kFirstSql =
    "SELECT x, y FROM data_points WHERE x >= ? AND x <= ? ORDER BY x ASC LIMIT 1";
constexpr const char* kLastSql =
    "SELECT x, y FROM data_points WHERE x >= ? AND x <= ? ORDER BY x DESC LIMIT 1";

// Truncation toward zero into the 64-bit range; a NaN bound selects nothing below or above 0.
qint64 toKey(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lo = double(std::numeric_limits<qint64>::min());
    constexpr double hi = double(std::numeric_limits<qint64>::max());
    if (v <= lo)
        return std::numeric_limits<qint64>::min();
    if (v >= hi)
        return std::numeric_limits<qint64>::max();
    return qint64(std::trunc(v));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

struct Statement
{
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool prepare(sqlite3* db, const char* sql, Statement& st, qint64 lower, qint64 upper)
{
    if (sqlite3_prepare_v2(db, sql, -1, &st.stmt, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int64(st.stmt, 1, lower);
    sqlite3_bind_int64(st.stmt, 2, upper);
    return true;
}

struct Row
{
    bool valid = false;
    qint64 x = 0;
    double values[kValueLists];
};

Row takeRow(sqlite3_stmt* stmt)
{
    Row row;
    row.valid = true;
    row.x = sqlite3_column_int64(stmt, 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    parseValues(text, sqlite3_column_bytes(stmt, 1), row.values);
    return row;
}

// Whether data_points has an index whose first column is x; without one every grid seek would
// scan the table, and the modulo scan is the faster read.
bool hasKeyIndex(sqlite3* db)
{
    Statement list;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_list('data_points')", -1, &list.stmt, nullptr)
        != SQLITE_OK)
        return false;
    while (sqlite3_step(list.stmt) == SQLITE_ROW) {
        Statement info;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_info(?) WHERE seqno = 0", -1, &info.stmt,
                               nullptr) != SQLITE_OK)
            continue;
        sqlite3_bind_text(info.stmt, 1, reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, 0)), -1,
                          SQLITE_TRANSIENT);
        if (sqlite3_step(info.stmt) == SQLITE_ROW
            && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0)), "x") == 0)
            return true;
    }
    return false;
}

// The smallest multiple of step at or above lo (lo may be negative).
qint64 firstGridKey(qint64 lo, qint64 step)
{
    const qint64 r = lo % step;
    if (r == 0)
        return lo;
    if (r < 0)
        return lo - r;
    // lo + (step - r) without passing the top of the range.
    return lo > std::numeric_limits<qint64>::max() - (step - r) ? std::numeric_limits<qint64>::max() : lo + (step - r);
}

// The work SQLite may do for one read, counted in calls of the progress handler (one per
// kOpsPerCall virtual-machine steps), and the reader's cancel flag, looked at on each call.
constexpr int kOpsPerCall = 1000;
constexpr qint64 kLeastWorkCalls = 200000;  // about 2e8 steps: far more than an indexed read needs

struct Work
{
    const std::atomic_bool* cancel = nullptr;
    qint64 callsLeft = 0;
    bool cancelled = false;
    bool exhausted = false;
};

int onProgress(void* context)
{
    auto* work = static_cast<Work*>(context);
    if (work->cancel && work->cancel->load(std::memory_order_relaxed)) {
        work->cancelled = true;
        return 1;
    }
    if (--work->callsLeft <= 0) {
        work->exhausted = true;
        return 1;
    }
    return 0;
}

// Why a statement stopped before SQLITE_DONE.
QString stopReason(sqlite3* db, const Work& work)
{
    if (work.cancelled)
        return QStringLiteral("cancelled");
    if (work.exhausted)
        return QStringLiteral("the range needs more work than one load may do");
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The first row of sql over [lower, upper]; an invalid row when there is none, and the reason in
// error when the read failed.
Row singleRow(sqlite3* db, const char* sql, qint64 lower, qint64 upper, const Work& work, QString& error)
{
    Statement st;
    if (!prepare(db, sql, st, lower, upper)) {
        error = stopReason(db, work);
        return Row();
    }
    const int rc = sqlite3_step(st.stmt);
    if (rc == SQLITE_ROW)
        return takeRow(st.stmt);
    if (rc != SQLITE_DONE)
        error = stopReason(db, work);
    return Row();
}

void appendRow(Result& result, const Row& row)
{
    result.xData.append(double(row.x));
    for (int k = 0; k < kValueLists; ++k)
        result.yData[k].append(row.values[k]);
}

} // namespace

void parseValues(const char* text, int length, double* out)
{
    std::fill(out, out + kValueLists, 0.0);
    if (!text)
        return;
    const char* end = text + length;
    const char* comma = static_cast<const char*>(std::memchr(text, ',', size_t(length)));
    if (!comma)
        return;
    const char* p = comma + 1;
    for (int k = 0; k < kValueLists && p < end; ++k) {
        const char* q = p;
        while (q < end && isBlank(*q))
            ++q;
        if (q < end && *q == '+')
            ++q;
        double value = 0.0;
        const std::from_chars_result r = std::from_chars(q, end, value);
        if (r.ec == std::errc()) {
            out[k] = value;
            p = r.ptr + 1;
        } else if (r.ec == std::errc::result_out_of_range) {
            out[k] = *q == '-' ? -HUGE_VAL : HUGE_VAL;  // as strtod does
            p = r.ptr + 1;
        } else {
            p = p + 1;  // as strtod: nothing read, the next number starts one character on
        }
    }
}

quint64 span(double lower, double upper)
{
    const double s = upper - lower;
    if (!(s > 0.0))
        return 0;
    if (s >= 18446744073709551615.0)
        return std::numeric_limits<quint64>::max();
    return quint64(s);
}

qint64 step(double lower, double upper, int rowBound)
{
    const quint64 n = span(lower, upper);
    const quint64 bound = quint64(std::max(rowBound, 1));
    if (n <= bound)
        return 1;
    const quint64 q = n / bound;
    return qint64(std::clamp<quint64>(q, 1, quint64(std::numeric_limits<qint64>::max())));
}

Result read(const QString& path, double lower, double upper, qint64 step, int rowBound,
            const std::atomic_bool* cancel)
{
    Result result;
    result.yData.resize(kValueLists);
    step = std::max<qint64>(step, 1);
    const qsizetype rowCap = maxRows(rowBound);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return result;
    }
    result.opened = true;
    Work work;
    work.cancel = cancel;
    work.callsLeft = std::max<qint64>(kLeastWorkCalls, 2 * qint64(rowCap));
    sqlite3_progress_handler(db, kOpsPerCall, onProgress, &work);

    const qint64 lo = toKey(lower);
    const qint64 hi = toKey(upper);
    const double expected = (upper - lower) / double(step) + 1.0;
    const qsizetype reserve = qsizetype(std::clamp(std::isnan(expected) ? 0.0 : expected, 0.0,
                                                   double(rowCap)));
    result.xData.reserve(reserve);
    for (QList<double>& list : result.yData)
        list.reserve(reserve);

    // The range's first and last stored rows: the ends of a thinned range, and the bounds of its
    // step grid, which so never walks keys beyond the store's.
    const Row first = step > 1 ? singleRow(db, kFirstSql, lo, hi, work, result.error) : Row();
    Row last = step > 1 && result.error.isEmpty() ? singleRow(db, kLastSql, lo, hi, work, result.error) : Row();
    const bool empty = step > 1 && (!first.valid || !last.valid);

    const bool seekGrid = step > 1 && hasKeyIndex(db);
    qDebug() << (seekGrid ? kGridSql : kThinnedSql);
    Statement st;
    bool prepared = false;
    if (!result.error.isEmpty() || empty) {
        // nothing in the range, or its ends could not be read
    } else if (seekGrid) {
        prepared = sqlite3_prepare_v2(db, kGridSql, -1, &st.stmt, nullptr) == SQLITE_OK;
        if (prepared) {
            sqlite3_bind_int64(st.stmt, 1, firstGridKey(std::max(lo, first.x), step));
            sqlite3_bind_int64(st.stmt, 2, step);
            sqlite3_bind_int64(st.stmt, 3, std::min(hi, last.x));
        }
    } else if (prepare(db, kThinnedSql, st, lo, hi)) {
        sqlite3_bind_int64(st.stmt, 3, step);
        prepared = true;
    }
    if (!prepared && result.error.isEmpty() && !empty)
        result.error = stopReason(db, work);
    if (prepared) {
        if (first.valid && first.x % step != 0)
            appendRow(result, first);
        if (last.valid && (last.x % step == 0 || last.x == first.x))
            last.valid = false;
        int rc = SQLITE_DONE;
        while (result.xData.size() < rowCap && (rc = sqlite3_step(st.stmt)) == SQLITE_ROW)
            appendRow(result, takeRow(st.stmt));
        if (rc == SQLITE_ROW)
            result.error = QStringLiteral("the range holds more than %1 rows").arg(rowCap);
        else if (rc != SQLITE_DONE)
            result.error = stopReason(db, work);
        else if (last.valid)
            appendRow(result, last);
    }
    sqlite3_finalize(st.stmt);
    st.stmt = nullptr;
    sqlite3_close(db);

    result.xData.squeeze();
    for (QList<double>& list : result.yData)
        list.squeeze();
    return result;
}

} // namespace SampleRangeQuery
