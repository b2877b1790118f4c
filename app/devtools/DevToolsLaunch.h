#pragma once

class MainWindow;
class QWidget;

// Ways to open the developer tools; nothing in the program calls them.
// Three theme editors in docks of the central area: the widget, dock and ribbon sheets.
void initThemeEditor(MainWindow& window);
// The widget gallery as a modal dialog.
void showWidgetGallery(QWidget* parent);
