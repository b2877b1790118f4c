#pragma once

#include <QWizard>

class WizardPageEquipment;
class WizardPageEquipmentConnect;

// The two-page wizard that describes a new device: model, then alias, port and address.
class WizardUiEquipment : public QWizard
{
    Q_OBJECT

public:
    explicit WizardUiEquipment(QWidget* parent = nullptr);

    WizardPageEquipment* modelPage() const { return pageModel; }
    WizardPageEquipmentConnect* connectPage() const { return pageConnect; }

private:
    WizardPageEquipment* pageModel;
    WizardPageEquipmentConnect* pageConnect;
};
