#pragma once

#include <QString>

class QObject;
class QTabWidget;
class UiEquipment;

// What a page may ask of the program's main window, without knowing the window's class. The shell
// installs its implementation when it starts; with none installed (a page built by a test), or
// once the window is gone, window() is null and every request does nothing.
class PageShell
{
public:
    virtual ~PageShell() = default;

    static PageShell* instance();
    // nullptr removes the installed shell.
    static void install(PageShell* shell);
    // The installed shell's window, or null.
    static QObject* mainWindow();

    // The window object whose device signals the instrument pages follow.
    virtual QObject* window() const = 0;
    // Keeps IP and port of a test in the project and shows the IP on the test's entry.
    virtual void updateTestAddress(const QString& testId, const QString& ip, const QString& port) = 0;
    virtual bool connectEquipment(const QString& id) = 0;
    virtual bool disconnectEquipment(const QString& id) = 0;
    virtual void updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value) = 0;
    virtual QTabWidget* parameterTabs() const = 0;
    virtual void setCurrentEquipmentPage(UiEquipment* page) = 0;
    // The icon of a device page's tab, by its file or its name in the icon theme (ActionIcon).
    virtual void setDockIcon(const QString& id, const QString& icon) = 0;
    virtual void setActionChecked(const QString& text, bool checked) = 0;
};
