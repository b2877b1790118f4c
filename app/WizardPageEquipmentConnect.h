#pragma once

#include <QWizardPage>

class DeviceSearch;
class DeviceTable;
class QLabel;
class QLineEdit;

// Second page of the equipment wizard: alias, port and address, with the network search.
class WizardPageEquipmentConnect : public QWizardPage
{
    Q_OBJECT

public:
    explicit WizardPageEquipmentConnect(QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;

    QLineEdit* Alias;
    QLineEdit* Type;
    QLineEdit* COMM;
    QLineEdit* Port;
    QLineEdit* EquipmentIP;

private:
    void showSearchReply(int index);

    DeviceTable* table;
    DeviceSearch* search;
    QLabel* localIpLabel;
    bool addressTakenFromSearch = false;
};
