/*
 * Drives three developer windows through their public calls and through child widgets found by
 * type or object name. The theme editor gets its file path and an apply function from outside, so
 * a test can catch the previewed text in a string and read the saved text back from disk.
 */
#include "app/devtools/QControlsDemo.h"
#include "app/devtools/ThemeEditor.h"
#include "app/devtools/WidgetGallery.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/CodeEditor.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QtTest>

class TestDevTools : public QObject
{
    Q_OBJECT

private slots:
    void themeEditorLoadsSavesAndPreviews()
    {
        const QString dir = TestPaths::freshDir("theme");
        const QString path = dir + "/missing.qss";
        QString applied;
        ThemeEditor editor(path, [&applied](const QString& text) { applied = text; });
        QVERIFY(editor.editor()->toPlainText().isEmpty());
        // Preview hands the text to the apply function without writing it, hence the check that
        // the file is still missing until save() runs.
        editor.editor()->setPlainText("QWidget { color: red; }");
        editor.preview();
        QCOMPARE(applied, QString("QWidget { color: red; }"));
        QVERIFY(!QFile::exists(path));
        editor.save();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("QWidget { color: red; }"));

        // The parent folder does not exist, so the file cannot be created; the typed text must
        // survive the failed save.
        ThemeEditor unwritable(dir + "/no/such/folder.qss", {});
        unwritable.editor()->setPlainText("kept");
        unwritable.save();
        unwritable.preview(); // no apply function: nothing happens
        QCOMPARE(unwritable.editor()->toPlainText(), QString("kept"));
    }

    void galleryDisablesItsSectionsOnly()
    {
        WidgetGallery gallery;
        QVERIFY(gallery.windowTitle().startsWith("Widget Gallery Qt "));
        auto* disable = gallery.findChild<QCheckBox*>("disableWidgetsCheckBox");
        disable->setChecked(true);
        QVERIFY(!gallery.findChild<QGroupBox*>("buttonsGroupBox")->isEnabled());
        QVERIFY(!gallery.findChild<QTabWidget*>("bottomLeftTabWidget")->isEnabled());
        // The progress bar and the check box stay enabled, otherwise the sections could not be
        // switched back on.
        QVERIFY(gallery.findChild<QProgressBar*>("progressBar")->isEnabled());
        QVERIFY(disable->isEnabled());
        QCOMPARE(gallery.findChild<QWidget*>("defaultPushButton")->toolTip(), QString("QPushButton"));
        gallery.advanceProgressBar();
        QCOMPARE(gallery.findChild<QProgressBar*>("progressBar")->value(), 100);
    }

    void controlsDemoShowsEachControlTwice()
    {
        QControlsDemo demo;
        QCOMPARE(demo.findChildren<QProgressBar*>().size(), 2);
        QCOMPARE(demo.findChildren<QGroupBox*>().size(), 7);
    }
};

QTEST_MAIN(TestDevTools)
#include "tst_DevTools.moc"
