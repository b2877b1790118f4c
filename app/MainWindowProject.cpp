// MainWindow: saving, opening and the recent list of project files.

#include "app/MainWindow.h"

#include "app/services/AppSettings.h"
#include "app/services/BusyAnimator.h"
#include "app/EquipmentModels.h"
#include "app/services/EquipmentPageRegistry.h"
#include "app/PanelEquipment.h"
#include "app/PanelTest.h"
#include "app/ProjectArchive.h"
#include "app/ProjectSaveDialog.h"
#include "app/services/messgeWindow.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"
#include "libs/ribbon/SARibbonBar.h"
#include "toolkit/widgets/SlidingStackedWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>

namespace {
const QString projectFolder = QStringLiteral("./tmp");
const QString documentFile = QStringLiteral("./tmp/tmp.ini");
} // namespace

void MainWindow::addRecentFile(const QString& path)
{
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    while (recentFiles.size() > maxRecentFiles)
        recentFiles.removeLast();
    AppSettings::instance().setValue(QStringLiteral("recentfiles"), recentFiles);
    emit recentFilesChanged(recentFiles);
}

bool MainWindow::saveProject(const QString& path)
{
    QString archive = path;
    if (!path.isEmpty()) {
        addRecentFile(path);
    } else if (!doc.projectPath.isEmpty()) {
        archive = doc.projectPath;
    } else {
        archive = ProjectSaveDialog::ask(tr("Save"));
        if (archive.isEmpty())
            return false;
    }

    doc.mainWindowState = saveState(0);
    doc.dockState = dockManager ? dockManager->saveState(0) : QByteArray();
    doc.centralDockState = centralDockManager ? centralDockManager->saveState(0) : QByteArray();

    QDir(projectFolder).removeRecursively();
    QDir().mkpath(projectFolder);
    if (!doc.save(documentFile))
        return false;
    for (auto it = equipmentDocks.constBegin(); it != equipmentDocks.constEnd(); ++it)
        emit equipmentSave(it.key());

    QString error;
    const bool zipped = ProjectArchive::compress(archive, projectFolder, &error);
    qDebug() << "compress: " << (zipped ? "true" : "false");
    if (!zipped) {
        QMessageBox::critical(nullptr, tr("MORVANE"), tr("file save failed") + QStringLiteral("\n") + error);
        return false;
    }
    doc.projectPath = archive;
    QMessageBox::information(nullptr, tr("MORVANE"), tr("Save OK!"), QMessageBox::Ok);
    return true;
}

void MainWindow::saveProjectAs()
{
    const QString path = ProjectSaveDialog::ask(tr("Save as"));
    if (!path.isEmpty())
        saveProject(path);
}

void MainWindow::openProject()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open"), QString(), tr("project file(*.mv)"));
    if (path.isEmpty())
        return;

    busyOverlay = new messgeWindow;
    busyOverlay->show();
    busyOverlay->progressBar->setMinimum(0);
    busyOverlay->progressBar->setMaximum(80);
    busyOverlay->progressBar->setValue(0);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    busyFlag.fetchAndStoreOrdered(1);
    QFuture<void> animator = startBusyAnimator(busyFlag, busyOverlay, 80);
    const bool opened = loadProject(path);
    busyFlag.fetchAndStoreOrdered(0);
    animator.waitForFinished();

    if (busyOverlay) {
        if (opened) {
            busyOverlay->label->setText(tr("Open project,OK"));
            QThread::msleep(500);
        }
        busyOverlay->close();
    }
}

bool MainWindow::loadProject(const QString& path)
{
    // The archive is checked entry by entry and replaces "./tmp" only when it extracted whole;
    // the document is replaced only when its file read well. Until both succeeded, the open
    // project, its pages and its path stay as they were.
    QString error;
    if (!ProjectArchive::extract(path, projectFolder, &error)) {
        qDebug() << "extractDir: error" << error;
        QMessageBox::critical(nullptr, tr("MORVANE"), tr("file load failed") + QStringLiteral("\n") + error);
        return false;
    }
    if (!doc.load(documentFile)) {
        QDir(projectFolder).removeRecursively();
        return false;
    }
    if (!path.isEmpty()) {
        addRecentFile(path);
        doc.projectPath = path;
    }

    rebuildProjectPages();

    if (SARibbonBar* bar = ribbonBar()) {
        bar->setCurrentIndex(0);
        bar->setMinimumMode(false);
    }
    if (slidingStack)
        slidingStack->slideInIdx(1, SlidingStackedWidget::RightToLeft);

    restoreState(doc.mainWindowState, 0);
    if (dockManager)
        dockManager->restoreState(doc.dockState, 0);
    if (centralDockManager)
        centralDockManager->restoreState(doc.centralDockState, 0);

    for (auto it = equipmentDocks.constBegin(); it != equipmentDocks.constEnd(); ++it)
        emit equipmentOpen(it.key());
    QDir(projectFolder).removeRecursively();

    ads::CDockWidget* first = !equipmentDocks.isEmpty() ? equipmentDocks.first()
                              : !testDocks.isEmpty()    ? testDocks.first()
                                                        : nullptr;
    if (first) {
        first->setAsCurrentTab();
        first->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void MainWindow::rebuildProjectPages()
{
    if (panelEquipment)
        panelEquipment->clear();
    if (panelTest)
        panelTest->clear();
    for (ads::CDockWidget* dock : std::as_const(equipmentDocks))
        dock->deleteDockWidget();
    equipmentDocks.clear();
    for (ads::CDockWidget* dock : std::as_const(testDocks))
        dock->deleteDockWidget();
    testDocks.clear();

    for (const QSharedPointer<TestData>& test : doc.tests.values()) {
        if (panelTest)
            panelTest->addItem(test->id, test->testType, test->name);
        openTestPage(test->id, test->name, test->ip, test->port);
    }
    for (const QSharedPointer<EquipmentData>& device : doc.equipments.values()) {
        const QString model = equipmentModelName(device->modelIndex);
        if (model.isEmpty()) {
            qWarning().noquote() << QStringLiteral("Device %1 not opened: unknown model index %2")
                                        .arg(device->name)
                                        .arg(device->modelIndex);
            continue;
        }
        if (panelEquipment)
            panelEquipment->addItem(device->id, device->modelIndex, device->name, device->ip);
        openEquipmentPage(device->id, device->name + QStringLiteral("-%0").arg(device->ip), model);
        QString ip = device->ip;
        QString port = device->port;
        if (QWidget* page = equipmentPageWidget(device->id))
            EquipmentPageRegistry::pageType().commInit(page, ip, port, device->value);
    }
}
