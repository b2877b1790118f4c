// The ribbon's language menu as a user takes it: "Chinese" stores "cn" and asks for a restart; the
// program started again shows its main window in Chinese, and "English" brings it back in English.
#include "../shell/ShellFixture.h"

#include "app/MainWindow.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "platform/Registry.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/TestLanguage.h"

#include <QDir>
#include <QFontDatabase>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

QAction* languageAction(MainWindow* window, const QString& text)
{
    auto* menu = window->findChild<QMenu*>(QStringLiteral("m_menuLanguage"));
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList categoryTitles(MainWindow* window)
{
    QStringList titles;
    for (SARibbonCategory* category : window->ribbonBar()->categoryPages(false))
        titles << category->categoryName();
    return titles;
}

bool holdsChinese(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

}

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;

    // Ends the program's window and starts it again as the program starts: the translators the
    // stored "Lang" selects, then a new main window.
    void restart()
    {
        window.reset();
        TestLanguage::installStored();
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init()
    {
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
        TestLanguage::use(QStringLiteral("en"));
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        TestLanguage::use(QStringLiteral("en"));
        QDir::setCurrent(startDir);
    }

    void chineseFromTheMenuAfterARestart()
    {
        const QStringList english = categoryTitles(window.get());
        QVERIFY2(english.contains(QStringLiteral("Start")) && english.contains(QStringLiteral("Help")), qPrintable(english.join(", ")));
        QAction* chinese = languageAction(window.get(), QStringLiteral("Chinese"));
        QVERIFY(chinese);
        {
            MessageBoxAnswerer answers(QMessageBox::Ok);
            chinese->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 5000);
            QCOMPARE(answers.seen.first(), QStringLiteral("Prompt|Restart software to take effect"));
        }
        QCOMPARE(Registry::value(QStringLiteral("Lang")).toString(), QStringLiteral("cn"));
        // The language applies only from the next start.
        QCOMPARE(categoryTitles(window.get()), english);

        restart();
        // The Chinese texts have a font to be drawn with (Noto Sans CJK, through fontconfig).
        QVERIFY(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
        const QStringList titles = categoryTitles(window.get());
        QCOMPARE(titles.size(), english.size());
        for (const QString& title : titles)
            QVERIFY2(holdsChinese(title), qPrintable(title));
        QVERIFY(holdsChinese(window->windowTitle()) || window->windowTitle() == QStringLiteral("MORVANE"));
        auto* menu = window->findChild<QMenu*>(QStringLiteral("m_menuLanguage"));
        QVERIFY(menu && holdsChinese(menu->title()));
        QAction* english2 = languageAction(window.get(), QString::fromUtf8("英语"));
        QVERIFY(english2);
        {
            MessageBoxAnswerer answers(QMessageBox::Ok);
            english2->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 5000);
            QVERIFY2(holdsChinese(answers.seen.first()), qPrintable(answers.seen.first()));
        }
        QCOMPARE(Registry::value(QStringLiteral("Lang")).toString(), QStringLiteral("en"));
        restart();
        QCOMPARE(categoryTitles(window.get()), english);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_LanguageSwitch.moc"
