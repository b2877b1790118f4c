/*
 * Runs a short Python script in a child process to query a SQLite file and parses the JSON it
 * prints; the table helper builds its SELECT on top of that.
 */
#include "PythonSqlite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace PythonSqlite {

QJsonArray query(const QString& path, const QString& sql)
{
    // Path and SQL travel as separate arguments, so neither needs shell quoting; mode=ro keeps the
    // query from creating or changing the file.
    static const QString script = QStringLiteral(
        "import json, sqlite3, sys\n"
        "db = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)\n"
        "print(json.dumps([list(r) for r in db.execute(sys.argv[2])]))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, sql});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << "python3 sqlite3 failed:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QStringList texts(const QString& path, const QString& table, double lower, double upper)
{
    QStringList texts;
    // Seventeen significant digits carry a double exactly, so rows lying on a bound are kept.
    const QJsonArray rows = query(path, QStringLiteral("SELECT y FROM %1 WHERE x >= %2 AND x <= %3 ORDER BY x")
                                            .arg(table, QString::number(lower, 'g', 17), QString::number(upper, 'g', 17)));
    for (const QJsonValue& row : rows)
        texts << row.toArray().at(0).toString();
    return texts;
}

} // namespace PythonSqlite
