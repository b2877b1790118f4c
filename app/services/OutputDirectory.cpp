/*
 * Resolves the default folder for exports from a stored setting and falls back to the program's
 * folder. path() checks the setting on every call and repairs it in place: a relative value is
 * rewritten as absolute, an unusable one is cleared. setPath() stores a folder only if
 * isWritableDir() accepts it.
 */
#include "app/services/OutputDirectory.h"

#include "app/services/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

OutputDirectory& OutputDirectory::instance()
{
    static OutputDirectory* self = new OutputDirectory;
    return *self;
}

QString OutputDirectory::settingsKey()
{
    return QStringLiteral("paths/output");
}

QString OutputDirectory::defaultPath() const
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return appDir.isEmpty() ? QDir::currentPath() : appDir;
}

bool OutputDirectory::isWritableDir(const QString& path) const
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QFileInfo info(trimmed);
    if (info.exists())
        return info.isDir() && info.isWritable();
    // A folder that does not exist yet passes when its direct parent is writable, because path()
    // creates it on use.
    const QFileInfo parent(info.absolutePath());
    return parent.exists() && parent.isDir() && parent.isWritable();
}

QString OutputDirectory::path() const
{
    AppSettings& settings = AppSettings::instance();
    QString dir = settings.value(settingsKey()).toString().trimmed();
    if (dir.isEmpty())
        return defaultPath();

    if (QDir::isRelativePath(dir)) {
        // Resolved against the default folder, not the working directory: "out" with the program
        // in /opt/app becomes /opt/app/out.
        dir = QDir::cleanPath(QDir(defaultPath()).absoluteFilePath(dir));
        settings.setValue(settingsKey(), dir);
        settings.sync();
    } else {
        dir = QDir::cleanPath(dir);
    }

    const QFileInfo info(dir);
    if (!info.exists())
        QDir().mkpath(dir);
    // A fresh QFileInfo, since the first may have cached that the folder was missing.
    const QFileInfo now(dir);
    if (now.isDir() && now.isWritable())
        return dir;

    settings.setValue(settingsKey(), QString());
    return defaultPath();
}

QString OutputDirectory::filePath(const QString& fileName) const
{
    if (QDir::isAbsolutePath(fileName))
        return fileName;
    return path() + QLatin1Char('/') + fileName;
}

void OutputDirectory::setPath(const QString& dir)
{
    // Stays empty for a rejected folder, which makes path() return the default.
    QString value;
    if (isWritableDir(dir))
        value = QDir::cleanPath(QDir::current().absoluteFilePath(dir.trimmed()));
    AppSettings& settings = AppSettings::instance();
    settings.setValue(settingsKey(), value);
    settings.sync();
}
