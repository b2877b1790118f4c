#include "ui/test/fast/store/SampleSummary.h"

#include "ui/test/fast/store/SampleRangeQuery.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

constexpr int kValues = SampleRangeQuery::kValueLists;
constexpr int kBucketsPerCommit = 4096;

struct Db
{
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    ~Stmt() { sqlite3_finalize(st); }
};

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

// One bucket being gathered: its number, key range and the running minimum and maximum.
struct Bucket
{
    qint64 index = std::numeric_limits<qint64>::min();
    qint64 count = 0;
    double firstX = 0;
    double lastX = 0;
    double lo[kValues];
    double hi[kValues];

    void start(qint64 i, double x)
    {
        index = i;
        count = 0;
        firstX = x;
        std::fill(lo, lo + kValues, HUGE_VAL);
        std::fill(hi, hi + kValues, -HUGE_VAL);
    }
    void add(double x, const double* v)
    {
        ++count;
        lastX = x;
        for (int k = 0; k < kValues; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    void merge(const Bucket& b)
    {
        count += b.count;
        lastX = b.lastX;
        for (int k = 0; k < kValues; ++k) {
            lo[k] = std::min(lo[k], b.lo[k]);
            hi[k] = std::max(hi[k], b.hi[k]);
        }
    }
};

qint64 bucketOf(double x, qint64 size)
{
    return qint64(std::floor(x / double(size)));
}

} // namespace

SampleSummary::SampleSummary(const QString& summaryPath)
    : m_path(summaryPath)
{
}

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
    if (!(span >= double(kMinBuckets * kBaseBucket)))
        return -1;
    for (int level = 0; level < kLevels; ++level) {
        if (span / double(bucketSize(level)) <= double(kMaxBuckets))
            return level;
    }
    return kLevels - 1;
}

bool SampleSummary::build(const QString& storePath, const std::atomic_bool* cancel, QString* error)
{
    m_ready = false;
    QFile::remove(m_path);
    QFile::remove(m_path + QStringLiteral("-journal"));
    Db store;
    if (sqlite3_open_v2(QFile::encodeName(storePath).constData(), &store.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(store.db)));
    sqlite3_progress_handler(store.db, 10000, onProgress, const_cast<std::atomic_bool*>(cancel));
    Db out;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &out.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(out.db)));
    // A scratch file of our own: it needs no journal to survive a crash.
    if (sqlite3_exec(out.db,
                     "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                     "CREATE TABLE summary_buckets (level INTEGER, bucket INTEGER, first_x REAL, last_x REAL,"
                     " lo BLOB, hi BLOB, PRIMARY KEY (level, bucket)) WITHOUT ROWID; BEGIN",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(out.db)));

    Stmt insert;
    Stmt rows;
    if (sqlite3_prepare_v2(out.db, "INSERT INTO summary_buckets VALUES (?, ?, ?, ?, ?, ?)", -1, &insert.st, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(store.db, "SELECT x, y FROM data_points ORDER BY rowid", -1, &rows.st, nullptr)
            != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(insert.st ? store.db : out.db)));

    int pending = 0;
    QString writeError;
    const auto write = [&](int level, const Bucket& b) {
        if (b.count == 0 || !writeError.isEmpty())
            return;
        sqlite3_bind_int(insert.st, 1, level);
        sqlite3_bind_int64(insert.st, 2, b.index);
        sqlite3_bind_double(insert.st, 3, b.firstX);
        sqlite3_bind_double(insert.st, 4, b.lastX);
        sqlite3_bind_blob(insert.st, 5, b.lo, int(sizeof b.lo), SQLITE_STATIC);
        sqlite3_bind_blob(insert.st, 6, b.hi, int(sizeof b.hi), SQLITE_STATIC);
        if (sqlite3_step(insert.st) != SQLITE_DONE)
            writeError = QString::fromUtf8(sqlite3_errmsg(out.db));
        sqlite3_reset(insert.st);
        if (++pending >= kBucketsPerCommit) {
            sqlite3_exec(out.db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
            pending = 0;
        }
    };

    // Each level's open bucket; a bucket of level l is written, and merged into level l + 1,
    // when a key beyond it arrives.
    Bucket open[kLevels];
    std::function<void(int)> close = [&](int level) {
        Bucket& b = open[level];
        write(level, b);
        if (level + 1 < kLevels && b.count > 0) {
            Bucket& up = open[level + 1];
            const qint64 index = bucketOf(b.firstX, bucketSize(level + 1));
            if (up.index != index) {
                // Increasing keys close the coarser bucket first; this keeps any other order whole.
                if (up.count > 0)
                    close(level + 1);
                up.start(index, b.firstX);
            }
            up.merge(b);
        }
        b.count = 0;
        b.index = std::numeric_limits<qint64>::min();
    };
    // Closes the buckets of every level that x has left, finest first.
    const auto advance = [&](double x) {
        for (int level = 0; level < kLevels; ++level) {
            Bucket& b = open[level];
            if (b.index == std::numeric_limits<qint64>::min() || bucketOf(x, bucketSize(level)) == b.index)
                break;
            close(level);
        }
    };

    double values[kValues];
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
        const double x = sqlite3_column_double(rows.st, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.st, 1));
        SampleRangeQuery::parseValues(text, sqlite3_column_bytes(rows.st, 1), values);
        advance(x);
        Bucket& b = open[0];
        if (b.index == std::numeric_limits<qint64>::min())
            b.start(bucketOf(x, kBaseBucket), x);
        b.add(x, values);
    }
    if (rc != SQLITE_DONE) {
        if (cancel && cancel->load())
            return false;
        return fail(error, QString::fromUtf8(sqlite3_errmsg(store.db)));
    }
    for (int level = 0; level < kLevels; ++level)
        close(level);
    if (!writeError.isEmpty())
        return fail(error, writeError);
    if (sqlite3_exec(out.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(out.db)));
    m_ready.store(true, std::memory_order_release);
    return true;
}

SampleSummary::Envelope SampleSummary::readEnvelope(double lower, double upper, int level,
                                                     const std::atomic_bool* cancel) const
{
    Envelope e;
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
    const double lo = std::clamp(std::floor(lower / double(size)), -9e15, 9e15);
    const double hi = std::clamp(std::floor(upper / double(size)), -9e15, 9e15);
    sqlite3_bind_int(st.st, 1, level);
    sqlite3_bind_int64(st.st, 2, qint64(lo));
    sqlite3_bind_int64(st.st, 3, qint64(hi));
    const qsizetype reserve = qsizetype(std::min(hi - lo + 1.0, double(2 * kMaxBuckets + 2))) * 2;
    e.xData.reserve(reserve);
    for (QList<double>& list : e.yData)
        list.reserve(reserve);
    int rc = SQLITE_ROW;
    double mins[kValues];
    double maxs[kValues];
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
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
        e.xData.append(firstX + std::floor((lastX - firstX) / 2.0));
        for (int k = 0; k < kValues; ++k) {
            e.yData[k].append(mins[k]);
            e.yData[k].append(maxs[k]);
        }
    }
    e.ok = rc == SQLITE_DONE;
    return e;
}
