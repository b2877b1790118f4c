/*
 * Resolves the tests' folders: two come from environment variables, empty when unset, and the
 * scratch one is emptied and recreated under the current folder.
 */
#include "tests/support/TestPaths.h"

#include <QDir>

namespace TestPaths {

QString sourceDir()
{
    return qEnvironmentVariable("ZANTOR_SOURCE_DIR");
}

QString runtimeDir()
{
    return qEnvironmentVariable("ZANTOR_RUNTIME_DIR");
}

QString freshDir(const QString& name)
{
    QDir dir(QDir::current().absoluteFilePath(name));
    dir.removeRecursively();
    QDir().mkpath(dir.absolutePath());
    return dir.absolutePath();
}

} // namespace TestPaths
