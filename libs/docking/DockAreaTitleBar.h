#pragma once

#include <QFrame>

class QToolButton;

namespace ads {

class CDockAreaTabBar;
class CDockAreaWidget;

// The title bar of a dock area: its tabs, then the buttons for the tab list, pinning to a side
// bar, collapsing an auto-hide page and closing the area.
class CDockAreaTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CDockAreaTitleBar(CDockAreaWidget* area);

    CDockAreaTabBar* tabBar() const { return tabs; }
    QToolButton* closeButton() const { return closeBtn; }
    QToolButton* autoHideButton() const { return pinBtn; }
    QToolButton* minimizeButton() const { return minimizeBtn; }
    QToolButton* tabsMenuButton() const { return menuBtn; }
    // Shows, enables and hides the buttons for the area's current state and the manager's flags.
    void updateButtons();

private:
    void showTabsMenu();
    void onPinClicked();

    CDockAreaWidget* area;
    CDockAreaTabBar* tabs;
    QToolButton* menuBtn;
    QToolButton* pinBtn;
    QToolButton* minimizeBtn;
    QToolButton* closeBtn;
};

} // namespace ads
