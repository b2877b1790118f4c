#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small helpers shared by the export tests.
namespace ExportFixtures {

QString goldenDir();
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Files in dir whose names start with a dot: left-over temporary files of a writer.
QStringList hiddenFiles(const QString& dir);
// When ZANTOR_UPDATE_GOLDEN is set, copies a freshly written file over its golden fixture.
void maybeUpdateGolden(const QString& written, const QString& goldenName);

} // namespace ExportFixtures
