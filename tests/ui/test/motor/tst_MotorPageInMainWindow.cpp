/*
 * Takes the way of a first use through the whole application: wizard, project entry, docked
 * workspace, page, analyser. The fake is prepared first, then a main window is built and a test
 * made in it, and the page found inside the new workspace is worked through its tool bar. Results
 * are read at three ends: the page's widgets, the lines the fake received, and the project's
 * record of the test.
 */
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/ui/test/motor/MotorPageHandles.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "libs/docking/DockWidget.h"
#include "ui/test/motor/MotorPageRegistration.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Each motor page in the real main window, reached as a new user reaches it: the test wizard makes
// a "Motor Test" of the page's type, the workspace opens the page, and Connect, Start and Stop on
// its tool bar run the test on the fake analyser of its node; the project keeps the address.
class TstMotorPageInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void aMotorTestFromTheWizardRunsAndKeepsItsAddress_data();
    void aMotorTestFromTheWizardRunsAndKeepsItsAddress();
};

namespace {

// Clicks the button that a tool bar made for the action instead of triggering the action, so a
// missing button makes the test fail.
void clickAction(QWidget* page, const QString& name)
{
    auto* action = page->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    for (QToolBar* bar : page->findChildren<QToolBar*>())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            return QTest::mouseClick(button, Qt::LeftButton);
    QFAIL(qPrintable(name + QStringLiteral(" has no button")));
}

}

void TstMotorPageInMainWindow::aMotorTestFromTheWizardRunsAndKeepsItsAddress_data()
{
    // The mode of each row has to be one its page offers, since a page leaves its mode box alone
    // when the analyser reports an unknown one; hence 800 for the wave record and 8 for the locked
    // rotor.
    QTest::addColumn<int>("type"); // the wizard's index of the test type
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("mode");
    QTest::newRow("transient") << 5 << "TRANsient" << "transient" << "TRANsient" << "20";
    QTest::newRow("data logging") << 4 << "DatRecord" << "datRecord" << "DATRecord" << "20";
    QTest::newRow("voltage storage") << 3 << "VolStore" << "volStore" << "VOLStore" << "20";
    QTest::newRow("locked rotor") << 2 << "Rlocked" << "Rlocked" << "RLOCked" << "8";
    QTest::newRow("wave record") << 0 << "RecWave" << "RecWave" << "WAVRecord" << "800";
    QTest::newRow("start-up") << 1 << "Startup" << "Startup" << "STARtup" << "4";
}

void TstMotorPageInMainWindow::aMotorTestFromTheWizardRunsAndKeepsItsAddress()
{
    QFETCH(int, type);
    QFETCH(QString, typeName);
    QFETCH(QString, pageClass);
    QFETCH(QString, node);
    QFETCH(QString, mode);
    // Has to come before the window opens a workspace, which needs the page types registered.
    QVERIFY(registerMotorPages());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    FakeMotorAnalyser fake(node);
    QVERIFY(fake.listen());
    fake.mode = mode;
    // 90 fits within the duration limit of each page, and with 30 seconds run it leaves the 60
    // that Start shows.
    fake.duration = 90;
    fake.elapsed = 30;
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    ShellFixture::newTestThroughWizard(QStringLiteral("Motor Test"), type, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.size(), 1);
    const QString id = window->doc.tests.orderedKeys().first();
    QCOMPARE(window->doc.tests.value(id)->name, "Motor test-" + typeName);
    auto* workspace = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
    QVERIFY(workspace);
    QWidget* page = MotorPageHandles::of(workspace->tabs()->widget(0)).page;
    QVERIFY(page);
    QCOMPARE(page->metaObject()->className(), pageClass);
    workspace->tabs()->setCurrentWidget(page);
    // Mouse clicks need a visible page, and showing the tab may take a turn of the event loop.
    QTRY_VERIFY(page->isVisible());

    // Collects the message boxes from here on; the end of the test expects none.
    MessageBoxCatcher boxes;
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("127.0.0.1"));
    // The wizard was given the address only, and the fake's port differs from run to run, so it is
    // typed in here.
    page->findChild<QLineEdit*>("portEdit")->setText(QString::number(fake.port()));
    clickAction(page, QStringLiteral("Connect"));
    QCOMPARE(page->findChild<QAction*>("Connect")->text(), QStringLiteral("Connected"));
    QCOMPARE(page->findChild<QComboBox*>("cmbMode")->currentText(), mode);
    QCOMPARE(page->findChild<QDoubleSpinBox*>("spnDuration")->value(), 90.0);

    clickAction(page, QStringLiteral("Start"));
    QCOMPARE(page->findChild<QAction*>("Start")->text(), QStringLiteral("60s"));
    // One tick is enough to show that the countdown runs; the limit of 3 seconds leaves room for a
    // slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(page->findChild<QAction*>("Start")->text(), QStringLiteral("59s"), 3000);
    clickAction(page, QStringLiteral("Stop"));
    QTRY_COMPARE(fake.lines().last(), ":MOTor:" + node + ":STOP");
    // The address and the typed port must have reached the project's record, not just the page's
    // edits.
    QCOMPARE(window->doc.tests.value(id)->ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.value(id)->port, QString::number(fake.port()));
    QCOMPARE(boxes.texts, QStringList());
    // Closes the window while the box catcher is still there; left to the end of the scope, the
    // catcher would be destroyed first.
    window.reset();
}

QTEST_MAIN(TstMotorPageInMainWindow)
#include "tst_MotorPageInMainWindow.moc"
