#include "app/ProjectArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <cstdio>

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString siblingName(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2-%3")
                                           .arg(info.fileName(), tag,
                                                QUuid::createUuid().toString(QUuid::Id128).left(8)));
}

} // namespace

bool ProjectArchive::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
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

bool ProjectArchive::extract(const QString& archivePath, const QString& folder, QString* error)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(error, QObject::tr("%1 is not a readable project file.").arg(archivePath));

    const QString staging = siblingName(QDir(folder).absolutePath(), QStringLiteral("extract"));
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return fail(error, QObject::tr("Could not create %1.").arg(staging));
    const QDir stagingDir(staging);
    auto abandon = [&](const QString& text) {
        QDir(staging).removeRecursively();
        return fail(error, text);
    };

    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
        const QString name = info.name;
        if (!isSafeEntryName(name) || info.isSymbolicLink())
            return abandon(QObject::tr("%1 holds an entry that points outside its folder: %2").arg(archivePath, name));
        const QString target = QDir::cleanPath(stagingDir.absoluteFilePath(name));
        if (!target.startsWith(stagingDir.absolutePath() + QLatin1Char('/')))
            return abandon(QObject::tr("%1 holds an entry that points outside its folder: %2").arg(archivePath, name));

        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(target);
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || !JlCompress::copyData(in, out)) {
            in.close();
            return abandon(QObject::tr("Could not extract %1.").arg(name));
        }
        in.close();
        if (in.getZipError() != UNZ_OK)
            return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
    }
    if (zip.getZipError() != UNZ_OK)
        return abandon(QObject::tr("%1 is damaged.").arg(archivePath));
    zip.close();

    // Only now is the old folder given up, so no stale file of another project stays behind.
    QDir(folder).removeRecursively();
    if (!QDir().rename(staging, folder))
        return abandon(QObject::tr("Could not replace %1.").arg(folder));
    return true;
}
