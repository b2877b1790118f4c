/*
 * Condenses a store into min/max buckets in a side file and reads them back as envelopes. build()
 * streams the rows through parseValues into SummaryBuckets, while openComplete() accepts a file
 * that is already there. Both clear m_ready first and set it last, and readEnvelope() returns
 * nothing until it is set. A caller picks the level with levelFor() and passes it to
 * readEnvelope().
 */
#include "ui/test/fast/store/SampleSummary.h"

#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SummaryBuckets.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// build() gives parseValues a buffer of kValues doubles, so the two counts must agree.
static_assert(SampleSummary::kValues == SampleRangeQuery::kValueLists);

// Closes the handle on each return path. SQLite can hand out a handle even when opening fails, and
// that one needs closing too.
struct Db
{
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

// Must be declared after its Db, so that it is destroyed first: sqlite3_close refuses a connection
// with unfinalized statements.
struct Stmt
{
    sqlite3_stmt* st = nullptr;
    ~Stmt() { sqlite3_finalize(st); }
};

// A result other than 0 makes SQLite interrupt the running statement, so a step returns an error
// instead of a row. A null context never cancels.
int onProgress(void* context)
{
    const auto* cancel = static_cast<const std::atomic_bool*>(context);
    return cancel && cancel->load(std::memory_order_relaxed) ? 1 : 0;
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

SampleSummary::SampleSummary(const QString& summaryPath)
    : m_path(summaryPath)
{
}

// For example, level 2 is 64 * 8 * 8 = 4096 keys.
qint64 SampleSummary::bucketSize(int level)
{
    qint64 size = kBaseBucket;
    for (int l = 0; l < level; ++l)
        size *= kLevelFactor;
    return size;
}

int SampleSummary::levelFor(double lower, double upper)
{
    const double span = upper - lower;
    // The least span is 1000 * 64 = 64000 keys. Written as a negation so that a NaN span gives -1
    // as well.
    if (!(span >= double(kMinBuckets * kBaseBucket)))
        return -1;
    for (int level = 0; level < kLevels; ++level) {
        // A span of 1000000 keys is 15625 buckets on level 0, which is too many, and about 1953 on
        // level 1, which is chosen. A span too wide for each level falls through to the coarsest.
        if (span / double(bucketSize(level)) <= double(kMaxBuckets))
            return level;
    }
    return kLevels - 1;
}

bool SampleSummary::build(const QString& storePath, const std::atomic_bool* cancel, QString* error)
{
    m_ready = false;
    Db store;
    if (sqlite3_open_v2(QFile::encodeName(storePath).constData(), &store.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(store.db)));
    sqlite3_progress_handler(store.db, 10000, onProgress, const_cast<std::atomic_bool*>(cancel));
    SummaryBuckets out;
    if (!out.open(m_path))
        return fail(error, out.error());
    Stmt rows;
    // Ordering by rowid feeds the buckets in the order the rows were written.
    if (sqlite3_prepare_v2(store.db, "SELECT x, y FROM data_points ORDER BY rowid", -1, &rows.st, nullptr)
        != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(store.db)));

    double values[kValues];
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
        const double x = sqlite3_column_double(rows.st, 0);
        // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
        // The pointer holds only until the next step.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.st, 1));
        SampleRangeQuery::parseValues(text, sqlite3_column_bytes(rows.st, 1), values);
        out.add(x, values);
    }
    if (rc != SQLITE_DONE) {
        // A cancelled build leaves error untouched, which tells it apart from a failed read.
        if (cancel && cancel->load())
            return false;
        return fail(error, QString::fromUtf8(sqlite3_errmsg(store.db)));
    }
    if (!out.finish())
        return fail(error, out.error());
    // Set only after finish() has succeeded; the release pairs with the acquire in isReady().
    m_ready.store(true, std::memory_order_release);
    return true;
}

bool SampleSummary::openComplete(qint64 storeRows)
{
    m_ready = false;
    Db db;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    Stmt mark;
    // A side file without the mark fails at the prepare or the step, and a different row count
    // means it does not describe this store.
    if (sqlite3_prepare_v2(db.db, "SELECT rows FROM summary_ready", -1, &mark.st, nullptr) != SQLITE_OK
        || sqlite3_step(mark.st) != SQLITE_ROW || sqlite3_column_int64(mark.st, 0) != storeRows)
        return false;
    m_ready.store(true, std::memory_order_release);
    return true;
}

SampleSummary::Envelope SampleSummary::readEnvelope(double lower, double upper, int level,
                                                     const std::atomic_bool* cancel) const
{
    Envelope e;
    // The lists exist even in a failed envelope, so yData can be indexed without a test.
    e.yData.resize(kValues);
    if (!isReady() || level < 0 || level >= kLevels || !(upper >= lower))
        return e;
    Db db;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return e;
    sqlite3_progress_handler(db.db, 10000, onProgress, const_cast<std::atomic_bool*>(cancel));
    const qint64 size = bucketSize(level);
    Stmt st;
    if (sqlite3_prepare_v2(db.db,
                           "SELECT bucket, first_x, last_x, lo, hi FROM summary_buckets"
                           " WHERE level = ? AND bucket >= ? AND bucket <= ? ORDER BY bucket",
                           -1, &st.st, nullptr)
        != SQLITE_OK)
        return e;
    // floor keeps negative keys in the right bucket: key -1 belongs to bucket -1, not 0. The clamp
    // keeps the conversion to qint64 in range. On level 0, keys 100 to 1000 read buckets 1 to 15.
    const double lo = std::clamp(std::floor(lower / double(size)), -9e15, 9e15);
    const double hi = std::clamp(std::floor(upper / double(size)), -9e15, 9e15);
    sqlite3_bind_int(st.st, 1, level);
    sqlite3_bind_int64(st.st, 2, qint64(lo));
    sqlite3_bind_int64(st.st, 3, qint64(hi));
    // Two points per bucket, capped so that a very wide range does not reserve without limit; the
    // lists can still grow past it.
    const qsizetype reserve = qsizetype(std::min(hi - lo + 1.0, double(2 * kMaxBuckets + 2))) * 2;
    e.xData.reserve(reserve);
    for (QList<double>& list : e.yData)
        list.reserve(reserve);
    int rc = SQLITE_ROW;
    double mins[kValues];
    double maxs[kValues];
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
        // Each blob must be exactly 36 doubles, or 288 bytes. Otherwise an empty envelope is
        // returned instead of the buckets read so far.
        if (sqlite3_column_bytes(st.st, 3) != int(sizeof mins) || sqlite3_column_bytes(st.st, 4) != int(sizeof maxs)) {
            Envelope none;
            none.yData.resize(kValues);
            return none;
        }
        std::memcpy(mins, sqlite3_column_blob(st.st, 3), sizeof mins);
        std::memcpy(maxs, sqlite3_column_blob(st.st, 4), sizeof maxs);
        const double firstX = sqlite3_column_double(st.st, 1);
        const double lastX = sqlite3_column_double(st.st, 2);
        e.xData.append(firstX);
        // A bucket with keys 128 to 191 gets its points at 128 and 159. With a single key both
        // points share it.
        e.xData.append(firstX + std::floor((lastX - firstX) / 2.0));
        for (int k = 0; k < kValues; ++k) {
            e.yData[k].append(mins[k]);
            e.yData[k].append(maxs[k]);
        }
    }
    // A cancelled or failed read leaves part of the buckets in the lists, so callers must go by
    // ok.
    e.ok = rc == SQLITE_DONE;
    return e;
}
