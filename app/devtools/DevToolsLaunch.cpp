/*
 * Opens the developer tools from outside their own classes. Each theme editor is given a file and
 * a function that applies its text to one target: the whole application, the outer dock manager or
 * the ribbon.
 */
#include "app/devtools/DevToolsLaunch.h"

#include "app/MainWindow.h"
#include "app/devtools/ThemeEditor.h"
#include "app/devtools/WidgetGallery.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"
#include "libs/ribbon/SARibbonBar.h"

#include <QApplication>

void initThemeEditor(MainWindow& window)
{
    ads::CDockManager* manager = window.centralDockManager;
    if (!manager)
        return;
    auto dockFor = [](const QString& title, QWidget* editor, QSize size, QSize minimum) {
        auto* dock = new ads::CDockWidget(title);
        dock->setWidget(editor);
        dock->resize(size);
        dock->setMinimumSize(minimum);
        return dock;
    };
    auto* widgetEditor = new ThemeEditor(QStringLiteral("./theme/darkstyle.qss"),
                                         [](const QString& sheet) { qApp->setStyleSheet(sheet); });
    ads::CDockWidget* first = dockFor(QStringLiteral("widget"), widgetEditor, QSize(100, 150), QSize(100, 150));
    // The first dock creates the area at the right; the other two need that area to be added as
    // its tabs.
    ads::CDockAreaWidget* area = manager->addDockWidget(ads::RightDockWidgetArea, first);

    ads::CDockManager* outer = window.dockManager;
    // The lambdas keep plain pointers, so the window and its outer manager must live as long as
    // the editors can preview.
    auto* dockEditor = new ThemeEditor(QStringLiteral("./theme/dock.qss"), [outer](const QString& sheet) {
        if (outer)
            outer->setStyleSheet(sheet);
    });
    manager->addDockWidgetTabToArea(dockFor(QStringLiteral("dock"), dockEditor, QSize(250, 150), QSize(200, 150)), area);

    MainWindow* target = &window;
    auto* ribbonEditor = new ThemeEditor(QStringLiteral("./theme/ribbon.qss"), [target](const QString& sheet) {
        if (SARibbonBar* bar = target->ribbonBar()) {
            bar->setStyleSheet(sheet);
            // A new sheet can change sizes, so the ribbon lays itself out again.
            bar->updateRibbonGeometry();
        }
    });
    manager->addDockWidgetTabToArea(dockFor(QStringLiteral("ribbon"), ribbonEditor, QSize(250, 150), QSize(200, 150)),
                                    area);
}

void showWidgetGallery(QWidget* parent)
{
    WidgetGallery gallery(parent);
    // exec() blocks until the dialog closes, which lets the gallery live on the stack.
    gallery.exec();
}
