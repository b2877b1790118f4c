#pragma once

#include <QWizardPage>

class QButtonGroup;

// First page of the equipment wizard: the instrument model.
class WizardPageEquipment : public QWizardPage
{
    Q_OBJECT
    Q_PROPERTY(int equipment READ equipment NOTIFY equipmentChanged)

public:
    explicit WizardPageEquipment(QWidget* parent = nullptr);
    ~WizardPageEquipment() override;

    int equipment() const;

    // The models the wizard offers, in button order (button id = model index).
    static QStringList modelNames();

signals:
    void equipmentChanged(int id);

private:
    QButtonGroup* group;
};
