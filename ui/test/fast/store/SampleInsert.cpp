#include "ui/test/fast/store/SampleInsert.h"

#include <sqlite3.h>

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
    const QByteArray sql = QByteArrayLiteral("INSERT INTO ") + table + QByteArrayLiteral(" (x, y) VALUES (?, ?)");
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr)
        != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return false;
    }
    return true;
}

bool SampleInsert::insert(qlonglong x, const QByteArray& y)
{
    if (!m_stmt) {
        m_error = QStringLiteral("no prepared insert");
        return false;
    }
    sqlite3_bind_int64(m_stmt, 1, x);
    // A null text stays NULL, as Qt's driver binds it; an empty one is text. The bytes outlive
    // the step, after which the reset lets go of them.
    if (y.isNull())
        sqlite3_bind_null(m_stmt, 2);
    else
        sqlite3_bind_text(m_stmt, 2, y.constData(), int(y.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    return rc == SQLITE_DONE;
}

void SampleInsert::finalize()
{
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}
