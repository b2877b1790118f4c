/*
 * Drives a real MainWindow and checks its docking, its style sheet reloading, its editor windows
 * and its close question. init() gives each test function its own folder with copies of the sheets
 * and makes it the current directory; the test then calls makeWindow(), and cleanup() ends the
 * window before going back. Two dock managers are nested: the outer one holds the side panels and
 * a central dock, and inside that dock the inner one holds the welcome page and the pages added to
 * it. layoutOf() turns a manager's splitter tree into text, so a whole arrangement is compared as
 * one string.
 */
#include "app/services/AppSettings.h"
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "editors/wordpad/wordPad.h"
#include "app/PanelEquipment.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "app/PanelTest.h"
#include "app/StyleSheet.h"
#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockWidget.h"
#include "libs/docking/DockWidgetTab.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/SlidingStackedWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// QVERIFY returns only from this helper when it fails: the failure is recorded, but the calling
// test runs on. The file is closed on return, so the content is written out before the caller's
// next statement.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Puts a new file in path's place, as the build stages a changed sheet (and many editors save).
void replaceFile(const QString& path, const QByteArray& content)
{
    writeFile(path + ".new", content);
    // std::rename takes the place of an existing target on POSIX systems, where QFile::rename
    // would refuse. The new file lies in the same folder, so the rename never crosses file
    // systems.
    QCOMPARE(std::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
}

// "H[A(x)|...]" for a manager's splitter tree, as in the docking tests.
QString layoutOf(QWidget* w)
{
    // An area is a leaf of the tree: its pages in the order dockWidgets() gives them, the current
    // one marked with a star, as in "A(Welcome,Dev*)".
    if (auto* area = qobject_cast<ads::CDockAreaWidget*>(w)) {
        QStringList names;
        for (ads::CDockWidget* d : area->dockWidgets())
            names << d->objectName() + (area->currentDockWidget() == d ? "*" : "");
        return QStringLiteral("A(%1)").arg(names.join(','));
    }
    // What is not an area is taken for a splitter, so the walk must start at a manager's
    // rootSplitter() or at an area. Children are written in splitter order.
    auto* s = qobject_cast<ads::CDockSplitter*>(w);
    QStringList parts;
    for (int i = 0; i < s->count(); ++i)
        parts << layoutOf(s->widget(i));
    // H stands for children side by side, V for children one above the other: LVRT over HVRT gives
    // "V[A(LVRT*)|A(HVRT*)]".
    return QStringLiteral("%1[%2]").arg(s->orientation() == Qt::Horizontal ? "H" : "V", parts.join('|'));
}

// The page has no manager until the caller adds it to one. The tests find it again with
// findDockWidget(name), so names within one manager must differ.
ads::CDockWidget* makePage(const QString& name)
{
    auto* dock = new ads::CDockWidget(name);
    dock->setWidget(new QLabel(name));
    return dock;
}

} // namespace

class TestMainWindowDocking : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Must be read before setCurrent() below; cleanup() returns to it and the pictures are
        // saved there.
        startDir = QDir::currentPath();
        // The program's own run-time files, in a folder of this test function: the sheets can be
        // changed here without touching anybody else's copy.
        const QString dir = TestPaths::freshDir(QString::fromLatin1(QTest::currentTestFunction()));
        const QString runtime = TestPaths::runtimeDir();
        // QFile::copy creates no folders and overwrites nothing, so the folders come first and the
        // directory must be a fresh one.
        QDir(dir).mkpath(QStringLiteral("config"));
        QDir(dir).mkpath(QStringLiteral("theme"));
        QFile::copy(runtime + "/config/ribbon.json", dir + "/config/ribbon.json");
        for (const char* sheet : {"darkstyle.qss", "dock.qss", "ribbon.qss", "office.qss"})
            QFile::copy(runtime + "/theme/" + sheet, dir + "/theme/" + sheet);
        // A link is enough here, since no test writes below res; only the sheets are rewritten and
        // need copies.
        QFile::link(runtime + "/res", dir + "/res");
        // The sheets are reached by relative paths such as "./theme/darkstyle.qss", so this has to
        // happen before a window is built.
        QDir::setCurrent(dir);
    }

    void cleanup()
    {
        // Runs after a failed check too, so a test need not end its window itself. The window goes
        // while its folder is still the current directory.
        window.reset();
        QDir::setCurrent(startDir);
    }

    void layoutOfTheWindow()
    {
        makeWindow();
        QCOMPARE(window->centralWidget(), static_cast<QWidget*>(window->slidingStack));
        QCOMPARE(window->slidingStack->count(), 2);
        QCOMPARE(window->slidingStack->currentIndex(), 1);
        QVERIFY(window->slidingStack->wrapsAround());
        QCOMPARE(window->slidingStack->widget(1)->objectName(), QStringLiteral("MainWnd"));

        // Outer manager: the pinned device/test list, the central dock, the pinned parameters.
        QCOMPARE(layoutOf(window->dockManager->rootSplitter()),
                 QStringLiteral("H[A(Equipments List*)|A(central*)|A(Parameters*)]"));
        ads::CDockWidget* central = window->dockManager->centralWidget();
        QCOMPARE(central->objectName(), QStringLiteral("central"));
        // Nothing can be dropped beside or onto the central dock in the outer manager; pages are
        // arranged by the inner manager inside it.
        QCOMPARE(central->dockAreaWidget()->allowedAreas(), ads::DockWidgetAreas(ads::NoDockWidgetArea));
        QVERIFY(central->isAncestorOf(window->centralDockManager));

        // Inner manager: the welcome page as its central dock, open to drops everywhere.
        QCOMPARE(window->centralDockManager->centralWidget(), window->welcomeDock);
        QCOMPARE(window->welcomeDock->objectName(), QStringLiteral("Welcome"));
        QCOMPARE(window->welcomeDock->dockAreaWidget()->allowedAreas(), ads::DockWidgetAreas(ads::AllDockAreas));
        QCOMPARE(window->welcomeDock->minimumSize(), QSize(100, 200));
        // isHidden() reads the tab's own hide state, so the check holds whether or not the window
        // is on screen.
        QVERIFY(window->welcomeDock->tabWidget()->isHidden());

        // Side panels start pinned, cannot be moved, closed or focused, and fold to the side bars.
        for (ads::CDockWidget* panel : {window->leftPanelDock, window->parametersDock}) {
            QVERIFY(!panel->isAutoHide());
            QVERIFY(panel->isShownInLayout());
            QVERIFY(!panel->features().testFlag(ads::CDockWidget::DockWidgetMovable));
            QVERIFY(!panel->features().testFlag(ads::CDockWidget::DockWidgetClosable));
            QVERIFY(!panel->features().testFlag(ads::CDockWidget::DockWidgetFloatable));
            QVERIFY(!panel->features().testFlag(ads::CDockWidget::DockWidgetFocusable));
            QVERIFY(panel->features().testFlag(ads::CDockWidget::DockWidgetPinnable));
            QCOMPARE(panel->dockAreaWidget()->allowedAreas(), ads::DockWidgetAreas(ads::NoDockWidgetArea));
        }
        QCOMPARE(window->leftTabs->count(), 2);
        QCOMPARE(window->leftTabs->tabText(0), QStringLiteral("equip"));
        QCOMPARE(window->leftTabs->tabText(1), QStringLiteral("Test"));
        QCOMPARE(window->leftTabs->widget(0), window->panelEquipment);
        QCOMPARE(window->leftTabs->widget(1), window->panelTest);
        QCOMPARE(window->leftTabs->tabPosition(), QTabWidget::West);
        QCOMPARE(window->parameterTabs->count(), 0);
        QCOMPARE(window->parameterTabs->tabPosition(), QTabWidget::West);
        // The width is read from the same setting with the same default, so the check follows a
        // stored width and expects 360 where none is stored.
        QCOMPARE(window->leftPanelDock->minimumWidth(),
                 AppSettings::instance().value(QStringLiteral("ui_main/lwidth"), 360).toInt());
        QCOMPARE(window->parametersDock->minimumWidth(),
                 AppSettings::instance().value(QStringLiteral("ui_main/rwidth"), 360).toInt());
    }

    void dockSheetIsReloadedWhenTheFileChanges()
    {
        // Written before makeWindow(), so the first sheet the window reads is this one. The first
        // line defines $tab and the rule uses it; the managers must receive the colour in its
        // place.
        writeFile("theme/dock.qss", "$tab = #123456\nads--CDockWidgetTab { background: $tab; }\n");
        makeWindow();
        QVERIFY(window->dockManager->styleSheet().contains("#123456"));
        QVERIFY(window->centralDockManager->styleSheet().contains("#123456"));

        // Rewritten in place, as an editor saving the file does.
        writeFile("theme/dock.qss", "$tab = #654321\nads--CDockWidgetTab { background: $tab; }\n");
        // The reload arrives through the event loop, so this waits for it. The inner manager is
        // then checked without waiting: both must be updated in the same pass.
        QTRY_VERIFY(window->dockManager->styleSheet().contains("#654321"));
        QVERIFY(window->centralDockManager->styleSheet().contains("#654321"));
        QVERIFY(!window->dockManager->styleSheet().contains("$tab"));

        // Replaced by a new file, again and again: each new file is read.
        for (const char* colour : {"#111111", "#222222"}) {
            // Each rename puts a different file at the path. A watch tied to the old file could
            // notice the first replacement and miss the second, hence two rounds.
            replaceFile("theme/dock.qss", QByteArray("ads--CDockWidgetTab { background: ") + colour + "; }\n");
            QTRY_VERIFY(window->dockManager->styleSheet().contains(colour));
        }

        writeFile("theme/ribbon.qss", "SARibbonBar { background: #0a0b0c; }\n");
        QTRY_VERIFY(window->ribbonBar()->styleSheet().contains("#0a0b0c"));
    }

    void pagesAddedToTheWelcomeAreaRestoreTheirArrangement()
    {
        makeWindow();
        ads::CDockManager* inner = window->centralDockManager;
        ads::CDockAreaWidget* welcomeArea = window->welcomeDock->dockAreaWidget();
        auto build = [&] {
            for (const QString& name : {"Dev-10.0.0.5", "LVRT", "HVRT"})
                inner->addDockWidgetTabToArea(makePage(name), welcomeArea, -1);
        };
        build();
        // LVRT is already docked as a tab, so adding it again moves it: it leaves the welcome area
        // and gets an area of its own to the right. HVRT then goes below that new area, which
        // nests a V inside the H.
        ads::CDockAreaWidget* right = inner->addDockWidget(ads::RightDockWidgetArea, inner->findDockWidget("LVRT"),
                                                           welcomeArea);
        inner->addDockWidget(ads::BottomDockWidgetArea, inner->findDockWidget("HVRT"), right);
        // Makes a page other than the last one added current, so that the star in the compared
        // text also checks the restored current tab.
        inner->findDockWidget("Dev-10.0.0.5")->setAsCurrentTab();
        const QString arranged = layoutOf(inner->rootSplitter());
        QCOMPARE(arranged, QStringLiteral("H[A(Welcome,Dev-10.0.0.5*)|V[A(LVRT*)|A(HVRT*)]]"));
        // The 0 is the version of the state; restoreState() must be given the same number or it
        // refuses the state.
        const QByteArray state = inner->saveState(0);
        QVERIFY(state.startsWith("<?xml")); // the program keeps its layouts uncompressed

        // As a project is opened: the pages are deleted, built again as plain tabs, then restored.
        for (const QString& name : {"Dev-10.0.0.5", "LVRT", "HVRT"})
            inner->findDockWidget(name)->deleteDockWidget();
        // The pages are deleted through posted events, which would otherwise wait for the event
        // loop. They must be gone before build() uses their names again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(layoutOf(inner->rootSplitter()), QStringLiteral("H[A(Welcome*)]"));
        // A saved state names its pages but does not create them, so they must exist before
        // restoreState() can put them in place.
        build();
        QVERIFY(inner->restoreState(state, 0));
        QCOMPARE(layoutOf(inner->rootSplitter()), arranged);
        QCOMPARE(inner->centralWidget(), window->welcomeDock);
    }

    void focusedPageIsReported()
    {
        makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ads::CDockManager* inner = window->centralDockManager;
        inner->addDockWidgetTabToArea(makePage("LVRT"), window->welcomeDock->dockAreaWidget(), -1);
        QCoreApplication::processEvents();
        // Must be set before the click. The test fails if this exact message does not come, so it
        // also checks that no page had the focus before.
        QTest::ignoreMessage(QtDebugMsg, " CDockManager::focusedDockWidgetChanged old: - now: LVRT visible: true");
        QTest::mouseClick(inner->findDockWidget("LVRT")->tabWidget(), Qt::LeftButton);
        QCOMPARE(inner->focusedDockWidget(), inner->findDockWidget("LVRT"));
        // The page holds a plain label and no equipment page, so focusing it selects no device and
        // leaves the parameters panel in place.
        QVERIFY(window->currentEquipmentPage == nullptr);
        QVERIFY(window->parametersDock->isShownInLayout());
    }

    void editorShortcutsOpenTheEditors()
    {
        makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Modifiers must be exactly Control.
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!window->wordPadWindow);

        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QPointer<QMainWindow> pad = window->wordPadWindow;
        QVERIFY(pad);
        QVERIFY(pad->isVisible());
        // Qt leaves a window without this attribute out when it decides whether the last window
        // has closed, so an open editor does not keep the program running.
        QVERIFY(!pad->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(qobject_cast<wordPad*>(pad.data()));
        QCOMPARE(pad->windowTitle(), QStringLiteral("Word-like Editor[*]"));
        QVERIFY(!pad->styleSheet().isEmpty());
        // A second press must reuse the open editor, so the pointer stays the same.
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(window->wordPadWindow, pad.data());

        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(window->spreadSheetWindow);
        QVERIFY(window->spreadSheetWindow != pad);
        QCOMPARE(window->spreadSheetWindow->windowTitle(), QStringLiteral("VeVedu - Spreadsheet"));
        QVERIFY(qobject_cast<spreadSheet*>(window->spreadSheetWindow));

        // The command places the editor on two thirds of the screen, right of the first third.
        CommandRegistry::instance().execute(QStringLiteral("tol_tool_spreadsheet"), false);
        const QRect g = QGuiApplication::primaryScreen()->availableGeometry();
        // The division comes first and drops the remainder: a width of 1280 gives 426, so the
        // editor is 852 wide and starts 426 right of the screen's left edge.
        QCOMPARE(window->spreadSheetWindow->size(), QSize(2 * (g.width() / 3), g.height() - 30));
        QCOMPARE(window->spreadSheetWindow->pos(), QPoint(g.x() + g.width() / 3, 0));
        delete window->spreadSheetWindow;
        delete pad.data();
    }

    void closeQuestionKeepsEverythingOnNo()
    {
        makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        CommandRegistry::instance().execute(QStringLiteral("tol_tool_wordpad"), false);
        QPointer<QMainWindow> pad = window->wordPadWindow;
        QVERIFY(pad && pad->isVisible());
        {
            // Must exist before close(), which does not return until the question is answered. Its
            // block ends it before the second answerer, with the other answer, is made.
            MessageBoxAnswerer no(QMessageBox::No);
            QVERIFY(!window->close());
            QCOMPARE(no.seen, QStringList{"Notice|Are you sure you want to close the test program?"});
        }
        QVERIFY(window->isVisible());
        QCOMPARE(window->wordPadWindow, pad.data());
        QVERIFY(pad->isVisible());
        {
            MessageBoxAnswerer yes(QMessageBox::Yes);
            QVERIFY(window->close());
        }
        // Checked before the posted deletions run: the window must already have let go of the
        // editor, and the QPointer below then shows that the editor itself is gone.
        QVERIFY(!window->wordPadWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pad.isNull());
    }

    // The window as a user arranges it under the dark sheet: pages as tabs beside the welcome
    // page, one split off below, the device list folded away to its side bar and slid out again.
    // Pictures of each step stay in the test's folder.
    void pagesAsTabsASplitAndTheListFolded()
    {
        qApp->setStyleSheet(loadStyleSheet("./theme/darkstyle.qss"));
        makeWindow();
        // With both side panels at their default 360, a width of 1400 leaves roughly 680 for the
        // pages.
        window->resize(1400, 860);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Gives rectangles in the window's coordinates, since widgets with different parents
        // cannot be compared by their own geometry.
        auto rectIn = [this](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
        ads::CDockWidget* central = window->dockManager->centralWidget();
        QTRY_VERIFY(window->leftPanelDock->isVisible() && central->isVisible());
        // QRect::right() is left + width - 1, so the strict comparison also holds for touching
        // neighbours: a panel 360 wide at 0 ends at 359.
        QVERIFY(rectIn(window->leftPanelDock).right() < rectIn(central).left());
        QVERIFY(window->rect().contains(rectIn(central)));
        QVERIFY(window->grab().save(QDir(startDir).filePath("mainwindow.png")));

        ads::CDockManager* inner = window->centralDockManager;
        ads::CDockAreaWidget* welcomeArea = window->welcomeDock->dockAreaWidget();
        for (const QString& name : {"MvT573A1-192.168.1.254", "LVRT", "HVRT"})
            inner->addDockWidgetTabToArea(makePage(name), welcomeArea, -1);
        inner->addDockWidget(ads::BottomDockWidgetArea, makePage("FFT"), welcomeArea);
        QTest::mouseClick(inner->findDockWidget("LVRT")->tabWidget(), Qt::LeftButton);
        QTRY_VERIFY(inner->findDockWidget("LVRT")->isVisible());
        QVERIFY(!window->welcomeDock->isVisible());
        QCOMPARE(welcomeArea->currentDockWidget(), inner->findDockWidget("LVRT"));
        // The welcome page and the three added as tabs; FFT has its own area below.
        QCOMPARE(welcomeArea->dockWidgetsCount(), 4);
        ads::CDockWidget* fft = inner->findDockWidget("FFT");
        QTRY_VERIFY(fft->isVisible());
        QVERIFY(rectIn(fft->dockAreaWidget()).top() > rectIn(welcomeArea).bottom());
        QCOMPARE(rectIn(fft->dockAreaWidget()).left(), rectIn(welcomeArea).left());

        const int centralLeft = rectIn(central).left();
        // Folding takes the panel out of the splitter tree, so the central dock moves left once
        // the layout has run.
        window->leftPanelDock->setAutoHide(true, ads::SideBarLeft);
        QVERIFY(window->leftPanelDock->isAutoHide());
        QTRY_VERIFY(rectIn(central).left() < centralLeft); // the pages take the list's room
        ads::CAutoHideDockContainer* folded = window->leftPanelDock->autoHideDockContainer();
        // collapseView(false) slides the folded panel out and collapseView(true) puts it back; the
        // panel stays in auto-hide mode until setAutoHide(false) pins it again.
        folded->collapseView(false);
        QTRY_VERIFY(folded->isVisible() && window->leftPanelDock->isVisible());
        QVERIFY(window->grab().save(QDir(startDir).filePath("mainwindow-docks.png")));
        folded->collapseView(true);
        QTRY_VERIFY(!folded->isVisible());
        QVERIFY(window->grab().save(QDir(startDir).filePath("mainwindow-tabs.png")));
        window->leftPanelDock->setAutoHide(false);

        // The application's sheet outlives the window and would otherwise apply to whatever is
        // built next.
        qApp->setStyleSheet(QString());
        // The window must not ask when the test ends.
        window->hide();
    }

private:
    // Called by each test instead of init(), so that a test can first change a sheet or the
    // application's style. The window is not shown here; tests that need focus, keys or geometry
    // call show() and wait for exposure.
    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
    }

    QString startDir;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(TestMainWindowDocking)
#include "tst_MainWindowDocking.moc"
