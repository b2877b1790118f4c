#include "editors/shared/LightThemeIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QIcon LightThemeIcon::named(const QString& name)
{
    const QString file = name + QStringLiteral(".svg");
    for (const QString& searchPath : QIcon::themeSearchPaths()) {
        const QDir theme(searchPath + QLatin1Char('/') + QLatin1String(themeName));
        if (!QFileInfo::exists(theme.filePath(QStringLiteral("index.theme"))))
            continue;
        // Size folders "16x16", "22x22", ..., each with its context folders (actions, apps, ...).
        // Qt's SVG engine draws one file at every size: the largest drawing is taken.
        QString best;
        int bestSize = 0;
        for (const QString& sizeDir : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            const int size = sizeDir.section(QLatin1Char('x'), 0, 0).toInt();
            const QDir sized(theme.filePath(sizeDir));
            for (const QString& context : sized.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString path = sized.filePath(context + QLatin1Char('/') + file);
                if (size > bestSize && QFileInfo::exists(path)) {
                    best = path;
                    bestSize = size;
                }
            }
        }
        if (!best.isEmpty())
            return QIcon(best);
    }
    return QIcon::fromTheme(name);
}
