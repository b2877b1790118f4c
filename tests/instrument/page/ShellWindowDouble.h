#pragma once

#include <QObject>
#include <QStringList>

// Stands in for the main window in the shell wiring test: the same signals and invokable members.
class ShellWindowDouble : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE bool connectEquipment(const QString& id)
    {
        bool ok = true;
        emit equipmentConnectChanged(id, ok);
        emit equipmentConnectStatus(id, ok);
        calls << QStringLiteral("connect ") + id;
        return ok;
    }
    Q_INVOKABLE bool disconnectEquipment(const QString& id)
    {
        bool ok = false;
        emit equipmentConnectChanged(id, ok);
        emit equipmentConnectStatus(id, ok);
        calls << QStringLiteral("disconnect ") + id;
        return ok;
    }
    Q_INVOKABLE void updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value)
    {
        calls << QStringLiteral("address %1 %2 %3 %4").arg(id, ip, port).arg(value);
    }

    QStringList calls;

signals:
    void equipmentConnectChanged(QString id, bool& ok);
    void equipmentConnectStatus(QString id, bool ok);
    void AllStart(QString id, bool b);
    bool equipmentSave(QString id);
    bool equipmentOpen(QString id);
};
