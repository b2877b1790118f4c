#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared "INSERT INTO <table> (x, y) VALUES (?, ?)" on a writer's SQLite handle, run
// through SQLite's C interface: the key bound as a 64-bit integer, the row text as the caller's
// UTF-8 bytes, bound in place, so that a row costs SQLite no conversion and no allocation.
// The stored values are those Qt's driver stores for a qlonglong and a QString (NULL for a null
// text).
// It must be finalized before its connection closes.
class SampleInsert
{
public:
    SampleInsert() = default;
    ~SampleInsert();
    SampleInsert(const SampleInsert&) = delete;
    SampleInsert& operator=(const SampleInsert&) = delete;

    // table is one of ours ("data_points", "rms_points"), never outside text.
    bool prepare(sqlite3* db, const char* table);
    // y is UTF-8; a null y is stored as NULL, an empty one as empty text.
    bool insert(qlonglong x, const QByteArray& y);
    void finalize();

    bool isPrepared() const { return m_stmt != nullptr; }
    // SQLite's message for the last failed prepare or insert.
    QString lastError() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
};
