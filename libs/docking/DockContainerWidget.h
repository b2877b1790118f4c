#pragma once

#include "libs/docking/DockingTypes.h"

#include <QFrame>
#include <QList>

class QGridLayout;

namespace ads {

class CDockAreaWidget;
class CDockManager;
class CDockSplitter;
class CDockWidget;

// A tree of splitters whose leaves are dock areas. New areas go beside an existing area or at an
// outer side of the whole container; empty areas are removed and splitters left with one child are
// folded into their parent.
class CDockContainerWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CDockContainerWidget(CDockManager* manager, QWidget* parent = nullptr);
    ~CDockContainerWidget() override;

    CDockManager* dockManager() const { return manager; }

    // Center with a target area adds a tab to it (at index, -1 = end); another side with a target
    // splits beside that area; without a target the dock goes to that outer side of the container
    // (Center: as a tab of the central or the last area).
    CDockAreaWidget* addDockWidget(DockWidgetArea area, CDockWidget* dock,
                                   CDockAreaWidget* targetArea = nullptr, int index = -1);
    void removeDockWidget(CDockWidget* dock);

    QList<CDockAreaWidget*> dockAreas() const;
    QList<CDockAreaWidget*> openedDockAreas() const;
    int dockAreaCount() const { return dockAreas().size(); }
    CDockAreaWidget* dockArea(int index) const { return dockAreas().value(index); }
    QList<CDockWidget*> dockWidgets() const;
    CDockAreaWidget* lastAddedDockArea() const { return lastAdded; }

    CDockSplitter* rootSplitter() const { return root; }
    // The area under a point given in global coordinates, or null.
    CDockAreaWidget* dockAreaAt(const QPoint& globalPos) const;

protected:
    friend class CDockAreaWidget;
    friend class CDockManager;
    friend class CDockStateSerializer;

    QGridLayout* gridLayout() const { return grid; }
    CDockAreaWidget* newArea();
    void insertAreaBeside(CDockAreaWidget* newArea, DockWidgetArea side, CDockAreaWidget* target);
    void insertAreaAtSide(CDockAreaWidget* newArea, DockWidgetArea side);
    // Takes an area out of the tree and deletes it later; folds the splitters it leaves behind.
    void removeDockArea(CDockAreaWidget* area);
    void replaceRootSplitter(CDockSplitter* splitter);
    void updateSplitterVisibility();

    CDockManager* manager;
    QGridLayout* grid;
    CDockSplitter* root;
    CDockAreaWidget* lastAdded = nullptr;
};

} // namespace ads
