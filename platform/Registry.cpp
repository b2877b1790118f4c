/*
 * Keeps named values in one INI file and opens a new QSettings object on it for each call. The
 * path is worked out anew each time: the override set in the program wins, then the environment
 * variable, then the user's configuration folder. The mutex guards the override alone, not the
 * settings.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {

QMutex& pathMutex()
{
    // Made on first use, so it is ready even for a caller that runs during static initialisation.
    static QMutex mutex;
    return mutex;
}

QString& overridePath()
{
    static QString path;
    return path;
}

} // namespace

QString Registry::filePath()
{
    QMutexLocker lock(&pathMutex());
    // An empty override counts as none: setting an empty path brings back the other two sources.
    if (!overridePath().isEmpty())
        return overridePath();
    const QString fromEnv = qEnvironmentVariable("ZANTOR_REGISTRY_FILE");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Zantor/registry.ini"));
}

void Registry::setFilePath(const QString& path)
{
    QMutexLocker lock(&pathMutex());
    overridePath() = path;
}

std::unique_ptr<QSettings> Registry::open()
{
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant Registry::value(const QString& name, const QVariant& defaultValue)
{
    return open()->value(name, defaultValue);
}

void Registry::setValue(const QString& name, const QVariant& value)
{
    auto settings = open();
    settings->setValue(name, value);
    settings->sync();
}

void Registry::remove(const QString& name)
{
    auto settings = open();
    settings->remove(name);
    settings->sync();
}

bool Registry::contains(const QString& name)
{
    return open()->contains(name);
}
