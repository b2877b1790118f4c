#include "app/MainWindow.h"
#include "app/StyleSheet.h"
#include "app/ProjectArchive.h"
#include "app/UiProject.h"
#include "app/services/messgeWindow.h"
#include "libs/docking/DockWidget.h"
#include "libs/ribbon/SARibbonBar.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "toolkit/widgets/QNavigationWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QListWidget>
#include <QtTest>

namespace {

// Clicks an entry of the backstage behind the ribbon's application button, as a user does.
void clickBackstageEntry(MainWindow& window, const QString& text)
{
    QTest::mouseClick(window.ribbonBar()->applicationButton(), Qt::LeftButton);
    auto* project = window.findChild<UiProject*>();
    QTRY_VERIFY(project->isVisible());
    QListWidget* entries = project->navigation()->listWidget();
    const QList<QListWidgetItem*> found = entries->findItems(text, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(found.first()).center());
}

// The next file dialog answered as a user answers it: in the working folder, typed is typed into
// its name field and the dialog accepted. (The dialog opens in the last folder a dialog of the
// process was in.)
void typeIntoNextFileDialog(const QString& typed)
{
    whenModal<QFileDialog>([typed](QFileDialog* dialog) {
        dialog->setDirectory(QDir::currentPath());
        answerFileDialog(dialog, typed);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

// The files (not folders) a file dialog lists in the folder it shows.
QStringList listedFiles(QFileDialog* dialog)
{
    QStringList names;
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!view || !view->model())
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QString name = view->model()->index(row, 0, root).data().toString();
        if (!QFileInfo(dialog->directory().filePath(name)).isDir())
            names << name;
    }
    return names;
}

QList<messgeWindow*> overlays()
{
    QList<messgeWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* overlay = qobject_cast<messgeWindow*>(w))
            found << overlay;
    return found;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProjectSaveAs : public QObject
{
    Q_OBJECT

    QString startDir;

private slots:
    // Each function in a folder of its own with the program's pictures, drawn with its dark sheet.
    void init()
    {
        startDir = QDir::currentPath();
        const QString dir = TestPaths::freshDir(QString::fromLatin1(QTest::currentTestFunction()));
        QFile::link(TestPaths::runtimeDir() + QStringLiteral("/res"), dir + QStringLiteral("/res"));
        QDir::setCurrent(dir);
        qApp->setStyleSheet(loadStyleSheet(TestPaths::runtimeDir() + QStringLiteral("/theme/darkstyle.qss")));
    }

    void cleanup()
    {
        qDeleteAll(overlays());
        qApp->setStyleSheet(QString());
        QDir::setCurrent(startDir);
    }

    // Saved under a plain name through "Save as", the project is "proj1.mv": the Open dialog
    // lists it (and not a file without the extension beside it), and it opens with its device.
    void plainNameIsSavedAsProjectFileThatOpenLists()
    {
        QFile plain(QStringLiteral("notes"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        MessageBoxAnswerer boxes(QMessageBox::Ok);
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("proj1.mv"));
        {
            MainWindow window;
            window.resize(1400, 800);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.addEquipment(4, "Mv-A", "10.0.0.5", "30000");
            typeIntoNextFileDialog(QStringLiteral("proj1"));
            clickBackstageEntry(window, QStringLiteral("Save as"));
            QTRY_VERIFY(boxes.seen.contains(QStringLiteral("MORVANE|Save OK!")));
            QCOMPARE(window.doc.projectPath, saved);
            QCOMPARE(window.recentFiles.value(0), saved);
        }
        QVERIFY(QFile::exists(saved));
        QVERIFY(!QFile::exists(QStringLiteral("proj1")));
        QVERIFY(ProjectArchive::entries(saved).contains(QStringLiteral("tmp.ini")));

        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The Open dialog comes up in the folder the project was saved in.
        QStringList listed;
        QString filter;
        QString folder;
        whenModal<QFileDialog>([&listed, &filter, &folder](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            filter = dialog->selectedNameFilter();
            QTRY_VERIFY_WITH_TIMEOUT(listedFiles(dialog).contains(QStringLiteral("proj1.mv")), 10000);
            listed = listedFiles(dialog);
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex index = view->model()->index(row, 0, root);
                if (index.data().toString() == QLatin1String("proj1.mv"))
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            }
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        clickBackstageEntry(window, QStringLiteral("Open"));
        QCOMPARE(folder, QDir::currentPath());
        QCOMPARE(filter, QStringLiteral("project file(*.mv)"));
        QCOMPARE(listed, QStringList({QStringLiteral("proj1.mv")}));
        QCOMPARE(window.doc.projectPath, saved);
        QCOMPARE(window.equipmentDocks.size(), 1);
        QCOMPARE(window.equipmentDocks.first()->windowTitle(), QStringLiteral("Mv-A-10.0.0.5"));
    }

    // Whatever the user types, "Save" (a project without a file yet) and "Save as" write a file
    // ending in ".mv"; a name that ends in it, in any case, is kept as typed.
    void savedNameEndsInTheExtension_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain name, Save") << "Save" << "first" << "first.mv";
        QTest::newRow("plain name, Save as") << "Save as" << "proj1" << "proj1.mv";
        QTest::newRow("with the extension") << "Save as" << "proj1.mv" << "proj1.mv";
        QTest::newRow("extension in capitals") << "Save as" << "Proj2.MV" << "Proj2.MV";
        QTest::newRow("another extension") << "Save as" << "proj1.txt" << "proj1.txt.mv";
        QTest::newRow("a dot inside the name") << "Save as" << "line 12.5kV" << "line 12.5kV.mv";
    }

    void savedNameEndsInTheExtension()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        MessageBoxAnswerer boxes(QMessageBox::Ok);
        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        typeIntoNextFileDialog(typed);
        clickBackstageEntry(window, entry);
        QTRY_VERIFY(boxes.seen.contains(QStringLiteral("MORVANE|Save OK!")));
        const QString path = QDir::current().absoluteFilePath(written);
        QCOMPARE(window.doc.projectPath, path);
        QCOMPARE(QDir::current().entryList({QStringLiteral("*.mv"), QStringLiteral("*.MV")}, QDir::Files),
                 QStringList({written}));
        if (typed != written)
            QVERIFY(!QFile::exists(typed));
        QVERIFY(ProjectArchive::entries(path).contains(QStringLiteral("tmp.ini")));
    }

    // A name completed with ".mv" may name a file the dialog never asked about: the user is asked
    // before it is replaced, and "No" leaves it as it was.
    void completedNameOfAnExistingFileAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("No keeps it") << int(QMessageBox::No) << false;
        QTest::newRow("Yes replaces it") << int(QMessageBox::Yes) << true;
    }

    void completedNameOfAnExistingFileAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString existing = QDir::current().absoluteFilePath(QStringLiteral("old.txt.mv"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier project");
        }
        MessageBoxAnswerer boxes(QMessageBox::Ok);
        boxes.byText.insert(QStringLiteral("already exists"), QMessageBox::StandardButton(answer));
        MainWindow window;
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList recentBefore = window.recentFiles;
        typeIntoNextFileDialog(QStringLiteral("old.txt"));
        clickBackstageEntry(window, QStringLiteral("Save as"));
        QTRY_VERIFY(!boxes.seen.isEmpty());
        QCOMPARE(boxes.seen.first(),
                 QStringLiteral("Save as|old.txt.mv already exists.\nDo you want to replace it?"));
        if (replaced) {
            QTRY_VERIFY(boxes.seen.contains(QStringLiteral("MORVANE|Save OK!")));
            QVERIFY(ProjectArchive::entries(existing).contains(QStringLiteral("tmp.ini")));
            QCOMPARE(window.doc.projectPath, existing);
        } else {
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(contents(existing), QByteArray("an earlier project"));
            QVERIFY(window.doc.projectPath.isEmpty());
            QCOMPARE(window.recentFiles, recentBefore);
        }
        QVERIFY(!QFile::exists(QStringLiteral("old.txt")));
    }
};

QTEST_MAIN(TestProjectSaveAs)
#include "tst_ProjectSaveAs.moc"
