#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "libs/docking/DockWidget.h"
#include "ui/test/motor/MotorPageRegistration.h"
#include "ui/test/motor/Startup.h"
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

// A motor page in the real main window, reached as a new user reaches it: the test wizard makes a
// "Motor Test" of the page's type, the workspace opens the page, and Connect, Start and Stop on
// its tool bar run the test on the fake analyser; the project keeps the address.
class TstMotorPageInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void aTestFromTheWizardRunsAndKeepsItsAddress_data();
    void aTestFromTheWizardRunsAndKeepsItsAddress();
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

void TstMotorPageInMainWindow::aTestFromTheWizardRunsAndKeepsItsAddress_data()
{
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("elapsed");
    QTest::newRow("transient") << 5 << "TRANsient" << "TRANsient" << "transient" << "20" << 90.0 << 30.0;
    QTest::newRow("Startup") << 1 << "Startup" << "STARtup" << "Startup" << "4" << 80.0 << 20.0;
}

void TstMotorPageInMainWindow::aTestFromTheWizardRunsAndKeepsItsAddress()
{
    QFETCH(int, typeIndex);
    QFETCH(QString, type);
    QFETCH(QString, node);
    QFETCH(QString, pageClass);
    QFETCH(QString, mode);
    QFETCH(double, duration);
    QFETCH(double, elapsed);
    QVERIFY(registerMotorPages());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    FakeMotorAnalyser fake(node);
    QVERIFY(fake.listen());
    fake.mode = mode;
    fake.duration = duration;
    fake.elapsed = elapsed;
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    ShellFixture::newTestThroughWizard(QStringLiteral("Motor Test"), typeIndex, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.size(), 1);
    const QString id = window->doc.tests.orderedKeys().first();
    QCOMPARE(window->doc.tests.value(id)->name, QStringLiteral("Motor test-") + type);
    auto* workspace = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
    QVERIFY(workspace);
    QWidget* page = workspace->tabs()->widget(0);
    QVERIFY(page);
    QCOMPARE(page->metaObject()->className(), pageClass.toLatin1());
    workspace->tabs()->setCurrentWidget(page);
    QTRY_VERIFY(page->isVisible());

    MessageBoxCatcher boxes;
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("127.0.0.1"));
    page->findChild<QLineEdit*>("portEdit")->setText(QString::number(fake.port()));
    clickAction(page, QStringLiteral("Connect"));
    QCOMPARE(page->findChild<QAction*>("Connect")->text(), QStringLiteral("Connected"));
    QCOMPARE(page->findChild<QComboBox*>("cmbMode")->currentText(), mode);
    QCOMPARE(page->findChild<QDoubleSpinBox*>("spnDuration")->value(), duration);

    clickAction(page, QStringLiteral("Start"));
    const int left = int(duration - elapsed);
    QCOMPARE(page->findChild<QAction*>("Start")->text(), QStringLiteral("%1s").arg(left));
    QTRY_COMPARE_WITH_TIMEOUT(page->findChild<QAction*>("Start")->text(), QStringLiteral("%1s").arg(left - 1), 3000);
    clickAction(page, QStringLiteral("Stop"));
    QTRY_COMPARE(fake.lines().last(), QStringLiteral(":MOTor:%1:STOP").arg(node));
    QCOMPARE(window->doc.tests.value(id)->ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.value(id)->port, QString::number(fake.port()));
    QCOMPARE(boxes.texts, QStringList());
    window.reset();
}

QTEST_MAIN(TstMotorPageInMainWindow)
#include "tst_MotorPageInMainWindow.moc"
