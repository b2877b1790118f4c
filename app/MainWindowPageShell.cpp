#include "app/MainWindowPageShell.h"

#include "app/MainWindow.h"
#include "libs/docking/DockWidget.h"
#include "toolkit/widgets/ActionIcon.h"

#include <QIcon>

MainWindowPageShell& MainWindowPageShell::instance()
{
    static MainWindowPageShell shell;
    return shell;
}

QObject* MainWindowPageShell::window() const
{
    return theMainWindow;
}

void MainWindowPageShell::updateTestAddress(const QString& testId, const QString& ip, const QString& port)
{
    if (theMainWindow)
        theMainWindow->updateTestAddress(testId, ip, port);
}

bool MainWindowPageShell::connectEquipment(const QString& id)
{
    return theMainWindow && theMainWindow->connectEquipment(id);
}

bool MainWindowPageShell::disconnectEquipment(const QString& id)
{
    return theMainWindow && theMainWindow->disconnectEquipment(id);
}

void MainWindowPageShell::updateEquipmentAddress(const QString& id, const QString& ip, const QString& port,
                                                 double value)
{
    if (theMainWindow)
        theMainWindow->updateEquipmentAddress(id, ip, port, value);
}

QTabWidget* MainWindowPageShell::parameterTabs() const
{
    return theMainWindow ? theMainWindow->parameterTabs : nullptr;
}

void MainWindowPageShell::setCurrentEquipmentPage(UiEquipment* page)
{
    if (theMainWindow)
        theMainWindow->currentEquipmentPage = page;
}

void MainWindowPageShell::setDockIcon(const QString& id, const QString& icon)
{
    if (!theMainWindow)
        return;
    if (ads::CDockWidget* dock = theMainWindow->equipmentDocks.value(id))
        dock->setIcon(ActionIcon::named(icon));
}

void MainWindowPageShell::setActionChecked(const QString& text, bool checked)
{
    if (theMainWindow)
        theMainWindow->setActionChecked(text, checked);
}
