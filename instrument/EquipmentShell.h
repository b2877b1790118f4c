#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTabWidget;
class UiEquipment;

// What an instrument page needs of the main window, in one place. The page connects to these
// signals and calls these members; attach() forwards the main window's equipment signals here, and
// requests go to the main window's members (or to a hook set by a test). Without a main window
// connect and disconnect requests go straight to the pages through the signals, as the main window
// would send them.
class EquipmentShell : public QObject
{
    Q_OBJECT
public:
    static EquipmentShell& instance();

    // ok = true (connect) or false (disconnect), equipmentConnectChanged(id, ok), then
    // equipmentConnectStatus(id, ok); returns ok as the page left it. A hook replaces the whole step.
    bool connectEquipment(const QString& id);
    bool disconnectEquipment(const QString& id);
    void updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value);

    // Forwards the main window's equipment signals (equipmentConnectChanged(QString,bool&),
    // equipmentConnectStatus(QString,bool), AllStart(QString,bool), equipmentSave(QString),
    // equipmentOpen(QString)) to this object by direct connections, and routes connect, disconnect
    // and address updates to its connectEquipment(QString), disconnectEquipment(QString) and
    // updateEquipmentAddress(QString,QString,QString,double) when they are slots or invokable.
    // What the window does not declare is left out. Pages call it with PageShell::mainWindow(); once per window.
    void attach(QObject* mainWindow);

    // Main-window members reached through the page shell when there is one.
    QTabWidget* parameterTabs() const;
    void setCurrentEquipmentPage(UiEquipment* page);
    void setDockIcon(const QString& id, const QString& icon);
    void setActionChecked(const QString& text, bool checked);

    std::function<bool(const QString& id)> connectHook;
    std::function<bool(const QString& id)> disconnectHook;
    std::function<void(const QString& id, const QString& ip, const QString& port, double value)> updateAddressHook;
    // Tests without a main window can give the pages a tab widget of their own.
    QTabWidget* fallbackParameterTabs = nullptr;

signals:
    void equipmentConnectChanged(QString id, bool& ok);
    void equipmentConnectStatus(QString id, bool ok);
    void AllStart(QString id, bool b);
    bool equipmentSave(QString id);
    bool equipmentOpen(QString id);

private:
    EquipmentShell() = default;
    QPointer<QObject> m_attached;
    bool requestConnection(const QString& id, bool ok);
};
