#pragma once

#include "libs/docking/DockingTypes.h"

#include <QFrame>
#include <QIcon>
#include <QPointer>

class QAction;
class QScrollArea;

namespace ads {

class CDockAreaWidget;
class CDockContainerWidget;
class CDockManager;
class CDockWidgetTab;
class CAutoHideDockContainer;

// One dockable page: a title, an icon, one content widget and the features that say what the user
// may do with it. A dock lives in a dock area (as one of its tabs) or in an auto-hide container at
// a side bar. Closing only hides it; deleting removes it from its manager.
class CDockWidget : public QFrame
{
    Q_OBJECT

public:
    enum DockWidgetFeature {
        DockWidgetClosable = 0x001,
        DockWidgetMovable = 0x002,
        DockWidgetFloatable = 0x004,
        DockWidgetDeleteOnClose = 0x008,
        CustomCloseHandling = 0x010,
        DockWidgetFocusable = 0x020,
        DockWidgetForceCloseWithArea = 0x040,
        NoTab = 0x080,
        DeleteContentOnClose = 0x100,
        DockWidgetPinnable = 0x200,
        DefaultDockWidgetFeatures = DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable
            | DockWidgetFocusable | DockWidgetPinnable,
        AllDockWidgetFeatures = DefaultDockWidgetFeatures | DockWidgetDeleteOnClose | CustomCloseHandling,
        NoDockWidgetFeatures = 0x000
    };
    Q_DECLARE_FLAGS(DockWidgetFeatures, DockWidgetFeature)

    enum eInsertMode {
        AutoScrollArea, // wraps a widget that is no scroll area in one
        ForceScrollArea,
        ForceNoScrollArea
    };

    enum eMinimumSizeHintMode {
        MinimumSizeHintFromDockWidget,
        MinimumSizeHintFromContent
    };

    // The title is also the object name, by which saved layouts find the dock.
    explicit CDockWidget(const QString& title, QWidget* parent = nullptr);
    ~CDockWidget() override;

    void setWidget(QWidget* widget, eInsertMode insertMode = AutoScrollArea);
    QWidget* widget() const { return content; }
    QWidget* takeWidget();

    void setFeatures(DockWidgetFeatures features);
    void setFeature(DockWidgetFeature flag, bool on);
    DockWidgetFeatures features() const { return featureFlags; }

    void setIcon(const QIcon& icon);
    QIcon icon() const { return dockIcon; }

    void setMinimumSizeHintMode(eMinimumSizeHintMode mode);
    eMinimumSizeHintMode minimumSizeHintMode() const { return sizeHintMode; }
    QSize minimumSizeHint() const override;

    CDockWidgetTab* tabWidget() const;
    QAction* toggleViewAction() const { return viewAction; }

    CDockManager* dockManager() const;
    CDockAreaWidget* dockAreaWidget() const { return area; }
    CDockContainerWidget* dockContainer() const;
    CAutoHideDockContainer* autoHideDockContainer() const { return autoHideContainer; }

    bool isClosed() const { return closedState; }
    bool isAutoHide() const { return autoHideContainer != nullptr; }
    bool isCentralWidget() const;
    bool isCurrentTab() const;
    bool isTabbed() const;
    // Open, and the current tab of its area (or the expanded page of its side bar).
    bool isShownInLayout() const;

public slots:
    void toggleView(bool open = true);
    void setAsCurrentTab();
    void raise();
    void closeDockWidget();
    void deleteDockWidget();
    void setAutoHide(bool enable, ads::SideBarLocation location = ads::SideBarNone);
    void toggleAutoHide(ads::SideBarLocation location = ads::SideBarNone);

signals:
    void viewToggled(bool open);
    void closed();
    void titleChanged(const QString& title);
    void visibilityChanged(bool visible);
    void featuresChanged(ads::CDockWidget::DockWidgetFeatures features);
    void closeRequested();

protected:
    bool event(QEvent* e) override;

private:
    friend class CDockAreaWidget;
    friend class CDockContainerWidget;
    friend class CDockManager;
    friend class CAutoHideDockContainer;
    friend class CDockStateSerializer;

    void setDockManager(CDockManager* m);
    void setDockArea(CDockAreaWidget* a) { area = a; }
    void setAutoHideContainer(CAutoHideDockContainer* c) { autoHideContainer = c; }
    void setClosedState(bool closedNow);
    // Emits visibilityChanged when the shown-in-layout state differs from the last one told.
    void notifyVisibility();

    QPointer<CDockManager> manager;
    CDockAreaWidget* area = nullptr;
    CAutoHideDockContainer* autoHideContainer = nullptr;
    QPointer<CDockWidgetTab> tab;
    QWidget* content = nullptr;
    QScrollArea* scrollArea = nullptr;
    QAction* viewAction = nullptr;
    QIcon dockIcon;
    DockWidgetFeatures featureFlags = DefaultDockWidgetFeatures;
    eMinimumSizeHintMode sizeHintMode = MinimumSizeHintFromContent;
    bool closedState = false;
    bool lastToldVisible = false;
};

} // namespace ads

Q_DECLARE_OPERATORS_FOR_FLAGS(ads::CDockWidget::DockWidgetFeatures)
