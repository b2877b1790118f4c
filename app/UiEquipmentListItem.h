#pragma once

#include <QWidget>

class UiEquipmentListItemRect;

// One row widget of the device list: the card of device id. The card text is the alias, "-"
// and the address when the row was made; address updates rewrite only the shown title.
class UiEquipmentListItem : public QWidget
{
    Q_OBJECT

public:
    // alias: the device's alias, kept apart from the address; empty takes the card text before
    // its first "-".
    UiEquipmentListItem(const QString& text, const QString& iconPath, const QString& id, QWidget* parent = nullptr,
                        const QString& alias = QString());

    QString id() const { return deviceId; }
    QString text() const { return cardText; }
    QString alias() const { return aliasName; }
    QString title() const;
    void setTitle(const QString& text);
    UiEquipmentListItemRect* card() const { return rect; }

private:
    QString deviceId;
    QString cardText;
    QString aliasName;
    UiEquipmentListItemRect* rect;
};
