/*
 * Creates or empties sample stores before a recording, and indexes or copies them afterwards.
 * Three of the operations use a StoreConnection that lives for one call, while copyStore works on
 * raw SQLite handles because it needs the backup interface. Both prepare functions share the table
 * statements; ensureIndexes and copyStore share the index statements. A failure returns false,
 * with the reason in error when the caller passed a string.
 */
#include "ui/test/fast/store/SampleStoreFiles.h"

#include "ui/test/fast/store/StoreConnection.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace SampleStoreFiles {

namespace {

// The id is SQLite's own row id. Without AUTOINCREMENT an emptied table starts again at 1, which a
// row count taken from the ids relies on.
constexpr const char* kCreateData = "CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT)";
constexpr const char* kCreateRms = "CREATE TABLE rms_points (id INTEGER PRIMARY KEY, x REAL, y TEXT)";
// SampleStoreView looks this index up by name, so a rename has to be made there too. IF NOT EXISTS
// also goes by the name alone, so running it on an indexed store changes nothing.
constexpr const char* kDataIndex = "CREATE INDEX IF NOT EXISTS idx_dp_id ON data_points (x)";
constexpr const char* kRmsIndex = "CREATE INDEX IF NOT EXISTS idx_rms_id ON rms_points (x)";

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

void sendConnectionSettings(QSqlDatabase& db)
{
    // The page size counts only while the database has no pages, so this must run before the first
    // CREATE TABLE. Results are ignored: a refused setting does not stop the preparation.
    for (const char* pragma : {"PRAGMA page_size = 1024", "PRAGMA journal_mode = DELETE",
                               "PRAGMA synchronous  = NORMAL"})
        QSqlQuery(db).exec(QString::fromLatin1(pragma));
}

// A query that fails counts as no such table.
bool hasTable(QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

// Runs sql on a raw handle; an error text or an empty string.
QString exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return QString();
    // On failure sqlite3_exec allocates the message and the caller frees it; sqlite3_free accepts
    // null.
    QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_free(message);
    // Callers read an empty string as success, so a failure must never return one.
    return text.isEmpty() ? QStringLiteral("SQLite error") : text;
}

} // namespace

bool prepareFastStore(const QString& path, QString* error)
{
    bool removed = false;
    if (QFile::exists(path)) {
        // A leftover log belongs to the old database; SQLite must not find it beside a new file of
        // the same name.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile file(path);
        removed = file.remove();
        if (removed)
            qDebug() << "文件删除成功：" << path;
        else
            qDebug() << "文件删除失败：" << file.errorString();
    } else {
        qDebug() << "文件不存在：" << path;
    }

    StoreConnection conn;
    if (!conn.open(QStringLiteral("sampling_conn"), path, StoreConnection::ReadWrite)) {
        qDebug() << "Error opening database:" << conn.lastError();
        return fail(error, conn.lastError());
    }
    QSqlDatabase& db = conn.database();
    for (const char* pragma : {"PRAGMA page_size = 1024", "PRAGMA journal_mode = DELETE",
                               "PRAGMA synchronous = NORMAL"})
        QSqlQuery(db).exec(QString::fromLatin1(pragma));
    QSqlQuery q(db);
    // Also reached when there was no file, where the drop does nothing. If the drop fails, the
    // CREATE TABLE below fails on the existing table and reports it. Dropping the table drops its
    // indexes as well.
    if (!removed)
        q.exec(QStringLiteral("DROP TABLE IF EXISTS data_points"));
    if (!q.exec(QString::fromLatin1(kCreateData))) {
        const QString text = q.lastError().text();
        qDebug() << "Error1 creating table:" << text;
        return fail(error, text);
    }
    // The x index grows with the rows, so that browsing after the stop does not wait for it to
    // be built over the whole recording.
    if (!q.exec(QString::fromLatin1(kDataIndex))) {
        const QString text = q.lastError().text();
        qDebug() << "Error creating index:" << text;
        return fail(error, text);
    }
    return true;
}

bool prepareZ512Store(const QString& path, QString* error)
{
    StoreConnection conn;
    const bool existed = QFile::exists(path);
    if (!existed)
        qDebug() << "文件不存在：" << path;
    if (!conn.open(QStringLiteral("z512_conn"), path, StoreConnection::ReadWrite)) {
        qDebug() << "Error opening database:" << conn.lastError();
        return fail(error, conn.lastError());
    }
    QSqlDatabase& db = conn.database();
    QSqlQuery q(db);
    if (existed) {
        // Deleting the rows keeps the table and its indexes. A file without data_points fails here
        // and is not given one.
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QStringLiteral("data_points")))) {
            const QString text = q.lastError().text();
            qDebug() << "删除失败：" << text;
            return fail(error, text);
        }
        // A failed delete is taken to mean that rms_points is missing, so it is created. Had the
        // delete failed for another reason, the CREATE TABLE fails on the existing table and that
        // error is returned.
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QStringLiteral("rms_points")))) {
            if (!q.exec(QString::fromLatin1(kCreateRms))
                || !q.exec(QStringLiteral("CREATE INDEX idx_rms_id ON rms_points(x)"))) {
                const QString text = q.lastError().text();
                qDebug() << "Error creating table:" << text;
                return fail(error, text);
            }
        }
        // Gives the pages freed by the deletes back to the file system. The result is not checked,
        // since the tables are already empty and a failure only leaves the file larger.
        q.exec(QStringLiteral("VACUUM"));
        qDebug() << "表已清空：" << path;
        return true;
    }
    sendConnectionSettings(db);
    // Each table has to come before its index.
    for (const char* sql : {kCreateData, "CREATE INDEX idx_dp_id ON data_points(x)", kCreateRms,
                            "CREATE INDEX idx_rms_id ON rms_points(x)"}) {
        if (!q.exec(QString::fromLatin1(sql))) {
            const QString text = q.lastError().text();
            qDebug() << "Error creating table:" << text;
            return fail(error, text);
        }
    }
    return true;
}

bool ensureIndexes(const QString& path, QString* error)
{
    StoreConnection conn;
    if (!conn.open(QStringLiteral("store_index"), path, StoreConnection::ReadWrite))
        return fail(error, conn.lastError());
    QSqlDatabase& db = conn.database();
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(kDataIndex)))
        return fail(error, q.lastError().text());
    if (hasTable(db, QStringLiteral("rms_points")) && !q.exec(QString::fromLatin1(kRmsIndex)))
        return fail(error, q.lastError().text());
    return true;
}

bool copyStore(const QString& from, const QString& to, QString* error)
{
    if (!QFileInfo(from).isFile())
        return fail(error, QStringLiteral("%1 does not exist").arg(from));
    if (QFileInfo::exists(to))
        return fail(error, QStringLiteral("%1 exists already").arg(to));

    // The temporary file lies in the target's directory, so the final rename stays within one file
    // system. It is declared before the handles and removed by its destructor on each early
    // return, after done() has closed them.
    QTemporaryFile part(QFileInfo(to).absoluteFilePath() + QStringLiteral(".XXXXXX.part"));
    if (!part.open())
        return fail(error, part.errorString());
    part.close();

    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    // Each exit from here on goes through done(), which closes both handles; closing a null handle
    // does nothing. An empty text means success.
    const auto done = [&](const QString& text) {
        sqlite3_close(source);
        sqlite3_close(target);
        return text.isEmpty() ? true : fail(error, text);
    };
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        return done(QString::fromUtf8(sqlite3_errmsg(source)));
    sqlite3_busy_timeout(source, 5000);
    // Moves what the log holds into the file where no reader needs it; never waits for a writer.
    exec(source, "PRAGMA wal_checkpoint(PASSIVE)");
    if (sqlite3_open_v2(QFile::encodeName(part.fileName()).constData(), &target,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return done(QString::fromUtf8(sqlite3_errmsg(target)));

    // One step under one read transaction: the copy is one consistent state of the store.
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return done(QString::fromUtf8(sqlite3_errmsg(target)));
    // With -1 all pages are copied in one call. A busy or locked store gives a code other than
    // SQLITE_DONE and the copy fails.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return done(QString::fromUtf8(sqlite3_errstr(rc)));

    // The backup also copies the header, which marks a store in write-ahead mode as such. The copy
    // is switched back so that it can be read without a log beside it.
    for (const char* sql : {"PRAGMA journal_mode = DELETE", kDataIndex}) {
        const QString text = exec(target, sql);
        if (!text.isEmpty())
            return done(text);
    }
    sqlite3_stmt* st = nullptr;
    bool hasRms = false;
    if (sqlite3_prepare_v2(target, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'rms_points'",
                           -1, &st, nullptr) == SQLITE_OK)
        hasRms = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (hasRms) {
        const QString text = exec(target, kRmsIndex);
        if (!text.isEmpty())
            return done(text);
    }
    // The target is closed before the rename, because Windows does not rename an open file. The
    // null keeps done() from closing it twice.
    sqlite3_close(target);
    target = nullptr;
    // Tested again because a file of that name may have appeared during a long copy. QFile::rename
    // does not overwrite one either.
    if (QFileInfo::exists(to))
        return done(QStringLiteral("%1 exists already").arg(to));
    if (!QFile::rename(part.fileName(), to))
        return done(QStringLiteral("cannot write %1").arg(to));
    // The renamed file now belongs to the caller, so the temporary object must not delete
    // anything.
    part.setAutoRemove(false);
    return done(QString());
}

} // namespace SampleStoreFiles
