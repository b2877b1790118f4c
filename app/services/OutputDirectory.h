#pragma once

#include <QString>

// The folder into which exports and reports are proposed by default ("paths/output" in the
// application settings). path() never hands out an unusable folder.
class OutputDirectory
{
public:
    static OutputDirectory& instance();

    static QString settingsKey();
    QString defaultPath() const;
    bool isWritableDir(const QString& path) const;
    QString path() const;
    QString filePath(const QString& fileName) const;
    void setPath(const QString& dir);

private:
    OutputDirectory() = default;
    OutputDirectory(const OutputDirectory&) = delete;
    OutputDirectory& operator=(const OutputDirectory&) = delete;
};
