#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// The application settings file "config/app.ini" beside the executable: recent projects, the
// output directory, side-panel widths and layout metrics. One instance, created on first use.
// ZANTOR_SETTINGS_FILE names another file (tests).
class AppSettings
{
public:
    static AppSettings& instance();

    QVariant value(const QString& key) const;
    QVariant value(const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& key, const QVariant& value);
    void sync();

    QString fileName() const;

private:
    AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    QSettings* settings; // lives as long as the process
};
