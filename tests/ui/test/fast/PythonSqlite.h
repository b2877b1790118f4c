#pragma once

#include <QJsonArray>
#include <QString>

// Reads a store with Python's sqlite3 module, an outside reader that shares no code with ours:
// the rows of a query as a JSON array of arrays. Empty (and a failed test) when Python fails.
namespace PythonSqlite {

QJsonArray query(const QString& path, const QString& sql);

} // namespace PythonSqlite
