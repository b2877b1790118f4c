// The whole program in Chinese, as a user with "Lang" = "cn" sees it after start-up: the main
// window, a device of each analyser model with its settings form, every test page the wizard makes
// (the IEC panel among them) and the power-quality page, the views, the three CSV viewers, both
// editors and the message boxes of refused files. No text on them is English, except names, units
// and what files and peers rely on (VisibleTexts::englishAllowed, and the entries whose translation
// the catalogue keeps as the source). A failure lists the texts still waiting for their translation
// in the catalogue apart from those translated there but looked up under another context and those
// that bypass the translation.
#include "../shell/ShellFixture.h"
#include "VisibleTexts.h"

#include "app/MainWindow.h"
#include "app/services/EquipmentPageRegistry.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "libs/docking/DockWidget.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestPaths.h"
#include "viewers/UiInput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Whether a shown text comes from one of these catalogue sources: the text itself, or a source
// whose %1.. stand for what the text shows there.
bool fromSource(const QString& text, const QSet<QString>& sources)
{
    if (sources.contains(text))
        return true;
    for (const QString& source : sources) {
        if (!source.contains(QLatin1Char('%')))
            continue;
        QString pattern = QRegularExpression::escape(source);
        pattern.replace(QRegularExpression(QStringLiteral("%(L)?[0-9n]")), QStringLiteral(".*"));
        if (QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch())
            return true;
    }
    return false;
}

}

class TestChineseTexts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;

private slots:
    void init()
    {
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
        QCOMPARE(TestLanguage::use(QStringLiteral("cn")), QStringLiteral("cn"));
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        ShellFixture::closeOtherWindows(window.get());
        window.reset();
        TestLanguage::use(QStringLiteral("en"));
        QDir::setCurrent(startDir);
    }

    void everyWindowShowsChinese()
    {
        // The names the user gave (device aliases) and the test names are names.
        const QStringList names = ShellFixture::openEveryWindow(window.get());
        QVERIFY(window->wordPadWindow && window->spreadSheetWindow);
        UiInput* csvViewer = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qstrcmp(top->metaObject()->className(), "UiInput") == 0)
                csvViewer = static_cast<UiInput*>(top);
        QVERIFY(csvViewer);

        MessageBoxAnswerer answers(QMessageBox::Ok);
        // A project file that is no project is refused with a message.
        QFile refused(QStringLiteral("refused.mv"));
        QVERIFY(refused.open(QIODevice::WriteOnly));
        refused.write("not a project");
        refused.close();
        QVERIFY(!window->loadProject(QDir::current().absoluteFilePath(QStringLiteral("refused.mv"))));
        // So are a binary file given to the CSV viewer and a spreadsheet document that is none.
        QFile binary(QStringLiteral("refused.csv"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        static const char binaryText[] = "Time,U1\n0,\0\x01\x02\n";
        binary.write(QByteArray(binaryText, sizeof binaryText - 1));
        binary.close();
        QVERIFY(!csvViewer->loadCsvFile(QDir::current().absoluteFilePath(QStringLiteral("refused.csv")), true));
        QFile sheet(QStringLiteral("refused.vevedu"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("{ not a sheet");
        sheet.close();
        auto* spreadSheetWindow = qobject_cast<spreadSheet*>(window->spreadSheetWindow);
        QVERIFY(spreadSheetWindow);
        QVERIFY(!spreadSheetWindow->loadFromFile(QDir::current().absoluteFilePath(QStringLiteral("refused.vevedu"))));
        QTRY_VERIFY_WITH_TIMEOUT(answers.seen.size() >= 3, 5000);
        qInfo().noquote() << "message boxes:" << answers.seen.join(QStringLiteral(" / "));

        QList<VisibleText> shown;
        QList<QWidget*> roots;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                roots << top;
        // The pages in their docks as each shows when its tab is raised, and each device's
        // communication settings and settings form as the "Parameters" panel shows them.
        const EquipmentPageType& type = EquipmentPageRegistry::pageType();
        for (ads::CDockWidget* dock : window->testDocks)
            roots << dock->widget();
        for (ads::CDockWidget* dock : window->equipmentDocks) {
            roots << dock->widget();
            if (QWidget* comm = type.communicationSettings(dock->widget()))
                roots << comm;
            if (QWidget* form = type.settingsForm(dock->widget()))
                roots << form;
        }
        for (QWidget* root : roots)
            if (root)
                shown << VisibleTexts::of(root);
        for (const QString& box : answers.seen)
            shown << VisibleText{QStringLiteral("message box"), box};

        const VisibleTexts::CatalogueSources catalogue = VisibleTexts::catalogueSources(
            TestPaths::sourceDir() + QStringLiteral("/res/translations/Zantor_zh_CN.ts"));
        QStringList untranslated;
        QStringList otherContext;
        QStringList bypassing;
        for (const VisibleText& t : shown) {
            QString text = t.text;
            for (const QString& name : names)
                text.replace(name, QStringLiteral(" "));
            if (VisibleTexts::englishWords(text).isEmpty())
                continue;
            QString bare = t.text;
            bare.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
            if (fromSource(bare, catalogue.kept))
                continue;
            const QString line = t.where + QStringLiteral(": ") + QString(t.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            if (fromSource(bare, catalogue.untranslated))
                untranslated << line;
            else if (fromSource(bare, catalogue.translated))
                otherContext << line;
            else
                bypassing << line;
        }
        for (QStringList* list : {&untranslated, &otherContext, &bypassing})
            list->removeDuplicates();
        qInfo("%lld texts read on %lld windows and pages", qlonglong(shown.size()), qlonglong(roots.size()));
        QVERIFY(shown.size() > 1000);
        for (const QString& line : untranslated)
            qInfo().noquote() << "untranslated in the catalogue:" << line;
        for (const QString& line : otherContext)
            qInfo().noquote() << "translated in the catalogue under another context:" << line;
        for (const QString& line : bypassing)
            qInfo().noquote() << "English, not through the catalogue:" << line;
        QVERIFY2(untranslated.isEmpty() && otherContext.isEmpty() && bypassing.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts wait for their translation in the catalogue, %2 are looked up under "
                                           "another context than the catalogue's, %3 bypass it (listed above)")
                                .arg(untranslated.size())
                                .arg(otherContext.size())
                                .arg(bypassing.size())));
    }
};

QTEST_MAIN(TestChineseTexts)
#include "tst_ChineseTexts.moc"
