// MainWindow: the multi-device views and the CSV viewers opened from the ribbon.

#include "app/MainWindow.h"

#include "app/services/BusyAnimator.h"
#include "app/services/EquipmentPageRegistry.h"
#include "app/services/messgeWindow.h"
#include "libs/docking/DockWidget.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "views/equipM.h"
#include "views/equipMDrop.h"
#include "views/configuration/equipMsel.h"
#include "views/consolidation/UiViewWave.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QThread>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The open device pages with their dock titles, by device id.
struct OpenDevice
{
    QWidget* page = nullptr;
    UiEquipment* equipment = nullptr;
    QTreeWidget* tree = nullptr;
    QString title;
};

QFont deviceFont()
{
    return QFont(QStringLiteral("Times"), 10, 300);
}

QString twoLineTitle(QString title)
{
    return title.replace(QStringLiteral("-"), QStringLiteral("\n-"));
}

QTreeWidgetItem* rootItem(QTreeWidget* tree, int type, bool withValueColumn)
{
    auto* root = new QTreeWidgetItem(tree, type);
    root->setText(0, QObject::tr("Data-source"));
    if (withValueColumn)
        root->setText(1, QObject::tr("Value"));
    root->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    return root;
}

} // namespace

// A device contributes to the views only while its dock is open and holds a device page with a
// parameter tree.
static OpenDevice openDevice(const MainWindow& window, const QString& id)
{
    OpenDevice device;
    ads::CDockWidget* dock = window.equipmentDocks.value(id);
    if (!dock || !window.openDockWidgets().contains(dock))
        return device;
    const EquipmentPageType& type = EquipmentPageRegistry::pageType();
    QWidget* page = window.equipmentPageWidget(id);
    UiEquipment* equipment = page && type.equipmentPage ? type.equipmentPage(page) : nullptr;
    QTreeWidget* tree = page && type.parameterTree ? type.parameterTree(page) : nullptr;
    if (!equipment || !tree)
        return device;
    device.page = page;
    device.equipment = equipment;
    device.tree = tree;
    device.title = dock->windowTitle();
    return device;
}

void MainWindow::openConsolidationView()
{
    auto* view = new UiViewWave;
    view->setAttribute(Qt::WA_QuitOnClose, false);
    // Made anew on every run: a closed view goes with its refresh timer, never kept hidden.
    view->setAttribute(Qt::WA_DeleteOnClose);
    QTreeWidgetItem* root = rootItem(view->treeWidget, 0, false);

    int d = 0;
    for (auto it = equipmentDocks.cbegin(); it != equipmentDocks.cend(); ++it) {
        const OpenDevice device = openDevice(*this, it.key());
        if (!device.equipment)
            continue;
        auto* deviceItem = new QTreeWidgetItem(root, 1);
        deviceItem->setText(0, device.title);
        const QString lastNumber = device.title.split(QLatin1Char('.')).last();
        int k = 0;
        for (QTreeWidgetItemIterator walk(device.tree); *walk; ++walk) {
            QTreeWidgetItem* source = *walk;
            if (source->checkState(0) != Qt::Checked)
                continue;
            auto* item = new QTreeWidgetItem(deviceItem, 2);
            item->setText(0, QStringLiteral("%1-%2.%3").arg(lastNumber).arg(k).arg(source->text(0).trimmed()));
            item->setWhatsThis(0, QStringLiteral("%0 %1").arg(d).arg(k));
            item->setForeground(0, QBrush(source->foreground(1).color()));
            ++k;
        }
        view->addPage(device.equipment);
        ++d;
    }
    view->treeWidget->sortItems(0, Qt::AscendingOrder);
    view->treeWidget->expandAll();
    view->showMaximized();
}

// Walks a device's parameter tree into a view's tree: groups (type 1) and parameters (type 2),
// numbered from k on; returns the number after the device's last parameter. The configuration view
// numbers its parameters over all devices, so that its names (the scripts' variables) are unique.
static int addDeviceParameters(QTreeWidgetItem* deviceItem, const OpenDevice& device, int d, bool configuration, int k)
{
    QTreeWidgetItem* group = deviceItem;
    for (QTreeWidgetItemIterator walk(device.tree); *walk; ++walk) {
        QTreeWidgetItem* source = *walk;
        if (source->type() == 1) {
            group = new QTreeWidgetItem(deviceItem, 1);
            group->setText(0, source->text(0));
            group->setWhatsThis(0, QStringLiteral("%0 %1").arg(d).arg(k));
            group->setCheckState(0, Qt::Unchecked);
        } else if (source->type() == 2) {
            auto* item = new QTreeWidgetItem(group, 2);
            const QColor colour = source->foreground(1).color();
            if (configuration) {
                item->setText(0, QStringLiteral("_%0").arg(k) + source->text(0).trimmed());
                item->setWhatsThis(0, QStringLiteral("%0,%1,%2")
                                          .arg(d)
                                          .arg(k)
                                          .arg(QStringLiteral("ff%1%2%3")
                                                   .arg(colour.red(), 2, 16, QLatin1Char('0'))
                                                   .arg(colour.green(), 2, 16, QLatin1Char('0'))
                                                   .arg(colour.blue(), 2, 16, QLatin1Char('0'))));
            } else {
                item->setText(0, source->text(0));
                item->setWhatsThis(0, QStringLiteral("%0,%1").arg(d).arg(k));
            }
            item->setText(1, QStringLiteral("0.000"));
            item->setWhatsThis(1, source->text(1));
            item->setCheckState(0, Qt::Unchecked);
            item->setForeground(0, QBrush(colour));
            item->setForeground(1, QBrush(colour));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            ++k;
        }
    }
    return k;
}

void MainWindow::openAggregationView()
{
    if (aggregationView) {
        emit aggregationView->connectAction->triggered(false);
        // Rebuilt whenever the devices differ from those it was built from, not only their
        // number: a device deleted and another added must not leave the old page listed.
        QList<UiEquipment*> current;
        for (const QSharedPointer<EquipmentData>& record : doc.equipments.values())
            current.append(openDevice(*this, record->id).equipment);
        if (current == aggregationView->deviceList()) {
            aggregationView->showMaximized();
            return;
        }
        aggregationView->devices.clear();
        aggregationView->treeWidget->clear();
        aggregationView->table->model->clear();
    } else {
        aggregationView = new equipM;
    }
    aggregationView->setWindowModality(Qt::ApplicationModal);
    aggregationView->setWindowFlags(aggregationView->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    aggregationView->setAttribute(Qt::WA_QuitOnClose, false);
    QTreeWidgetItem* root = rootItem(aggregationView->treeWidget, -1, true);

    int d = 0;
    for (const QSharedPointer<EquipmentData>& record : doc.equipments.values()) {
        const OpenDevice device = openDevice(*this, record->id);
        if (device.equipment) {
            auto* deviceItem = new QTreeWidgetItem(root, 0);
            deviceItem->setText(0, device.title);
            deviceItem->setFont(0, deviceFont());
            aggregationView->table->model->setHorizontalHeaderItem(2 * d, new QStandardItem(twoLineTitle(device.title)));
            aggregationView->table->model->setHorizontalHeaderItem(2 * d + 1, new QStandardItem(tr("Value")));
            addDeviceParameters(deviceItem, device, d, false, 0);
        }
        aggregationView->addDevice(device.equipment);
        ++d;
    }
    aggregationView->table->model->setColumnCount(doc.equipments.size() <= 8 ? 16 : 2 * doc.equipments.size());
    if (aggregationView->table->model->rowCount() < 1000)
        aggregationView->table->model->setRowCount(1000);
    aggregationView->treeWidget->expandAll();
    aggregationView->showMaximized();
}

void MainWindow::openConfigurationView()
{
    auto* view = new equipMsel;
    view->setWindowModality(Qt::ApplicationModal);
    view->setWindowFlags(view->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    view->setAttribute(Qt::WA_QuitOnClose, false);
    // Made anew on every run: a closed view goes with its script engine and recording.
    view->setAttribute(Qt::WA_DeleteOnClose);
    QTreeWidgetItem* root = rootItem(view->treeWidget, -1, true);
    QStringList headers;

    int d = 0;
    int running = 0;
    for (const QSharedPointer<EquipmentData>& record : doc.equipments.values()) {
        const OpenDevice device = openDevice(*this, record->id);
        if (device.equipment) {
            auto* deviceItem = new QTreeWidgetItem(root, 0);
            deviceItem->setText(0, device.title);
            deviceItem->setFont(0, deviceFont());
            headers << twoLineTitle(device.title) << tr("Value");
            running = addDeviceParameters(deviceItem, device, d, true, running);
        }
        view->addDevice(device.equipment);
        ++d;
    }
    auto* script = new QTreeWidgetItem(root, 0);
    script->setText(0, tr("Script-parameters"));
    script->setFont(0, deviceFont());
    view->scriptCategory = script;

    view->tableWidget->setColumnCount(doc.equipments.size() < 9 ? 16 : 2 * doc.equipments.size());
    view->tableWidget->setHorizontalHeaderLabels(headers);
    view->treeWidget->collapseAll();
    root->setExpanded(true);
    if (QTreeWidgetItem* first = root->child(0)) {
        first->setExpanded(true);
        if (first->child(0))
            first->child(0)->setExpanded(true);
    }
    view->initParaData();
    view->initParaBrowser();
    view->showMaximized();
}

// Shows the busy overlay with an animator task while the GUI thread loads a file.
template <typename Load>
static bool loadBehindOverlay(MainWindow& window, Load load, int modulus)
{
    window.busyOverlay = new messgeWindow;
    window.busyOverlay->show();
    window.busyOverlay->progressBar->setRange(0, modulus);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.busyFlag.fetchAndStoreOrdered(1);
    QFuture<void> animator = startBusyAnimator(window.busyFlag, window.busyOverlay, modulus);
    const bool loaded = load();
    window.busyFlag.fetchAndStoreOrdered(0);
    if (loaded && window.busyOverlay) {
        window.busyOverlay->label->setText(MainWindow::tr("Open Csv file,OK!"));
        QThread::msleep(500);
    }
    animator.waitForFinished();
    if (window.busyOverlay)
        window.busyOverlay->close();
    return loaded;
}

template <typename Viewer>
static void openCsvViewer()
{
    auto* viewer = new Viewer;
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->setAttribute(Qt::WA_DeleteOnClose, true);
    const QString path = QFileDialog::getOpenFileName(nullptr, MainWindow::tr("Open csv file"), QString(),
                                                      QStringLiteral("CSV(*.csv)"));
    if (path.isEmpty()) {
        delete viewer;
        return;
    }
    viewer->setWindowTitle(path);
    if (loadBehindOverlay(*theMainWindow, [&] { return viewer->loadCsvFile(path, true); }, 50))
        viewer->showMaximized();
    else
        delete viewer;
}

void MainWindow::openCsv()
{
    openCsvViewer<UiInput>();
}

void MainWindow::openCsvLerp()
{
    openCsvViewer<UiInputLerp>();
}

void MainWindow::openCsvHarm()
{
    auto* viewer = new UiInputHarm;
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open csv file"), QString(), QStringLiteral("CSV(*.csv)"));
    if (path.isEmpty()) {
        delete viewer;
        return;
    }
    // A file the viewer refused (it said why) opens no window.
    if (!loadBehindOverlay(*this, [&] { return viewer->loadHarmonicCsv(path); }, 50)) {
        delete viewer;
        return;
    }
    viewer->setWindowTitle(QStringLiteral("Csv:") + path);
    viewer->showMaximized();
}
