#pragma once

#include "libs/docking/DockContainerWidget.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>

namespace ads {

class CAutoHideDockContainer;
class CAutoHideSideBar;
class CDockOverlay;
class CDockWidget;

// The root of a docking area: owns the layout of its docks, the side bars of auto-hidden docks,
// the focused dock and the saving and restoring of the arrangement. Managers can be nested: a dock
// of one manager may hold another manager.
class CDockManager : public CDockContainerWidget
{
    Q_OBJECT

public:
    enum eConfigFlag {
        ActiveTabHasCloseButton = 0x0001,
        DockAreaHasCloseButton = 0x0002,
        DockAreaCloseButtonClosesTab = 0x0004,
        OpaqueSplitterResize = 0x0008,
        XmlAutoFormattingEnabled = 0x0010,
        XmlCompressionEnabled = 0x0020,
        AllTabsHaveCloseButton = 0x0080,
        DockAreaHasUndockButton = 0x4000,
        DockAreaHasTabsMenuButton = 0x8000,
        DockAreaHideDisabledButtons = 0x10000,
        FocusHighlighting = 0x200000,
        DisableTabTextEliding = 0x4000000,
        DefaultBaseConfig = ActiveTabHasCloseButton | DockAreaHasCloseButton | DockAreaHasTabsMenuButton
            | OpaqueSplitterResize | XmlCompressionEnabled
    };
    Q_DECLARE_FLAGS(ConfigFlags, eConfigFlag)

    enum eAutoHideFlag {
        AutoHideFeatureEnabled = 0x01,
        DockAreaHasAutoHideButton = 0x02,
        AutoHideButtonTogglesArea = 0x04,
        AutoHideHasCloseButton = 0x80,
        AutoHideHasMinimizeButton = 0x100,
        DefaultAutoHideConfig = AutoHideFeatureEnabled | DockAreaHasAutoHideButton | AutoHideHasMinimizeButton
    };
    Q_DECLARE_FLAGS(AutoHideFlags, eAutoHideFlag)

    // Process-wide settings; set them before the first manager is created.
    static void setConfigFlags(ConfigFlags flags);
    static void setConfigFlag(eConfigFlag flag, bool on = true);
    static bool testConfigFlag(eConfigFlag flag);
    static ConfigFlags configFlags();
    static void setAutoHideConfigFlags(AutoHideFlags flags);
    static void setAutoHideConfigFlag(eAutoHideFlag flag, bool on = true);
    static bool testAutoHideConfigFlag(eAutoHideFlag flag);
    static AutoHideFlags autoHideConfigFlags();

    explicit CDockManager(QWidget* parent = nullptr);
    ~CDockManager() override;

    CDockAreaWidget* addDockWidget(DockWidgetArea area, CDockWidget* dock,
                                   CDockAreaWidget* targetArea = nullptr, int index = -1);
    CDockAreaWidget* addDockWidgetTab(DockWidgetArea area, CDockWidget* dock);
    CDockAreaWidget* addDockWidgetTabToArea(CDockWidget* dock, CDockAreaWidget* targetArea, int index = -1);
    CDockAreaWidget* addDockWidgetToContainer(DockWidgetArea area, CDockWidget* dock,
                                              CDockContainerWidget* container);
    CAutoHideDockContainer* addAutoHideDockWidget(SideBarLocation location, CDockWidget* dock);
    void removeDockWidget(CDockWidget* dock);

    // The central dock has no tab and cannot be closed, moved or pinned. Returns its area.
    CDockAreaWidget* setCentralWidget(CDockWidget* dock);
    CDockWidget* centralWidget() const;

    // All docks by object name, in name order.
    QMap<QString, CDockWidget*> dockWidgetsMap() const;
    QList<CDockWidget*> allDockWidgets() const { return docks; }
    CDockWidget* findDockWidget(const QString& objectName) const;

    CDockWidget* focusedDockWidget() const;
    void setDockWidgetFocused(CDockWidget* dock);

    CAutoHideSideBar* sideBar(SideBarLocation location) const;
    QList<CAutoHideDockContainer*> autoHideWidgets() const { return autoHideContainers; }

    void setDockWidgetToolBarStyle(Qt::ToolButtonStyle style) { toolBarStyle = style; }
    Qt::ToolButtonStyle dockWidgetToolBarStyle() const { return toolBarStyle; }

    // The arrangement of the docks, found again by object name on restore. restoreState leaves the
    // layout untouched and returns false for data it cannot read or of another version.
    QByteArray saveState(int version = 0) const;
    bool restoreState(const QByteArray& state, int version = 0);

    // Moves a dock as a drop would: into targetArea's tabs (Center) or beside it, or to an outer
    // side of this manager when targetArea is null.
    void moveDockWidget(CDockWidget* dock, DockWidgetArea area, CDockAreaWidget* targetArea);

    bool isBeingDestroyed() const { return destroying; }

signals:
    void focusedDockWidgetChanged(ads::CDockWidget* old, ads::CDockWidget* now);
    void dockWidgetAdded(ads::CDockWidget* dock);
    void dockWidgetAboutToBeRemoved(ads::CDockWidget* dock);
    void dockWidgetRemoved(ads::CDockWidget* dock);
    void stateRestored();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class CDockWidget;
    friend class CDockAreaWidget;
    friend class CDockWidgetTab;
    friend class CAutoHideDockContainer;
    friend class CDockStateSerializer;

    void registerDockWidget(CDockWidget* dock);
    // Takes a dock out of its area or side bar, keeping it registered. moving: the dock goes into
    // another area at once; out of a side bar it keeps its Qt parent until it lands there, so that
    // its widgets are styled again once, not twice.
    void detachDockWidget(CDockWidget* dock, bool moving = false);
    void forgetDockWidget(CDockWidget* dock);
    CAutoHideDockContainer* createAutoHide(SideBarLocation location, CDockWidget* dock, int size = -1);
    void destroyAutoHide(CAutoHideDockContainer* container, bool moving = false);
    void onApplicationFocusChanged(QWidget* old, QWidget* now);
    void notifyVisibilities();
    CDockOverlay* overlay();
    // Drag support for tabs: where a dock would land if dropped at globalPos.
    bool dropTargetAt(const QPoint& globalPos, CDockWidget* dock, DockWidgetArea* area,
                      CDockAreaWidget** target) const;
    void showDropPreview(const QPoint& globalPos, CDockWidget* dock);
    void finishDrop(const QPoint& globalPos, CDockWidget* dock);
    void cancelDrop();

    QList<CDockWidget*> docks;
    QList<CAutoHideDockContainer*> autoHideContainers;
    CAutoHideSideBar* sideBars[4] = {nullptr, nullptr, nullptr, nullptr};
    QPointer<CDockWidget> central;
    QPointer<CDockWidget> focused;
    CDockOverlay* dropOverlay = nullptr;
    Qt::ToolButtonStyle toolBarStyle = Qt::ToolButtonIconOnly;
    bool destroying = false;
};

} // namespace ads

Q_DECLARE_OPERATORS_FOR_FLAGS(ads::CDockManager::ConfigFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(ads::CDockManager::AutoHideFlags)
