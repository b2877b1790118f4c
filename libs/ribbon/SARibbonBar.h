#pragma once

#include "libs/ribbon/SARibbonLayoutMetrics.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QSet>
#include <QVariant>

class QAbstractButton;
class QHBoxLayout;
class QStackedWidget;
class SARibbonButtonGroupWidget;
class SARibbonCategory;
class SARibbonContextCategory;
class SARibbonTabBar;

// The ribbon: a row with the application button, the category tabs and a right-hand button
// group, above the panels of the current category. Hidden categories keep their pages and come
// back where they were. In minimum mode only the tab row is shown.
class SARibbonBar : public QFrame
{
    Q_OBJECT

public:
    enum RibbonStyleFlag {
        RibbonStyleLoose = 0x0001,
        RibbonStyleCompact = 0x0002,
        RibbonStyleThreeRow = 0x0010,
        RibbonStyleTwoRow = 0x0020,
    };
    Q_DECLARE_FLAGS(RibbonStyles, RibbonStyleFlag)
    Q_FLAG(RibbonStyles)

    explicit SARibbonBar(QWidget* parent = nullptr);
    ~SARibbonBar() override;

    void setRibbonStyle(RibbonStyles style);
    RibbonStyles currentRibbonStyle() const;
    void setEnableWordWrap(bool on);
    bool isEnableWordWrap() const;

    QAbstractButton* applicationButton() const;
    void setApplicationButton(QAbstractButton* button); // takes ownership; null removes it
    SARibbonTabBar* ribbonTabBar() const;

    SARibbonCategory* addCategoryPage(const QString& title);
    void addCategoryPage(SARibbonCategory* category); // takes ownership
    // The ordinary categories in the order they were added; getAll includes hidden ones.
    QList<SARibbonCategory*> categoryPages(bool getAll = true) const;
    SARibbonCategory* categoryByName(const QString& name) const;
    void showCategory(SARibbonCategory* category);
    void hideCategory(SARibbonCategory* category);
    bool isCategoryVisible(const SARibbonCategory* category) const;
    // Tab index of a shown category (context pages included), -1 when it has no tab.
    int categoryIndex(const SARibbonCategory* category) const;
    void setCurrentIndex(int index);
    int currentIndex() const;
    SARibbonCategory* currentCategory() const;

    SARibbonContextCategory* addContextCategory(const QString& title, const QColor& color = QColor(),
                                                const QVariant& id = QVariant());
    QList<SARibbonContextCategory*> contextCategoryList() const;
    void showContextCategory(SARibbonContextCategory* context);
    void hideContextCategory(SARibbonContextCategory* context);
    bool isContextCategoryVisible(const SARibbonContextCategory* context) const;

    void setMinimumMode(bool on);
    bool isMinimumMode() const;

    SARibbonButtonGroupWidget* activeRightButtonGroup();
    SARibbonButtonGroupWidget* rightButtonGroup() const;

    // Recomputes button and panel sizes from style and font.
    void updateRibbonGeometry();
    void resizeAll();

    SARibbonLayoutMetrics layoutMetrics() const;

public slots:
    // The bar's own reaction to a click on a tab: select it and leave minimum mode, so a
    // collapsed ribbon opens on the category the user asked for.
    void onCurrentRibbonTabClicked(int index);

signals:
    void currentRibbonTabChanged(int index);
    void minimumModeChanged(bool minimum);

protected:
    void changeEvent(QEvent* event) override;

private:
    void takePage(SARibbonCategory* page);
    void rebuildTabs();
    void onTabCurrentChanged(int index);

    QHBoxLayout* topRow;
    QAbstractButton* appButton = nullptr;
    SARibbonTabBar* tabBar;
    SARibbonButtonGroupWidget* rightGroup = nullptr;
    QStackedWidget* stack;
    QWidget* emptyPage;

    QList<SARibbonCategory*> categories;
    QSet<const SARibbonCategory*> hiddenCategories;
    QList<SARibbonContextCategory*> contexts;
    QSet<const SARibbonContextCategory*> shownContexts;
    QList<SARibbonCategory*> tabCategories; // the category behind each tab

    RibbonStyles style = RibbonStyles(RibbonStyleLoose | RibbonStyleThreeRow);
    bool wordWrap = true;
    bool minimumMode = false;
    SARibbonLayoutMetrics metrics;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SARibbonBar::RibbonStyles)
