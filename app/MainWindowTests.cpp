// The main window's side of tests: naming a new test, its workspace dock, showing, hiding and
// deleting it, and the address the test pages report.

#include "app/MainWindow.h"

#include "app/services/AppHelpers.h"
#include "app/PanelTest.h"
#include "app/UiTest.h"
#include "app/WizardUiTest.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"

#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>

QString MainWindow::testBaseName(int testType, int typeIndex)
{
    // The Z512 curve test is named by its page keyword, so that its workspace opens the page.
    static const QStringList prefixes = {QStringLiteral("VRT-"), QStringLiteral("Motor test-"),
                                         QStringLiteral("Sampling-"), QStringLiteral("Z512H-"),
                                         QStringLiteral("T537H-")};
    static const QList<QStringList> typeLists = {
        {QStringLiteral("LVRT"), QStringLiteral("HVRT")},
        {QStringLiteral("RecWave"), QStringLiteral("Startup"), QStringLiteral("Rlocked"), QStringLiteral("VolStore"),
         QStringLiteral("DatRecord"), QStringLiteral("TRANsient")},
        {QStringLiteral("FastExtraction"), QStringLiteral("FastSampling"), QStringLiteral("FFT")},
        {QStringLiteral("D512O-Vedo")},
        {QStringLiteral("IEC test")},
    };
    if (testType < 0 || testType >= prefixes.size())
        return QString();
    const QStringList& list = typeLists.at(testType);
    if (typeIndex < 0 || typeIndex >= list.size())
        return QString();
    return prefixes.at(testType) + list.at(typeIndex);
}

QString MainWindow::uniqueTestName(const QString& base) const
{
    if (!doc.containsTestName(base))
        return base;
    for (int counter = 1;; ++counter) {
        const QString candidate = base + QStringLiteral("(%1)").arg(counter);
        if (!doc.containsTestName(candidate))
            return candidate;
    }
}

void MainWindow::newTest()
{
    WizardUiTest wizard(nullptr);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const int testType = wizard.field(QStringLiteral("test_type")).toInt();
    const int typeIndex = wizard.field(QStringLiteral("type")).toInt();
    // The address edit's input mask pads the text with blanks.
    const QString ip = wizard.field(QStringLiteral("ip")).toString().trimmed();
    const QString port = wizard.field(QStringLiteral("port")).toString().trimmed();
    const QString base = testBaseName(testType, typeIndex);
    if (base.isEmpty())
        return;
    addTest(testType, uniqueTestName(base), ip, port);
    showDockingPage();
    if (leftTabs)
        leftTabs->setCurrentIndex(1);
}

void MainWindow::addTest(int testType, const QString& name, const QString& ip, const QString& port)
{
    const QString id = compactUuid();
    doc.addTest(id, testType, name, ip, port);
    if (panelTest)
        panelTest->addItem(id, testType, name);
    openTestPage(id, name, ip, port);
}

void MainWindow::openTestPage(const QString& id, const QString& name, const QString& ip, const QString& port)
{
    if (ads::CDockWidget* dock = testDocks.value(id)) {
        dock->toggleView(true);
        dock->setAsCurrentTab();
        return;
    }
    auto* workspace = new UiTest(id, name, ip, port, nullptr);
    // The object name stays the stored name: saved dock layouts find the dock by it.
    auto* dock = new ads::CDockWidget(name);
    dock->setWindowTitle(PanelTest::displayName(name, "MainWindow"));
    dock->setWidget(workspace, ads::CDockWidget::AutoScrollArea);
    dock->setFeature(ads::CDockWidget::DockWidgetFloatable, false);
    dock->setFeature(ads::CDockWidget::DockWidgetPinnable, false);
    centralDockManager->addDockWidgetTabToArea(dock, welcomeDock->dockAreaWidget(), -1);
    testDocks.insert(id, dock);

    const QPointer<MainWindow> self(this);
    QTimer::singleShot(10, this, [self] {
        if (self)
            self->setCategoryVisible(tr("Test"), true);
    });
    connect(dock, &ads::CDockWidget::visibilityChanged, this,
            [this](bool visible) { setCategoryVisible(tr("Test"), visible); });
}

void MainWindow::showTestPage(const QString& id, const QString& name)
{
    Q_UNUSED(name);
    if (ads::CDockWidget* dock = testDocks.value(id)) {
        dock->toggleView(true);
        dock->setAsCurrentTab();
    }
}

void MainWindow::closeTestPage(const QString& id, bool deleteDock)
{
    ads::CDockWidget* dock = testDocks.value(id);
    if (!dock)
        return;
    if (deleteDock) {
        testDocks.remove(id);
        dock->deleteDockWidget();
    } else {
        dock->closeDockWidget();
    }
}

void MainWindow::deleteTest(const QString& id)
{
    closeTestPage(id, true);
    doc.removeTest(id);
}

void MainWindow::updateTestAddress(const QString& testId, const QString& ip, const QString& port)
{
    doc.updateTest(testId, ip, port);
    if (panelTest)
        panelTest->setTestToolTip(testId, ip);
}
