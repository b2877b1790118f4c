/*
 * Drives the program's main window to check how tests are created, named, shown, hidden, deleted
 * and re-addressed, and checks the workspace and list widgets on their own where no window is
 * needed. One page factory is registered before the first test function. Around each function or
 * data row, init() enters a runtime folder and cleanup() destroys the window and restores the old
 * folder. Tests that need a window call build() first, then add tests through the wizard helper or
 * addTest(), and compare the document, the docks and the test list, which share a test's id as
 * their key.
 */
#include "ShellFixture.h"

#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/PanelTest.h"
#include "app/services/TestPageRegistry.h"
#include "app/UiTest.h"
#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiTest.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// A registered test page that shows what it was built with and keeps whatever a user typed.
class FakeLvrtPage : public QLineEdit
{
public:
    // The references are copied into value members, so the page keeps the address it was built
    // with even if the caller's strings change later.
    FakeLvrtPage(const QString& id, QString& ip, QString& port)
        : id(id)
        , ip(ip)
        , port(port)
    {
        setObjectName(QStringLiteral("FakeLVRT"));
    }
    QString id;
    QString ip;
    QString port;
};

}

class TestShellTests : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;

    // Must run before any helper that reads window; tests that work on UiTest or PanelTest alone
    // skip it.
    void build()
    {
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void newTestThroughWizard(const QString& button, int typeIndex, const QString& ip)
    {
        ShellFixture::newTestThroughWizard(button, typeIndex, ip);
    }

    // Follows orderedKeys(), so the comparisons below check order as well as names; a new test is
    // expected last.
    QStringList testNames() const
    {
        QStringList names;
        for (const QString& id : window->doc.tests.orderedKeys())
            names << window->doc.tests.value(id)->name;
        return names;
    }

    // Gives null both for an id without a dock and for a dock whose content is not a UiTest.
    UiTest* workspace(const QString& id) const
    {
        ads::CDockWidget* dock = window->testDocks.value(id);
        return dock ? qobject_cast<UiTest*>(dock->widget()) : nullptr;
    }

    // Runs an entry of the list's context menu by position: 0 displays, 1 hides, 2 deletes. The
    // request signal is emitted with the centre of the item's rectangle, so the panel finds the
    // item under that point as it would for a right click.
    void contextAction(const QString& id, int action)
    {
        PanelTest* panel = window->panelTest;
        QListWidgetItem* item = panel->findItem(id);
        QVERIFY(item);
        emit panel->list()->customContextMenuRequested(panel->list()->visualItemRect(item).center());
        QTRY_VERIFY(panel->contextMenu()->isVisible());
        // trigger() runs the action without closing the popup as a mouse click would, hence the
        // close() after it.
        panel->contextMenu()->actions().at(action)->trigger();
        panel->contextMenu()->close();
    }

private slots:
    void initTestCase()
    {
        // Only LVRT gets a factory, so the other page classes used here come up as placeholders.
        // The registration outlives each window and also serves workspaces built without one.
        TestPageRegistry::registerPage("LVRT", [](const QString& id, QString& ip, QString& port) -> QWidget* {
            return new FakeLvrtPage(id, ip, port);
        });
    }

    void init()
    {
        // Read before the runtime folder is entered, so that cleanup() has the original folder to
        // go back to.
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
    }

    void cleanup()
    {
        // The window goes first, so relative paths used during its destruction still resolve in
        // the runtime folder. For tests that built no window the reset does nothing.
        window.reset();
        QDir::setCurrent(startDir);
    }

    void lvrtTestsGetNumberedNames()
    {
        build();
        for (int i = 0; i < 3; ++i)
            newTestThroughWizard("VRT", 0, "192.168.1.254");
        QCOMPARE(testNames(), QStringList({"VRT-LVRT", "VRT-LVRT(1)", "VRT-LVRT(2)"}));
        QCOMPARE(window->leftTabs->currentIndex(), 1);

        const QStringList ids = window->doc.tests.orderedKeys();
        const auto first = window->doc.tests.value(ids.first());
        QCOMPARE(first->testType, 0);
        QCOMPARE(first->ip, QStringLiteral("192.168.1.254"));
        // No port is passed to the wizard helper; 30000 is the value a test made this way ends up
        // with.
        QCOMPARE(first->port, QStringLiteral("30000"));
        ads::CDockWidget* third = window->testDocks.value(ids.at(2));
        QCOMPARE(third->objectName(), QStringLiteral("VRT-LVRT(2)"));
        QCOMPARE(third->windowTitle(), QStringLiteral("VRT-LVRT(2)"));
        // A new test is tabbed into the same dock area as the welcome page.
        QCOMPARE(third->dockAreaWidget(), window->welcomeDock->dockAreaWidget());
        QCOMPARE(window->panelTest->findItem(ids.at(2))->text(), QStringLiteral("VRT-LVRT(2)"));

        // The page was built with the test's id and address.
        auto* page = dynamic_cast<FakeLvrtPage*>(workspace(ids.first())->tabs()->widget(0));
        QVERIFY(page);
        QCOMPARE(page->id, ids.first());
        QCOMPARE(page->ip, QStringLiteral("192.168.1.254"));
        QCOMPARE(page->port, QStringLiteral("30000"));

        // A freed name is used again.
        contextAction(ids.at(1), 2);
        // Deleting the middle test does not renumber the others: (2) stays (2).
        QCOMPARE(testNames(), QStringList({"VRT-LVRT", "VRT-LVRT(2)"}));
        newTestThroughWizard("VRT", 0, "192.168.1.254");
        // The lowest free number is taken, not the next higher one: with the plain name and (2) in
        // use, the new test becomes (1). It still comes last in the order, after (2).
        QCOMPARE(testNames().last(), QStringLiteral("VRT-LVRT(1)"));
    }

    // An LVRT row would fail the object name check, because the registered fake does not carry the
    // "placeholder:" prefix.
    void wizardTypesGiveTheirNames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("motor") << "Motor Test" << 0 << "Motor test-RecWave" << QStringList{"RecWave"};
        QTest::newRow("motor transient") << "Motor Test" << 5 << "Motor test-TRANsient" << QStringList{"transient"};
        QTest::newRow("hvrt") << "VRT" << 1 << "VRT-HVRT" << QStringList{"HVRT"};
        QTest::newRow("sampling") << "Sampling" << 0 << "Sampling-FastExtraction" << QStringList{"VodEvu"};
        QTest::newRow("z512 opens its page") << "D512O-Vedo" << 0 << "Z512H-D512O-Vedo" << QStringList{"ZeviR512"};
        QTest::newRow("iec") << "T537H IEC Test" << 0 << "T537H-IEC test" << QStringList{"PanelIec"};
    }

    void wizardTypesGiveTheirNames()
    {
        QFETCH(QString, button);
        QFETCH(int, typeIndex);
        QFETCH(QString, name);
        QFETCH(QStringList, pages);
        build();
        newTestThroughWizard(button, typeIndex, "10.0.0.9");
        // Each row has a fresh window, so the list holds exactly one name and it carries no
        // number.
        QCOMPARE(testNames(), QStringList{name});
        UiTest* ws = workspace(window->doc.tests.orderedKeys().first());
        QCOMPARE(ws->tabs()->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(ws->tabs()->widget(i)->objectName(), "placeholder:" + pages.at(i));
    }

    // Rows pair a test name with the page classes its keywords select. Matching is by substring
    // and case-sensitive: "xFFTy" finds FFT, while "Transient" misses TRANsient and gives no page.
    // A class need not resemble its keyword, as FastExtraction leads to VodEvu.
    void keywordsPickThePages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("RecWave") << "Motor test-RecWave" << QStringList{"RecWave"};
        QTest::newRow("Startup") << "Motor test-Startup" << QStringList{"Startup"};
        QTest::newRow("Rlocked") << "Motor test-Rlocked" << QStringList{"Rlocked"};
        QTest::newRow("VolStore") << "Motor test-VolStore" << QStringList{"volStore"};
        QTest::newRow("DatRecord") << "Motor test-DatRecord" << QStringList{"datRecord"};
        QTest::newRow("TRANsient") << "Motor test-TRANsient" << QStringList{"transient"};
        QTest::newRow("LVRT") << "VRT-LVRT(3)" << QStringList{"LVRT"};
        QTest::newRow("HVRT") << "VRT-HVRT" << QStringList{"HVRT"};
        QTest::newRow("FastSampling") << "Sampling-FastSampling" << QStringList{"FastSampling"};
        QTest::newRow("FastExtraction") << "Sampling-FastExtraction" << QStringList{"VodEvu"};
        QTest::newRow("FFT inside a word") << "xFFTy" << QStringList{"fftTest"};
        QTest::newRow("PowerQuality") << "PowerQuality" << QStringList{"PowerQuality"};
        QTest::newRow("D512O-Vedo") << "D512O-Vedo" << QStringList{"ZeviR512"};
        QTest::newRow("aggregate") << QString::fromUtf8("T537H-综合测试") << QStringList{"PanelIec"};
        QTest::newRow("IEC测试") << QString::fromUtf8("IEC测试") << QStringList{"PanelIec"};
        QTest::newRow("IEC test") << "T537H-IEC test" << QStringList{"PanelIec"};
        // The result follows the keyword table, not the name: HVRT is written first but LVRT is
        // opened first.
        QTest::newRow("two pages in table order") << "HVRT+LVRT" << QStringList{"LVRT", "HVRT"};
        QTest::newRow("other case") << "Motor test-Transient" << QStringList{};
        QTest::newRow("old Z512 name") << "Z512H-Curv" << QStringList{};
    }

    void keywordsPickThePages()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pages);
        QCOMPARE(UiTest::pageClassesFor(name), pages);
        UiTest ws("0123", name, "10.0.0.9", "30000");
        QCOMPARE(ws.tabs()->tabPosition(), QTabWidget::West);
        // Checked before the loop, since a mismatch ends the function here and keeps widget(i)
        // within range. Names without a keyword give a workspace with no tabs.
        QCOMPARE(ws.tabs()->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QWidget* page = ws.tabs()->widget(i);
            // The title comes from the test's name, not the page, so both tabs of "HVRT+LVRT" read
            // the same.
            QCOMPARE(ws.tabs()->tabText(i), UiTest::tabTitle(name));
            if (pages.at(i) == "LVRT") {
                // FakeLvrtPage has no Q_OBJECT, so dynamic_cast is used rather than qobject_cast.
                QVERIFY(dynamic_cast<FakeLvrtPage*>(page));
                continue;
            }
            QCOMPARE(page->objectName(), "placeholder:" + pages.at(i));
            const QString text = page->findChild<QLabel*>("placeholderText")->text();
            QVERIFY2(text.contains("The " + pages.at(i) + " page is not built yet"), qPrintable(text));
        }
    }

    // Only the Chinese endings are turned into English; the part before them and plain names pass
    // unchanged.
    void tabTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "VRT-LVRT(1)" << "VRT-LVRT(1)";
        QTest::newRow("aggregate") << QString::fromUtf8("T537H-综合测试") << "T537H-Aggregate test";
        QTest::newRow("iec") << QString::fromUtf8("T537H-IEC测试") << "T537H-IEC test";
    }

    void tabTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(UiTest::tabTitle(name), title);
    }

    void hideThenDisplayKeepsTheWorkspace()
    {
        build();
        window->addTest(0, "VRT-LVRT", "10.0.0.9", "30000");
        const QString id = window->doc.tests.orderedKeys().first();
        ads::CDockWidget* dock = window->testDocks.value(id);
        // A QPointer turns null when the workspace is destroyed, which lets the last check watch
        // the deletion without touching a dead object.
        QPointer<UiTest> ws(workspace(id));
        auto* page = dynamic_cast<FakeLvrtPage*>(ws->tabs()->widget(0));
        page->setText("typed by the user");

        contextAction(id, 1); // Hide
        QVERIFY(dock->isClosed());
        // Hiding closes the dock but keeps it and the test's data; only the list of open docks
        // loses it.
        QVERIFY(window->testDocks.contains(id));
        QVERIFY(window->doc.tests.contains(id));
        QVERIFY(!window->openDockWidgets().contains(dock));

        contextAction(id, 0); // Display
        QVERIFY(!dock->isClosed());
        QVERIFY(dock->isCurrentTab());
        // The same object must come back, not a rebuilt one; otherwise the typed text would be
        // lost and page would dangle.
        QCOMPARE(workspace(id), ws.data());
        QCOMPARE(page->text(), QStringLiteral("typed by the user"));

        // Hidden again, a click on the item brings it back too; opening it again only raises it.
        window->closeTestPage(id, false);
        QListWidgetItem* item = window->panelTest->findItem(id);
        emit window->panelTest->list()->itemClicked(item);
        QVERIFY(!dock->isClosed());
        // The id decides: for a test that already has a dock, a different name and address build
        // no second workspace.
        window->openTestPage(id, "VRT-HVRT", "1.1.1.1", "1");
        QCOMPARE(workspace(id), ws.data());
        QCOMPARE(window->testDocks.size(), 1);

        contextAction(id, 2); // Delete
        QVERIFY(!window->testDocks.contains(id));
        QVERIFY(!window->doc.tests.contains(id));
        QVERIFY(!window->panelTest->findItem(id));
        // Polled, because the widget may be destroyed only once the event loop runs.
        QTRY_VERIFY(ws.isNull());
    }

    void pagesReportTheirAddress()
    {
        build();
        window->addTest(0, "VRT-LVRT", "10.0.0.9", "30000");
        window->addTest(0, "VRT-LVRT(1)", "10.0.0.9", "30000");
        const QStringList ids = window->doc.tests.orderedKeys();
        window->closeTestPage(ids.at(1), false);
        // The page is hidden at this point, so the update has to work without an open dock.
        window->updateTestAddress(ids.at(1), "10.0.0.10", "30002");
        QCOMPARE(window->doc.tests.value(ids.at(1))->ip, QStringLiteral("10.0.0.10"));
        QCOMPARE(window->doc.tests.value(ids.at(1))->port, QStringLiteral("30002"));
        QCOMPARE(window->panelTest->findItem(ids.at(1))->toolTip(), QStringLiteral("10.0.0.10"));
        // An item has no tool tip until an address is reported for its test.
        QCOMPARE(window->panelTest->findItem(ids.at(0))->toolTip(), QString());
        QCOMPARE(window->doc.tests.value(ids.at(1))->name, QStringLiteral("VRT-LVRT(1)"));
        // The new address goes to the document and the list; the existing workspace keeps the one
        // it was built with.
        QCOMPARE(workspace(ids.at(1))->ip, QStringLiteral("10.0.0.9"));
        window->updateTestAddress("not-a-test", "1.1.1.1", "1"); // changes nothing
        // Still two entries, so the unknown id was not inserted as a new test.
        QCOMPARE(window->doc.tests.size(), 2);
    }

    void panelNamesAndEmptySpace()
    {
        PanelTest panel;
        panel.resize(300, 400);
        panel.show();
        panel.addItem("a", 0, "VRT-LVRT(2)");
        panel.addItem("b", 0, "VRT-LVRT(2)(3)");
        QCOMPARE(panel.list()->item(0)->text(), QStringLiteral("VRT-LVRT(2)"));
        QCOMPARE(panel.list()->item(1)->text(), QStringLiteral("VRT-LVRT(2)"));
        // The second number is cut from the shown text, so both items read alike and only the id
        // kept under Qt::UserRole tells them apart.
        QCOMPARE(panel.list()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("b"));
        // The point lies near the bottom of the 400 pixel high panel, far below the two items, so
        // no item is under it.
        emit panel.list()->customContextMenuRequested(QPoint(10, 390));
        // A menu that must stay away cannot be polled for, as the check would pass at once; the
        // wait gives a wrongly opened one time to show.
        QTest::qWait(50);
        QVERIFY(!panel.contextMenu()->isVisible());
        // An id without an item is ignored.
        panel.setTestToolTip("nobody", "1.1.1.1");
        panel.clear();
        QCOMPARE(panel.list()->count(), 0);
    }
};

// The class is declared in a .cpp file, so moc's output has to be included after it, under this
// source file's name.
QTEST_MAIN(TestShellTests)
#include "tst_ShellTests.moc"
