#include "instrument/EquipmentShell.h"

#include "app/MainWindow.h"
#include "libs/docking/DockWidget.h"

#include <QIcon>
#include <QTabWidget>

EquipmentShell& EquipmentShell::instance()
{
    static EquipmentShell shell;
    return shell;
}

bool EquipmentShell::requestConnection(const QString& id, bool ok)
{
    emit equipmentConnectChanged(id, ok);
    emit equipmentConnectStatus(id, ok);
    return ok;
}

bool EquipmentShell::connectEquipment(const QString& id)
{
    if (connectHook)
        return connectHook(id);
    return requestConnection(id, true);
}

bool EquipmentShell::disconnectEquipment(const QString& id)
{
    if (disconnectHook)
        return disconnectHook(id);
    return requestConnection(id, false);
}

void EquipmentShell::updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value)
{
    if (updateAddressHook)
        updateAddressHook(id, ip, port, value);
}

QTabWidget* EquipmentShell::parameterTabs() const
{
    if (theMainWindow && theMainWindow->parameterTabs)
        return theMainWindow->parameterTabs;
    return fallbackParameterTabs;
}

void EquipmentShell::setCurrentEquipmentPage(UiEquipment* page)
{
    if (theMainWindow)
        theMainWindow->currentEquipmentPage = page;
}

void EquipmentShell::setDockIcon(const QString& id, const QString& iconPath)
{
    if (!theMainWindow)
        return;
    if (ads::CDockWidget* dock = theMainWindow->equipmentDocks.value(id))
        dock->setIcon(QIcon(iconPath));
}

void EquipmentShell::setActionChecked(const QString& text, bool checked)
{
    if (theMainWindow)
        theMainWindow->setActionChecked(text, checked);
}
