/*
 * Locates the golden files in the source tree, does whole-file reads and writes for the tests, and
 * refreshes a golden file on request.
 */
#include "tests/store/export/ExportFixtures.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExportFixtures {

QString goldenDir()
{
    return TestPaths::sourceDir() + QStringLiteral("/tests/store/export/golden");
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller must check
// for that itself.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QStringList hiddenFiles(const QString& dir)
{
    return QDir(dir).entryList(QStringList{QStringLiteral(".*")},
                               QDir::Files | QDir::Hidden | QDir::System);
}

void maybeUpdateGolden(const QString& written, const QString& goldenName)
{
    // Unset and empty both count as off.
    if (qEnvironmentVariableIsEmpty("ZANTOR_UPDATE_GOLDEN"))
        return;
    writeFile(goldenDir() + QLatin1Char('/') + goldenName, readFile(written));
}

} // namespace ExportFixtures
