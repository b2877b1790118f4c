#pragma once

#include <QWidget>

class QPushButton;

// The two buttons above a device card: Connect (checked while the device is not connected) and
// Delete, each with its icon of the program's icon theme and a tool tip. It mirrors every
// connection outcome the main window reports for its device.
class UiEquipmentListItemBar : public QWidget
{
    Q_OBJECT

public:
    UiEquipmentListItemBar(const QString& id, QWidget* parent = nullptr);

    QString id() const { return deviceId; }
    QPushButton* connectButton() const { return connectBtn; }
    QPushButton* deleteButton() const { return deleteBtn; }

signals:
    void equipConnect(QString id, bool connect);
    void equipDelete(QString id);

private:
    void onConnectStatus(const QString& id, bool connected);

    QString deviceId;
    QPushButton* connectBtn;
    QPushButton* deleteBtn;
};
