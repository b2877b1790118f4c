#pragma once

#include <QWidget>

class QPushButton;
class UiEquipmentList;

// The device tab of the left side panel: "New Equip" above the list of the project's devices.
class PanelEquipment : public QWidget
{
    Q_OBJECT

public:
    explicit PanelEquipment(QWidget* parent = nullptr);

    // Appends the card of a device; a model index outside the model list is refused (false).
    bool addItem(const QString& id, int modelIndex, const QString& name, const QString& ip);
    void clear();
    void updateItem(const QString& id, const QString& ip);

    UiEquipmentList* list() const { return equipmentList; }
    QPushButton* newButton() const { return newEquip; }

private:
    QPushButton* newEquip;
    UiEquipmentList* equipmentList;
};
