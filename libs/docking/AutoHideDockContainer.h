#pragma once

#include "libs/docking/DockingTypes.h"

#include <QFrame>
#include <QPointer>

namespace ads {

class CAutoHideTab;
class CDockAreaWidget;
class CDockManager;
class CDockWidget;

// The page of an auto-hidden dock: slides over the manager's content next to its side bar when the
// side tab is clicked and collapses when the user clicks elsewhere. Its inner edge resizes it.
class CAutoHideDockContainer : public QFrame
{
    Q_OBJECT

public:
    CAutoHideDockContainer(CDockWidget* dock, SideBarLocation location, CDockManager* manager);
    ~CAutoHideDockContainer() override;

    CDockWidget* dockWidget() const;
    CDockAreaWidget* dockAreaWidget() const { return area; }
    CAutoHideTab* autoHideTab() const { return sideTab; }
    SideBarLocation sideBarLocation() const { return location; }
    void setAllowedAreas(DockWidgetAreas areas);

    // Width (left and right bars) or height (top and bottom) of the expanded page.
    int size() const { return extent; }
    void setSize(int size);

    bool isExpanded() const { return isVisible(); }
    void collapseView(bool collapse);
    void toggleCollapseState();
    // Places the page beside its side bar inside the manager.
    void updatePosition();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    friend class CDockManager;

    bool onResizeEdge(const QPoint& pos) const;
    // keepParent: the dock stays our child until it is added elsewhere (before our deferred delete).
    void releaseDock(bool keepParent = false);

    QPointer<CDockWidget> dock;
    bool released = false; // the dock was handed back (releaseDock)
    CDockAreaWidget* area = nullptr;
    CAutoHideTab* sideTab = nullptr;
    CDockManager* manager;
    SideBarLocation location;
    int extent = 0;
    bool resizing = false;
};

} // namespace ads
