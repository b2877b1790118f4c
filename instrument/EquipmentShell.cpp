/*
 * Passes requests from instrument pages to the first receiver available: a hook, then the page
 * shell, and for connect and disconnect finally its own signals. attach() fills the hooks with
 * calls into the main window by method name and chains the window's signals to the ones here, so
 * pages need to know only this object. Hooks are plain members, and a later assignment replaces
 * the earlier one.
 */
#include "instrument/EquipmentShell.h"

#include "app/services/PageShell.h"

#include <QMetaMethod>
#include <QTabWidget>

// Built at the first call, so it is there whichever page asks first.
EquipmentShell& EquipmentShell::instance()
{
    static EquipmentShell shell;
    return shell;
}

// The first signal passes ok by reference, so a directly connected page can refuse. If a page sets
// it to false during a connect, the second signal and the return value both carry false.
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
    // A shell without a window cannot carry out the request, so it is skipped in favour of the
    // signals.
    if (PageShell* shell = PageShell::instance(); shell && shell->window())
        return shell->connectEquipment(id);
    return requestConnection(id, true);
}

bool EquipmentShell::disconnectEquipment(const QString& id)
{
    if (disconnectHook)
        return disconnectHook(id);
    if (PageShell* shell = PageShell::instance(); shell && shell->window())
        return shell->disconnectEquipment(id);
    return requestConnection(id, false);
}

void EquipmentShell::updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value)
{
    // There is no signal to fall back on here: without a hook or a shell the update is dropped.
    if (updateAddressHook)
        updateAddressHook(id, ip, port, value);
    else if (PageShell* shell = PageShell::instance())
        shell->updateEquipmentAddress(id, ip, port, value);
}

QTabWidget* EquipmentShell::parameterTabs() const
{
    PageShell* shell = PageShell::instance();
    if (QTabWidget* tabs = shell ? shell->parameterTabs() : nullptr)
        return tabs;
    return fallbackParameterTabs;
}

void EquipmentShell::setCurrentEquipmentPage(UiEquipment* page)
{
    if (PageShell* shell = PageShell::instance())
        shell->setCurrentEquipmentPage(page);
}

void EquipmentShell::setDockIcon(const QString& id, const QString& icon)
{
    if (PageShell* shell = PageShell::instance())
        shell->setDockIcon(id, icon);
}

void EquipmentShell::setActionChecked(const QString& text, bool checked)
{
    if (PageShell* shell = PageShell::instance())
        shell->setActionChecked(text, checked);
}

void EquipmentShell::attach(QObject* mainWindow)
{
    // A second attach would forward each signal twice. m_attached is a QPointer and turns null
    // when the window dies, so a new window is accepted even at the same address.
    if (!mainWindow || m_attached == mainWindow)
        return;
    m_attached = mainWindow;
    const QMetaObject* mo = mainWindow->metaObject();
    for (const char* signature : {"equipmentConnectChanged(QString,bool&)", "equipmentConnectStatus(QString,bool)",
                                  "AllStart(QString,bool)", "equipmentSave(QString)", "equipmentOpen(QString)"}) {
        if (mo->indexOfSignal(signature) < 0)
            continue;
        // The leading 2 is the code the SIGNAL() macro puts before a signature; it is added by
        // hand because the names come from a list. The connection must be direct so that the bool&
        // still refers to the sender's variable.
        const QByteArray signal = QByteArray("2") + signature;
        connect(mainWindow, signal.constData(), this, signal.constData(), Qt::DirectConnection);
    }
    // The hooks can outlive the window, so they hold a guarded pointer and test it at each call.
    QPointer<QObject> window = mainWindow;
    // Once the window is gone, requests go straight to the pages again.
    const auto requester = [this, window](const char* method, bool connecting) {
        return [this, window, method, connecting](const QString& id) {
            if (!window)
                return requestConnection(id, connecting);
            // Stays false, a refusal, if the method cannot be invoked.
            bool ok = false;
            QMetaObject::invokeMethod(window, method, Qt::DirectConnection, Q_RETURN_ARG(bool, ok), Q_ARG(QString, id));
            return ok;
        };
    };
    if (mo->indexOfMethod("connectEquipment(QString)") >= 0)
        connectHook = requester("connectEquipment", true);
    if (mo->indexOfMethod("disconnectEquipment(QString)") >= 0)
        disconnectHook = requester("disconnectEquipment", false);
    if (mo->indexOfMethod("updateEquipmentAddress(QString,QString,QString,double)") >= 0) {
        updateAddressHook = [window](const QString& id, const QString& ip, const QString& port, double value) {
            if (window)
                QMetaObject::invokeMethod(window, "updateEquipmentAddress", Qt::DirectConnection, Q_ARG(QString, id),
                                          Q_ARG(QString, ip), Q_ARG(QString, port), Q_ARG(double, value));
        };
    }
}
