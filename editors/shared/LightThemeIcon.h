#pragma once

#include <QIcon>
#include <QString>

// A standard action's icon for the editors' light windows (and a light button elsewhere): the icon
// of that freedesktop name in Papirus, the light variant of the program's icon theme, staged beside
// it in the same icon folder (QIcon::themeSearchPaths()). The program's own theme, Papirus-Dark,
// draws its glyphs light for the dark style, which would not show on the editors' light tool bars.
class LightThemeIcon
{
public:
    static constexpr const char* themeName = "Papirus";

    // The icon at every size the light theme draws it; where it has none, the application
    // theme's icon of that name (null when neither has one).
    static QIcon named(const QString& name);
};
