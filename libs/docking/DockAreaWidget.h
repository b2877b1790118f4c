#pragma once

#include "libs/docking/DockingTypes.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class QStackedWidget;

namespace ads {

class CDockAreaTitleBar;
class CDockContainerWidget;
class CDockManager;
class CDockWidget;
class CAutoHideDockContainer;

// A group of docks shown as tabs: a title bar with the tabs and the area's buttons above a stack
// that shows the current dock. An area without open docks hides itself.
class CDockAreaWidget : public QFrame
{
    Q_OBJECT

public:
    CDockAreaWidget(CDockManager* manager, CDockContainerWidget* container);
    ~CDockAreaWidget() override;

    CDockManager* dockManager() const;
    CDockContainerWidget* dockContainer() const { return container; }
    CAutoHideDockContainer* autoHideDockContainer() const { return autoHide; }
    bool isAutoHide() const { return autoHide != nullptr; }
    bool isCentralWidgetArea() const;

    void addDockWidget(CDockWidget* dock);
    void insertDockWidget(int index, CDockWidget* dock, bool activate = true);
    void removeDockWidget(CDockWidget* dock);
    // Moves a dock's tab to another position inside this area.
    void moveDockWidget(int from, int to);

    QList<CDockWidget*> dockWidgets() const { return docks; }
    QList<CDockWidget*> openedDockWidgets() const;
    int dockWidgetsCount() const { return docks.size(); }
    int openDockWidgetsCount() const;
    CDockWidget* dockWidget(int index) const { return docks.value(index); }
    int indexOf(CDockWidget* dock) const { return docks.indexOf(dock); }

    CDockWidget* currentDockWidget() const { return current; }
    int currentIndex() const { return docks.indexOf(current); }
    void setCurrentDockWidget(CDockWidget* dock);
    void setCurrentIndex(int index);

    void setAllowedAreas(DockWidgetAreas areas) { allowed = areas; }
    DockWidgetAreas allowedAreas() const { return allowed; }

    CDockAreaTitleBar* titleBar() const { return title; }
    QSize minimumSizeHint() const override;

public slots:
    // Closes every closable dock of the area.
    void closeArea();

signals:
    void currentChanged(int index);

private:
    friend class CDockWidget;
    friend class CDockContainerWidget;
    friend class CDockManager;
    friend class CAutoHideDockContainer;
    friend class CDockStateSerializer;

    void setAutoHideDockContainer(CAutoHideDockContainer* c) { autoHide = c; }
    void setDockContainer(CDockContainerWidget* c) { container = c; }
    // Takes a dock out without deleting the area when it gets empty. keepParent: the dock stays
    // a (hidden) child until its next area takes it, which saves styling its widgets once more.
    void detachDockWidget(CDockWidget* dock, bool keepParent = false);
    // A dock of this area was opened or closed.
    void onDockOpenStateChanged(CDockWidget* dock);
    void chooseCurrentAfterClose();
    void updateAreaVisibility();

    QPointer<CDockManager> manager;
    CDockContainerWidget* container = nullptr;
    CAutoHideDockContainer* autoHide = nullptr;
    CDockAreaTitleBar* title = nullptr;
    QStackedWidget* stack = nullptr;
    QList<CDockWidget*> docks;
    CDockWidget* current = nullptr;
    DockWidgetAreas allowed = AllDockAreas;
};

} // namespace ads
