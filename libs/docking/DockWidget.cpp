/*
 * Keeps one dock's state and passes changes on to whatever holds it. A dock points to its manager,
 * its area and, when pinned to a side bar, its auto-hide container; friend classes set these
 * pointers. Opening and closing run through toggleView, which updates the flag and the action
 * first, then the container or area, and emits the signals last. Visibility is worked out on
 * demand by isShownInLayout and announced by notifyVisibility only when it has changed.
 */
#include "libs/docking/DockWidget.h"

#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/AutoHideSideBar.h"
#include "libs/docking/AutoHideTab.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidgetTab.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ads {

CDockWidget::CDockWidget(const QString& title, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(title);
    setWindowTitle(title);
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created after the title is set, because the tab's constructor reads windowTitle() and the
    // features from this dock.
    tab = new CDockWidgetTab(this);
    tab->hide();

    viewAction = new QAction(title, this);
    viewAction->setCheckable(true);
    viewAction->setChecked(true);
    // triggered fires on user activation but not on setChecked(), so the setChecked() calls
    // elsewhere in this class do not come back into toggleView.
    connect(viewAction, &QAction::triggered, this, [this](bool on) { toggleView(on); });
}

CDockWidget::~CDockWidget()
{
    if (manager && !manager->isBeingDestroyed())
        manager->forgetDockWidget(this);
    // The QPointer is null if the tab has already been destroyed elsewhere, and deleting null does
    // nothing.
    delete tab.data();
}

// Deletes the previous content; a caller that wants to keep it must call takeWidget() first. Null
// just leaves the dock empty.
void CDockWidget::setWidget(QWidget* widget, eInsertMode insertMode)
{
    if (content)
        delete takeWidget();
    content = widget;
    if (!widget)
        return;
    // Under AutoScrollArea a tree view goes in directly because it scrolls itself, while a plain
    // form gets wrapped.
    const bool isScrollArea = qobject_cast<QAbstractScrollArea*>(widget) != nullptr;
    if (insertMode == ForceScrollArea || (insertMode == AutoScrollArea && !isScrollArea)) {
        scrollArea = new QScrollArea(this);
        scrollArea->setObjectName(QStringLiteral("dockWidgetScrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidget(widget);
        layout()->addWidget(scrollArea);
    } else {
        layout()->addWidget(widget);
    }
    // Needed for a widget that was explicitly hidden before, as showing its parent would leave it
    // hidden.
    widget->show();
}

// Ownership passes to the caller: the widget comes back without a parent, and null means there was
// no content.
QWidget* CDockWidget::takeWidget()
{
    QWidget* w = content;
    if (!w)
        return nullptr;
    if (scrollArea) {
        // The scroll area owns its widget, so the content must be taken out before the scroll area
        // is deleted.
        scrollArea->takeWidget();
        delete scrollArea;
        scrollArea = nullptr;
    } else {
        layout()->removeWidget(w);
    }
    w->setParent(nullptr);
    content = nullptr;
    return w;
}

void CDockWidget::setFeatures(DockWidgetFeatures f)
{
    if (featureFlags == f)
        return;
    featureFlags = f;
    if (tab) {
        tab->updateCloseButton();
        if (area)
            area->updateAreaVisibility();
    }
    emit featuresChanged(featureFlags);
}

// Goes through setFeatures, so setting a flag to the value it already has emits nothing.
void CDockWidget::setFeature(DockWidgetFeature flag, bool on)
{
    DockWidgetFeatures f = featureFlags;
    f.setFlag(flag, on);
    setFeatures(f);
}

void CDockWidget::setIcon(const QIcon& icon)
{
    dockIcon = icon;
    if (tab)
        tab->setIcon(icon);
    viewAction->setIcon(icon);
    if (autoHideContainer)
        autoHideContainer->autoHideTab()->updateFromDock();
}

void CDockWidget::setMinimumSizeHintMode(eMinimumSizeHintMode mode)
{
    sizeHintMode = mode;
    updateGeometry();
}

QSize CDockWidget::minimumSizeHint() const
{
    // An unset minimum of 0x0 gives 1x1, and 200x0 gives 200x1; the content's own hint is ignored
    // in this mode.
    if (sizeHintMode == MinimumSizeHintFromDockWidget)
        return minimumSize().expandedTo(QSize(1, 1));
    return QFrame::minimumSizeHint();
}

CDockWidgetTab* CDockWidget::tabWidget() const
{
    return tab;
}

CDockContainerWidget* CDockWidget::dockContainer() const
{
    if (area)
        return area->dockContainer();
    return nullptr;
}

bool CDockWidget::isCentralWidget() const
{
    return manager && manager->centralWidget() == this;
}

bool CDockWidget::isCurrentTab() const
{
    return area && area->currentDockWidget() == this;
}

bool CDockWidget::isTabbed() const
{
    return area && area->openDockWidgetsCount() > 1;
}

// An auto-hidden dock needs an area too, but its container's expanded state decides, not the
// current tab.
bool CDockWidget::isShownInLayout() const
{
    if (closedState || !area)
        return false;
    if (autoHideContainer)
        return autoHideContainer->isExpanded();
    return area->currentDockWidget() == this;
}

// Changes just the flag and the action's tick. Unlike toggleView, it leaves area and side bar
// alone and emits no viewToggled or closed.
void CDockWidget::setClosedState(bool closedNow)
{
    closedState = closedNow;
    viewAction->setChecked(!closedNow);
}

void CDockWidget::notifyVisibility()
{
    const bool now = isShownInLayout();
    if (now == lastToldVisible)
        return;
    // Stored before emitting, so a slot that leads back here compares with the new state and the
    // signal is not repeated.
    lastToldVisible = now;
    emit visibilityChanged(now);
}

// Opening an already open dock still makes it the current tab of its area, but emits no
// viewToggled.
void CDockWidget::toggleView(bool open)
{
    const bool wasClosed = closedState;
    closedState = !open;
    viewAction->setChecked(open);
    if (autoHideContainer) {
        autoHideContainer->autoHideTab()->setVisible(open);
        if (!open)
            autoHideContainer->collapseView(true);
        if (manager)
            manager->sideBar(autoHideContainer->sideBarLocation())->updateVisibility();
    } else if (area) {
        if (open)
            area->setCurrentDockWidget(this);
        area->onDockOpenStateChanged(this);
    }
    if (manager)
        manager->notifyVisibilities();
    // Compared with the state on entry, so closing twice emits closed() once; slots run after the
    // layout has been updated.
    if (wasClosed != closedState) {
        emit viewToggled(open);
        if (!open)
            emit closed();
    }
}

void CDockWidget::setAsCurrentTab()
{
    if (area && !closedState)
        area->setCurrentDockWidget(this);
}

void CDockWidget::raise()
{
    if (closedState)
        toggleView(true);
    else
        setAsCurrentTab();
}

void CDockWidget::closeDockWidget()
{
    // This path does not pass through toggleView, so it emits neither viewToggled nor closed here.
    if (featureFlags.testFlag(DockWidgetDeleteOnClose)) {
        deleteDockWidget();
        return;
    }
    toggleView(false);
}

void CDockWidget::deleteDockWidget()
{
    if (manager)
        manager->removeDockWidget(this);
    closedState = true;
    // Deferred because the call may come from the tab's own close button, which the destructor
    // deletes along with the tab.
    deleteLater();
}

void CDockWidget::setAutoHide(bool enable, SideBarLocation location)
{
    if (!manager || enable == isAutoHide())
        return;
    CDockManager* m = manager;
    if (enable) {
        if (!featureFlags.testFlag(DockWidgetPinnable) || isCentralWidget())
            return;
        if (location == SideBarNone) {
            location = SideBarLeft;
            if (area) {
                // The area's centre is compared in the manager's coordinates: in a manager 1000
                // wide, x = 700 picks the right bar, while 500 or less picks the left.
                const QPoint centre = area->mapTo(m, area->rect().center());
                location = centre.x() > m->width() / 2 ? SideBarRight : SideBarLeft;
            }
        }
        m->detachDockWidget(this);
        m->createAutoHide(location, this);
    } else {
        // Read while the container pointer is still set; the dock then returns to the matching
        // edge, for example from the right bar to the right area.
        const SideBarLocation from = autoHideContainer->sideBarLocation();
        m->detachDockWidget(this, true);
        m->CDockContainerWidget::addDockWidget(areaOfSideBar(from), this);
    }
    m->notifyVisibilities();
}

// The location matters only when pinning; on the way back the side comes from the current side
// bar.
void CDockWidget::toggleAutoHide(SideBarLocation location)
{
    setAutoHide(!isAutoHide(), location);
}

bool CDockWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange) {
        const QString t = windowTitle();
        if (tab)
            tab->setText(t);
        // setWindowTitle in the constructor sends this event before tab and action exist, hence
        // the null checks.
        if (viewAction)
            viewAction->setText(t);
        if (autoHideContainer)
            autoHideContainer->autoHideTab()->updateFromDock();
        emit titleChanged(t);
    }
    return QFrame::event(e);
}

void CDockWidget::setDockManager(CDockManager* m)
{
    manager = m;
}

CDockManager* CDockWidget::dockManager() const
{
    return manager.data();
}

} // namespace ads
