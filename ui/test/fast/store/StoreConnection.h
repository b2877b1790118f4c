#pragma once

#include "ui/test/fast/store/ClaimedName.h"

#include <QSqlDatabase>

struct sqlite3;

// One "QSQLITE" connection to a sample store, registered under a name claimed for it alone and
// made, used and closed in one thread. Queries on it must be gone before close().
class StoreConnection
{
public:
    enum Mode { ReadWrite, ReadOnly };

    StoreConnection() = default;
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // Registers the connection under baseName (or a numbered form of it) and opens path. A busy
    // timeout of 0 keeps the driver's default.
    bool open(const QString& baseName, const QString& path, Mode mode, int busyTimeoutMs = 0);
    void close();

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase& database() { return m_db; }
    const QSqlDatabase& database() const { return m_db; }
    QString name() const { return m_name.name(); }
    QString lastError() const;
    // The SQLite handle under the driver, or null.
    sqlite3* handle() const;

private:
    ClaimedName m_name;
    QSqlDatabase m_db;
};
