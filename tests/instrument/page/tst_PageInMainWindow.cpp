#include "app/services/EquipmentPageRegistry.h"
#include "app/MainWindow.h"
#include "libs/docking/DockWidget.h"
#include "instrument/EquipmentPageRegistration.h"
#include "instrument/Qdata.h"
#include "instrument/UiEquipment.h"
#include "settings/frmset.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeAnalyserThread.h"

#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

// The instrument page inside the real main window: created for a new device, connected through the
// main window's connect request, started and stopped by its start-all signal.
class TestPageInMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void deviceOfTheMainWindowPollsTheAnalyser();
};

void TestPageInMainWindow::deviceOfTheMainWindowPollsTheAnalyser()
{
    QVERIFY(registerInstrumentPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("shell"));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    fake.run([](FakeAnalyser& a) { a.setScpiModel(QStringLiteral("T521H")); });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(fake.port()));
    QCOMPARE(window->equipmentDocks.size(), 1);
    const QString id = window->equipmentDocks.firstKey();
    auto* page = qobject_cast<UiEquipment*>(EquipmentPageRegistry::pageType().equipmentPage(
        window->equipmentDocks.value(id)->widget()));
    QVERIFY(page);
    QCOMPARE(page->model(), QStringLiteral("T521H"));

    QSignalSpy formReplies(page, &UiEquipment::ConnectInfo);
    QVERIFY(window->connectEquipment(id));
    QVERIFY(page->m_connected);
    QTRY_COMPARE(formReplies.size(), 8);
    emit window->AllStart(id, true);
    QVERIFY(page->m_polling);
    QTRY_VERIFY(page->dataView()->tablegrid->rowCount() >= 3);
    emit window->AllStart(id, false);
    QVERIFY(!page->m_polling);
    QVERIFY(!window->disconnectEquipment(id));
    QVERIFY(!page->m_connected);
    window.reset();
    EquipmentPageRegistry::reset();
}

QTEST_MAIN(TestPageInMainWindow)
#include "tst_PageInMainWindow.moc"
