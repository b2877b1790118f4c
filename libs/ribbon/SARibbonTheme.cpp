/*
 * Turns a theme number into a style sheet by filling one shared template with the eight colours of
 * a palette. The markers %1 to %8 follow the order of the Palette fields, so a field, its place in
 * each initialiser and its argument in sheetFor have to change together.
 */
#include "libs/ribbon/SARibbonTheme.h"

namespace {

// Colours as style sheet text. The palettes are filled by position and point to string literals,
// which live as long as the program.
struct Palette
{
    const char* bar;
    const char* page;
    const char* text;
    const char* border;
    const char* hover;
    const char* pressed;
    const char* appButton;
    const char* appButtonText;
};

QString sheetFor(const Palette& p)
{
    // The page colour %2 also paints the selected tab and its bottom border, so that the tab seems
    // to run into the page; the border colour %4 doubles as the text colour of disabled buttons.
    // One arg call takes all eight strings and replaces the markers in a single pass, so inserted
    // text is not searched for markers again.
    return QStringLiteral(R"(
SARibbonBar { background: %1; color: %3; }
SARibbonBar QStackedWidget#SARibbonStackedWidget { background: %2; border-top: 1px solid %4; border-bottom: 1px solid %4; }
SARibbonCategory { background: %2; }
SARibbonPannel { background: transparent; border: none; }
SARibbonPannel QLabel#SARibbonPannelTitle { color: %3; background: transparent; border: none; }
SARibbonBar QFrame#SARibbonSeparator { color: %4; background: %4; border: none; max-width: 1px; margin: 4px 1px; }
SARibbonToolButton { color: %3; background: transparent; border: 1px solid transparent; border-radius: 3px; padding: 2px 4px; }
SARibbonToolButton:hover { background: %5; border: 1px solid %4; }
SARibbonToolButton:pressed, SARibbonToolButton:checked { background: %6; border: 1px solid %4; }
SARibbonToolButton:disabled { color: %4; }
SARibbonTabBar { background: transparent; }
SARibbonTabBar::tab { color: %3; background: transparent; border: 1px solid transparent; border-bottom: none; padding: 4px 14px; margin: 0px 1px; min-width: 40px; }
SARibbonTabBar::tab:hover { background: %5; }
SARibbonTabBar::tab:selected { background: %2; border: 1px solid %4; border-bottom: 1px solid %2; }
SARibbonApplicationButton { color: %8; background: %7; border: none; padding: 4px 12px; margin: 0px 4px 0px 0px; }
SARibbonApplicationButton:hover { background: %6; }
SARibbonButtonGroupWidget QToolButton { color: %3; background: transparent; border: 1px solid transparent; padding: 2px 6px; }
SARibbonButtonGroupWidget QToolButton:hover { background: %5; border: 1px solid %4; }
)")
        .arg(QLatin1String(p.bar), QLatin1String(p.page), QLatin1String(p.text), QLatin1String(p.border),
             QLatin1String(p.hover), QLatin1String(p.pressed), QLatin1String(p.appButton),
             QLatin1String(p.appButtonText));
}

}

QString SARibbonTheme::styleSheet(int theme)
{
    static const Palette light{"#f3f3f3", "#fbfbfb", "#202020", "#c8c8c8", "#e3eefa", "#c6dcf4", "#2b579a", "#ffffff"};
    static const Palette blue{"#dbe6f4", "#f5f8fc", "#1e2a3a", "#a9bcd6", "#cfe0f5", "#a9c8ee", "#1a5ea8", "#ffffff"};
    static const Palette dark{"#19232d", "#232f3b", "#e0e1e3", "#455364", "#2c3d4f", "#346792", "#1a72bb", "#ffffff"};
    switch (theme) {
    case RibbonThemeBlue:
        return sheetFor(blue);
    case RibbonThemeDark:
        return sheetFor(dark);
    // RibbonThemeLight has no case of its own and comes through here, as 2 or 3 would.
    default:
        return sheetFor(light);
    }
}
