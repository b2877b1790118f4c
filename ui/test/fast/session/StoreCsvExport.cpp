/*
 * Streams one range query of a sample store into a set of CSV files, holding about a megabyte of
 * text at a time instead of the whole result. write() steps through the rows in key order, drops
 * those between the wanted steps and passes the stored text of the rest to a CsvFile, which
 * gathers lines and is pointed at a new part when the row limit is reached. The parts are staged
 * in one StagedFiles and committed together after the last flush, so a query or write error on the
 * way returns before the commit.
 */
#include "ui/test/fast/session/StoreCsvExport.h"

#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QStringEncoder>

#include <sqlite3.h>

#include <memory>

namespace StoreCsvExport {

QString partPath(const QString& base, int part)
{
    // Base "run" gives "run.csv" for part 0 and "run-0003.csv" for part 3; four digits are a
    // minimum width, so part 12345 keeps its five.
    if (part == 0)
        return base + QStringLiteral(".csv");
    return base + QStringLiteral("-%1.csv").arg(part, 4, 10, QLatin1Char('0'));
}

namespace {

// Text in the system's 8-bit encoding, lines ended by a line feed alone, in a file of the set that
// takes its names only once every part is whole.
class CsvFile
{
public:
    // Lines still pending are not touched here, so the part before must be flushed first or its
    // last lines would land in the new file.
    bool open(StagedFiles& parts, const QString& path, const QString& header, QString* reason)
    {
        m_file = parts.stage(path, reason);
        if (!m_file)
            return false;
        m_header = m_encoder.encode(header + QLatin1Char('\n'));
        m_file->device()->write(m_header);
        return m_file->finish(reason);
    }
    bool writeLine(const char* text, int length, QString* reason)
    {
        // Stored rows are plain ASCII; the encoder would not change them.
        m_pending.append(text, length);
        m_pending.append('\n');
        // True mostly means the line is buffered: the disk is reached at 1 MiB (1 << 20 bytes),
        // and the tail of a part needs a flush() by the caller.
        return m_pending.size() < (1 << 20) || flush(reason);
    }
    bool flush(QString* reason)
    {
        m_file->device()->write(m_pending);
        m_pending.clear();
        return m_file->finish(reason);
    }

private:
    ReplacingFile* m_file = nullptr;
    QStringEncoder m_encoder{QStringConverter::System};
    QByteArray m_header;
    QByteArray m_pending;
};

struct Db
{
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    ~Db()
    {
        // The statement goes first, because sqlite3_close refuses a connection that still has one.
        // Both calls accept null, which covers an open or prepare that failed.
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

} // namespace

Result write(const Options& o)
{
    Result result;
    Db db;
    // SQL cannot bind a table name, so it goes into the text, while the limits are bound as
    // doubles without a detour through decimals.
    const QByteArray sql = QStringLiteral("SELECT x, y FROM %1 WHERE x >= ? AND x <= ? ORDER BY x").arg(o.table).toUtf8();
    if (sqlite3_open_v2(QFile::encodeName(o.storePath).constData(), &db.db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(db.db, sql.constData(), -1, &db.st, nullptr) != SQLITE_OK) {
        result.error = QCoreApplication::translate("StoreCsvExport", "Query error: %1").arg(QString::fromUtf8(sqlite3_errmsg(db.db)));
        qDebug() << result.error;
        return result;
    }
    sqlite3_bind_double(db.st, 1, o.lower);
    sqlite3_bind_double(db.st, 2, o.upper);

    StagedFiles parts;
    CsvFile file;
    int part = 0;
    QString reason;
    const auto failed = [&](const QString& message) {
        result.error = message;
        result.files.clear();
        return result;
    };
    if (!file.open(parts, partPath(o.base, part), o.header, &reason))
        return failed(QStringLiteral("%1 cannot be written: %2").arg(partPath(o.base, part), reason));
    result.files << partPath(o.base, part);
    const int step = qMax(1, o.step);
    qint64 position = 0;
    qint64 inFile = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(db.st)) == SQLITE_ROW) {
        // The position runs on across parts: with step 3 the rows at 0, 3, 6 are kept wherever a
        // file ends.
        if (position++ % step != 0)
            continue;
        // Checked when a further row is at hand, so 200 rows at 100 per file make two files and no
        // third one with a header alone.
        if (o.rowsPerFile > 0 && inFile == o.rowsPerFile) {
            if (!file.flush(&reason))
                return failed(QStringLiteral("%1 cannot be written: %2").arg(partPath(o.base, part), reason));
            ++part;
            if (!file.open(parts, partPath(o.base, part), o.header, &reason))
                return failed(QStringLiteral("%1 cannot be written: %2").arg(partPath(o.base, part), reason));
            result.files << partPath(o.base, part);
            inFile = 0;
        }
        // The text is fetched before its byte count, as SQLite may convert the value on the first
        // call. A NULL becomes an empty line.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(db.st, 1));
        if (!file.writeLine(text ? text : "", sqlite3_column_bytes(db.st, 1), &reason))
            return failed(QStringLiteral("%1 cannot be written: %2").arg(partPath(o.base, part), reason));
        ++inFile;
        ++result.rows;
    }
    // An error ends the loop just as the last row does; SQLITE_DONE alone means the result is
    // complete.
    if (rc != SQLITE_DONE) {
        result.error = QCoreApplication::translate("StoreCsvExport", "Query error: %1").arg(QString::fromUtf8(sqlite3_errmsg(db.db)));
        qDebug() << result.error;
        result.files.clear();
        return result;
    }
    if (!file.flush(&reason))
        return failed(QStringLiteral("%1 cannot be written: %2").arg(partPath(o.base, part), reason));
    if (!parts.commit(&reason))
        return failed(QStringLiteral("%1 cannot be written").arg(reason));
    result.ok = true;
    return result;
}

} // namespace StoreCsvExport
