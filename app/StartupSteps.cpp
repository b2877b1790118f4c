/*
 * Picks the working folder and the interface language from the arguments and the file system,
 * keeping no state.
 */
#include "app/StartupSteps.h"

#include <QDir>
#include <QFileInfo>

namespace StartupSteps {

QString findWorkingDirectory(const QString& executableDir)
{
    QDir dir(executableDir);
    // From /a/b/c the folders tested are /a/b/c, /a/b, /a and /, where cdUp() fails and ends the
    // search early.
    for (int level = 0; level < 5; ++level) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("config"))) &&
            QFileInfo::exists(dir.filePath(QStringLiteral("res"))))
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return QString();
}

QString chooseLanguage(const QString& stored, bool systemIsEnglish)
{
    if (!stored.isEmpty())
        return stored;
    return systemIsEnglish ? QStringLiteral("en") : QStringLiteral("cn");
}

} // namespace StartupSteps
