#pragma once

#include "ui/test/fast/store/SampleRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The prepared inserts of (x, y) rows into one table of a writer's SQLite handle, run through
// SQLite's C interface: the key bound as a 64-bit integer, the row text as the caller's UTF-8
// bytes, bound in place, so that a row costs SQLite no conversion and no allocation. A list of
// rows goes in kChunkRows at a time through one "INSERT INTO <table> (x, y) VALUES (?, ?), ..."
// of that many rows (one statement run instead of one per row), the rest one by one through
// "INSERT INTO <table> (x, y) VALUES (?, ?)". Either way the rows are stored in order with the
// same row ids, types and values, those Qt's driver stores for a qlonglong and a QString (NULL
// for a null text).
// It must be finalized before its connection closes.
class SampleInsert
{
public:
    static constexpr int kChunkRows = 64;

    SampleInsert() = default;
    ~SampleInsert();
    SampleInsert(const SampleInsert&) = delete;
    SampleInsert& operator=(const SampleInsert&) = delete;

    // table is one of ours ("data_points", "rms_points"), never outside text.
    bool prepare(sqlite3* db, const char* table);
    // The rows in list order, each y UTF-8 (a null y is stored as NULL, an empty one as empty
    // text). False at the first failed statement: its rows and the later ones are not inserted,
    // and the caller's transaction still holds those before.
    bool insert(const QList<SampleRow>& rows);
    void finalize();

    bool isPrepared() const { return m_stmt != nullptr; }
    // SQLite's message for the last failed prepare or insert.
    QString lastError() const { return m_error; }

private:
    // Binds one row as the parameters 2 × slot + 1 and 2 × slot + 2 of stmt.
    static void bind(sqlite3_stmt* stmt, int slot, qlonglong x, const QByteArray& y);
    // Steps and resets stmt; false with SQLite's message when the step failed.
    bool run(sqlite3_stmt* stmt);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    sqlite3_stmt* m_chunk = nullptr;
    QString m_error;
};
