#include "app/services/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

AppSettings& AppSettings::instance()
{
    static AppSettings* self = new AppSettings; // never destroyed: nothing is saved at exit
    return *self;
}

AppSettings::AppSettings()
{
    // Tests give every program its own settings file.
    const QString redirected = qEnvironmentVariable("ZANTOR_SETTINGS_FILE");
    if (!redirected.isEmpty()) {
        QDir().mkpath(QFileInfo(redirected).absolutePath());
        settings = new QSettings(redirected, QSettings::IniFormat);
        return;
    }
    const QString configDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("config"));
    QDir().mkpath(configDir);
    const QString file = QDir(configDir).filePath(QStringLiteral("app.ini"));
    if (!QFile::exists(file)) {
        // First start: the working directory's settings serve as the template.
        const QString templ = QDir::current().filePath(QStringLiteral("config/app.ini"));
        if (templ != file && QFile::exists(templ))
            QFile::copy(templ, file);
    }
    settings = new QSettings(file, QSettings::IniFormat);
}

QVariant AppSettings::value(const QString& key) const
{
    return settings->value(key);
}

QVariant AppSettings::value(const QString& key, const QVariant& defaultValue) const
{
    return settings->value(key, defaultValue);
}

void AppSettings::setValue(const QString& key, const QVariant& value)
{
    settings->setValue(key, value);
}

void AppSettings::sync()
{
    settings->sync();
}

QString AppSettings::fileName() const
{
    return settings->fileName();
}
