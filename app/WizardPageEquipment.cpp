#include "app/WizardPageEquipment.h"

#include "app/EquipmentFlow.h"
#include "app/EquipmentItem.h"
#include "toolkit/widgets/FlowLayout.h"
#include "toolkit/widgets/ToolBox.h"

#include <QButtonGroup>
#include <QDebug>
#include <QVBoxLayout>

QStringList WizardPageEquipment::modelNames()
{
    return {QStringLiteral("T254C"), QStringLiteral("T521H"), QStringLiteral("T573A1"), QStringLiteral("T537C1"),
            QStringLiteral("Z512H")};
}

WizardPageEquipment::WizardPageEquipment(QWidget* parent)
    : QWizardPage(parent)
    , group(new QButtonGroup)
{
    setTitle(tr("Select type"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBox = new ToolBox(this);
    layout->addWidget(toolBox);

    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        qDebug() << "单击id为 " << id;
        emit equipmentChanged(id);
    });
    registerField(QStringLiteral("equipment"), this, "equipment", SIGNAL(equipmentChanged(int)));

    auto* flow = new EquipmentFlow;
    toolBox->addWidget(flow, tr("Power test"), true);
    const QStringList models = modelNames();
    for (int j = 0; j < models.size(); ++j) {
        auto* item = new EquipmentItem(models.at(j), QStringLiteral("---"),
                                       QStringLiteral("./res/equipment/%1.png").arg(models.at(j)), flow);
        flow->flowLayout()->addWidget(item);
        group->addButton(item, j);
    }
    group->setExclusive(true);
    group->button(2)->setChecked(true);
}

WizardPageEquipment::~WizardPageEquipment()
{
    delete group;
}

int WizardPageEquipment::equipment() const
{
    return group ? group->checkedId() : -1;
}
