/*
 * Builds and inspects SQLite sample stores for tests through the C interface, so expected data
 * never passes through the code being tested. Row texts derive from the sample number alone, which
 * lets a test recompute any stored value instead of keeping a copy. Each database helper opens its
 * own connection and closes it before returning, so no handle or state is shared between calls. A
 * store must have its table before rows can be inserted.
 */
#include "StoreFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace StoreFixture {

namespace {

sqlite3* openDb(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to ten seconds for another connection's lock instead of failing at once with a busy
    // error.
    sqlite3_busy_timeout(db, 10000);
    return db;
}

} // namespace

double value(int k, qint64 x)
{
    // For x = 2, k = 1: 74 + 1009 = 1083, less 100000 is -98917, giving -98.917. With x from 0 up,
    // results stay within -100 to 100.
    return double((x * 37 + k * 1009) % 200001 - 100000) / 1000.0;
}

QString fastRow(qint64 x)
{
    // The last six digits are the sample number modulo 1000000, not a real time: x = 1234567 gives
    // 234567.
    QString y = QStringLiteral("2026-06-11 12:00:00:%1").arg(x % 1000000, 6, 10, QLatin1Char('0'));
    for (int k = 0; k < 36; ++k)
        y += QLatin1Char(',') + QString::number(value(k, x), 'f', 3);
    return y;
}

QString z512Row(qint64 x)
{
    QString y = QStringLiteral("2026-06-11 12:00:00:%1,").arg(x % 1000, 3, 10, QLatin1Char('0'));
    for (int k = 0; k < 8; ++k)
        y += QString::number(value(k, x), 'f', 3) + QLatin1Char(',');
    return y;
}

void makeFastStore(const QString& path, qint64 first, qint64 last, bool index)
{
    QFile::remove(path);
    // The page size has to be set before the first table is created, since it is fixed once the
    // database has content.
    exec(path, "PRAGMA page_size = 1024; PRAGMA journal_mode = DELETE;"
               "CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT)");
    insertRows(path, first, last, fastRow);
    if (index)
        exec(path, "CREATE INDEX idx_dp_id ON data_points(x)");
}

void insertRows(const QString& path, qint64 first, qint64 last, QString (*row)(qint64))
{
    sqlite3* db = openDb(path);
    // One transaction spares a commit to disk for each row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO data_points (x, y) VALUES (?, ?)", -1, &st, nullptr);
    for (qint64 x = first; x <= last; ++x) {
        const QByteArray y = row(x).toUtf8();
        sqlite3_bind_int64(st, 1, x);
        // SQLite takes its own copy, because y is gone at the end of each pass while the binding
        // stays.
        sqlite3_bind_text(st, 2, y.constData(), int(y.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

QList<Row> readRows(const QString& path, const QString& table)
{
    QList<Row> rows;
    sqlite3* db = openDb(path);
    if (!db)
        return rows;
    sqlite3_stmt* st = nullptr;
    // A table name cannot be a bound parameter, so it goes into the SQL text.
    const QByteArray sql = QStringLiteral("SELECT x, y FROM %1 ORDER BY id").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            rows.append(Row{sqlite3_column_int64(st, 0),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                              sqlite3_column_bytes(st, 1))});
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

qint64 countRows(const QString& path, const QString& table)
{
    // Stays -1 when the store or table cannot be read, which keeps that apart from an empty
    // table's 0.
    qint64 n = -1;
    sqlite3* db = openDb(path);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table).toUtf8();
    if (db && sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

bool exec(const QString& path, const QString& sql)
{
    sqlite3* db = openDb(path);
    const bool ok = db && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QString pragma(const QString& path, const QString& name)
{
    QString result;
    sqlite3* db = openDb(path);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = ("PRAGMA " + name).toUtf8();
    if (db && sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

bool hasIndex(const QString& path, const QString& name)
{
    bool found = false;
    sqlite3* db = nullptr;
    // Read-only, so a missing store gives false and is not created, as openDb would do.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", -1, &st,
                               nullptr) == SQLITE_OK) {
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            found = sqlite3_step(st) == SQLITE_ROW;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return found;
}

bool integrityOk(const QString& path)
{
    // A sound database yields the single row "ok", otherwise the first row describes a problem, so
    // reading one row is enough.
    return pragma(path, QStringLiteral("integrity_check")) == QLatin1String("ok");
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped; only one is, so a blank
    // line at the end survives.
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

} // namespace StoreFixture
