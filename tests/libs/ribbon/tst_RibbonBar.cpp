/*
 * Tests the ribbon widgets through their public interface: which tabs the bar shows for its
 * categories, how buttons follow their actions, and how style and width are worked out. Most tests
 * build a fresh main window and fill its bar with categories, pannels and buttons, then change one
 * thing and compare. Two tests use a category on its own, without a bar. Tests that depend on real
 * visibility, painting or window size show the window and wait until it is exposed; the others
 * work on widgets that are never shown.
 */
#include "libs/ribbon/SARibbonActionsManager.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonButtonGroupWidget.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonMainWindow.h"
#include "libs/ribbon/SARibbonMenu.h"
#include "libs/ribbon/SARibbonPannel.h"
#include "libs/ribbon/SARibbonTabBar.h"
#include "libs/ribbon/SARibbonToolButton.h"

#include <QAction>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Lists what the user would see, from left to right; a hidden category has no tab and so is
// missing here.
QStringList tabTexts(const SARibbonBar* bar)
{
    QStringList texts;
    for (int i = 0; i < bar->ribbonTabBar()->count(); ++i)
        texts << bar->ribbonTabBar()->tabText(i);
    return texts;
}

// The pannel owns the action, so callers may keep the pointer for comparison only as long as the
// pannel lives.
QAction* addButton(SARibbonPannel* pannel, const QString& text)
{
    auto* action = new QAction(text, pannel);
    pannel->addLargeAction(action);
    return action;
}

}

class tst_RibbonBar : public QObject
{
    Q_OBJECT

private slots:
    void hiddenCategoriesKeepTheirPagesAndPlace();
    void hidingAnotherCategoryKeepsTheCurrentOne();
    void contextCategoriesAddColouredTabsAfterTheOrdinaryOnes();
    void minimumModeHidesThePanelsUntilATabIsClicked();
    void buttonsFollowTheirActions();
    void buttonsAreStyledWhenTheirCategoryIsFirstShown();
    void actionsManagerListsEveryButton();
    void rightButtonGroupPopsUpItsMenu();
    void styleSizesTheButtons();
    void windowIsNeverNarrowerThanTheRibbon();
};

// Hiding takes away the tab but not the page: the category stays in the full list with its pannels
// and actions, and returns to its old place between its neighbours.
void tst_RibbonBar::hiddenCategoriesKeepTheirPagesAndPlace()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    SARibbonCategory* start = bar->addCategoryPage(QStringLiteral("Start"));
    SARibbonCategory* equip = bar->addCategoryPage(QStringLiteral("equip"));
    SARibbonCategory* help = bar->addCategoryPage(QStringLiteral("Help"));
    QAction* connectAll = addButton(equip->addPannel(QStringLiteral("Connect")), QStringLiteral("Connect all"));

    bar->hideCategory(equip);
    QCOMPARE(tabTexts(bar), QStringList({"Start", "Help"}));
    QCOMPARE(bar->categoryPages(true), QList<SARibbonCategory*>({start, equip, help}));
    QCOMPARE(bar->categoryPages(false), QList<SARibbonCategory*>({start, help}));
    // The index is a tab position, so a hidden category has none and gives -1.
    QCOMPARE(bar->categoryIndex(equip), -1);
    QVERIFY(!bar->isCategoryVisible(equip));
    QCOMPARE(equip->pannelList().size(), 1);
    QCOMPARE(equip->pannelList().first()->actions(), QList<QAction*>({connectAll}));

    bar->showCategory(equip);
    QCOMPARE(tabTexts(bar), QStringList({"Start", "equip", "Help"}));
    QCOMPARE(bar->categoryIndex(equip), 1);
    bar->setCurrentIndex(bar->categoryIndex(equip));
    QCOMPARE(bar->currentCategory(), equip);
    QCOMPARE(bar->categoryByName(QStringLiteral("Help")), help);
    // Names are matched with their case, so "help" does not find "Help".
    QCOMPARE(bar->categoryByName(QStringLiteral("help")), nullptr);

    // A renamed category's tab, and only its text, follows; the current tab stays.
    start->setCategoryName(QStringLiteral("Begin"));
    QCOMPARE(tabTexts(bar), QStringList({"Begin", "equip", "Help"}));
    QCOMPARE(bar->currentCategory(), equip);
}

void tst_RibbonBar::hidingAnotherCategoryKeepsTheCurrentOne()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    bar->addCategoryPage(QStringLiteral("Start"));
    SARibbonCategory* test = bar->addCategoryPage(QStringLiteral("Test"));
    SARibbonCategory* tools = bar->addCategoryPage(QStringLiteral("Tools"));
    bar->setCurrentIndex(2);
    QCOMPARE(bar->currentCategory(), tools);

    // Removing the tab at index 1 moves Tools from 2 to 1. The current page must stay the same
    // although its index changes.
    bar->hideCategory(test);
    QCOMPARE(bar->currentCategory(), tools);
    QCOMPARE(bar->currentIndex(), 1);

    // Hiding the current category moves to the first tab.
    bar->hideCategory(tools);
    QCOMPARE(bar->currentIndex(), 0);
    QCOMPARE(bar->currentCategory()->categoryName(), QStringLiteral("Start"));
}

void tst_RibbonBar::contextCategoriesAddColouredTabsAfterTheOrdinaryOnes()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    bar->addCategoryPage(QStringLiteral("Start"));
    // The last argument is an id chosen by the caller, which the context category hands back
    // through id().
    SARibbonContextCategory* context = bar->addContextCategory(QStringLiteral("Equip"), QColor("#2f8fd8"), 7);
    SARibbonCategory* page = context->addCategoryPage(QStringLiteral("Instrument"));
    QVERIFY(page->isContextCategory());
    QCOMPARE(page->contextCategory(), context);
    QCOMPARE(context->id().toInt(), 7);
    QCOMPARE(context->contextTitle(), QStringLiteral("Equip"));
    // Adding a context category shows nothing yet; its tabs appear with showContextCategory.
    QCOMPARE(tabTexts(bar), QStringList({"Start"}));

    bar->showContextCategory(context);
    QCOMPARE(tabTexts(bar), QStringList({"Start", "Instrument"}));
    QCOMPARE(bar->ribbonTabBar()->tabContextColor(1), QColor("#2f8fd8"));
    // An invalid colour marks an ordinary tab.
    QVERIFY(!bar->ribbonTabBar()->tabContextColor(0).isValid());
    QCOMPARE(bar->categoryIndex(page), 1);

    // An ordinary category added later still comes before the context tabs.
    bar->addCategoryPage(QStringLiteral("Help"));
    // Help goes in at index 1 and pushes Instrument to 2; the checks below make sure that the
    // colour moves along with its tab and does not stay at the old index.
    QCOMPARE(tabTexts(bar), QStringList({"Start", "Help", "Instrument"}));
    QVERIFY(!bar->ribbonTabBar()->tabContextColor(1).isValid());
    QCOMPARE(bar->ribbonTabBar()->tabContextColor(2), QColor("#2f8fd8"));
    QCOMPARE(bar->categoryIndex(page), 2);

    bar->hideContextCategory(context);
    QCOMPARE(tabTexts(bar), QStringList({"Start", "Help"}));
    QVERIFY(!bar->isContextCategoryVisible(context));
    // Hiding the context keeps its pages, so that it can be shown again.
    QCOMPARE(context->categoryList(), QList<SARibbonCategory*>({page}));
}

void tst_RibbonBar::minimumModeHidesThePanelsUntilATabIsClicked()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    SARibbonCategory* start = bar->addCategoryPage(QStringLiteral("Start"));
    bar->addCategoryPage(QStringLiteral("View"));
    addButton(start->addPannel(QStringLiteral("Operate")), QStringLiteral("New Equip"));
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken before the mode changes, as the measure for both the smaller height and the restored
    // one.
    const int fullHeight = bar->sizeHint().height();

    QSignalSpy modeChanged(bar, &SARibbonBar::minimumModeChanged);
    bar->setMinimumMode(true);
    QVERIFY(bar->isMinimumMode());
    QVERIFY(!start->isVisible());
    QVERIFY(bar->sizeHint().height() < fullHeight);
    // Counted before the click below, which leaves minimum mode again.
    QCOMPARE(modeChanged.count(), 1);

    SARibbonTabBar* tabs = bar->ribbonTabBar();
    // A real mouse event at the centre of the second tab; this one click must both select the tab
    // and bring the panels back.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(!bar->isMinimumMode());
    QCOMPARE(bar->currentIndex(), 1);
    QCOMPARE(bar->sizeHint().height(), fullHeight);
}

// A ribbon has many categories and draws one: the buttons of the others wait to be styled.
void tst_RibbonBar::buttonsAreStyledWhenTheirCategoryIsFirstShown()
{
    // The category is used as a window of its own, so the moment it is first shown is in the
    // test's hands.
    SARibbonCategory category(QStringLiteral("Start"));
    SARibbonPannel* pannel = category.addPannel(QStringLiteral("Operate"));
    QAction shown(QIcon(), QStringLiteral("Run"));
    QAction hidden(QIcon(), QStringLiteral("Hidden"));
    hidden.setVisible(false);
    SARibbonToolButton* button = pannel->addLargeAction(&shown);
    SARibbonToolButton* hiddenButton = pannel->addLargeAction(&hidden);
    // Qt sets this attribute when a widget is polished, that is when the style is first applied to
    // it. A button polished on creation would fail here.
    QVERIFY(!button->testAttribute(Qt::WA_WState_Polished));
    // isHidden() is also true for a button that was hidden explicitly while its parent has not
    // been shown, where isVisible() would be false for both buttons and prove nothing.
    QVERIFY(hiddenButton->isHidden());

    category.show();
    QVERIFY(QTest::qWaitForWindowExposed(&category));
    QVERIFY(button->isVisible());
    QVERIFY(button->testAttribute(Qt::WA_WState_Polished));
    QVERIFY(!hiddenButton->isVisible());
    // A button that was hidden when the category was first shown must still appear later, once its
    // action becomes visible.
    hidden.setVisible(true);
    QVERIFY(hiddenButton->isVisible());
    shown.setVisible(false);
    QVERIFY(!button->isVisible());
}

// Nothing is shown in this test, so it asks isHidden(), which reflects the button's own state and
// not that of its parents.
void tst_RibbonBar::buttonsFollowTheirActions()
{
    SARibbonCategory category(QStringLiteral("Start"));
    SARibbonPannel* pannel = category.addPannel(QStringLiteral("Operate"));
    QAction action(QIcon(), QStringLiteral("Data view"));
    action.setCheckable(true);
    SARibbonToolButton* button = pannel->addLargeAction(&action);
    QCOMPARE(button->text(), QStringLiteral("Data view"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    action.setVisible(false);
    QVERIFY(button->isHidden());
    action.setVisible(true);
    QVERIFY(!button->isHidden());
    action.setEnabled(false);
    QVERIFY(!button->isEnabled());

    action.setEnabled(true);
    action.setChecked(true);
    QVERIFY(button->isChecked());

    button->setWordWrap(true);
    QCOMPARE(button->text(), QStringLiteral("Data\nview"));
    action.setText(QStringLiteral("Stop collect now"));
    // One line break is put in although the text has two spaces. Breaking at the first keeps the
    // longer line at 11 characters, where the second would give 12. Wrapping also has to be redone
    // when the action's text changes.
    QCOMPARE(button->text(), QStringLiteral("Stop\ncollect now"));
}

void tst_RibbonBar::actionsManagerListsEveryButton()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    SARibbonCategory* start = bar->addCategoryPage(QStringLiteral("Start"));
    SARibbonCategory* equip = bar->addCategoryPage(QStringLiteral("equip"));
    QAction* a = addButton(start->addPannel(QStringLiteral("P1")), QStringLiteral("A"));
    QAction* b = addButton(equip->addPannel(QStringLiteral("P2")), QStringLiteral("Data view"));
    bar->hideCategory(equip);
    SARibbonContextCategory* context = bar->addContextCategory(QStringLiteral("Equip"));
    QAction* c = addButton(context->addCategoryPage(QStringLiteral("Instrument"))->addPannel(QStringLiteral("P3")),
                           QStringLiteral("C"));

    SARibbonActionsManager manager(bar);
    // The manager lists by category, not by what is on screen: b sits in a hidden category and c
    // in a context category that was never shown. The context's actions come after the ordinary
    // ones.
    QCOMPARE(manager.allActions(), QList<QAction*>({a, b, c}));
}

void tst_RibbonBar::rightButtonGroupPopsUpItsMenu()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    // The group does not exist until activeRightButtonGroup() is called; calling that again gives
    // the same group and not a second one.
    QCOMPARE(bar->rightButtonGroup(), nullptr);
    SARibbonMenu menu(QStringLiteral("Language"));
    menu.addAction(QStringLiteral("English"));
    SARibbonButtonGroupWidget* group = bar->activeRightButtonGroup();
    QCOMPARE(bar->activeRightButtonGroup(), group);
    QAction* menuAction = group->addMenu(&menu, Qt::ToolButtonTextBesideIcon, QToolButton::InstantPopup);
    // The menu's own action stands for it in the group, and the button is looked up by that
    // action.
    QCOMPARE(menuAction, menu.menuAction());
    QToolButton* button = group->buttonForAction(menuAction);
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button->text(), QStringLiteral("Language"));
}

void tst_RibbonBar::styleSizesTheButtons()
{
    SARibbonMainWindow window;
    SARibbonBar* bar = window.ribbonBar();
    SARibbonCategory* start = bar->addCategoryPage(QStringLiteral("Start"));
    addButton(start->addPannel(QStringLiteral("Operate")), QStringLiteral("New Equip"));
    SARibbonToolButton* button = start->pannelList().first()->buttons().first();

    // Word wrap is switched off first, so the first two heights compare the row styles alone.
    bar->setEnableWordWrap(false);
    // The style is given as a plain number here; the next check pins it to the compact three-row
    // combination, so changing the enum values would break this test.
    bar->setRibbonStyle(SARibbonBar::RibbonStyles(18));
    QCOMPARE(bar->currentRibbonStyle(), SARibbonBar::RibbonStyleCompact | SARibbonBar::RibbonStyleThreeRow);
    const int compactThreeRow = button->height();
    QCOMPARE(compactThreeRow, bar->layoutMetrics().largeButtonHeight);
    QCOMPARE(button->iconSize(), QSize(32, 32));

    bar->setRibbonStyle(SARibbonBar::RibbonStyleCompact | SARibbonBar::RibbonStyleTwoRow);
    QVERIFY(button->height() < compactThreeRow);
    QCOMPARE(button->iconSize(), QSize(24, 24));

    // Word wrap adds room for a second line of text.
    bar->setRibbonStyle(SARibbonBar::RibbonStyles(18));
    bar->setEnableWordWrap(true);
    QVERIFY(button->height() > compactThreeRow);
    QVERIFY(button->wordWrap());
}

// The last test is defined below this line. That works because the class above already declares
// it, and the linker finds the body.
QTEST_MAIN(tst_RibbonBar)
#include "tst_RibbonBar.moc"

// A main window's layout counts only its menu area's height: the window itself keeps the width its
// ribbon's widest page needs, so that at its smallest every button still has its text's width,
// and it narrows again once buttons go.
void tst_RibbonBar::windowIsNeverNarrowerThanTheRibbon()
{
    SARibbonMainWindow window;
    window.setCentralWidget(new QWidget);
    SARibbonBar* bar = window.ribbonBar();
    bar->addCategoryPage(QStringLiteral("Start"));
    SARibbonPannel* pannel = bar->addCategoryPage(QStringLiteral("equip"))->addPannel(QStringLiteral("Property"));
    QList<QAction*> actions;
    for (int i = 0; i < 12; ++i)
        actions << addButton(pannel, QStringLiteral("Channel property %1").arg(i));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the current category's buttons are visible, and the width check skips those that are
    // not, so the page with the twelve buttons has to be current.
    bar->setCurrentIndex(1);

    const auto buttonsFit = [&] {
        // A width of 1 is far too small on purpose: the window stops at its minimum width. The
        // wait is needed because the layout may update that minimum only after events have been
        // handled.
        window.resize(1, 300);
        QTRY_COMPARE(window.width(), window.minimumWidth());
        QVERIFY(window.minimumWidth() >= bar->minimumSizeHint().width());
        for (SARibbonToolButton* button : pannel->buttons())
            if (button->isVisible())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    };
    buttonsFit();
    // A failed check inside the lambda returns from the lambda alone, so the test has to stop
    // itself here before it measures a width that is not settled.
    if (QTest::currentTestFailed())
        return;
    const int wide = window.minimumWidth();
    // The minimum has to cover all twelve buttons side by side, so it exceeds twelve times the
    // first one's width.
    QVERIFY(wide > 12 * pannel->buttons().constFirst()->sizeHint().width());

    // Hides eight of the twelve, leaving buttons 0 to 3. The window's minimum must then shrink,
    // and the remaining buttons must still fit at that smaller width.
    for (int i = 4; i < actions.size(); ++i)
        actions.at(i)->setVisible(false);
    QTRY_VERIFY(window.minimumWidth() < wide);
    buttonsFit();
}
