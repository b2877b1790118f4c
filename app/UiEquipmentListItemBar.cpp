#include "app/UiEquipmentListItemBar.h"

#include "app/MainWindow.h"

#include <QHBoxLayout>
#include <QPushButton>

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
    deleteBtn = new QPushButton(this);
    deleteBtn->setObjectName(QStringLiteral("Delete"));
    deleteBtn->setToolTip(tr("Delete"));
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
    if (theMainWindow)
        theMainWindow->openEquipmentPage(id, id, QString());
}
