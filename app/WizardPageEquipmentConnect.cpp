#include "app/WizardPageEquipmentConnect.h"

#include "app/services/AppHelpers.h"
#include "app/services/AppSettings.h"
#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "app/MainWindow.h"
#include "app/WizardPageEquipment.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace {
const char* ipPattern = "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";
}

WizardPageEquipmentConnect::WizardPageEquipmentConnect(QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Connect devices"));
    auto* form = new QFormLayout(this);
    AppSettings& settings = AppSettings::instance();
    const QList<int> margins = toIntList(settings.value(QStringLiteral("ui_equipment_wizard_connect/margins")).toString());
    if (margins.size() == 4)
        form->setContentsMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
    form->setVerticalSpacing(settings.value(QStringLiteral("ui_equipment_wizard_connect/vspacing")).toInt());
    form->setHorizontalSpacing(settings.value(QStringLiteral("ui_equipment_wizard_connect/hspacing")).toInt());

    const QStringList locals = localIPv4Addresses();

    Alias = new QLineEdit(QStringLiteral("Mv"), this);
    Type = new QLineEdit(this);
    Type->setEnabled(false);
    COMM = new QLineEdit(tr("Tcp/IP"), this);
    COMM->setEnabled(false);
    Port = new QLineEdit(QStringLiteral("30000"), this);
    EquipmentIP = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    localIpLabel = new QLabel(tr("Local ip"), this);
    if (!locals.isEmpty()) {
        localIpLabel->setText(tr("Local ip :  ") + locals.first());
        EquipmentIP->setText(DeviceSearch::networkPrefix(locals.first()) + QStringLiteral(".254"));
    }
    localIpLabel->setEnabled(false);
    EquipmentIP->setClearButtonEnabled(true);
    EquipmentIP->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(ipPattern)), this));
    auto* hint = new QLabel(tr("Devices on the same network segment as this machine are listed below and can be connected."),
                            this);
    hint->setEnabled(false);

    form->addRow(tr("Alias"), Alias);
    form->addRow(tr("Type"), Type);
    form->addRow(tr("COMM"), COMM);
    form->addRow(tr("Port"), Port);
    form->addRow(tr("Equipment IP"), EquipmentIP);
    form->addRow(new QLabel(this), localIpLabel);
    form->addRow(new QLabel(QStringLiteral("  "), this), hint);

    registerField(QStringLiteral("name"), Alias);
    registerField(QStringLiteral("type"), Type);
    registerField(QStringLiteral("communicate"), COMM);
    registerField(QStringLiteral("port"), Port);
    registerField(QStringLiteral("ip"), EquipmentIP);

    table = new DeviceTable(this);
    form->addRow(table);
    connect(table, &QTableWidget::currentItemChanged, this, [this](QTableWidgetItem* current) {
        if (!current)
            return;
        const QTableWidgetItem* ip = table->item(current->row(), 1);
        if (ip && !ip->text().isEmpty())
            EquipmentIP->setText(ip->text());
    });

    search = new DeviceSearch(locals, this);
    connect(search, &DeviceSearch::deviceFound, this, &WizardPageEquipmentConnect::showSearchReply);
    search->start();
}

void WizardPageEquipmentConnect::showSearchReply(int index)
{
    const DeviceSearch::Device& device = search->devices().at(index);
    table->showDevice(index, device);
    // The first module that can be reached is proposed as the address.
    if (device.connectable && !addressTakenFromSearch) {
        addressTakenFromSearch = true;
        EquipmentIP->setText(device.ip);
    }
}

void WizardPageEquipmentConnect::initializePage()
{
    const int index = field(QStringLiteral("equipment")).toInt();
    const QString model = WizardPageEquipment::modelNames().value(index);
    Type->setText(model);
    Alias->setText(QStringLiteral("Mv") + model);
    EquipmentIP->setFocus(Qt::OtherFocusReason);
}

bool WizardPageEquipmentConnect::validatePage()
{
    auto refuse = [this](const QString& text) {
        QMessageBox::warning(this, tr("MORVANE"), text, QMessageBox::Ok);
        return false;
    };
    if (field(QStringLiteral("name")).toString().isEmpty())
        return refuse(tr("Please input Alias"));
    // The input mask pads the text with a literal blank.
    const QString ip = field(QStringLiteral("ip")).toString().trimmed();
    if (ip.isEmpty() || ip == QLatin1String("..."))
        return refuse(tr("Please input IP"));
    if (theMainWindow && theMainWindow->doc.containsEquipmentIp(ip))
        return refuse(tr("IP cannot be repeated."));
    return true;
}
