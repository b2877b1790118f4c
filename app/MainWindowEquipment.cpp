// The main window's side of devices: creating them from the wizard, their page docks, connect
// requests passed to the pages, the all-device commands and the central dock arrangements.

#include "app/MainWindow.h"

#include "app/services/AppHelpers.h"
#include "app/EquipmentModels.h"
#include "app/services/EquipmentPageRegistry.h"
#include "app/PanelEquipment.h"
#include "app/WizardUiEquipment.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"
#include "libs/ribbon/SARibbonBar.h"
#include "toolkit/widgets/SlidingStackedWidget.h"

#include <QAbstractButton>
#include <QDebug>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>

namespace {

const char* const disconnectedIcon = "network-disconnect";

}

void MainWindow::newEquipment()
{
    WizardUiEquipment wizard(nullptr);
    wizard.setWindowTitle(tr("Equip-Wizard Page"));
    wizard.setButtonText(QWizard::FinishButton, tr("Finish"));
    if (wizard.exec() != QDialog::Accepted)
        return;
    const int equipment = wizard.field(QStringLiteral("equipment")).toInt();
    const QString name = wizard.field(QStringLiteral("name")).toString();
    const QString port = wizard.field(QStringLiteral("port")).toString().trimmed();
    // The address edit's input mask pads the text with blanks.
    const QString ip = wizard.field(QStringLiteral("ip")).toString().trimmed();
    addEquipment(equipment, name, ip, port);
    showDockingPage();
    if (leftTabs)
        leftTabs->setCurrentIndex(0);
}

void MainWindow::addEquipment(int modelIndex, const QString& name, const QString& ip, const QString& port)
{
    const QString model = equipmentModelName(modelIndex);
    if (model.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Device not created: unknown model index %1").arg(modelIndex);
        return;
    }
    const QString id = compactUuid();
    doc.addEquipment(id, modelIndex, name, ip, port, 20.0);
    if (panelEquipment)
        panelEquipment->addItem(id, modelIndex, name, ip);
    openEquipmentPage(id, name + QStringLiteral("-%0").arg(ip), model);
    QString pageIp = ip;
    QString pagePort = port;
    if (QWidget* page = equipmentPageWidget(id))
        EquipmentPageRegistry::pageType().commInit(page, pageIp, pagePort, 20);
}

void MainWindow::openEquipmentPage(const QString& id, const QString& title, const QString& model)
{
    if (ads::CDockWidget* dock = equipmentDocks.value(id)) {
        dock->toggleView(true);
        dock->setAsCurrentTab();
        return;
    }
    const EquipmentPageType& type = EquipmentPageRegistry::pageType();
    QWidget* page = type.create(id, model);
    auto* dock = new ads::CDockWidget(title);
    // Named by the id, not the title: two devices with one alias and address never collide.
    dock->setObjectName(id);
    dock->setIcon(QIcon::fromTheme(QString::fromLatin1(disconnectedIcon)));
    dock->setWidget(page, ads::CDockWidget::AutoScrollArea);
    dock->setFeature(ads::CDockWidget::DockWidgetFloatable, false);
    dock->setFeature(ads::CDockWidget::DockWidgetPinnable, false);
    centralDockManager->addDockWidgetTabToArea(dock, welcomeDock->dockAreaWidget(), -1);
    equipmentDocks.insert(id, dock);

    currentEquipmentPage = type.equipmentPage(page);
    setActionChecked(tr("Data view"), true);
    const QPointer<MainWindow> self(this);
    QTimer::singleShot(10, this, [self] {
        if (self)
            self->setCategoryVisible(tr("equip"), true);
    });
    const QPointer<QWidget> pagePtr(page);
    connect(dock, &ads::CDockWidget::visibilityChanged, this, [this, pagePtr](bool visible) {
        setCategoryVisible(tr("equip"), visible);
        if (visible && pagePtr) {
            const EquipmentPageType& t = EquipmentPageRegistry::pageType();
            setActionChecked(tr("Data view"), t.isDataViewVisible(pagePtr));
            currentEquipmentPage = t.equipmentPage(pagePtr);
        } else {
            currentEquipmentPage = nullptr;
        }
    });
}

QWidget* MainWindow::equipmentPageWidget(const QString& id) const
{
    ads::CDockWidget* dock = equipmentDocks.value(id);
    return dock ? dock->widget() : nullptr;
}

bool MainWindow::connectEquipment(const QString& id)
{
    bool ok = true;
    emit equipmentConnectChanged(id, ok);
    // Only a page can report a connection: without one the device is not connected.
    if (!equipmentDocks.contains(id))
        ok = false;
    emit equipmentConnectStatus(id, ok);
    return ok;
}

bool MainWindow::disconnectEquipment(const QString& id)
{
    bool ok = false;
    emit equipmentConnectChanged(id, ok);
    emit equipmentConnectStatus(id, ok);
    return ok;
}

void MainWindow::updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value)
{
    doc.updateEquipment(id, ip, port, value);
    ads::CDockWidget* dock = equipmentDocks.value(id);
    if (!dock)
        return;
    // The alias is kept whole (it may hold "-"); the title is rebuilt from it and the new address.
    QSharedPointer<EquipmentData> record = doc.equipments.value(id);
    const QString alias = record ? record->name : dock->windowTitle().split(QLatin1Char('-')).first();
    dock->setWindowTitle(alias + QLatin1Char('-') + ip);
    if (panelEquipment)
        panelEquipment->updateItem(id, ip);
}

bool MainWindow::deleteEquipment(const QString& id)
{
    closeEquipmentPage(id);
    return doc.removeEquipment(id);
}

void MainWindow::closeEquipmentPage(const QString& id)
{
    ads::CDockWidget* dock = equipmentDocks.take(id);
    if (!dock)
        return;
    if (currentEquipmentPage && EquipmentPageRegistry::pageType().equipmentPage(dock->widget()) == currentEquipmentPage)
        currentEquipmentPage = nullptr;
    dock->deleteDockWidget();
}

QList<ads::CDockWidget*> MainWindow::openDockWidgets() const
{
    QList<ads::CDockWidget*> open;
    const QMap<QString, ads::CDockWidget*> docks = centralDockManager->dockWidgetsMap();
    for (ads::CDockWidget* dock : docks) {
        if (!dock->isClosed())
            open << dock;
    }
    return open;
}

QStringList MainWindow::openEquipmentIds() const
{
    const QList<ads::CDockWidget*> open = openDockWidgets();
    QStringList ids;
    for (auto it = equipmentDocks.cbegin(); it != equipmentDocks.cend(); ++it) {
        if (open.contains(it.value()))
            ids << it.key();
    }
    return ids;
}

void MainWindow::connectAllEquipment()
{
    for (const QString& id : openEquipmentIds())
        connectEquipment(id);
}

void MainWindow::disconnectAllEquipment()
{
    for (const QString& id : openEquipmentIds())
        disconnectEquipment(id);
}

void MainWindow::startAllEquipment(bool start)
{
    for (const QString& id : openEquipmentIds())
        emit AllStart(id, start);
}

void MainWindow::setCurrentDataViewVisible(bool visible)
{
    if (!currentEquipmentPage)
        return;
    const EquipmentPageType& type = EquipmentPageRegistry::pageType();
    for (ads::CDockWidget* dock : equipmentDocks) {
        if (type.equipmentPage(dock->widget()) == currentEquipmentPage) {
            type.setDataViewVisible(dock->widget(), visible);
            return;
        }
    }
}

void MainWindow::stackDocks()
{
    const QMap<QString, ads::CDockWidget*> docks = centralDockManager->dockWidgetsMap();
    for (ads::CDockWidget* dock : docks) {
        if (dock == welcomeDock)
            continue;
        centralDockManager->removeDockWidget(dock);
        centralDockManager->addDockWidgetTabToArea(dock, welcomeDock->dockAreaWidget(), -1);
    }
    if (!docks.isEmpty())
        docks.first()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::tileDocks()
{
    const QMap<QString, ads::CDockWidget*> docks = centralDockManager->dockWidgetsMap();
    ads::CDockAreaWidget* row = nullptr;
    int n = 0;
    for (ads::CDockWidget* dock : docks) {
        if (dock == welcomeDock)
            continue;
        centralDockManager->removeDockWidget(dock);
        if (!row)
            row = centralDockManager->addDockWidget(ads::CenterDockWidgetArea, dock, welcomeDock->dockAreaWidget());
        else if (n % 3 != 0)
            centralDockManager->addDockWidget(ads::RightDockWidgetArea, dock, row);
        else
            row = centralDockManager->addDockWidgetToContainer(ads::BottomDockWidgetArea, dock,
                                                               welcomeDock->dockContainer());
        ++n;
    }
    if (!docks.isEmpty())
        docks.first()->setFocus(Qt::OtherFocusReason);
}
