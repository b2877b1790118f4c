/*
 * Drives a real MainWindow over a ribbon built from config/ribbon.json and checks its categories,
 * buttons, menus and commands. Each test runs in a directory of its own, made current beforehand,
 * and writes its definition there before it makes the window. A click or trigger then goes from
 * the button's action to the process-wide CommandRegistry, where the tests put callbacks that
 * record their argument. Dialogs that block the caller are closed by a timer from inside their own
 * event loop.
 */
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "libs/ribbon/SARibbonActionsManager.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonMenu.h"
#include "libs/ribbon/SARibbonPannel.h"
#include "libs/ribbon/SARibbonTabBar.h"
#include "libs/ribbon/SARibbonToolButton.h"
#include "platform/Registry.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/CountCode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A small definition: an ordinary category with plain, checkable, disabled, hidden and unknown
// buttons, a hidden category, and a context category with a checkable button.
const char* const fixture = R"({
  "ribbon": {
    "categorys": [
      { "title": "Start", "pannels": [
          { "title": "Operate", "actions": [
              { "title": "Run probe", "icon": "./res/probe.png", "cmd": "test_probe" },
              { "title": "Toggle probe", "icon": "./res/probe.png", "cmd": "test_toggle", "checkable": true },
              { "title": "Wrong case", "cmd": "countcode" },
              { "title": "No command" },
              { "title": "Disabled", "cmd": "test_probe", "disable": true },
              { "title": "Hidden", "cmd": "test_probe", "visible": false } ] } ] },
      { "title": "equip", "visible": false, "pannels": [
          { "title": "Display", "actions": [
              { "title": "Data view", "cmd": "equ_display_numericalview", "checkable": true } ] } ] },
      { "title": 42, "visible": "no", "pannels": "none" }
    ],
    "context_category": [
      { "title": "Equip", "id": 3, "color": "#2f8fd8", "pages": [
          { "title": "Instrument", "pannels": [
              { "title": "Control", "actions": [
                  { "title": "Context toggle", "cmd": "test_toggle", "checkable": true } ] } ] } ] },
      { "title": "Odd", "color": "not a colour", "pages": [] }
    ]
  }
})";

// Ids that must be registered and that the delivered definition must use, no more and no fewer. A
// command added to that definition therefore has to be added here too, and the count in
// allCommandsAreRegistered raised with it.
const QStringList commandTable = {
    "show_yibiao", "hide_yibiao", "CountCode", "vie_layout_default", "vie_layout_tile", "vie_layout_stacking",
    "equ_display_numericalview", "show_porp_equip", "show_porp_channel", "connect_all_equip",
    "deconnect_all_equip", "equ_control_collectbegin", "equ_control_collectstop", "equ_apply_view",
    "equ_apply_input", "equ_apply_inlerp", "equ_apply_inharm", "tol_tool_wordpad", "tol_tool_outputpath",
    "tol_tool_spreadsheet", "sta_operate_newequipment", "sta_operate_newtest", "equ_multi_view",
    "equ_multi_view2", "hlp_about_statement", "hlp_about_homepage"};

// Matches the text of the default action exactly and returns the first hit, or null if there is
// none. The search goes through the window's child objects whether or not they are visible, so
// buttons of hidden categories such as "Data view" are found as well. Titles in a definition
// should be unique for the result to be clear.
SARibbonToolButton* buttonFor(const MainWindow& window, const QString& text)
{
    for (SARibbonToolButton* button : window.findChildren<SARibbonToolButton*>()) {
        if (button->defaultAction() && button->defaultAction()->text() == text)
            return button;
    }
    return nullptr;
}

// The argument true asks for hidden categories too; with false the fixture gives two pages instead
// of three.
QStringList categoryNames(const SARibbonBar* bar)
{
    QStringList names;
    for (const SARibbonCategory* category : bar->categoryPages(true))
        names << category->categoryName();
    return names;
}

// Answers every modal dialog that comes up: message boxes with OK (keeping their text), other
// dialogs by closing them (keeping their class name).
class MessageBoxAnswerer
{
public:
    // A modal dialog opened by exec holds up the test code that triggered it, but its event loop
    // still serves timers. The answerer must therefore exist before the call that opens the
    // dialog.
    MessageBoxAnswerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Has to be tried before QDialog, its base class; otherwise a message box would be
            // recorded by class name instead of by text. With no modal widget both casts give null
            // and the tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                texts << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        timer.start(20);
    }
    QStringList texts;

private:
    // Sender of the connection whose lambda uses this object; as a member it stops, and the
    // connection ends, when the answerer goes.
    QTimer timer;
};

}

class tst_MainWindowRibbon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickRunsTheCommandOfTheButton();
    void checkableButtonsDeliverTheirState();
    void unknownCommandIdsAreReported();
    void definitionBuildsCategoriesPanelsAndButtons();
    void contextCategoriesAreShownWithTitleColourAndId();
    void brokenDefinitionsGiveAnEmptyRibbonWithLanguageMenu_data();
    void brokenDefinitionsGiveAnEmptyRibbonWithLanguageMenu();
    void allCommandsAreRegistered();
    void categoryAndActionStateFollowThePages();
    void applicationButtonAndTabsSwitchMinimumMode();
    void languageActionsStoreTheChoice();
    void toolButtonsOpenTheirWindows();
    void helpCommandOpensTheHelpWindowModally();
    void deliveredDefinitionIsComplete();

private:
    void writeDefinition(const QByteArray& content);
    std::unique_ptr<MainWindow> makeWindow();

    // Set by init and restored by cleanup around each test function and each data row.
    QString startDir;
};

void tst_MainWindowRibbon::init()
{
    startDir = QDir::currentPath();
    const QString dir = TestPaths::freshDir(QString::fromLatin1(QTest::currentTestFunction()));
    // Opening a file for writing does not create its directory, so writeDefinition relies on this
    // one.
    QDir(dir).mkpath(QStringLiteral("config"));
    QDir::setCurrent(dir);
}

// Runs after a failed test as well, so an early return from a check does not leave the next test
// in the wrong directory.
void tst_MainWindowRibbon::cleanup()
{
    QDir::setCurrent(startDir);
}

// Writes relative to the current directory, so it belongs after init and before makeWindow. The
// file is closed, and its content flushed, when the local QFile goes out of scope.
void tst_MainWindowRibbon::writeDefinition(const QByteArray& content)
{
    QFile file(QStringLiteral("config/ribbon.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns the window without showing it. Tests that use real mouse clicks show it and wait for
// exposure first; the others trigger actions directly.
std::unique_ptr<MainWindow> tst_MainWindowRibbon::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents(); // the ribbon theme is applied from the event loop
    return window;
}

void tst_MainWindowRibbon::clickRunsTheCommandOfTheButton()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    QList<bool> runs;
    CommandRegistry::instance().registerCommand(QStringLiteral("test_probe"), [&runs](bool checked) { runs << checked; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    SARibbonToolButton* button = buttonFor(*window, QStringLiteral("Run probe"));
    QVERIFY(button && button->isVisible());
    QTest::ignoreMessage(QtDebugMsg, "on ribbon cmd: test_probe");
    QTest::mouseClick(button, Qt::LeftButton);
    // The action is not checkable, so its command receives false.
    QCOMPARE(runs, QList<bool>({false}));

    // The disabled button does not run anything.
    QTest::mouseClick(buttonFor(*window, QStringLiteral("Disabled")), Qt::LeftButton);
    // Both buttons carry test_probe; a click let through would have made this 2.
    QCOMPARE(runs.size(), 1);
    // The registry outlives this test, and the recorder refers to the local list.
    CommandRegistry::instance().registerCommand(QStringLiteral("test_probe"), {});
}

void tst_MainWindowRibbon::checkableButtonsDeliverTheirState()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    QList<bool> runs;
    CommandRegistry::instance().registerCommand(QStringLiteral("test_toggle"), [&runs](bool checked) { runs << checked; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    SARibbonToolButton* ordinary = buttonFor(*window, QStringLiteral("Toggle probe"));
    QTest::mouseClick(ordinary, Qt::LeftButton);
    QTest::mouseClick(ordinary, Qt::LeftButton);
    // The first click checks the action and the second unchecks it; the new state is what arrives.
    QCOMPARE(runs, QList<bool>({true, false}));

    // Buttons of a context category always hand over true.
    runs.clear();
    SARibbonBar* bar = window->ribbonBar();
    SARibbonCategory* page = bar->contextCategoryList().first()->categoryList().first();
    // Brings the page of the context category to the front, since its button must be visible to be
    // clicked. The tab index is looked up from the page because it depends on the categories
    // before it.
    bar->setCurrentIndex(bar->categoryIndex(page));
    SARibbonToolButton* context = buttonFor(*window, QStringLiteral("Context toggle"));
    QVERIFY(context->isVisible());
    QTest::mouseClick(context, Qt::LeftButton);
    QTest::mouseClick(context, Qt::LeftButton);
    // The same command got true, false from the ordinary button, so the difference lies in the
    // kind of category and not in the command.
    QCOMPARE(runs, QList<bool>({true, true}));
    CommandRegistry::instance().registerCommand(QStringLiteral("test_toggle"), {});
}

void tst_MainWindowRibbon::unknownCommandIdsAreReported()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    // Two messages are expected for one trigger: the ribbon's handler logs the id, then the
    // registry reports that nothing is bound to it. Ids are case-sensitive, so countcode does not
    // reach CountCode.
    QTest::ignoreMessage(QtDebugMsg, "on ribbon cmd: countcode");
    QTest::ignoreMessage(QtDebugMsg, "Command not found: countcode");
    buttonFor(*window, QStringLiteral("Wrong case"))->defaultAction()->trigger();
    // An action without "cmd" yields an empty id, so both messages end after the blank.
    QTest::ignoreMessage(QtDebugMsg, "on ribbon cmd: ");
    QTest::ignoreMessage(QtDebugMsg, "Command not found: ");
    buttonFor(*window, QStringLiteral("No command"))->defaultAction()->trigger();
}

void tst_MainWindowRibbon::definitionBuildsCategoriesPanelsAndButtons()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    SARibbonBar* bar = window->ribbonBar();
    // The third title is the number 42, not a string, and gives an empty name; the category is
    // built all the same.
    QCOMPARE(categoryNames(bar), QStringList({"Start", "equip", ""}));
    QCOMPARE(bar->categoryPages(false).size(), 2); // "visible": "no" reads as the default, true

    SARibbonCategory* start = bar->categoryPages().at(0);
    QCOMPARE(start->pannelList().size(), 1);
    QCOMPARE(start->pannelList().first()->pannelName(), QStringLiteral("Operate"));
    QStringList texts;
    for (QAction* action : start->pannelList().first()->actions())
        texts << action->text();
    // Disabled and hidden entries stay in the panel, in the order of the definition.
    QCOMPARE(texts, QStringList({"Run probe", "Toggle probe", "Wrong case", "No command", "Disabled", "Hidden"}));

    QAction* run = buttonFor(*window, QStringLiteral("Run probe"))->defaultAction();
    QCOMPARE(run->objectName(), QStringLiteral("Run probe"));
    QVERIFY(!run->isCheckable());
    QVERIFY(run->icon().pixmap(32).isNull()); // the icon file does not exist
    QVERIFY(buttonFor(*window, QStringLiteral("Toggle probe"))->defaultAction()->isCheckable());
    QVERIFY(!buttonFor(*window, QStringLiteral("Disabled"))->defaultAction()->isEnabled());
    QAction* hidden = buttonFor(*window, QStringLiteral("Hidden"))->defaultAction();
    QVERIFY(!hidden->isVisible());
    // Checks isHidden because the window was never shown, so isVisible would be false for every
    // button in it.
    QVERIFY(buttonFor(*window, QStringLiteral("Hidden"))->isHidden());

    // The hidden category is built completely; only its tab is missing.
    SARibbonCategory* equip = bar->categoryPages().at(1);
    QVERIFY(!bar->isCategoryVisible(equip));
    QCOMPARE(equip->pannelList().size(), 1);
    QVERIFY(buttonFor(*window, QStringLiteral("Data view")));
    // "pannels": "none" is text where an array belongs and reads as no panels.
    QVERIFY(bar->categoryPages().at(2)->pannelList().isEmpty());

    const QList<QAction*> all = window->ribbonActionsManager()->allActions();
    // Six from Start, one from equip and one from the context category, which comes last.
    QCOMPARE(all.size(), 8);
    QCOMPARE(all.last()->text(), QStringLiteral("Context toggle"));
}

void tst_MainWindowRibbon::contextCategoriesAreShownWithTitleColourAndId()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    SARibbonBar* bar = window->ribbonBar();
    const QList<SARibbonContextCategory*> contexts = bar->contextCategoryList();
    QCOMPARE(contexts.size(), 2);
    QCOMPARE(contexts.at(0)->contextTitle(), QStringLiteral("Equip"));
    QCOMPARE(contexts.at(0)->contextColor(), QColor("#2f8fd8"));
    QCOMPARE(contexts.at(0)->id(), QVariant(3));
    QVERIFY(bar->isContextCategoryVisible(contexts.at(0)));
    QCOMPARE(contexts.at(0)->categoryList().first()->categoryName(), QStringLiteral("Instrument"));
    // An unreadable colour leaves an invalid QColor but does not drop the category.
    QVERIFY(!contexts.at(1)->contextColor().isValid());
    // The second entry has no "id", which reads as 0.
    QCOMPARE(contexts.at(1)->id(), QVariant(0));
    QVERIFY(bar->isContextCategoryVisible(contexts.at(1)));
}

// Only the malformed row expects the parser's message. The last two rows are valid JSON of the
// wrong shape, and the first writes no file at all, so its content is unused.
void tst_MainWindowRibbon::brokenDefinitionsGiveAnEmptyRibbonWithLanguageMenu_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("parseError");
    QTest::newRow("missing file") << false << QByteArray() << false;
    QTest::newRow("malformed") << true << QByteArray("{ \"ribbon\": { \"categorys\": [ ") << true;
    QTest::newRow("root is an array") << true << QByteArray("[ { \"ribbon\": {} } ]") << false;
    QTest::newRow("ribbon is text") << true << QByteArray("{ \"ribbon\": \"none\" }") << false;
}

void tst_MainWindowRibbon::brokenDefinitionsGiveAnEmptyRibbonWithLanguageMenu()
{
    QFETCH(bool, write);
    QFETCH(QByteArray, content);
    QFETCH(bool, parseError);
    if (write)
        writeDefinition(content);
    // The message comes while the window is made, so it must be announced before that.
    if (parseError)
        QTest::ignoreMessage(QtDebugMsg, "json 格式错误！");
    auto window = makeWindow();
    QVERIFY(window->ribbonBar()->categoryPages(true).isEmpty());
    QVERIFY(window->ribbonBar()->contextCategoryList().isEmpty());
    QVERIFY(window->ribbonActionsManager()->allActions().isEmpty());
    QVERIFY(window->m_menuLanguage);
    QCOMPARE(window->m_menuLanguage->objectName(), QStringLiteral("m_menuLanguage"));
    // The menu does not depend on the definition. The order, English at 0 and Chinese at 1, is
    // what languageActionsStoreTheChoice relies on.
    QCOMPARE(window->m_menuLanguage->actions().size(), 2);
    QCOMPARE(window->m_menuLanguage->actions().at(0)->text(), QStringLiteral("English"));
    QCOMPARE(window->m_menuLanguage->actions().at(1)->text(), QStringLiteral("Chinese"));
}

// No definition is written, so the commands have to be registered without any button that uses
// them. The check is for containment, because the shared registry may also hold ids from other
// tests.
void tst_MainWindowRibbon::allCommandsAreRegistered()
{
    auto window = makeWindow();
    const QStringList ids = CommandRegistry::instance().commandIds();
    for (const QString& id : commandTable)
        QVERIFY2(ids.contains(id), qPrintable(id));
    QCOMPARE(commandTable.size(), 26);
}

void tst_MainWindowRibbon::categoryAndActionStateFollowThePages()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    SARibbonBar* bar = window->ribbonBar();
    SARibbonCategory* equip = bar->categoryPages().at(1);

    QTest::ignoreMessage(QtDebugMsg, "显示:equip");
    window->setCategoryVisible(QStringLiteral("equip"), true);
    QVERIFY(bar->isCategoryVisible(equip));
    // Showing a category also makes it the current one.
    QCOMPARE(bar->currentCategory(), equip);
    QTest::ignoreMessage(QtDebugMsg, "隐藏:equip");
    window->setCategoryVisible(QStringLiteral("equip"), false);
    QVERIFY(!bar->isCategoryVisible(equip));
    // "Equip" is the title of the context category, while the ordinary one is "equip". The lookup
    // covers ordinary categories only and is case-sensitive, so nothing is found.
    QTest::ignoreMessage(QtDebugMsg, "未找到标题为: [Equip] 的RibbonContextCategory");
    window->setCategoryVisible(QStringLiteral("Equip"), true);

    SARibbonContextCategory* context = bar->contextCategoryList().first();
    QTest::ignoreMessage(QtDebugMsg, "隐藏:Equip");
    // Runs with false, as does show_yibiao below: the id decides between hiding and showing, not
    // the argument.
    CommandRegistry::instance().execute(QStringLiteral("hide_yibiao"), false);
    QVERIFY(!bar->isContextCategoryVisible(context));
    QTest::ignoreMessage(QtDebugMsg, "显示:Equip");
    CommandRegistry::instance().execute(QStringLiteral("show_yibiao"), false);
    QVERIFY(bar->isContextCategoryVisible(context));

    QAction* dataView = buttonFor(*window, QStringLiteral("Data view"))->defaultAction();
    window->setActionChecked(QStringLiteral("Data view"), true);
    QVERIFY(dataView->isChecked());
    // Lower-case "data view" matches no action, so the button stays checked.
    window->setActionChecked(QStringLiteral("data view"), false);
    QVERIFY(dataView->isChecked());

    // Without a focused device page the data-view command does nothing.
    CommandRegistry::instance().execute(QStringLiteral("equ_display_numericalview"), false);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MainWindowRibbon::applicationButtonAndTabsSwitchMinimumMode()
{
    writeDefinition(fixture);
    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SARibbonBar* bar = window->ribbonBar();
    QCOMPARE(bar->applicationButton()->text(), QStringLiteral(" Project "));
    // Starts from tab 1 so that the jump to index 0 on the first click can be seen.
    bar->setCurrentIndex(1);

    // Where the central area slides between its pages, each click waits for the slide to end.
    auto* pages = qobject_cast<QStackedWidget*>(window->centralWidget());
    // Page 0 belongs to minimum mode and page 1 to the normal ribbon. If the central widget is not
    // a QStackedWidget, the pointer is null and there is nothing to wait for.
    auto settle = [pages](int page) {
        if (pages)
            QTRY_COMPARE(pages->currentIndex(), page);
    };

    QTest::mouseClick(bar->applicationButton(), Qt::LeftButton);
    QVERIFY(bar->isMinimumMode());
    QCOMPARE(bar->currentIndex(), 0);
    settle(0);
    // The second click undoes the first: the ribbon opens again and page 1 returns.
    QTest::mouseClick(bar->applicationButton(), Qt::LeftButton);
    QVERIFY(!bar->isMinimumMode());
    settle(1);

    QTest::mouseClick(bar->applicationButton(), Qt::LeftButton);
    QVERIFY(bar->isMinimumMode());
    settle(0);
    SARibbonTabBar* tabs = bar->ribbonTabBar();
    // Tabs are painted parts of the bar, not widgets, so the click is aimed at the middle of the
    // tab's rectangle.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(!bar->isMinimumMode());
    QCOMPARE(bar->currentIndex(), 1);
    settle(1);
    // The tab click brought the docking page back: the next application-button click collapses again.
    QTest::mouseClick(bar->applicationButton(), Qt::LeftButton);
    QVERIFY(bar->isMinimumMode());
}

void tst_MainWindowRibbon::languageActionsStoreTheChoice()
{
    auto window = makeWindow(); // no definition file: the language menu is there all the same
    MessageBoxAnswerer answerer;
    // trigger returns only after the message box has been answered, so the stored value can be
    // read on the next line.
    window->m_menuLanguage->actions().at(1)->trigger();
    QCOMPARE(Registry::value(QStringLiteral("Lang")).toString(), QStringLiteral("cn"));
    window->m_menuLanguage->actions().at(0)->trigger();
    QCOMPARE(Registry::value(QStringLiteral("Lang")).toString(), QStringLiteral("en"));
    // One notice for each choice.
    QCOMPARE(answerer.texts, QStringList({"Restart software to take effect", "Restart software to take effect"}));
}

// Uses a copy of the delivered definition, because the fixture has no Tools tab and no "Count
// code" button.
void tst_MainWindowRibbon::toolButtonsOpenTheirWindows()
{
    QFile delivered(TestPaths::sourceDir() + QStringLiteral("/config/ribbon.json"));
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    writeDefinition(delivered.readAll());
    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    MessageBoxAnswerer answerer;
    CommandRegistry::instance().execute(QStringLiteral("sta_operate_newequipment"), false);
    // The wizard is modal: execute came back because the answerer rejected it, leaving its class
    // name in the list.
    QCOMPARE(answerer.texts, QStringList({"WizardUiEquipment"}));

    // "Count code" on the Tools tab: every click opens another source-line counter of its own.
    SARibbonTabBar* tabs = window->ribbonBar()->ribbonTabBar();
    int toolsTab = -1;
    // The tab is found by its text, since a hidden category has no tab and positions in the
    // category list do not match tab indexes.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QLatin1String("Tools"))
            toolsTab = i;
    }
    QVERIFY(toolsTab >= 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(toolsTab).center());
    SARibbonToolButton* button = buttonFor(*window, QStringLiteral("Count code"));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    // Counters are windows without a parent, so they are looked for among the top-level widgets.
    // Only visible ones count, which leaves out any that are closed but not yet deleted.
    auto counters = [] {
        QList<CountCode*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* counter = qobject_cast<CountCode*>(w); counter && counter->isVisible())
                found << counter;
        }
        return found;
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<CountCode*> opened = counters();
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened.first() != opened.last());
    QCOMPARE(opened.first()->parentWidget(), nullptr);
    QCOMPARE(answerer.texts.size(), 1); // no message on the way
    // The main window does not own the counter, so closing has to delete it. QPointer turns null
    // at that moment, and the retry allows for a deletion that waits for the event loop.
    QPointer<CountCode> closed = opened.first();
    closed->close();
    QTRY_VERIFY(!closed); // a closed counter is gone
    opened.last()->close();
}

void tst_MainWindowRibbon::helpCommandOpensTheHelpWindowModally()
{
    auto window = makeWindow();
    MessageBoxAnswerer answerer;
    // Both states open the same window, and each call returns only once the answerer has closed
    // it; two names in the list mean two openings.
    CommandRegistry::instance().execute(QStringLiteral("hlp_about_statement"), true);
    CommandRegistry::instance().execute(QStringLiteral("hlp_about_statement"), false);
    QCOMPARE(answerer.texts, QStringList({"HelpWindow", "HelpWindow"}));
}

void tst_MainWindowRibbon::deliveredDefinitionIsComplete()
{
    const QString source = TestPaths::sourceDir();
    QFile delivered(source + QStringLiteral("/config/ribbon.json"));
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    writeDefinition(delivered.readAll());
    auto window = makeWindow();
    SARibbonBar* bar = window->ribbonBar();
    QCOMPARE(categoryNames(bar), QStringList({"Start", "View", "equip", "Test", "Tools", "Help"}));
    // Two of the six categories start hidden.
    QCOMPARE(bar->categoryPages(false).size(), 4);
    QCOMPARE(bar->contextCategoryList().size(), 1);
    QCOMPARE(bar->contextCategoryList().first()->contextTitle(), QStringLiteral("Equip"));

    // Every command of the table has a button, every button a registered command and an icon.
    const QJsonObject ribbon = QJsonDocument::fromJson([&] {
                                   QFile file(QStringLiteral("config/ribbon.json"));
                                   file.open(QIODevice::ReadOnly);
                                   return file.readAll();
                               }()).object().value("ribbon").toObject();
    // A set, since buttons may share a command. A button without "cmd" would add an empty string
    // and make the comparison with the table fail.
    QSet<QString> used;
    QStringList icons;
    // Shared by both loops below: ordinary categories hold their panels directly, context
    // categories one level deeper, in their pages.
    auto collect = [&](const QJsonArray& pannels) {
        for (const QJsonValue& pannel : pannels) {
            for (const QJsonValue& action : pannel.toObject().value("actions").toArray()) {
                used.insert(action.toObject().value("cmd").toString());
                icons << action.toObject().value("icon").toString();
            }
        }
    };
    for (const QJsonValue& category : ribbon.value("categorys").toArray())
        collect(category.toObject().value("pannels").toArray());
    for (const QJsonValue& context : ribbon.value("context_category").toArray()) {
        for (const QJsonValue& page : context.toObject().value("pages").toArray())
            collect(page.toObject().value("pannels").toArray());
    }
    QCOMPARE(used, QSet<QString>(commandTable.begin(), commandTable.end()));
    // Three further icons that are checked along with those collected from the definition.
    icons << "./res/icon/ribbon/help/Company-Homepage.png" << "./res/icon/ribbon/help/E.png"
          << "./res/icon/ribbon/help/C.png";
    for (const QString& icon : icons)
        QVERIFY2(!QIcon(source + "/" + icon).pixmap(32).isNull(), qPrintable(icon));

    QAction* dataView = nullptr;
    for (QAction* action : window->ribbonActionsManager()->allActions()) {
        if (action->text() == QLatin1String("Data view"))
            dataView = action;
    }
    QVERIFY(dataView && dataView->isCheckable());
}

QTEST_MAIN(tst_MainWindowRibbon)
#include "tst_MainWindowRibbon.moc"
