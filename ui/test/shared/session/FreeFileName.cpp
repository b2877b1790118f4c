/*
 * Tries candidate names against the directory until one is not found there; nothing is created or
 * reserved.
 */
#include "ui/test/shared/session/FreeFileName.h"

#include <QFileInfo>

QString FreeFileName::of(const QDir& dir, const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without a dot, or with the only dot in first place, the number goes at the very end: ".csv"
    // becomes ".csv_2".
    if (dot <= 0)
        return ofBase(dir, fileName, {QString()});
    return ofBase(dir, fileName.left(dot), {fileName.mid(dot)}) + fileName.mid(dot);
}

QString FreeFileName::ofBase(const QDir& dir, const QString& base, const QStringList& extensions)
{
    auto taken = [&](const QString& name) {
        for (const QString& extension : extensions)
            if (QFileInfo::exists(dir.filePath(name + extension)))
                return true;
        return false;
    };
    QString name = base;
    for (int n = 2; taken(name); ++n)
        name = base + QStringLiteral("_%1").arg(n);
    return name;
}
