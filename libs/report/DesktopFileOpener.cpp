#include "libs/report/DesktopFileOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace DesktopFileOpener {

bool hasDesktop()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A bare X server (as tests run under) has no session to hand files to.
    if (qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP") && qEnvironmentVariableIsEmpty("DESKTOP_SESSION"))
        return false;
#endif
    return true;
}

bool open(const QString& path)
{
    if (!hasDesktop())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace DesktopFileOpener
