/*
 * Tests how the main window handles devices: creating them by wizard or directly, connecting,
 * collecting, closing, deleting, saving, and arranging their docks. One id ties together a
 * device's record, dock, page and list card, and most tests act on one of these and check that the
 * others agree. Before a test the fixture enters a fresh folder and resets the page registry; the
 * test then calls build() itself, after any set-up the window depends on. Network peers are
 * servers inside the test on loopback, so what arrives through the event loop is awaited with the
 * QTRY macros.
 */
#include "ShellFixture.h"

#include "app/CommandRegistry.h"
#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "app/services/EquipmentPageRegistry.h"
#include "app/MainWindow.h"
#include "app/PanelEquipment.h"
#include "app/StandInEquipmentPage.h"
#include "app/UiEquipmentList.h"
#include "app/UiEquipmentListItem.h"
#include "app/UiEquipmentListItemBar.h"
#include "app/UiEquipmentListItemRect.h"
#include "app/WizardPageEquipmentConnect.h"
#include "app/WizardUiEquipment.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockWidget.h"
#include "tests/support/FakeCh9121Module.h"
#include "tests/support/FileContents.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort()
{
    // The port is read before closing, because a server that no longer listens reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}

class TestShellDevices : public QObject
{
    Q_OBJECT

private:
    // Null until build() runs and again after cleanup(), so the helpers below may be used only in
    // between.
    std::unique_ptr<MainWindow> window;
    QString startDir;

    // Not part of init(), so that a test can first prepare a server or a fake module.
    void build()
    {
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The id of the device created last.
    QString lastId() const { return window->doc.equipments.orderedKeys().last(); }

    // Gives null when the id has no page or its page is of another class, as in the test that
    // registers its own page type; that test goes through equipmentPageWidget instead.
    StandInEquipmentPage* page(const QString& id) const
    {
        return qobject_cast<StandInEquipmentPage*>(window->equipmentPageWidget(id));
    }

    UiEquipmentListItem* card(const QString& id) const { return window->panelEquipment->list()->card(id); }

private slots:
    void init()
    {
        // Has to be noted before enterRuntimeFolder changes the directory.
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
        EquipmentPageRegistry::reset();
    }

    void cleanup()
    {
        // The window goes while its own folder is still current, so anything it writes on the way
        // out by relative path stays there.
        window.reset();
        QDir::setCurrent(startDir);
    }

    void wizardCreatesTheDeviceWithItsDock()
    {
        FakeCh9121Module module;
        // The explicit length of 6 keeps the four letters and both zero bytes; without it the text
        // would end at the first zero.
        module.addReply(QByteArray("Mv-A\0\0", 6));
        // enterRuntimeFolder sets the endpoints anew before every test, so this port counts for
        // this test alone. It has to be in place before the wizard searches.
        DeviceSearch::endpoints().remotePort = module.port();
        build();

        QString searchRow;
        whenModal<WizardUiEquipment>([&searchRow](WizardUiEquipment* wizard) {
            wizard->next();
            auto* table = wizard->findChild<DeviceTable*>(QStringLiteral("tablegrid"));
            // The module's answer comes in through the event loop, so the row is absent at first
            // and has to be waited for.
            QTRY_VERIFY(table->item(0, 0) != nullptr);
            searchRow = table->item(0, 0)->text() + QLatin1Char('@') + table->item(0, 1)->text();
            wizard->connectPage()->Alias->setText(QStringLiteral("Mv-A"));
            wizard->connectPage()->EquipmentIP->setText(QStringLiteral("10.0.0.5"));
            wizard->connectPage()->Port->setText(QStringLiteral("30001"));
            wizard->button(QWizard::FinishButton)->click();
        });
        CommandRegistry::instance().execute(QStringLiteral("sta_operate_newequipment"), false);

        QCOMPARE(searchRow, QStringLiteral("Mv-A@127.0.0.1"));
        QCOMPARE(window->equipmentDocks.size(), 1);
        const QString id = lastId();
        QCOMPARE(id.size(), 32);
        ads::CDockWidget* dock = window->equipmentDocks.value(id);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Mv-A-10.0.0.5"));
        QCOMPARE(dock->objectName(), id);
        QVERIFY(!dock->features().testFlag(ads::CDockWidget::DockWidgetFloatable));
        QVERIFY(!dock->features().testFlag(ads::CDockWidget::DockWidgetPinnable));
        // A new device opens as a tab beside the welcome page, not in an area of its own.
        QCOMPARE(dock->dockAreaWidget(), window->welcomeDock->dockAreaWidget());
        QVERIFY(window->openDockWidgets().contains(dock));

        const auto record = window->doc.equipments.value(id);
        // The steps above choose no model and no value; index 2, its page model T573A1 and the
        // 20.0 come from the wizard itself.
        QCOMPARE(record->modelIndex, 2);
        QCOMPARE(record->name, QStringLiteral("Mv-A"));
        QCOMPARE(record->ip, QStringLiteral("10.0.0.5"));
        QCOMPARE(record->port, QStringLiteral("30001"));
        QCOMPARE(record->value, 20.0);
        QCOMPARE(card(id)->title(), QStringLiteral("Mv-A-10.0.0.5"));
        QCOMPARE(page(id)->model(), QStringLiteral("T573A1"));
        QCOMPARE(page(id)->whatsThis(), QStringLiteral("10.0.0.5"));
        QCOMPARE(window->leftTabs->currentIndex(), 0);
    }

    void wizardRefusesAnEmptyOrRepeatedAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("MORVANE|Please input IP");
        QTest::newRow("used by a device") << QStringLiteral("10.0.0.5") << QStringLiteral("MORVANE|IP cannot be repeated.");
    }

    // Finish with a refused address keeps the wizard open with the message; corrected, it creates
    // the device.
    void wizardRefusesAnEmptyOrRepeatedAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        build();
        window->addEquipment(2, QStringLiteral("Mv-A"), QStringLiteral("10.0.0.5"), QStringLiteral("30000"));
        MessageBoxAnswerer boxes(QMessageBox::Ok);

        // Noted inside the dialog and checked after it, because a failing QVERIFY in the lambda
        // would leave only the lambda, with the wizard still open.
        bool openAfterRefusal = false;
        whenModal<WizardUiEquipment>([&](WizardUiEquipment* wizard) {
            wizard->next();
            wizard->connectPage()->EquipmentIP->setText(typed);
            wizard->button(QWizard::FinishButton)->click();
            // The click returns once the message box has been answered, so the wizard's state can
            // be read at once.
            openAfterRefusal = wizard->isVisible() && wizard->currentPage() == wizard->connectPage();
            wizard->connectPage()->EquipmentIP->setText(QStringLiteral("10.0.0.6"));
            wizard->button(QWizard::FinishButton)->click();
        });
        CommandRegistry::instance().execute(QStringLiteral("sta_operate_newequipment"), false);

        // Exactly one message: the corrected address passes without another.
        QCOMPARE(boxes.seen, QStringList{message});
        QVERIFY(openAfterRefusal);
        QCOMPARE(window->doc.equipments.size(), 2);
        QCOMPARE(window->doc.equipments.value(lastId())->ip, QStringLiteral("10.0.0.6"));
    }

    void addressChangeKeepsTheAlias()
    {
        build();
        window->addEquipment(2, "Mv-A", "10.0.0.5", "30000");
        const QString id = lastId();
        for (const QString ip : {"10.0.0.6", "10.0.0.7"}) {
            window->updateEquipmentAddress(id, ip, "30000", 20.0);
            QCOMPARE(window->equipmentDocks.value(id)->windowTitle(), "Mv-A-" + ip);
            QCOMPARE(card(id)->title(), "Mv-A-" + ip);
            QCOMPARE(card(id)->text(), QStringLiteral("Mv-A-10.0.0.5"));
            QCOMPARE(window->doc.equipments.value(id)->name, QStringLiteral("Mv-A"));
            QCOMPARE(window->doc.equipments.value(id)->ip, ip);
        }
        // The object name is what the dock manager finds a dock by, so it must stay the id when
        // the title changes.
        QCOMPARE(window->equipmentDocks.value(id)->objectName(), id);
    }

    void devicesWithOneTitleDoNotCollide()
    {
        build();
        window->addEquipment(0, "Mv", "10.0.0.5", "30000");
        window->addEquipment(1, "Mv", "10.0.0.5", "30000");
        QCOMPARE(window->equipmentDocks.size(), 2);
        QCOMPARE(window->openDockWidgets().size(), 3); // with the welcome page
        for (ads::CDockWidget* dock : window->equipmentDocks)
            QCOMPARE(window->centralDockManager->findDockWidget(dock->objectName()), dock);

        // Opening a known device only raises its dock.
        const QString first = window->doc.equipments.orderedKeys().first();
        window->equipmentDocks.value(first)->closeDockWidget();
        // The alias and model passed here have no effect, since the id already has a dock; the
        // count stays at two and the closed dock opens again as the current tab.
        window->openEquipmentPage(first, "ignored", "T254C");
        QCOMPARE(window->equipmentDocks.size(), 2);
        QVERIFY(!window->equipmentDocks.value(first)->isClosed());
        QVERIFY(window->equipmentDocks.value(first)->isCurrentTab());
    }

    void unknownModelIndexIsRefused_data()
    {
        QTest::addColumn<int>("modelIndex");
        // The tests here create devices with indexes 0 to 4; -1 and 9 lie on either side of that
        // range.
        QTest::newRow("negative") << -1;
        QTest::newRow("past the list") << 9;
    }

    void unknownModelIndexIsRefused()
    {
        QFETCH(int, modelIndex);
        build();
        window->addEquipment(modelIndex, "Mv", "10.0.0.5", "30000");
        QVERIFY(window->doc.equipments.orderedKeys().isEmpty());
        QVERIFY(window->equipmentDocks.isEmpty());
        // The panel is asked directly as well, because it refuses a bad index on its own and not
        // just through addEquipment.
        QVERIFY(!window->panelEquipment->addItem("0123", modelIndex, "Mv", "10.0.0.5"));
        QCOMPARE(window->panelEquipment->list()->count(), 0);
    }

    void connectingToALoopbackListener()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        build();
        window->addEquipment(4, "Mv", "127.0.0.1", QString::number(server.serverPort()));
        const QString id = lastId();
        QPushButton* button = card(id)->card()->bar()->connectButton();
        // The card's button is checked while the device is not connected, the reverse of the
        // page's connect action, which is checked while it is. Its tool tip changes along with it.
        QVERIFY(button->isChecked());
        QCOMPARE(page(id)->statusText(), QStringLiteral("Device DisConnect"));

        button->click();
        QVERIFY(page(id)->isConnected());
        QCOMPARE(page(id)->statusText(), QStringLiteral("Device Connected"));
        QCOMPARE(page(id)->connectAction()->text(), QStringLiteral("Connected"));
        QVERIFY(page(id)->connectAction()->isChecked());
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Connected"));

        QTRY_VERIFY(server.hasPendingConnections());
        QTcpSocket* peer = server.nextPendingConnection();
        QByteArray received;
        // TCP may deliver the two commands in pieces, so every retry of the macro reads what has
        // come and appends it. The comparison that follows then fixes their order and line ends.
        QTRY_VERIFY((received += peer->readAll()).contains("*IDN?\r\n"));
        QCOMPARE(received, QByteArray(":SYSTem:RESolution 5\r\n*IDN?\r\n"));
        peer->write("ZANTOR,Z512H,0001,1.0\r\n");
        // The reply has to travel back through the event loop before the page can show it.
        QTRY_VERIFY(page(id)->lastReply().contains("Z512H"));

        // A second click disconnects.
        button->click();
        QVERIFY(!page(id)->isConnected());
        QCOMPARE(page(id)->statusText(), QStringLiteral("Device DisConnect"));
        QVERIFY(button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Connect"));

        // The device closing the link is shown, never a connection that is gone.
        QVERIFY(window->connectEquipment(id));
        QTRY_VERIFY(server.hasPendingConnections());
        // The first connection was already taken from the queue above, so the one pending now is
        // the reconnection, and closing it plays the device hanging up.
        server.nextPendingConnection()->close();
        QTRY_VERIFY(!page(id)->isConnected());
        QTRY_COMPARE(page(id)->statusText(), QStringLiteral("Device DisConnect"));
        QVERIFY(button->isChecked());
    }

    void connectionFailuresAreShown_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        // Found once, while the rows are built, and shared by the closed port and incomplete
        // address rows.
        const QString closed = QString::number(closedPort());
        QTest::newRow("closed port") << "127.0.0.1" << closed
                                     << "Error|Connection timed out or server not started!127.0.0.1";
        // 65535 is the largest port a 16-bit number holds, so 65536 is the first one too large.
        QTest::newRow("port too large") << "127.0.0.1" << "65536" << "Error|Remote port setting error, please re-enter";
        // The text has to be refused as a whole and not read as port 30.
        QTest::newRow("port not a number") << "127.0.0.1" << "30a" << "Error|Remote port setting error, please re-enter";
        // The port is a valid number here, so the message can come only from the address with its
        // three parts.
        QTest::newRow("incomplete address") << "127.0.0" << closed
                                            << "Error|The remote IP setting is incorrect, please re-enter.";
    }

    void connectionFailuresAreShown()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, message);
        build();
        window->addEquipment(2, "Mv", ip, port);
        const QString id = lastId();
        // Created after the device, so seen holds just what the click brings up, as title and text
        // joined by a bar.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        card(id)->card()->bar()->connectButton()->click();
        QCOMPARE(answerer.seen, QStringList{message});
        QVERIFY(!page(id)->isConnected());
        QCOMPARE(page(id)->statusText(), QStringLiteral("Device DisConnect"));
        QCOMPARE(page(id)->connectAction()->text(), QStringLiteral("Connect"));
        QVERIFY(card(id)->card()->bar()->connectButton()->isChecked());
        QCOMPARE(card(id)->card()->bar()->connectButton()->toolTip(), QStringLiteral("Connect"));
        // The direct call reports the failure by its result. The answerer is still in scope and
        // takes care of a box this call may raise.
        QVERIFY(!window->connectEquipment(id));
    }

    void collectionCommandsReachOpenDevices()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        build();
        window->addEquipment(2, "Mv", "127.0.0.1", QString::number(server.serverPort()));
        // The second device has an address of its own and is never connected, so its address in
        // the message shows which device complained.
        window->addEquipment(2, "Mv", "127.0.0.2", QString::number(closedPort()));
        const QStringList ids = window->doc.equipments.orderedKeys();
        QVERIFY(window->connectEquipment(ids.at(0)));

        QStringList started;
        // Writes each signal as the id with + for start or - for stop, so order and direction are
        // compared in one list.
        connect(window.get(), &MainWindow::AllStart, this,
                [&started](const QString& id, bool b) { started << id + (b ? "+" : "-"); });
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        CommandRegistry::instance().execute(QStringLiteral("equ_control_collectbegin"), true);
        QStringList sorted = ids;
        // The signals come in ascending id order, while orderedKeys follows creation, so the
        // expected list has to be sorted.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(started, QStringList({sorted.at(0) + "+", sorted.at(1) + "+"}));
        // The unconnected device says so; the connected one says what it cannot do yet.
        QCOMPARE(answerer.seen,
                 QStringList{"Error|Connection timed out or server not started, please reconnect!127.0.0.2"});
        QVERIFY(page(ids.at(0))->statusText().contains("not built yet"));

        started.clear();
        CommandRegistry::instance().execute(QStringLiteral("equ_control_collectstop"), false);
        QCOMPARE(started, QStringList({sorted.at(0) + "-", sorted.at(1) + "-"}));
        // Still the one message from starting: stopping a device that is not connected raises
        // none.
        QCOMPARE(answerer.seen.size(), 1);
    }

    void noPageMeansNotConnected()
    {
        build();
        // An id without a page gives false from both calls.
        QVERIFY(!window->connectEquipment("0123456789abcdef0123456789abcdef"));
        QVERIFY(!window->disconnectEquipment("0123456789abcdef0123456789abcdef"));
    }

    void connectAllSkipsClosedDocksInIdOrder()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        build();
        const QString port = QString::number(server.serverPort());
        for (int i = 0; i < 3; ++i)
            window->addEquipment(i, QStringLiteral("Mv%1").arg(i), "127.0.0.1", port);
        QStringList ids = window->doc.equipments.orderedKeys();
        // Taking the middle device of three leaves an open one on either side, so skipping it must
        // not end the round.
        const QString closed = ids.at(1);
        window->equipmentDocks.value(closed)->closeDockWidget();
        ids.removeOne(closed);
        // Ids do not follow creation order, so the expected list is sorted to match the order in
        // which the command visits the devices.
        std::sort(ids.begin(), ids.end());

        QStringList asked;
        // The signal's second argument is a reference that a slot may write to; this one leaves it
        // alone and notes only the id.
        connect(window.get(), &MainWindow::equipmentConnectChanged, this,
                [&asked](const QString& id, bool&) { asked << id; });
        CommandRegistry::instance().execute(QStringLiteral("connect_all_equip"), false);
        QCOMPARE(asked, ids);
        for (const QString& id : ids) {
            // The test never accepts these connections. The system completes them in the server's
            // listen queue, which is enough for the pages to count as connected.
            QVERIFY(page(id)->isConnected());
            QVERIFY(!card(id)->card()->bar()->connectButton()->isChecked());
        }
        QVERIFY(!page(closed)->isConnected());
        QVERIFY(card(closed)->card()->bar()->connectButton()->isChecked());
        // Each device's page was raised in turn; the last stays in front.
        QVERIFY(window->equipmentDocks.value(ids.last())->isCurrentTab());

        asked.clear();
        CommandRegistry::instance().execute(QStringLiteral("deconnect_all_equip"), false);
        // Disconnecting follows the same rule: same order, closed dock left out.
        QCOMPARE(asked, ids);
        for (const QString& id : ids)
            QVERIFY(!page(id)->isConnected());
    }

    void deleteAsksFirst()
    {
        build();
        window->addEquipment(2, "Mv", "10.0.0.5", "30000");
        const QString id = lastId();
        // Becomes null by itself once the page is destroyed, so it can be checked after the
        // deletion without touching a dead widget.
        QPointer<QWidget> pagePtr(window->equipmentPageWidget(id));
        {
            // Each answerer lives in its own block, so the Cancel reply is gone before the one
            // answering Ok is made.
            MessageBoxAnswerer answerer(QMessageBox::Cancel);
            card(id)->card()->bar()->deleteButton()->click();
            QCOMPARE(answerer.seen, QStringList{"Prompt|Are you sure you want to delete this device?"});
        }
        QVERIFY(window->equipmentDocks.contains(id));
        QVERIFY(window->doc.equipments.contains(id));
        QCOMPARE(window->panelEquipment->list()->count(), 1);
        {
            MessageBoxAnswerer answerer(QMessageBox::Ok);
            card(id)->card()->bar()->deleteButton()->click();
            QCOMPARE(answerer.seen.size(), 1);
        }
        QVERIFY(!window->equipmentDocks.contains(id));
        QVERIFY(!window->doc.equipments.contains(id));
        QCOMPARE(window->panelEquipment->list()->count(), 0);
        // The page may be deleted only when the event loop runs again, after dock and record are
        // gone, hence the wait.
        QTRY_VERIFY(pagePtr.isNull());
    }

    void standInPageKeepsTheProjectFiles()
    {
        build();
        window->addEquipment(2, "Mv", "10.0.0.5", "30000");
        const QString id = lastId();
        QDir().mkpath("tmp");
        // Suffixes follow the id directly, giving for example tmp/<id>Harm.csv.
        const QStringList suffixes = {".csv", "Harm.csv", "Select.csv", ".xml"};
        for (const QString& suffix : suffixes)
            FileContents::write("tmp/" + id + suffix, ("content of " + suffix).toUtf8());
        // Opening makes the page take in the contents of the files. The folder is then removed, so
        // what the save writes can come only from the page, and the save has to create the folder
        // again.
        emit window->equipmentOpen(id);
        emit window->equipmentOpen("another-device"); // other ids are ignored
        QVERIFY(QDir("tmp").removeRecursively());

        emit window->equipmentSave(id);
        for (const QString& suffix : suffixes)
            QCOMPARE(FileContents::read("./tmp/" + id + suffix), ("content of " + suffix).toUtf8());

        // The configuration copy never overwrites a file that is there.
        FileContents::write("tmp/" + id + ".xml", "newer");
        // With a different configuration file already in place, the second save leaves it as it
        // is.
        emit window->equipmentSave(id);
        QCOMPARE(FileContents::read("tmp/" + id + ".xml"), QByteArray("newer"));
    }

    void registeredDevicePageIsUsed()
    {
        // What the instrument library registers; here a plain page with the same hooks.
        struct Calls
        {
            QString created;
            QString commInit;
            QList<bool> dataView;
        };
        // Shared, because the registered functions hold on to it and the window that may call them
        // is destroyed in cleanup(), after this function's locals are gone.
        auto calls = std::make_shared<Calls>();
        EquipmentPageType type;
        type.create = [calls](const QString& id, const QString& model) -> QWidget* {
            calls->created = id + "/" + model;
            auto* page = new QWidget;
            new QLabel("communication", page);
            new QLineEdit(page); // stands for the settings form
            return page;
        };
        type.commInit = [calls](QWidget*, QString& ip, QString& port, double value) {
            calls->commInit = ip + ":" + port + "/" + QString::number(value);
        };
        type.isDataViewVisible = [](QWidget*) { return true; };
        type.setDataViewVisible = [calls](QWidget*, bool visible) { calls->dataView << visible; };
        // The shell only compares and hands back this pointer, it never uses it as a page.
        type.equipmentPage = [](QWidget* page) { return reinterpret_cast<UiEquipment*>(page); };
        // The page holds one label and one line edit, so a search by class tells the two parts
        // apart.
        type.communicationSettings = [](QWidget* page) -> QWidget* { return page->findChild<QLabel*>(); };
        type.settingsForm = [](QWidget* page) -> QWidget* { return page->findChild<QLineEdit*>(); };
        // Registered before any device is added, since the page is created when the device opens.
        QVERIFY(EquipmentPageRegistry::registerPageType(type));

        build();
        window->addEquipment(3, "Mv", "10.0.0.5", "30000");
        const QString id = lastId();
        QWidget* pageWidget = window->equipmentPageWidget(id);
        // Index 3 stands for model T537C1.
        QCOMPARE(calls->created, id + "/T537C1");
        // The value 20.0 is printed by QString::number without decimals.
        QCOMPARE(calls->commInit, QStringLiteral("10.0.0.5:30000/20"));
        QCOMPARE(window->currentEquipmentPage, reinterpret_cast<UiEquipment*>(pageWidget));

        CommandRegistry::instance().execute(QStringLiteral("equ_display_numericalview"), false);
        QCOMPARE(calls->dataView, QList<bool>{false});

        // Focusing the device's dock shows its communication settings and its form.
        window->PageChanged(nullptr, window->equipmentDocks.value(id));
        // One tab for each of the two widgets the hooks return; the settings form is the one in
        // front.
        QCOMPARE(window->parameterTabs->count(), 2);
        QCOMPARE(window->parameterTabs->tabText(0), QStringLiteral("Communication"));
        QCOMPARE(window->parameterTabs->tabText(1), QStringLiteral("Set  parameters"));
        QCOMPARE(window->parameterTabs->currentIndex(), 1);

        // A hidden device dock is no current page; the command then does nothing.
        window->equipmentDocks.value(id)->closeDockWidget();
        // The current page is cleared after the close has been processed, so it is waited for
        // before the command runs.
        QTRY_VERIFY(window->currentEquipmentPage == nullptr);
        CommandRegistry::instance().execute(QStringLiteral("equ_display_numericalview"), true);
        QCOMPARE(calls->dataView.size(), 1);
    }

    void tileAndStackTheCentralDocks()
    {
        build();
        // The remainder keeps the index within the five models: seven devices get 0, 1, 2, 3, 4,
        // 0, 1. With the welcome page that makes eight docks.
        for (int i = 0; i < 7; ++i)
            window->addEquipment(i % 5, QStringLiteral("Mv%1").arg(i), QStringLiteral("10.0.0.%1").arg(i + 1), "30000");
        CommandRegistry::instance().execute(QStringLiteral("vie_layout_tile"), false);
        ads::CDockSplitter* root = window->centralDockManager->rootSplitter();
        QCOMPARE(root->orientation(), Qt::Vertical);
        // Seven areas in rows of at most three give 3, 3 and 1.
        QCOMPARE(root->count(), 3);
        // findChildren leaves out the widget it is called on, so a row that is itself a single
        // dock area is counted by the added 1.
        auto areasIn = [](QWidget* w) { return w->findChildren<ads::CDockAreaWidget*>().size() + (qobject_cast<ads::CDockAreaWidget*>(w) ? 1 : 0); };
        QCOMPARE(areasIn(root->widget(0)), 3);
        QCOMPARE(areasIn(root->widget(1)), 3);
        QCOMPARE(areasIn(root->widget(2)), 1);
        // Eight docks share seven areas: the welcome page keeps one device as a tab beside it.
        QCOMPARE(window->welcomeDock->dockAreaWidget()->dockWidgets().size(), 2);

        CommandRegistry::instance().execute(QStringLiteral("vie_layout_default"), false);
        // The default layout brings the seven devices and the welcome page back into one area,
        // with none closed.
        QCOMPARE(window->welcomeDock->dockAreaWidget()->dockWidgets().size(), 8);
        QCOMPARE(window->openDockWidgets().size(), 8);
    }
};

QTEST_MAIN(TestShellDevices)
#include "tst_ShellDevices.moc"
