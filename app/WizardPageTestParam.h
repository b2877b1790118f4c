#pragma once

#include <QWizardPage>

class DeviceSearch;
class DeviceTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Second page of the test wizard: the test of the chosen type and the device address, with
// the network search.
class WizardPageTestParam : public QWizardPage
{
    Q_OBJECT

public:
    explicit WizardPageTestParam(QWidget* parent = nullptr);

    void initializePage() override;

    // The entries offered for a test type (the index is what the "type" field carries).
    static QStringList typeEntries(int testType);

    QComboBox* typeCombo;
    QComboBox* deviceCombo;
    QWidget* searchPage;
    int testType = -1;
    QLineEdit* ipEdit;
    QLineEdit* portEdit;

private:
    void showSearchReply(int index);

    DeviceTable* table;
    DeviceSearch* search;
    QLabel* localIpLabel;
    bool addressTakenFromSearch = false;
};
