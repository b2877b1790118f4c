/*
 * Keeps a row of tabs and a stack of pages in step. Pages enter through takePage(), which puts
 * them in the stack and connects their signals; changes of membership, name or visibility then go
 * through rebuildTabs(), which derives the tabs from the category and context lists and their
 * hidden and shown sets. tabCategories maps a tab index to its page, so it must change together
 * with the tabs. onTabCurrentChanged() turns the selected tab into the visible page. Sizes take a
 * separate path: updateRibbonGeometry() computes the metrics and pushes them to the pages.
 */
#include "libs/ribbon/SARibbonBar.h"

#include "libs/ribbon/SARibbonApplicationButton.h"
#include "libs/ribbon/SARibbonButtonGroupWidget.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonTabBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

// Members are initialised in declaration order, and emptyPage takes stack as its parent, so stack
// must stay declared before it.
SARibbonBar::SARibbonBar(QWidget* parent)
    : QFrame(parent)
    , topRow(new QHBoxLayout)
    , tabBar(new SARibbonTabBar(this))
    , stack(new QStackedWidget(this))
    , emptyPage(new QWidget(stack))
{
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    topRow->addWidget(tabBar, 0, Qt::AlignBottom);
    // The stretch keeps the tabs at the left and pushes a widget appended later, such as the right
    // button group, to the far end.
    topRow->addStretch(1);
    column->addLayout(topRow);
    column->addWidget(stack);
    stack->setObjectName(QStringLiteral("SARibbonStackedWidget"));
    stack->addWidget(emptyPage);

    setApplicationButton(new SARibbonApplicationButton(this));
    connect(tabBar, &QTabBar::currentChanged, this, &SARibbonBar::onTabCurrentChanged);
    connect(tabBar, &QTabBar::tabBarClicked, this, &SARibbonBar::onCurrentRibbonTabClicked);
    updateRibbonGeometry();
}

SARibbonBar::~SARibbonBar()
{
    // The pages are deleted with the stack after this object's members are gone: they must not
    // call back into the bar then.
    for (QObject* page : stack->children())
        disconnect(page, nullptr, this, nullptr);
}

void SARibbonBar::setRibbonStyle(RibbonStyles newStyle)
{
    style = newStyle;
    updateRibbonGeometry();
}

SARibbonBar::RibbonStyles SARibbonBar::currentRibbonStyle() const
{
    return style;
}

void SARibbonBar::setEnableWordWrap(bool on)
{
    wordWrap = on;
    updateRibbonGeometry();
}

bool SARibbonBar::isEnableWordWrap() const
{
    return wordWrap;
}

QAbstractButton* SARibbonBar::applicationButton() const
{
    return appButton;
}

void SARibbonBar::setApplicationButton(QAbstractButton* button)
{
    if (appButton == button)
        return;
    if (appButton) {
        topRow->removeWidget(appButton);
        // Deferred deletion lets the button be replaced from a handler of its own click without
        // being destroyed while its signal is still running.
        appButton->deleteLater();
    }
    appButton = button;
    if (appButton) {
        appButton->setParent(this);
        if (appButton->objectName().isEmpty())
            appButton->setObjectName(QStringLiteral("SARibbonApplicationButton"));
        topRow->insertWidget(0, appButton);
        appButton->show();
    }
}

SARibbonTabBar* SARibbonBar::ribbonTabBar() const
{
    return tabBar;
}

SARibbonCategory* SARibbonBar::addCategoryPage(const QString& title)
{
    auto* category = new SARibbonCategory(title);
    addCategoryPage(category);
    return category;
}

void SARibbonBar::addCategoryPage(SARibbonCategory* category)
{
    // Refusing duplicates also keeps takePage() from connecting the same page twice.
    if (!category || categories.contains(category))
        return;
    categories.append(category);
    takePage(category);
    rebuildTabs();
}

QList<SARibbonCategory*> SARibbonBar::categoryPages(bool getAll) const
{
    if (getAll)
        return categories;
    QList<SARibbonCategory*> shown;
    for (SARibbonCategory* category : categories) {
        if (!hiddenCategories.contains(category))
            shown.append(category);
    }
    return shown;
}

// Hidden categories are searched too, context pages are not. With equal names the one added first
// wins.
SARibbonCategory* SARibbonBar::categoryByName(const QString& name) const
{
    for (SARibbonCategory* category : categories) {
        if (category->categoryName() == name)
            return category;
    }
    return nullptr;
}

void SARibbonBar::showCategory(SARibbonCategory* category)
{
    // remove() tells whether the category was hidden, so showing a visible or unknown one costs no
    // rebuild.
    if (hiddenCategories.remove(category))
        rebuildTabs();
}

void SARibbonBar::hideCategory(SARibbonCategory* category)
{
    if (!categories.contains(category) || hiddenCategories.contains(category))
        return;
    hiddenCategories.insert(category);
    rebuildTabs();
}

bool SARibbonBar::isCategoryVisible(const SARibbonCategory* category) const
{
    // A context page has no visibility of its own: it follows its context. Null falls through to
    // the list lookup and gives false.
    if (category && category->isContextCategory())
        return shownContexts.contains(category->contextCategory());
    return categories.contains(const_cast<SARibbonCategory*>(category)) && !hiddenCategories.contains(category);
}

int SARibbonBar::categoryIndex(const SARibbonCategory* category) const
{
    return tabCategories.indexOf(const_cast<SARibbonCategory*>(category));
}

void SARibbonBar::setCurrentIndex(int index)
{
    if (index >= 0 && index < tabBar->count())
        tabBar->setCurrentIndex(index);
}

int SARibbonBar::currentIndex() const
{
    return tabBar->currentIndex();
}

SARibbonCategory* SARibbonBar::currentCategory() const
{
    // With no tab selected the index is -1, for which value() returns the null fallback.
    return tabCategories.value(tabBar->currentIndex(), nullptr);
}

SARibbonContextCategory* SARibbonBar::addContextCategory(const QString& title, const QColor& color,
                                                         const QVariant& id)
{
    auto* context = new SARibbonContextCategory(title, color, id, this);
    contexts.append(context);
    // Pages join the stack even while their context is hidden; rebuildTabs() gives them tabs only
    // once the context is in shownContexts.
    connect(context, &SARibbonContextCategory::categoryPageAdded, this, [this](SARibbonCategory* page) {
        takePage(page);
        rebuildTabs();
    });
    return context;
}

QList<SARibbonContextCategory*> SARibbonBar::contextCategoryList() const
{
    return contexts;
}

void SARibbonBar::showContextCategory(SARibbonContextCategory* context)
{
    if (!contexts.contains(context) || shownContexts.contains(context))
        return;
    shownContexts.insert(context);
    rebuildTabs();
}

void SARibbonBar::hideContextCategory(SARibbonContextCategory* context)
{
    if (shownContexts.remove(context))
        rebuildTabs();
}

bool SARibbonBar::isContextCategoryVisible(const SARibbonContextCategory* context) const
{
    return shownContexts.contains(context);
}

void SARibbonBar::setMinimumMode(bool on)
{
    if (minimumMode == on)
        return;
    minimumMode = on;
    // A hidden stack takes no space in the layout, so the bar shrinks to the tab row. The signal
    // comes last, when listeners can already read the new state.
    stack->setVisible(!on);
    updateRibbonGeometry();
    emit minimumModeChanged(on);
}

bool SARibbonBar::isMinimumMode() const
{
    return minimumMode;
}

SARibbonButtonGroupWidget* SARibbonBar::activeRightButtonGroup()
{
    // The group is created on first request; until then rightButtonGroup() returns null.
    if (!rightGroup) {
        rightGroup = new SARibbonButtonGroupWidget(this);
        rightGroup->setObjectName(QStringLiteral("SARibbonRightButtonGroup"));
        topRow->addWidget(rightGroup, 0, Qt::AlignVCenter);
    }
    rightGroup->show();
    return rightGroup;
}

SARibbonButtonGroupWidget* SARibbonBar::rightButtonGroup() const
{
    return rightGroup;
}

void SARibbonBar::updateRibbonGeometry()
{
    // Three small rows make one large button in the three-row style, two in the two-row style;
    // the loose style leaves more air around the rows than the compact one.
    const int fontHeight = fontMetrics().height();
    const bool compact = style.testFlag(RibbonStyleCompact);
    const int smallRow = fontHeight + (compact ? 8 : 12);
    // Three rows win when both row flags or neither are set.
    const bool twoRow = style.testFlag(RibbonStyleTwoRow) && !style.testFlag(RibbonStyleThreeRow);
    metrics.largeButtonHeight = (twoRow ? 2 : 3) * smallRow;
    metrics.iconSize = twoRow ? 24 : 32;
    metrics.titleHeight = fontHeight + (compact ? 2 : 6);
    metrics.wordWrap = wordWrap;
    if (wordWrap)
        metrics.largeButtonHeight += fontHeight; // room for a second text line

    // Hidden categories and hidden contexts are updated as well, so they come back with current
    // sizes.
    for (SARibbonCategory* category : categories)
        category->setLayoutMetrics(metrics);
    for (SARibbonContextCategory* context : contexts) {
        for (SARibbonCategory* page : context->categoryList())
            page->setLayoutMetrics(metrics);
    }
    // With a font height of 16, the loose three-row style with word wrap has small rows of 28, a
    // large button of 3 * 28 + 16 = 100 and a title of 22, so the stack is 130 high. Compact,
    // two-row and without wrap it is 48 + 18 + 8 = 74.
    stack->setFixedHeight(metrics.largeButtonHeight + metrics.titleHeight + 8);
    updateGeometry();
    if (layout())
        layout()->activate();
}

void SARibbonBar::resizeAll()
{
    updateRibbonGeometry();
}

SARibbonLayoutMetrics SARibbonBar::layoutMetrics() const
{
    return metrics;
}

void SARibbonBar::onCurrentRibbonTabClicked(int index)
{
    // The tab bar reports -1 for a click that hits no tab; such a click must not open a collapsed
    // ribbon.
    if (index < 0)
        return;
    setCurrentIndex(index);
    if (minimumMode)
        setMinimumMode(false);
}

void SARibbonBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateRibbonGeometry();
}

void SARibbonBar::takePage(SARibbonCategory* page)
{
    // Adding the page reparents it to the stack, which from then on owns it. The metrics follow at
    // once, as the page would otherwise wait for the next geometry update.
    stack->addWidget(page);
    page->setLayoutMetrics(metrics);
    connect(page, &SARibbonCategory::categoryNameChanged, this, [this] { rebuildTabs(); });
    // destroyed is emitted when the category part of the object is already gone, so page serves
    // here only as an address to remove.
    connect(page, &QObject::destroyed, this, [this, page] {
        categories.removeAll(page);
        hiddenCategories.remove(page);
        rebuildTabs();
    });
}

void SARibbonBar::rebuildTabs()
{
    // Must be read before the tabs and tabCategories change, because it looks the current index up
    // in the old list.
    SARibbonCategory* previous = currentCategory();
    QList<SARibbonCategory*> shown = categoryPages(false);
    // Starts with one invalid colour per ordinary category; an invalid colour means a plain tab.
    // Both lists grow together below, so an index means the same page in each.
    QList<QColor> colors(shown.size());
    for (SARibbonContextCategory* context : contexts) {
        if (!shownContexts.contains(context))
            continue;
        for (SARibbonCategory* page : context->categoryList()) {
            shown.append(page);
            colors.append(context->contextColor().isValid() ? context->contextColor() : QColor(Qt::gray));
        }
    }

    {
        // Removing and adding tabs would emit currentChanged while tabCategories still describes
        // the old tabs. The signals are therefore held back and onTabCurrentChanged() is called by
        // hand afterwards.
        const QSignalBlocker blocker(tabBar);
        // The tabs up to the first one that differs stay: pages are mostly added at the end, or
        // hidden just after they were added, and every tab made again is measured again.
        int same = 0;
        while (same < shown.size() && same < tabCategories.size() && same < tabBar->count()
               && tabCategories.at(same) == shown.at(same)
               && tabBar->tabText(same) == shown.at(same)->categoryName()
               && tabBar->tabContextColor(same) == colors.at(same))
            ++same;
        // With tabs A, B, C and B being hidden, shown is A, C and same is 1: C and B are removed
        // from the end, then C is added again at index 1.
        while (tabBar->count() > same)
            tabBar->removeTab(tabBar->count() - 1);
        for (int i = same; i < shown.size(); ++i) {
            tabBar->addTab(shown.at(i)->categoryName());
            if (colors.at(i).isValid())
                tabBar->setTabContextColor(i, colors.at(i));
        }
        tabCategories = shown;
        // The page that was current stays current even if its index moved; if it lost its tab, the
        // first tab is selected, or none when no tab is left.
        const int keep = shown.indexOf(previous);
        tabBar->setCurrentIndex(keep >= 0 ? keep : (shown.isEmpty() ? -1 : 0));
    }
    onTabCurrentChanged(tabBar->currentIndex());
}

void SARibbonBar::onTabCurrentChanged(int index)
{
    SARibbonCategory* category = tabCategories.value(index, nullptr);
    QWidget* page = category ? static_cast<QWidget*>(category) : emptyPage;
    // The signal follows the page rather than the index: a rebuild that keeps the same page in
    // front emits nothing, even when its tab has moved.
    if (stack->currentWidget() != page) {
        stack->setCurrentWidget(page);
        emit currentRibbonTabChanged(index);
    }
}
