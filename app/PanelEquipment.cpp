/*
 * Builds the device tab and turns device data into cards of the equipment list. The button hands
 * creation over to the main window, while addItem(), updateItem() and clear() change just the
 * list.
 */
#include "app/PanelEquipment.h"

#include "app/EquipmentModels.h"
#include "app/MainWindow.h"
#include "app/UiEquipmentList.h"

#include <QDebug>
#include <QPushButton>
#include <QVBoxLayout>

PanelEquipment::PanelEquipment(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    newEquip = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("New Equip"), this);
    equipmentList = new UiEquipmentList(this);
    layout->addWidget(newEquip);
    layout->addWidget(equipmentList);
    connect(newEquip, &QPushButton::clicked, this, [] {
        if (theMainWindow)
            theMainWindow->newEquipment();
    });
}

bool PanelEquipment::addItem(const QString& id, int modelIndex, const QString& name, const QString& ip)
{
    // The model name both validates the index and selects the icon, so an unknown index is logged
    // and refused before the list changes.
    const QString model = equipmentModelName(modelIndex);
    if (model.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Device %1 has an unknown model index %2").arg(id).arg(modelIndex);
        return false;
    }
    const QString icon = QStringLiteral("./res/equipment/%1.png").arg(model);
    // The card's title joins name and ip with a hyphen; id is what updateItem() later passes to
    // address the card.
    equipmentList->addItem(name + QLatin1Char('-') + ip, icon, id, name);
    return true;
}

void PanelEquipment::clear()
{
    equipmentList->clear();
}

void PanelEquipment::updateItem(const QString& id, const QString& ip)
{
    equipmentList->updateItem(id, ip);
}
