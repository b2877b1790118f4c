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
    // An archive whose entries expand to more than maxExpandedBytes (expansionLimit(folder) when
    // negative) is refused before anything is written.
    static bool extract(const QString& archivePath, const QString& folder, QString* error = nullptr,
                        qint64 maxExpandedBytes = -1);

    // The most an extraction into folder may write: the free space there less a reserve, and
    // never more than kMaxExpandedBytes (a project folder holds documents and tables).
    static qint64 expansionLimit(const QString& folder);
    static constexpr qint64 kMaxExpandedBytes = 2LL * 1024 * 1024 * 1024;
    static constexpr qint64 kFreeSpaceReserve = 64LL * 1024 * 1024;

    // Entry names of an archive, in archive order; empty when it cannot be read.
    static QStringList entries(const QString& archivePath);

    // True when an entry name stays inside the folder it is extracted into.
    static bool isSafeEntryName(const QString& name);
};
