/*
 * Drives a real main window through saving, opening and listing projects, and checks the welcome
 * page and the backstage around them. Modal boxes and file dialogs hold up the call that shows
 * them, so the helpers answer from timers that must be set up before that call. Results are then
 * read from the window's document, docks and recent list, and from the entries of the saved
 * archive. The functions share one working folder, set once at the start, and give their archives
 * different names. The recent list passes from window to window through the settings, so tests
 * that depend on its exact content clear it first.
 */
#include "app/MainWindow.h"
#include "app/ProjectArchive.h"
#include "app/services/messgeWindow.h"
#include "app/UiProject.h"
#include "app/UiRecentFiles.h"
#include "app/uiWelcome.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/QNavigationWidget.h"
#include "libs/docking/DockWidget.h"
#include "libs/ribbon/SARibbonApplicationButton.h"
#include "libs/ribbon/SARibbonBar.h"
#include "toolkit/widgets/LabelH2.h"
#include "toolkit/widgets/SlidingStackedWidget.h"
#include "toolkit/widgets/LabelH3.h"
#include "toolkit/widgets/UiRichList.h"
#include "toolkit/widgets/UiRichListItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers the next message boxes with the given button and collects their texts.
struct BoxAnswerer : QObject
{
    // In the order shown; a test clears it to look only at the boxes of its next step.
    QStringList texts;
    // May be changed after construction, since it is read when a box is answered.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QTimer timer;
    BoxAnswerer()
    {
        // A modal box runs its own event loop inside the call under test, and the timer keeps
        // firing in that loop. Other modal widgets, such as file dialogs, fail the cast and are
        // left alone.
        connect(&timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                // button() gives null when the box has no such button; accepting it then keeps the
                // test from hanging.
                if (QAbstractButton* b = box->button(answer))
                    b->click();
                else
                    box->accept();
            }
        });
        timer.start(50);
    }
};

// Answers the next file dialog with path.
void answerOpenDialog(const QString& path)
{
    // Only queued here: it runs once an event loop turns, normally the dialog's own, so this must
    // be called before the click that opens the dialog. The path is captured by value because the
    // function has returned by then.
    QTimer::singleShot(0, [path] {
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
        answerFileDialog(dialog, path);
        // Queued, so that the dialog closes from its event loop after this lambda has finished
        // with it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

QList<messgeWindow*> overlays()
{
    QList<messgeWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* overlay = qobject_cast<messgeWindow*>(w))
            found << overlay;
    }
    return found;
}

// Overlays can outlive the step that showed them, so a test takes overlays() beforehand and looks
// only at those added since. They are told apart by pointer, not by text.
QList<messgeWindow*> newOverlays(const QList<messgeWindow*>& before)
{
    QList<messgeWindow*> added;
    for (messgeWindow* overlay : overlays()) {
        if (!before.contains(overlay))
            added << overlay;
    }
    return added;
}

// The titles a recent-project list shows, top to bottom.
QStringList listedTitles(UiRecentFiles* list)
{
    QStringList titles;
    for (UiRichListItem* item : list->findChild<UiRichList*>()->findChildren<UiRichListItem*>())
        titles << item->title();
    return titles;
}

} // namespace

class TestProjectPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString work = TestPaths::freshDir("work");
        // Runs once, before the first test function. Relative paths such as "tmp", "craft" and the
        // pictures' file names all resolve against this folder.
        QDir::setCurrent(work);
    }

    void recentFilesKeepTenMostRecentFirst()
    {
        MainWindow window;
        // A new window starts with the list kept in the settings, which earlier runs may have
        // filled.
        window.recentFiles.clear();
        QSignalSpy changed(&window, &MainWindow::recentFilesChanged);
        for (int i = 0; i < 11; ++i)
            window.addRecentFile(QString("/p/project%1.mv").arg(i));
        // The eleven additions leave project10 down to project1, project0 having dropped off the
        // end. Adding project5 again moves it to the front, so the size stays 10 and nothing else
        // is lost.
        window.addRecentFile("/p/project5.mv");
        QCOMPARE(window.recentFiles.size(), 10);
        QCOMPARE(window.recentFiles.first(), QString("/p/project5.mv"));
        QCOMPARE(window.recentFiles.count("/p/project5.mv"), 1);
        QVERIFY(!window.recentFiles.contains("/p/project0.mv"));
        // Eleven additions and the repeated one: moving an entry that is already listed is
        // announced too.
        QCOMPARE(changed.size(), 12);

        // Both recent lists follow the window: the welcome page's, and the backstage's once the
        // "Project" button has opened it.
        QTest::mouseClick(window.ribbonBar()->applicationButton(), Qt::LeftButton);
        const auto lists = window.findChildren<UiRecentFiles*>();
        QCOMPARE(lists.size(), 2);
        for (UiRecentFiles* list : lists) {
            auto* rich = list->findChild<UiRichList*>();
            QCOMPARE(rich->count(), 10);
        }
    }

    void saveThenOpenAndAHostileArchiveLeavesTheProject()
    {
        MainWindow window;
        BoxAnswerer boxes;
        const QString archive = QDir::current().absoluteFilePath("first.mv");
        // "Save OK!" is a modal box shown before saveProject returns, so without the answerer this
        // call would not come back.
        QVERIFY(window.saveProject(archive));
        QCOMPARE(window.doc.projectPath, archive);
        QVERIFY(boxes.texts.contains("Save OK!"));
        // A project without devices or tests consists of its document file alone.
        QCOMPARE(ProjectArchive::entries(archive), QStringList({"tmp.ini"}));

        // Save again without a path: same file, no dialog, no new recent entry.
        const QStringList recent = window.recentFiles;
        QVERIFY(window.saveProject(QString()));
        QCOMPARE(window.recentFiles, recent);

        // An archive whose entry climbs out of ./tmp writes nothing and changes nothing.
        QFile::remove("../escaped.txt");
        const QString hostile = QDir::current().absoluteFilePath("hostile.mv");
        {
            // The inner scope closes the file before the folder is packed.
            QDir().mkpath("craft/sub");
            QFile f("craft/tmp.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(ProjectArchive::compress(hostile, "craft"));
        // Rewrite one entry name to climb out, byte for byte (same length keeps the zip valid).
        QFile h(hostile);
        QVERIFY(h.open(QIODevice::ReadWrite));
        QByteArray bytes = h.readAll();
        // A zip holds each name uncompressed twice, in the entry's own header and in the central
        // directory, and replace() changes both. Both names are 7 characters long, so no stored
        // offset or length has to change.
        bytes.replace("tmp.ini", "../e.tx");
        h.seek(0);
        h.write(bytes);
        h.close();
        // Drops the earlier "Save OK!", so that the check below sees only what the failed load
        // reports.
        boxes.texts.clear();
        QVERIFY(!window.loadProject(hostile));
        QVERIFY(!QFile::exists("../e.tx"));
        // The window still belongs to the first project, and the refused file does not get into
        // the recent list.
        QCOMPARE(window.doc.projectPath, archive);
        QVERIFY(!window.recentFiles.contains(hostile));
        QVERIFY(boxes.texts.join(' ').contains("file load failed"));

        QVERIFY(window.loadProject(archive));
        QCOMPARE(window.doc.projectPath, archive);
        // The folder the archive is unpacked into is removed again once the project is loaded.
        QVERIFY(!QDir("tmp").exists());
    }

    void devicesAndTestsComeBackFromTheArchive()
    {
        MainWindow window;
        BoxAnswerer boxes;
        window.addEquipment(4, "Mv-A", "10.0.0.5", "30000");
        window.addEquipment(2, "Mv-B", "10.0.0.6", "30001");
        window.addTest(0, "VRT-LVRT", "10.0.0.5", "30000");
        // Set on the first device in the container's order. The check after reopening takes the
        // first one again, so it holds only if that order survives the round trip as well.
        window.doc.equipments.values().first()->value = 12.5;
        const QString archive = QDir::current().absoluteFilePath("devices.mv");
        QVERIFY(window.saveProject(archive));
        QStringList entries = ProjectArchive::entries(archive);
        entries.sort();
        QVERIFY(entries.contains("tmp.ini"));
        // A device's data file is named after its id, with either extension, so names or addresses
        // that repeat cannot collide here.
        for (const auto& device : window.doc.equipments.values())
            QVERIFY2(entries.contains(device->id + ".xml") || entries.contains(device->id + ".csv"),
                     qPrintable(entries.join(',')));

        // The first window stays open; the answerer follows the application's active modal widget
        // and so serves both.
        MainWindow reopened;
        QVERIFY(reopened.loadProject(archive));
        QCOMPARE(reopened.equipmentDocks.size(), 2);
        QCOMPARE(reopened.testDocks.size(), 1);
        QCOMPARE(reopened.doc.equipments.size(), 2);
        QCOMPARE(reopened.doc.tests.values().first()->name, QString("VRT-LVRT"));
        QCOMPARE(reopened.doc.equipments.values().first()->value, 12.5);
        QCOMPARE(reopened.doc.projectPath, archive);

        const QString again = QDir::current().absoluteFilePath("again.mv");
        QVERIFY(reopened.saveProject(again));
        QStringList againEntries = ProjectArchive::entries(again);
        againEntries.sort();
        // Equal names mean the devices kept their ids through loading and saving, and that no file
        // was dropped or added on the way.
        QCOMPARE(againEntries, entries);
    }

    // A saved project opened as a user opens it: the welcome page's "Open" shortcut and the file
    // dialog, then, in a later session, one click on the recent-project list.
    void openProjectFromTheWelcomePageAndTheRecentList()
    {
        const QString archive = QDir::current().absoluteFilePath("opened.mv");
        {
            MainWindow saved;
            BoxAnswerer boxes;
            saved.addEquipment(4, "Mv-A", "10.0.0.5", "30000");
            saved.addEquipment(1, "Mv-B", "10.0.0.6", "30001");
            QVERIFY(saved.saveProject(archive));
            // Saving has just put opened.mv on the list. Taking it off leaves older.mv alone, so
            // finding opened.mv first later on proves that opening a project adds it.
            saved.recentFiles.clear(); // the next window reads the list from the settings
            saved.addRecentFile(QDir::current().absoluteFilePath("older.mv"));
        }

        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the click, so that overlays left by earlier windows are not counted.
        const QList<messgeWindow*> overlaysBefore = overlays();
        answerOpenDialog(archive);
        QPushButton* open = nullptr;
        // The page also holds disabled buttons, which show steps and cannot be clicked, so the
        // text alone is not enough to pick the shortcut.
        for (QPushButton* b : window.findChild<uiWelcome*>()->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("Open") && b->isEnabled())
                open = b;
        }
        QVERIFY(open);
        // Returns only after the dialog has been answered and the project loaded, which is why the
        // checks that follow do not wait.
        open->click();

        QCOMPARE(window.equipmentDocks.size(), 2);
        QCOMPARE(window.doc.projectPath, archive);
        QStringList titles;
        for (const auto& dock : window.equipmentDocks)
            titles << dock->windowTitle();
        titles.sort();
        // A dock's title is the device's name and address joined by a dash; sorting makes the
        // order of the docks irrelevant.
        QCOMPARE(titles, QStringList({"Mv-A-10.0.0.5", "Mv-B-10.0.0.6"}));
        QCOMPARE(window.recentFiles.first(), archive);
        for (UiRecentFiles* list : window.findChildren<UiRecentFiles*>())
            QCOMPARE(listedTitles(list), QStringList({"opened.mv", "older.mv"}));
        const QList<messgeWindow*> shown = newOverlays(overlaysBefore);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->label->text(), QStringLiteral("Open project,OK"));
        // The overlay is already hidden when the click returns, but the object still exists and
        // its label can be read.
        QVERIFY(!shown.first()->isVisible());

        // Next session: the project is first on the welcome page's recent list; one click opens it.
        MainWindow later;
        later.resize(1400, 800);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCOMPARE(later.equipmentDocks.size(), 0);
        UiRecentFiles* recent = later.findChild<uiWelcome*>()->findChild<UiRecentFiles*>();
        QCOMPARE(listedTitles(recent), QStringList({"opened.mv", "older.mv"}));
        auto* heading = recent->findChild<LabelH3*>();
        QString headingWhileOpening;
        // The heading changes only while the project loads and is back to normal when click()
        // returns. The signal is emitted in between, so the slot is where the temporary text can
        // be caught.
        connect(&later, &MainWindow::recentFilesChanged, this,
                [&headingWhileOpening, heading] { headingWhileOpening = heading->text(); });
        const QList<messgeWindow*> beforeClick = overlays();
        // The rows of the list are push buttons, and the first one is the newest project,
        // opened.mv.
        recent->findChild<UiRichList*>()->findChildren<QPushButton*>().first()->click();

        QCOMPARE(headingWhileOpening, QStringLiteral("The project is opening, please wait!"));
        QCOMPARE(heading->text(), QStringLiteral("Recently opened project"));
        QCOMPARE(later.equipmentDocks.size(), 2);
        QCOMPARE(later.doc.projectPath, archive);
        const QList<messgeWindow*> clicked = newOverlays(beforeClick);
        QCOMPARE(clicked.size(), 1);
        // The recent list's message ends in an exclamation mark and the welcome shortcut's does
        // not, so the text also tells which way the project was opened.
        QCOMPARE(clicked.first()->label->text(), QStringLiteral("Open project,OK!"));
        QVERIFY(!clicked.first()->isVisible());
        // Counts from before the first opening, so it removes the overlays of both windows; hidden
        // ones would otherwise stay among the top-level widgets.
        qDeleteAll(newOverlays(overlaysBefore));
    }

    void backstageReturnsToInformationAndCancelKeepsRunning()
    {
        MainWindow window;
        QTest::mouseClick(window.ribbonBar()->applicationButton(), Qt::LeftButton);
        auto* project = window.findChild<UiProject*>();
        QVERIFY(project);
        QCOMPARE(project->navigation()->currentIndex(), 0);
        // Entries that act instead of showing a page put the selection back to 0. The indexes
        // follow the list: Information 0, Open 1, Save 2, Save as 3, Close 4, Option 5.
        project->navigation()->setCurrentIndex(5); // Option: runs nothing
        QCOMPARE(project->navigation()->currentIndex(), 0);

        BoxAnswerer boxes;
        boxes.answer = QMessageBox::Cancel;
        bool quitAsked = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&quitAsked] { quitAsked = true; });
        // Nothing was edited in this window, yet closing still asks about saving, because the new
        // project has no saved state.
        project->navigation()->setCurrentIndex(4); // Close
        // Waits with the event loop running, so the box may also appear after setCurrentIndex has
        // returned.
        QTRY_VERIFY(!boxes.texts.isEmpty());
        QCOMPARE(boxes.texts.first(), QString("The project has been modified.\nWould you like to save the changes?"));
        QCOMPARE(project->navigation()->currentIndex(), 0);
        QVERIFY(!quitAsked);
    }

    // What the window shows: the welcome page with its heading, the four shortcuts in a row and
    // the recent list beside them; the application button's backstage with its six entries on
    // "Information". Pictures of both stay in the test's folder.
    void welcomeAndBackstageAsShown()
    {
        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* welcome = window.findChild<uiWelcome*>();
        QTRY_VERIFY(welcome->isVisible());
        auto* heading = welcome->findChild<LabelH2*>();
        QVERIFY(heading->isVisible());
        QCOMPARE(heading->text(), QStringLiteral("Welcome , you can perform the following operations:"));

        QList<QPushButton*> shortcuts;
        for (QPushButton* b : welcome->findChildren<QPushButton*>()) {
            // Leaves out the disabled steps, the splitters and the rows of the recent list, whose
            // number depends on the settings.
            if (b->isEnabled() && b->objectName() != QLatin1String("splitter") && !qobject_cast<UiRichListItem*>(b))
                shortcuts << b;
        }
        QCOMPARE(shortcuts.size(), 4);
        QStringList texts;
        // One less than the leftmost possible position, so a first button at x = 0 still passes
        // the comparison.
        int right = -1;
        for (QPushButton* b : shortcuts) {
            texts << b->text();
            QVERIFY(b->isVisible());
            // Mapped to the page's coordinates, because the position of a widget is relative to
            // its own parent.
            const QRect r(b->mapTo(welcome, QPoint(0, 0)), b->size());
            QVERIFY2(welcome->rect().contains(r), qPrintable(b->text()));
            QVERIFY2(r.left() > right, qPrintable(b->text())); // side by side, left to right
            QCOMPARE(r.top(), shortcuts.first()->mapTo(welcome, QPoint(0, 0)).y());
            // QRect::right() is left + width - 1: a button at 0 that is 100 wide ends at 99, so a
            // neighbour starting at 100 passes and one starting at 99 overlaps.
            right = r.right();
        }
        QCOMPARE(texts, QStringList({"Equipment", "Analyse", "Test", "Open"}));
        auto* recent = welcome->findChild<UiRecentFiles*>();
        QVERIFY(recent->isVisible());
        // After the loop, right holds the edge of the last shortcut.
        QVERIFY(recent->mapTo(welcome, QPoint(0, 0)).x() > right);
        QVERIFY(window.grab().save("welcome.png"));

        QTest::mouseClick(window.ribbonBar()->applicationButton(), Qt::LeftButton);
        auto* project = window.findChild<UiProject*>();
        // Being visible is not enough: the page must also fill the stack, or the picture could
        // show it half way in.
        QTRY_VERIFY(project->isVisible() && project->geometry() == window.slidingStack->rect());
        QListWidget* entries = project->navigation()->listWidget();
        QVERIFY(entries->isVisible());
        QStringList entryTexts;
        for (int i = 0; i < entries->count(); ++i)
            entryTexts << entries->item(i)->text();
        QCOMPARE(entryTexts, QStringList({"Information", "Open", "Save", "Save as", "Close", "Option"}));
        QVERIFY(project->navigation()->currentWidget()->isVisible());
        QCOMPARE(project->navigation()->currentWidget()->findChild<LabelH2*>()->text(), QStringLiteral("Infomation"));
        QVERIFY(project->grab().save("project.png"));
    }

    void welcomeStepsCannotBeClicked()
    {
        // The page stands alone, without a main window. Rows of a recent list would count as
        // enabled buttons here, so the 4 below also requires that list to be empty.
        uiWelcome page;
        int enabled = 0;
        int disabled = 0;
        for (QPushButton* b : page.findChildren<QPushButton*>()) {
            // Splitters are push buttons too, but neither shortcuts nor steps.
            if (b->objectName() == "splitter")
                continue;
            (b->isEnabled() ? enabled : disabled)++;
        }
        QCOMPARE(enabled, 4);
        QCOMPARE(disabled, 4 + 3 + 4 + 1);
    }
};

// Starts a full QApplication, which widgets need.
QTEST_MAIN(TestProjectPages)
#include "tst_ProjectPages.moc"
