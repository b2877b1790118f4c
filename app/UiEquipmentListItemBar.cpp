#include "app/UiEquipmentListItemBar.h"

#include "app/MainWindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace {

// What a click on the connect button does: connect while the device is not connected (the
// button checked), disconnect while it is.
QIcon connectIcon(bool connected)
{
    return QIcon::fromTheme(connected ? QStringLiteral("network-disconnect") : QStringLiteral("network-connect"));
}

}

UiEquipmentListItemBar::UiEquipmentListItemBar(const QString& id, QWidget* parent)
    : QWidget(parent)
    , deviceId(id)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connectBtn = new QPushButton(this);
    connectBtn->setObjectName(QStringLiteral("Connect"));
    connectBtn->setCheckable(true);
    connectBtn->setChecked(true);
    connectBtn->setToolTip(tr("Connect"));
    connectBtn->setIcon(connectIcon(false));
    deleteBtn = new QPushButton(this);
    deleteBtn->setObjectName(QStringLiteral("Delete"));
    deleteBtn->setToolTip(tr("Delete"));
    deleteBtn->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    layout->addWidget(connectBtn);
    layout->addWidget(deleteBtn);
    layout->addStretch(1);

    // From the checked (not connected) state a click asks to connect, from the unchecked one to
    // disconnect; the button then follows the outcome the main window reports.
    connect(connectBtn, &QPushButton::clicked, this, [this](bool checked) { emit equipConnect(deviceId, !checked); });
    connect(deleteBtn, &QPushButton::clicked, this, [this] { emit equipDelete(deviceId); });
    if (theMainWindow)
        connect(theMainWindow, &MainWindow::equipmentConnectStatus, this, &UiEquipmentListItemBar::onConnectStatus);
}

void UiEquipmentListItemBar::onConnectStatus(const QString& id, bool connected)
{
    if (id != deviceId)
        return;
    connectBtn->setChecked(!connected);
    connectBtn->setToolTip(connected ? tr("Connected") : tr("Connect"));
    connectBtn->setIcon(connectIcon(connected));
    if (theMainWindow)
        theMainWindow->openEquipmentPage(id, id, QString());
}
