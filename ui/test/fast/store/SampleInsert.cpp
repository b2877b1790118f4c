#include "ui/test/fast/store/SampleInsert.h"

#include <sqlite3.h>

namespace {

// Prepares sql on db as a statement kept for the whole recording; null with the message in error.
sqlite3_stmt* prepareStatement(sqlite3* db, const QByteArray& sql, QString& error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        == SQLITE_OK)
        return stmt;
    error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return nullptr;
}

} // namespace

SampleInsert::~SampleInsert()
{
    finalize();
}

bool SampleInsert::prepare(sqlite3* db, const char* table)
{
    finalize();
    m_db = db;
    if (!db) {
        m_error = QStringLiteral("the store is not open");
        return false;
    }
    QByteArray sql = QByteArrayLiteral("INSERT INTO ") + table + QByteArrayLiteral(" (x, y) VALUES (?, ?)");
    m_stmt = prepareStatement(db, sql, m_error);
    if (!m_stmt)
        return false;
    sql.reserve(sql.size() + 8 * (kChunkRows - 1));
    for (int k = 1; k < kChunkRows; ++k)
        sql += ", (?, ?)";
    m_chunk = prepareStatement(db, sql, m_error);
    if (!m_chunk) {
        finalize();
        return false;
    }
    return true;
}

void SampleInsert::bind(sqlite3_stmt* stmt, int slot, qlonglong x, const QByteArray& y)
{
    sqlite3_bind_int64(stmt, 2 * slot + 1, x);
    // A null text stays NULL, as Qt's driver binds it; an empty one is text. The bytes outlive
    // the step; every parameter is bound again before the statement's next step.
    if (y.isNull())
        sqlite3_bind_null(stmt, 2 * slot + 2);
    else
        sqlite3_bind_text(stmt, 2 * slot + 2, y.constData(), int(y.size()), SQLITE_STATIC);
}

bool SampleInsert::run(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool SampleInsert::insert(const QList<SampleRow>& rows)
{
    if (!m_stmt) {
        m_error = QStringLiteral("no prepared insert");
        return false;
    }
    const SampleRow* row = rows.constData();
    const SampleRow* const end = row + rows.size();
    for (; end - row >= kChunkRows; row += kChunkRows) {
        for (int k = 0; k < kChunkRows; ++k)
            bind(m_chunk, k, row[k].x, row[k].y);
        if (!run(m_chunk))
            return false;
    }
    for (; row != end; ++row) {
        bind(m_stmt, 0, row->x, row->y);
        if (!run(m_stmt))
            return false;
    }
    return true;
}

void SampleInsert::finalize()
{
    sqlite3_finalize(m_stmt);
    sqlite3_finalize(m_chunk);
    m_stmt = nullptr;
    m_chunk = nullptr;
}
