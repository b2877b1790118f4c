/*
 * Packs a folder into a zip archive and unpacks one in its place. Both directions work on a hidden
 * sibling first and rename it at the end, so a half-written result never carries the final name.
 * extract() goes through the entries twice: once to add up the declared sizes against a limit,
 * once to check the names and write the files while holding each to its declared size.
 */
#include "app/ProjectArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUuid>

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <cstdio>

namespace {

// Returns false so that a caller can report and leave in one statement; error may be null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString siblingName(const QString& path, const QString& tag)
{
    // Staying in the same directory keeps the later rename within one file system. For "/a/p.mv"
    // and the tag "part" the name is like "/a/.p.mv.part-1a2b3c4d", the random end keeping
    // parallel runs apart.
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2-%3")
                                           .arg(info.fileName(), tag,
                                                QUuid::createUuid().toString(QUuid::Id128).left(8)));
}

enum class Copy { Done, TooLong, Failed };

// Copies an entry, never more than its declared size.
Copy copyAtMost(QIODevice& in, QIODevice& out, qint64 declared)
{
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return Copy::Failed;
        if (n == 0)
            return Copy::Done;
        total += n;
        // Tested before writing, so the excess never reaches the disk. With 100000 declared,
        // blocks of 65536 and 34464 bytes pass and one further byte gives TooLong. An entry that
        // ends early still counts as Done here.
        if (total > declared)
            return Copy::TooLong;
        if (out.write(buffer, n) != n)
            return Copy::Failed;
    }
}

} // namespace

bool ProjectArchive::isSafeEntryName(const QString& name)
{
    // Refuses absolute names, backslashes, colons (as in drive letters) and embedded null
    // characters.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would
        // resolve inside the folder.
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

QStringList ProjectArchive::entries(const QString& archivePath)
{
    return JlCompress::getFileList(archivePath);
}

bool ProjectArchive::compress(const QString& archivePath, const QString& folder, QString* error)
{
    if (!QFileInfo(folder).isDir())
        return fail(error, QObject::tr("The folder %1 does not exist.").arg(folder));
    // The archive is built under this name, so the old one stays untouched until the rename.
    const QString temporary = siblingName(archivePath, QStringLiteral("part"));
    if (!JlCompress::compressDir(temporary, folder, true)) {
        QFile::remove(temporary);
        return fail(error, QObject::tr("Could not write %1.").arg(archivePath));
    }
    // rename() replaces the old archive in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(archivePath).constData()) != 0) {
        QFile::remove(temporary);
        return fail(error, QObject::tr("Could not replace %1.").arg(archivePath));
    }
    return true;
}

qint64 ProjectArchive::expansionLimit(const QString& folder)
{
    // The folder may not exist yet: the free space is that of the nearest folder that does.
    QFileInfo existing(QDir(folder).absolutePath());
    // Climbs one parent at a time and stops at the root at the latest.
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo storage(existing.absoluteFilePath());
    // With no information on free space, the fixed cap alone applies.
    if (!storage.isValid())
        return kMaxExpandedBytes;
    // With 100 MiB free the limit is 36 MiB, with 40 MiB it is 0, and with 10 GiB it is the 2 GiB
    // cap.
    return qBound<qint64>(0, storage.bytesAvailable() - kFreeSpaceReserve, kMaxExpandedBytes);
}

bool ProjectArchive::extract(const QString& archivePath, const QString& folder, QString* error,
                             qint64 maxExpandedBytes)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(error, QObject::tr("%1 is not a readable project file.").arg(archivePath));

    // What the entries declare is summed before anything is written; the copy below holds each
    // entry to its declared size, so an archive cannot expand past what was allowed here.
    if (maxExpandedBytes < 0)
        maxExpandedBytes = expansionLimit(folder);
    qint64 declared = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(error, QObject::tr("%1 is damaged.").arg(archivePath));
        // Compares with what is left instead of adding first, so a huge declared size cannot
        // overflow the sum. declared never exceeds the limit, which keeps the difference from
        // going negative. With a limit of 100 and 60 used, 41 is refused.
        if (info.uncompressedSize > quint64(maxExpandedBytes - declared))
            return fail(error, QObject::tr("%1 expands to more than the %2 MB that may be written (free space and "
                                           "the limit for a project); nothing was extracted.")
                                   .arg(archivePath)
                                   .arg(maxExpandedBytes / (1024 * 1024)));
        declared += qint64(info.uncompressedSize);
    }
    // The loop ends at the last entry as well as on an error; the error code tells them apart.
    if (zip.getZipError() != UNZ_OK)
        return fail(error, QObject::tr("%1 is damaged.").arg(archivePath));

    // A sibling of the target folder, so the final step is a rename and not a copy.
    const QString staging = siblingName(QDir(folder).absolutePath(), QStringLiteral("extract"));
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return fail(error, QObject::tr("Could not create %1.").arg(staging));
    const QDir stagingDir(staging);
    // From here on a failure must go through this, so that the staging folder is removed too.
    auto abandon = [&](const QString& text) {
        QDir(staging).removeRecursively();
        return fail(error, text);
    };

    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
        const QString name = info.name;
        // Checked before a path is built from the name. Links are refused because a later entry
        // could be written through one.
        if (!isSafeEntryName(name) || info.isSymbolicLink())
            return abandon(QObject::tr("%1 holds an entry that points outside its folder: %2").arg(archivePath, name));
        const QString target = QDir::cleanPath(stagingDir.absoluteFilePath(name));
        // The slash matters: without it a sibling whose name merely begins with the staging name
        // would match. An entry such as "./" resolves to the staging folder itself and is refused
        // too.
        if (!target.startsWith(stagingDir.absolutePath() + QLatin1Char('/')))
            return abandon(QObject::tr("%1 holds an entry that points outside its folder: %2").arg(archivePath, name));

        // Tests name because cleanPath() has removed the trailing slash from target.
        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(target);
            continue;
        }
        // An archive need not list a folder before the files in it, so the parents are made here.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            in.close();
            return abandon(QObject::tr("Could not extract %1.").arg(name));
        }
        const Copy copied = copyAtMost(in, out, qint64(info.uncompressedSize));
        in.close();
        if (copied == Copy::TooLong)
            return abandon(QObject::tr("%1 is damaged: %2 holds more than it declares.").arg(archivePath, name));
        if (copied == Copy::Failed)
            return abandon(QObject::tr("Could not extract %1.").arg(name));
        // The checksum is verified when the entry is closed, so this has to come after in.close().
        if (in.getZipError() != UNZ_OK)
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
    }
    if (zip.getZipError() != UNZ_OK)
        return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
    zip.close();

    // Only now is the old folder given up, so no stale file of another project stays behind.
    QDir(folder).removeRecursively();
    // QDir::rename() does not replace an existing folder, which is why the old one is removed
    // first.
    if (!QDir().rename(staging, folder))
        return abandon(QObject::tr("Could not replace %1.").arg(folder));
    return true;
}
