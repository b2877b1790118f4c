#include "ui/test/fast/store/SummaryBuckets.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBucketsPerCommit = 4096;

qint64 bucketOf(double x, qint64 size)
{
    return qint64(std::floor(x / double(size)));
}

} // namespace

void SummaryBuckets::Bucket::start(qint64 i, double x)
{
    index = i;
    count = 0;
    firstX = x;
    std::fill(lo, lo + kValues, HUGE_VAL);
    std::fill(hi, hi + kValues, -HUGE_VAL);
}

void SummaryBuckets::Bucket::add(double x, const double* v)
{
    ++count;
    lastX = x;
    for (int k = 0; k < kValues; ++k) {
        lo[k] = std::min(lo[k], v[k]);
        hi[k] = std::max(hi[k], v[k]);
    }
}

void SummaryBuckets::Bucket::merge(const Bucket& b)
{
    count += b.count;
    lastX = b.lastX;
    for (int k = 0; k < kValues; ++k) {
        lo[k] = std::min(lo[k], b.lo[k]);
        hi[k] = std::max(hi[k], b.hi[k]);
    }
}

SummaryBuckets::~SummaryBuckets()
{
    close();
}

void SummaryBuckets::close()
{
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool SummaryBuckets::fail()
{
    if (m_error.isEmpty())
        m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("the summary file is not open");
    return false;
}

bool SummaryBuckets::exec(const char* sql)
{
    return (m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) || fail();
}

bool SummaryBuckets::open(const QString& path)
{
    close();
    m_error.clear();
    m_pending = 0;
    m_rows = 0;
    for (Bucket& b : m_open)
        b = Bucket();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK)
        return fail();
    // A scratch file of our own: it needs no journal to survive a crash, since a file that was
    // not finished has no ready mark. The mark's table is made now, so that the last transaction
    // writes its one row and nothing else of the buckets.
    if (!exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
              "CREATE TABLE summary_buckets (level INTEGER, bucket INTEGER, first_x REAL, last_x REAL,"
              " lo BLOB, hi BLOB, PRIMARY KEY (level, bucket)) WITHOUT ROWID;"
              "CREATE TABLE summary_ready (rows INTEGER); BEGIN"))
        return false;
    if (sqlite3_prepare_v2(m_db, "INSERT INTO summary_buckets VALUES (?, ?, ?, ?, ?, ?)", -1, &m_insert, nullptr)
        != SQLITE_OK)
        return fail();
    return true;
}

void SummaryBuckets::write(int level, const Bucket& b)
{
    if (b.count == 0 || !m_error.isEmpty() || !m_insert)
        return;
    sqlite3_bind_int(m_insert, 1, level);
    sqlite3_bind_int64(m_insert, 2, b.index);
    sqlite3_bind_double(m_insert, 3, b.firstX);
    sqlite3_bind_double(m_insert, 4, b.lastX);
    sqlite3_bind_blob(m_insert, 5, b.lo, int(sizeof b.lo), SQLITE_STATIC);
    sqlite3_bind_blob(m_insert, 6, b.hi, int(sizeof b.hi), SQLITE_STATIC);
    if (sqlite3_step(m_insert) != SQLITE_DONE)
        fail();
    sqlite3_reset(m_insert);
    if (++m_pending >= kBucketsPerCommit) {
        exec("COMMIT; BEGIN");
        m_pending = 0;
    }
}

void SummaryBuckets::closeLevel(int level)
{
    Bucket& b = m_open[level];
    write(level, b);
    if (level + 1 < SampleSummary::kLevels && b.count > 0) {
        Bucket& up = m_open[level + 1];
        const qint64 index = bucketOf(b.firstX, SampleSummary::bucketSize(level + 1));
        if (up.index != index) {
            // Increasing keys close the coarser bucket first; this keeps any other order whole.
            if (up.count > 0)
                closeLevel(level + 1);
            up.start(index, b.firstX);
        }
        up.merge(b);
    }
    b.count = 0;
    b.index = std::numeric_limits<qint64>::min();
}

void SummaryBuckets::add(double x, const double* values)
{
    // Closes the buckets of every level that x has left, finest first.
    for (int level = 0; level < SampleSummary::kLevels; ++level) {
        const Bucket& b = m_open[level];
        if (!b.isOpen() || bucketOf(x, SampleSummary::bucketSize(level)) == b.index)
            break;
        closeLevel(level);
    }
    Bucket& b = m_open[0];
    if (!b.isOpen())
        b.start(bucketOf(x, SampleSummary::kBaseBucket), x);
    b.add(x, values);
    ++m_rows;
}

bool SummaryBuckets::finish()
{
    for (int level = 0; level < SampleSummary::kLevels; ++level)
        closeLevel(level);
    if (!m_error.isEmpty() || !exec("COMMIT"))
        return false;
    // The mark goes last, in a transaction of its own, after every bucket is in the file.
    sqlite3_stmt* mark = nullptr;
    const bool marked = sqlite3_prepare_v2(m_db, "INSERT INTO summary_ready VALUES (?)", -1, &mark, nullptr) == SQLITE_OK
        && sqlite3_bind_int64(mark, 1, m_rows) == SQLITE_OK && sqlite3_step(mark) == SQLITE_DONE;
    sqlite3_finalize(mark);
    if (!marked)
        return fail();
    close();
    return true;
}
