#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The per-user values the program keeps under "HKEY_CURRENT_USER\zuREV" ("Lang", "LVRT",
// "LVRTEvents", ...). On Linux they live in an INI file in the user's configuration folder;
// ZANTOR_REGISTRY_FILE or setFilePath() points it elsewhere (tests).
class Registry
{
public:
    static QVariant value(const QString& name, const QVariant& defaultValue = QVariant());
    static void setValue(const QString& name, const QVariant& value);
    static void remove(const QString& name);
    static bool contains(const QString& name);

    // A settings object on the registry file, for code that walks groups or many values.
    static std::unique_ptr<QSettings> open();

    static QString filePath();
    static void setFilePath(const QString& path);
};
