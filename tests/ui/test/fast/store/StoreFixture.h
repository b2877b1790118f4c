#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Sample stores for the tests, made and read through SQLite's C interface (not through the code
// under test): deterministic 37-field rows whose values are known for every sample number.
namespace StoreFixture {

constexpr qint64 kStartMs = 1781172000123;  // a fixed recording start

// Value k (0 to 35) of sample x: three decimals, positive and negative.
double value(int k, qint64 x);
// The row text the fast-sampling page writes for sample x.
QString fastRow(qint64 x);
// A Z512 sample row: time stamp, eight values, each followed by a comma.
QString z512Row(qint64 x);

// A store with data_points rows x = first .. last (fast rows), created anew.
void makeFastStore(const QString& path, qint64 first, qint64 last, bool index);
// Appends data_points rows x = first .. last with the texts row(x), in one transaction.
void insertRows(const QString& path, qint64 first, qint64 last, QString (*row)(qint64));

// data_points of a store in id order.
struct Row
{
    qint64 x;
    QString y;
};
QList<Row> readRows(const QString& path, const QString& table = QStringLiteral("data_points"));
qint64 countRows(const QString& path, const QString& table = QStringLiteral("data_points"));
// Runs sql on path; false when it fails.
bool exec(const QString& path, const QString& sql);
QString pragma(const QString& path, const QString& name);
bool hasIndex(const QString& path, const QString& name);
bool integrityOk(const QString& path);
QByteArray fileHash(const QString& path);
// The lines of an exported text file (local 8-bit), without the last line's ending; empty when
// the file cannot be read.
QStringList readLines(const QString& path);
// Size of a file, -1 when it does not exist.
qint64 fileSize(const QString& path);

} // namespace StoreFixture
