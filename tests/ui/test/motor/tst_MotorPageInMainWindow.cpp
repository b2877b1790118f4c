#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "libs/docking/DockWidget.h"
#include "ui/test/motor/MotorPageRegistration.h"
#include "ui/test/motor/transient.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The transient page in the real main window, reached as a new user reaches it: the test wizard
// makes a "Motor Test" of type TRANsient, the workspace opens the transient page, and Connect,
// Start and Stop on its tool bar run the test on the fake analyser; the project keeps the address.
class TstMotorPageInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void aTransientTestFromTheWizardRunsAndKeepsItsAddress();
};

namespace {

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

void TstMotorPageInMainWindow::aTransientTestFromTheWizardRunsAndKeepsItsAddress()
{
    QVERIFY(registerMotorPages());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    FakeMotorAnalyser fake;
    QVERIFY(fake.listen());
    fake.mode = QStringLiteral("20");
    fake.duration = 90;
    fake.elapsed = 30;
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    ShellFixture::newTestThroughWizard(QStringLiteral("Motor Test"), 5, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.size(), 1);
    const QString id = window->doc.tests.orderedKeys().first();
    QCOMPARE(window->doc.tests.value(id)->name, QStringLiteral("Motor test-TRANsient"));
    auto* workspace = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
    QVERIFY(workspace);
    auto* page = qobject_cast<transient*>(workspace->tabs()->widget(0));
    QVERIFY(page);
    workspace->tabs()->setCurrentWidget(page);
    QTRY_VERIFY(page->isVisible());

    MessageBoxCatcher boxes;
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("127.0.0.1"));
    page->findChild<QLineEdit*>("portEdit")->setText(QString::number(fake.port()));
    clickAction(page, QStringLiteral("Connect"));
    QCOMPARE(page->findChild<QAction*>("Connect")->text(), QStringLiteral("Connected"));
    QCOMPARE(page->findChild<QComboBox*>("cmbMode")->currentText(), QStringLiteral("20"));
    QCOMPARE(page->findChild<QDoubleSpinBox*>("spnDuration")->value(), 90.0);

    clickAction(page, QStringLiteral("Start"));
    QCOMPARE(page->findChild<QAction*>("Start")->text(), QStringLiteral("60s"));
    QTRY_COMPARE_WITH_TIMEOUT(page->findChild<QAction*>("Start")->text(), QStringLiteral("59s"), 3000);
    clickAction(page, QStringLiteral("Stop"));
    QTRY_COMPARE(fake.lines().last(), QStringLiteral(":MOTor:TRANsient:STOP"));
    QCOMPARE(window->doc.tests.value(id)->ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.value(id)->port, QString::number(fake.port()));
    QCOMPARE(boxes.texts, QStringList());
    window.reset();
}

QTEST_MAIN(TstMotorPageInMainWindow)
#include "tst_MotorPageInMainWindow.moc"
