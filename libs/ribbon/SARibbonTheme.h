#pragma once

#include <QString>

// The built-in looks of the ribbon. A theme's sheet only addresses the ribbon's own classes, so
// it can sit on the window while the application and the ribbon bar keep their own sheets.
namespace SARibbonTheme {

enum RibbonTheme {
    RibbonThemeLight = 0,
    RibbonThemeBlue = 1,
    RibbonThemeDark = 5,
};

QString styleSheet(int theme);

}
