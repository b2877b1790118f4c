#include "app/IconTheme.h"

#include <QDir>
#include <QIcon>
#include <QStringList>

namespace IconTheme {

void install(const QString& runtimeFolder)
{
    // An absolute path: the tests and the wizards change the working directory later.
    const QString folder = QDir(runtimeFolder).absoluteFilePath(QStringLiteral("theme/icons"));
    QIcon::setThemeSearchPaths({folder});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QString::fromLatin1(themeName));
}

}
