#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

// Reads a store with Python's sqlite3 module, an outside reader that shares no code with ours:
// the rows of a query as a JSON array of arrays. Empty (and a failed test) when Python fails.
namespace PythonSqlite {

QJsonArray query(const QString& path, const QString& sql);
// The y texts of a table's rows with lower <= x <= upper, in key order.
QStringList texts(const QString& path, const QString& table, double lower, double upper);

} // namespace PythonSqlite
