#pragma once

#include <QString>
#include <QStringList>

// A project file "*.mv" is a zip archive of the working folder "./tmp". Writing goes to a
// temporary file renamed over the old one; reading checks every entry before anything is
// written and replaces the folder only when the whole archive extracted well.
class ProjectArchive
{
public:
    // Zips folder (with subfolders) into archivePath. On failure the previous archive is kept.
    static bool compress(const QString& archivePath, const QString& folder, QString* error = nullptr);

    // Replaces folder by the archive's content. On failure (unreadable archive, an entry with an
    // absolute path, "..", a link, or anything that would land outside folder) folder is left
    // as it was and nothing is written outside it.
    static bool extract(const QString& archivePath, const QString& folder, QString* error = nullptr);

    // Entry names of an archive, in archive order; empty when it cannot be read.
    static QStringList entries(const QString& archivePath);

    // True when an entry name stays inside the folder it is extracted into.
    static bool isSafeEntryName(const QString& name);
};
