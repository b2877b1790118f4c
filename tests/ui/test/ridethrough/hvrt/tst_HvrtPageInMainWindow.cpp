/*
 * Drives one test through a real main window against a fake analyser running on its own thread.
 * The page type is registered first, then the window adds a test, and the page is taken from the
 * first tab of that test's workspace. The page's own fields and actions connect and start a run
 * that ends by itself, after which the session and the window's document are read for the result.
 */
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeAnalyserThread.h"

#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "libs/docking/DockWidget.h"
#include "platform/Registry.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/hvrt/HVRTRegistration.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"

#include <QAction>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The HVRT page as the program opens it: a new test named "…HVRT…" in the main window shows the
// HVRT page, which records a run from the analyser at the address typed into it, and the project
// keeps that address.
class TstHvrtPageInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void newHvrtTestOpensThePageThatRecords();
};

void TstHvrtPageInMainWindow::newHvrtTestOpensThePageThatRecords()
{
    QVERIFY(registerHvrtPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    Registry::remove(QStringLiteral("HVRT"));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    fake.run([](FakeAnalyser& a) { a.frames().setAllChannels(325.0, 14.0, 50.0, 20.0); });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    // The address given here differs from the one typed into the page later, so the final check on
    // the document cannot pass on the starting value.
    window->addTest(0, QStringLiteral("Inverter-HVRT"), QStringLiteral("10.0.0.9"), QStringLiteral("30000"));
    const QString id = window->doc.tests.orderedKeys().first();
    auto* workspace = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
    QVERIFY(workspace);
    auto* page = qobject_cast<HVRT*>(workspace->tabs()->widget(0));
    QVERIFY(page);

    page->m_ipEdit->setText(QStringLiteral("127.0.0.1"));
    page->m_portEdit->setText(QString::number(fake.port()));
    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    page->m_timingSpin->setValue(1);
    page->m_startAction->trigger();
    // Has to hold as soon as the trigger returns; otherwise the wait below could pass before a run
    // had begun.
    QVERIFY(page->session()->isAcquiring());
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 10000);
    QVERIFY(page->session()->sampleCount() > 0);
    QVERIFY(page->session()->recordingPath().endsWith(QStringLiteral("/HVRT.h5")));

    QCOMPARE(window->doc.tests.value(id)->ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(window->doc.tests.value(id)->port, QString::number(fake.port()));
    window.reset();
}

QTEST_MAIN(TstHvrtPageInMainWindow)
#include "tst_HvrtPageInMainWindow.moc"
