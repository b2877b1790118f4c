#include "app/MainWindow.h"
#include "app/ProjectArchive.h"
#include "app/UiProject.h"
#include "app/UiRecentFiles.h"
#include "app/uiWelcome.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/QNavigationWidget.h"
#include "toolkit/widgets/UiRichList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers the next message boxes with the given button and collects their texts.
struct BoxAnswerer : QObject
{
    QStringList texts;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QTimer timer;
    BoxAnswerer()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                if (QAbstractButton* b = box->button(answer))
                    b->click();
                else
                    box->accept();
            }
        });
        timer.start(50);
    }
};

} // namespace

class TestProjectPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString work = TestPaths::freshDir("work");
        QDir::setCurrent(work);
    }

    void recentFilesKeepTenMostRecentFirst()
    {
        MainWindow window;
        window.recentFiles.clear();
        QSignalSpy changed(&window, &MainWindow::recentFilesChanged);
        for (int i = 0; i < 11; ++i)
            window.addRecentFile(QString("/p/project%1.mv").arg(i));
        window.addRecentFile("/p/project5.mv");
        QCOMPARE(window.recentFiles.size(), 10);
        QCOMPARE(window.recentFiles.first(), QString("/p/project5.mv"));
        QCOMPARE(window.recentFiles.count("/p/project5.mv"), 1);
        QVERIFY(!window.recentFiles.contains("/p/project0.mv"));
        QCOMPARE(changed.size(), 12);

        // Both recent lists follow the window.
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
        QVERIFY(window.saveProject(archive));
        QCOMPARE(window.doc.projectPath, archive);
        QVERIFY(boxes.texts.contains("Save OK!"));
        QCOMPARE(ProjectArchive::entries(archive), QStringList({"tmp.ini"}));

        // Save again without a path: same file, no dialog, no new recent entry.
        const QStringList recent = window.recentFiles;
        QVERIFY(window.saveProject(QString()));
        QCOMPARE(window.recentFiles, recent);

        // An archive whose entry climbs out of ./tmp writes nothing and changes nothing.
        QFile::remove("../escaped.txt");
        const QString hostile = QDir::current().absoluteFilePath("hostile.mv");
        {
            QDir().mkpath("craft/sub");
            QFile f("craft/tmp.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(ProjectArchive::compress(hostile, "craft"));
        // Rewrite one entry name to climb out, byte for byte (same length keeps the zip valid).
        QFile h(hostile);
        QVERIFY(h.open(QIODevice::ReadWrite));
        QByteArray bytes = h.readAll();
        bytes.replace("tmp.ini", "../e.tx");
        h.seek(0);
        h.write(bytes);
        h.close();
        boxes.texts.clear();
        QVERIFY(!window.loadProject(hostile));
        QVERIFY(!QFile::exists("../e.tx"));
        QCOMPARE(window.doc.projectPath, archive);
        QVERIFY(!window.recentFiles.contains(hostile));
        QVERIFY(boxes.texts.join(' ').contains("file load failed"));

        QVERIFY(window.loadProject(archive));
        QCOMPARE(window.doc.projectPath, archive);
        QVERIFY(!QDir("tmp").exists());
    }

    void devicesAndTestsComeBackFromTheArchive()
    {
        MainWindow window;
        BoxAnswerer boxes;
        window.addEquipment(4, "Mv-A", "10.0.0.5", "30000");
        window.addEquipment(2, "Mv-B", "10.0.0.6", "30001");
        window.addTest(0, "VRT-LVRT", "10.0.0.5", "30000");
        window.doc.equipments.values().first()->value = 12.5;
        const QString archive = QDir::current().absoluteFilePath("devices.mv");
        QVERIFY(window.saveProject(archive));
        QStringList entries = ProjectArchive::entries(archive);
        entries.sort();
        QVERIFY(entries.contains("tmp.ini"));
        for (const auto& device : window.doc.equipments.values())
            QVERIFY2(entries.contains(device->id + ".xml") || entries.contains(device->id + ".csv"),
                     qPrintable(entries.join(',')));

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
        QCOMPARE(againEntries, entries);
    }

    void backstageReturnsToInformationAndCancelKeepsRunning()
    {
        MainWindow window;
        auto* project = window.findChild<UiProject*>();
        QVERIFY(project);
        QCOMPARE(project->navigation()->currentIndex(), 0);
        project->navigation()->setCurrentIndex(5); // Option: runs nothing
        QCOMPARE(project->navigation()->currentIndex(), 0);

        BoxAnswerer boxes;
        boxes.answer = QMessageBox::Cancel;
        bool quitAsked = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&quitAsked] { quitAsked = true; });
        project->navigation()->setCurrentIndex(4); // Close
        QTRY_VERIFY(!boxes.texts.isEmpty());
        QCOMPARE(boxes.texts.first(), QString("The project has been modified.\nWould you like to save the changes?"));
        QCOMPARE(project->navigation()->currentIndex(), 0);
        QVERIFY(!quitAsked);
    }

    void pagesRenderInTheirWindow()
    {
        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(300);
        // Pictures of the welcome page and the backstage page, kept in the test's folder.
        QVERIFY(window.grab().save("welcome.png"));
        auto* project = window.findChild<UiProject*>();
        QVERIFY(project->grab().save("project.png"));
    }

    void welcomeStepsCannotBeClicked()
    {
        uiWelcome page;
        int enabled = 0;
        int disabled = 0;
        for (QPushButton* b : page.findChildren<QPushButton*>()) {
            if (b->objectName() == "splitter")
                continue;
            (b->isEnabled() ? enabled : disabled)++;
        }
        QCOMPARE(enabled, 4);
        QCOMPARE(disabled, 4 + 3 + 4 + 1);
    }
};

QTEST_MAIN(TestProjectPages)
#include "tst_ProjectPages.moc"
