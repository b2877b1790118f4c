/*
 * A slash anywhere in the name selects file loading over theme lookup.
 */
#include "toolkit/widgets/ActionIcon.h"

namespace ActionIcon {

QIcon named(const QString& fileOrThemeName)
{
    if (fileOrThemeName.contains(QLatin1Char('/')))
        return QIcon(fileOrThemeName);
    return QIcon::fromTheme(fileOrThemeName);
}

}
