/*
 * Lets the user pick a concrete test and the address of the device to run it on. The constructor
 * builds three sections, registers the choices as wizard fields and starts the network search at
 * once, while the first page may still be showing. Replies arrive one by one through
 * showSearchReply, which fills the table and once proposes an address. The test list is filled
 * only in initializePage, because it depends on the type chosen on the page before.
 */
#include "app/WizardPageTestParam.h"

#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "toolkit/widgets/ToolBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Four numbers from 0 to 255 joined by dots. For 256 the first two alternatives fail and the third
// can take only 25, so the dot that must follow is missing and the number is refused.
const char* ipPattern = "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";
}

// The order of each list matters: the combo box index is what the wizard passes on, so moving an
// entry changes the meaning of a stored index. An unknown type, such as -1, gives an empty list.
QStringList WizardPageTestParam::typeEntries(int testType)
{
    switch (testType) {
    case 0: return {tr("LVRT"), tr("HVRT")};
    case 1: return {tr("RecWave"), tr("Startup"), tr("Rlocked"), tr("VolStore"), tr("DatRecord"), tr("TRANsient")};
    case 2: return {tr("FastExtraction")};
    case 3: return {tr("D512O-Vedo")};
    case 4: return {tr("IEC test")};
    default: return {};
    }
}

WizardPageTestParam::WizardPageTestParam(QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Configure test parameters"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBox = new ToolBox(this);
    layout->addWidget(toolBox);

    auto* typePage = new QWidget;
    typePage->setMinimumHeight(60);
    auto* typeGrid = new QGridLayout(typePage);
    typeCombo = new QComboBox(typePage);
    typeGrid->addWidget(new QLabel(tr("Test type"), typePage), 0, 0);
    typeGrid->addWidget(typeCombo, 0, 1);
    toolBox->addWidget(typePage, tr("1: Please select the type of test you need to perform."), true);

    auto* devicePage = new QWidget;
    devicePage->setMinimumHeight(100);
    auto* deviceGrid = new QGridLayout(devicePage);
    deviceCombo = new QComboBox(devicePage);
    deviceCombo->addItems({QStringLiteral("T573A1"), QStringLiteral("T537C1")});
    ipEdit = new QLineEdit(QStringLiteral("127.0.0.1"), devicePage);
    ipEdit->setClearButtonEnabled(true);
    ipEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(ipPattern)), ipEdit));
    portEdit = new QLineEdit(QStringLiteral("30000"), devicePage);
    deviceGrid->addWidget(new QLabel(tr("Device"), devicePage), 0, 0);
    deviceGrid->addWidget(deviceCombo, 0, 1);
    deviceGrid->addWidget(new QLabel(tr("IP_addr"), devicePage), 0, 2);
    deviceGrid->addWidget(ipEdit, 0, 3);
    deviceGrid->addWidget(new QLabel(tr("Port"), devicePage), 1, 2);
    deviceGrid->addWidget(portEdit, 1, 3);
    toolBox->addWidget(devicePage, tr("2: Please select the device you used for testing"), true);

    searchPage = new QWidget;
    searchPage->setStyleSheet(QStringLiteral("color:#aaaaaa;  font-size: 11px;"));
    auto* searchGrid = new QGridLayout(searchPage);
    localIpLabel = new QLabel(searchPage);
    auto* hint = new QLabel(tr("Devices on the same network segment as this machine are listed below and can be connected."),
                            searchPage);
    localIpLabel->setEnabled(false);
    hint->setEnabled(false);
    table = new DeviceTable(searchPage);
    table->setMaximumSize(500, 100);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    searchGrid->addWidget(localIpLabel, 0, 0);
    searchGrid->addWidget(hint, 1, 0);
    searchGrid->addWidget(table, 2, 0);
    toolBox->addWidget(searchPage, tr("Device search"), true);

    // Only the first local address shapes the label and the proposed address, while the search
    // below gets the whole list. With no local address the edit keeps 127.0.0.1.
    const QStringList locals = localIPv4Addresses();
    if (!locals.isEmpty()) {
        localIpLabel->setText(tr("Local ip :  ") + locals.first());
        ipEdit->setText(DeviceSearch::networkPrefix(locals.first()) + QStringLiteral(".254"));
    }

    // Any cell of a row selects the device, since the address is read from column 1 of the current
    // row. The current item is null when the selection is lost, and a cell that was never filled
    // has no item.
    connect(table, &QTableWidget::currentItemChanged, this, [this](QTableWidgetItem* current) {
        if (!current)
            return;
        const QTableWidgetItem* ip = table->item(current->row(), 1);
        if (ip && !ip->text().isEmpty())
            ipEdit->setText(ip->text());
    });

    // By default a combo box field carries its current index and a line edit field its text.
    registerField(QStringLiteral("type"), typeCombo);
    registerField(QStringLiteral("equipment"), deviceCombo);
    registerField(QStringLiteral("ip"), ipEdit);
    registerField(QStringLiteral("port"), portEdit);

    search = new DeviceSearch(locals, this);
    // Connected before start() so that no early reply is missed.
    connect(search, &DeviceSearch::deviceFound, this, &WizardPageTestParam::showSearchReply);
    search->start();
}

// The index names both the entry in the search's device list and the one passed to the table, so
// it must lie within devices().
void WizardPageTestParam::showSearchReply(int index)
{
    const DeviceSearch::Device& device = search->devices().at(index);
    table->showDevice(index, device);
    // Only the first connectable device sets the address; later replies update the table without
    // changing the edit again.
    if (device.connectable && !addressTakenFromSearch) {
        addressTakenFromSearch = true;
        ipEdit->setText(device.ip);
    }
}

// QWizard calls this on moving forward to the page. Fields are shared by the wizard's pages, so
// the type registered by the first page can be read here.
void WizardPageTestParam::initializePage()
{
    testType = field(QStringLiteral("test_type")).toInt();
    typeCombo->clear();
    typeCombo->addItems(typeEntries(testType));
    // Types 3 and 4 each leave a single device to choose.
    if (testType == 3) {
        deviceCombo->clear();
        deviceCombo->addItem(QStringLiteral("Z512H"));
    } else if (testType == 4) {
        deviceCombo->clear();
        deviceCombo->addItem(QStringLiteral("T537H"));
    }
}
