#include "PythonSqlite.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace PythonSqlite {

QJsonArray query(const QString& path, const QString& sql)
{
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

} // namespace PythonSqlite
