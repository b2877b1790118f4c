#pragma once

#include <QString>

// The icon theme the program draws its standard actions from (new, open, save, print, undo,
// connect, start, ...): the icons of Debian's Papirus-Dark theme that the build stages beside the
// program in "theme/icons". Buttons ask for them by their freedesktop names (QIcon::fromTheme).
namespace IconTheme {

inline constexpr char themeName[] = "Papirus-Dark";

// Makes the theme staged in runtimeFolder ("<runtimeFolder>/theme/icons") the application's icon
// theme. It never falls back to the desktop's own theme, so every machine shows the same icons.
void install(const QString& runtimeFolder);

}
