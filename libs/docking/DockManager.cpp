/*
 * Keeps the list of registered docks and moves them between dock areas, other containers and the
 * side bars. The moves share one path: register the dock, detach it from its present place, build
 * or find the new place, then let the docks report their visibility. During a drag,
 * showDropPreview and finishDrop both ask dropTargetAt, so the preview and the drop follow the
 * same rules. The configuration flags are shared by all managers in the process, while the docks,
 * the central dock and the focused dock belong to one manager.
 */
#include "libs/docking/DockManager.h"

#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/AutoHideSideBar.h"
#include "libs/docking/AutoHideTab.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockOverlay.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockStateSerializer.h"
#include "libs/docking/DockWidget.h"
#include "libs/docking/DockWidgetTab.h"

#include <QApplication>
#include <QGridLayout>

namespace ads {

namespace {

// The setters below just store these values. Widgets that already exist are not refreshed and see
// a change when they next test a flag.
CDockManager::ConfigFlags g_config = CDockManager::DefaultBaseConfig;
CDockManager::AutoHideFlags g_autoHide = CDockManager::DefaultAutoHideConfig;

// Used until the application gives the manager a sheet of its own.
const char* const defaultStyle = R"(
ads--CDockAreaTitleBar { background: palette(window); border-bottom: 1px solid palette(mid); }
ads--CDockWidgetTab { background: palette(window); border-right: 1px solid palette(mid); }
ads--CDockWidgetTab[activeTab="true"] { background: palette(base); }
ads--CDockWidgetTab[focused="true"] { border-top: 2px solid palette(highlight); }
ads--CAutoHideSideBar { background: palette(window); }
ads--CAutoHideDockContainer { border: 1px solid palette(mid); background: palette(window); }
)";

// The result indexes sideBars, so SideBarNone is mapped to the left bar to always give a real
// entry.
int sideIndex(SideBarLocation location)
{
    return location == SideBarNone ? int(SideBarLeft) : int(location);
}

} // namespace

void CDockManager::setConfigFlags(ConfigFlags flags) { g_config = flags; }
void CDockManager::setConfigFlag(eConfigFlag flag, bool on) { g_config.setFlag(flag, on); }
bool CDockManager::testConfigFlag(eConfigFlag flag) { return g_config.testFlag(flag); }
CDockManager::ConfigFlags CDockManager::configFlags() { return g_config; }
void CDockManager::setAutoHideConfigFlags(AutoHideFlags flags) { g_autoHide = flags; }
void CDockManager::setAutoHideConfigFlag(eAutoHideFlag flag, bool on) { g_autoHide.setFlag(flag, on); }
bool CDockManager::testAutoHideConfigFlag(eAutoHideFlag flag) { return g_autoHide.testFlag(flag); }
CDockManager::AutoHideFlags CDockManager::autoHideConfigFlags() { return g_autoHide; }

CDockManager::CDockManager(QWidget* parent)
    : CDockContainerWidget(this, parent)
{
    setObjectName(QStringLiteral("dockManager"));
    qRegisterMetaType<ads::CDockWidget*>();
    // The bars surround the root splitter in cell (1, 1) of the grid, and the four corner cells
    // stay empty.
    const SideBarLocation locations[] = {SideBarTop, SideBarLeft, SideBarRight, SideBarBottom};
    for (SideBarLocation location : locations) {
        auto* bar = new CAutoHideSideBar(location, this);
        sideBars[int(location)] = bar;
        switch (location) {
        case SideBarTop: gridLayout()->addWidget(bar, 0, 1); break;
        case SideBarLeft: gridLayout()->addWidget(bar, 1, 0); break;
        case SideBarRight: gridLayout()->addWidget(bar, 1, 2); break;
        default: gridLayout()->addWidget(bar, 2, 1); break;
        }
        bar->updateVisibility();
    }
    setStyleSheet(QString::fromLatin1(defaultStyle));
    connect(qApp, &QApplication::focusChanged, this, &CDockManager::onApplicationFocusChanged);
}

CDockManager::~CDockManager()
{
    // From here on notifyVisibilities returns at once, so docks that go away during the teardown
    // do not set off a round of updates.
    destroying = true;
    // Our children go after this body, in the base classes' destructors; a focus change they make
    // then must not reach a manager that is no longer one.
    disconnect(qApp, &QApplication::focusChanged, this, &CDockManager::onApplicationFocusChanged);
    // Docks outside any area (removed, never re-added) are not our children; they only forget us.
    for (CDockWidget* d : std::as_const(docks))
        d->setDockManager(nullptr);
    for (CAutoHideDockContainer* c : std::as_const(autoHideContainers))
        delete c;
    autoHideContainers.clear();
}

// A dock belongs to one manager at a time, so it is first removed from its former one.
// dockWidgetAdded is sent before the dock has a place: a listener must not expect it to be in its
// new area yet.
void CDockManager::registerDockWidget(CDockWidget* dock)
{
    if (docks.contains(dock))
        return;
    if (CDockManager* other = dock->dockManager(); other && other != this)
        other->removeDockWidget(dock);
    docks.append(dock);
    dock->setDockManager(this);
    emit dockWidgetAdded(dock);
}

void CDockManager::detachDockWidget(CDockWidget* dock, bool moving)
{
    // The auto-hide case comes first because an auto-hide area does not remove itself when it gets
    // empty; its container and side bar need destroyAutoHide. The dock stays registered either
    // way, and moving matters just for auto-hide docks.
    if (CAutoHideDockContainer* c = dock->autoHideDockContainer()) {
        destroyAutoHide(c, moving);
    } else if (CDockAreaWidget* area = dock->dockAreaWidget()) {
        area->removeDockWidget(dock);
    }
}

// Does less than removeDockWidget: it sends neither the removal signals nor
// focusedDockWidgetChanged, and it does not touch the dock's own manager pointer.
void CDockManager::forgetDockWidget(CDockWidget* dock)
{
    if (focused == dock)
        focused = nullptr;
    detachDockWidget(dock);
    docks.removeOne(dock);
    notifyVisibilities();
}

CDockAreaWidget* CDockManager::addDockWidget(DockWidgetArea side, CDockWidget* dock,
                                             CDockAreaWidget* target, int index)
{
    if (!dock)
        return nullptr;
    registerDockWidget(dock);
    if (target && dock->dockAreaWidget() == target) {
        // A dock that is alone in the target must not take the normal path: detaching it would
        // empty the target, which would then be removed from the tree and deleted.
        if (side == CenterDockWidgetArea || target->dockWidgetsCount() == 1) {
            // moveDockWidget refuses an index equal to the count, so "at the end" is clamped: with
            // 3 tabs, index 3 becomes 2. A negative index leaves the tab where it is.
            if (index >= 0)
                target->moveDockWidget(target->indexOf(dock), qMin(index, target->dockWidgetsCount() - 1));
            dock->setAsCurrentTab();
            return target;
        }
    }
    detachDockWidget(dock);
    // The class name is needed here; a plain call would come back to this override and recurse.
    CDockAreaWidget* area = CDockContainerWidget::addDockWidget(side, dock, target, index);
    notifyVisibilities();
    return area;
}

CDockAreaWidget* CDockManager::addDockWidgetTab(DockWidgetArea side, CDockWidget* dock)
{
    // side is used just when there is no last area to add a tab to.
    CDockAreaWidget* last = lastAddedDockArea();
    if (last && dockAreas().contains(last))
        return addDockWidget(CenterDockWidgetArea, dock, last);
    return addDockWidget(side, dock);
}

CDockAreaWidget* CDockManager::addDockWidgetTabToArea(CDockWidget* dock, CDockAreaWidget* target, int index)
{
    // With a null target the container chooses: the central dock's area, then the last added one,
    // then a new area.
    return addDockWidget(CenterDockWidgetArea, dock, target, index);
}

CDockAreaWidget* CDockManager::addDockWidgetToContainer(DockWidgetArea side, CDockWidget* dock,
                                                       CDockContainerWidget* container)
{
    if (!dock)
        return nullptr;
    if (!container || container == this)
        return addDockWidget(side, dock);
    // The dock is registered with this manager although its area will lie in another container.
    registerDockWidget(dock);
    detachDockWidget(dock);
    CDockAreaWidget* area = container->addDockWidget(side, dock);
    notifyVisibilities();
    return area;
}

CAutoHideDockContainer* CDockManager::addAutoHideDockWidget(SideBarLocation location, CDockWidget* dock)
{
    if (!dock)
        return nullptr;
    registerDockWidget(dock);
    detachDockWidget(dock);
    CAutoHideDockContainer* c = createAutoHide(location, dock);
    notifyVisibilities();
    return c;
}

// The dock must be detached already. A size of 0 or less keeps the width or height the container
// starts with.
CAutoHideDockContainer* CDockManager::createAutoHide(SideBarLocation location, CDockWidget* dock, int size)
{
    if (location == SideBarNone)
        location = SideBarLeft;
    auto* c = new CAutoHideDockContainer(dock, location, this);
    autoHideContainers.append(c);
    if (size > 0)
        c->setSize(size);
    CAutoHideSideBar* bar = sideBar(location);
    bar->addTab(c->autoHideTab());
    // A closed dock keeps its auto-hide container, but its tab is hidden in the bar.
    c->autoHideTab()->setVisible(!dock->isClosed());
    bar->updateVisibility();
    return c;
}

void CDockManager::destroyAutoHide(CAutoHideDockContainer* c, bool moving)
{
    // Taken off the list first, so a resize while the dock is being released no longer reaches c.
    // The dock is released before c is scheduled for deletion, because it goes on to another
    // place.
    autoHideContainers.removeOne(c);
    const SideBarLocation location = c->sideBarLocation();
    c->releaseDock(moving);
    c->hide();
    c->deleteLater();
    sideBar(location)->updateVisibility();
}

// The dock is not deleted; it is left without area and manager. The first signal is sent while it
// is still registered and in its place, the second when all links are gone.
void CDockManager::removeDockWidget(CDockWidget* dock)
{
    if (!dock || !docks.contains(dock))
        return;
    emit dockWidgetAboutToBeRemoved(dock);
    detachDockWidget(dock);
    docks.removeOne(dock);
    if (central == dock)
        central = nullptr;
    if (focused == dock)
        focused = nullptr;
    dock->setDockManager(nullptr);
    // The dock has left the list, so notifyVisibilities below no longer reaches it and it needs a
    // call of its own.
    dock->notifyVisibility();
    notifyVisibilities();
    emit dockWidgetRemoved(dock);
}

CDockAreaWidget* CDockManager::setCentralWidget(CDockWidget* dock)
{
    // There can be one central dock. Later calls return null and change nothing until
    // removeDockWidget has released the present one.
    if (!dock || central)
        return nullptr;
    CDockWidget::DockWidgetFeatures f = dock->features();
    f &= ~(CDockWidget::DockWidgetClosable | CDockWidget::DockWidgetMovable | CDockWidget::DockWidgetFloatable
           | CDockWidget::DockWidgetPinnable | CDockWidget::DockWidgetDeleteOnClose);
    f |= CDockWidget::NoTab;
    // The features are set before the dock enters its area, because the area reads NoTab when it
    // decides whether to show the tab.
    dock->setFeatures(f);
    // Set before the area is built, so that the visibility pass below already recognises the
    // central area and gives it the spare room.
    central = dock;
    registerDockWidget(dock);
    detachDockWidget(dock);
    // In place first, so that the dock's widgets move only once (see addDockWidget).
    CDockAreaWidget* area = newArea();
    insertAreaAtSide(area, RightDockWidgetArea);
    area->addDockWidget(dock);
    updateSplitterVisibility();
    notifyVisibilities();
    return area;
}

// If several docks share a name, the one registered first wins, the same one findDockWidget
// returns.
QMap<QString, CDockWidget*> CDockManager::dockWidgetsMap() const
{
    QMap<QString, CDockWidget*> map;
    for (CDockWidget* d : docks) {
        if (!map.contains(d->objectName()))
            map.insert(d->objectName(), d);
    }
    return map;
}

CDockWidget* CDockManager::findDockWidget(const QString& objectName) const
{
    for (CDockWidget* d : docks) {
        if (d->objectName() == objectName)
            return d;
    }
    return nullptr;
}

void CDockManager::setDockWidgetFocused(CDockWidget* dock)
{
    if (!testConfigFlag(FocusHighlighting))
        return;
    // Null is accepted and clears the highlight. A dock of another manager or one that is not
    // focusable leaves the present highlight as it is.
    if (dock && (dock->dockManager() != this || !dock->features().testFlag(CDockWidget::DockWidgetFocusable)))
        return;
    if (focused == dock)
        return;
    // Remembered because the signal reports both the former and the new dock.
    CDockWidget* old = focused;
    if (old && old->tabWidget())
        old->tabWidget()->setFocusedTab(false);
    focused = dock;
    if (dock && dock->tabWidget())
        dock->tabWidget()->setFocusedTab(true);
    emit focusedDockWidgetChanged(old, dock);
}

void CDockManager::onApplicationFocusChanged(QWidget*, QWidget* now)
{
    // now is null when the application loses focus; the last dock then stays highlighted.
    if (!now || destroying || !testConfigFlag(FocusHighlighting))
        return;
    // Climbs from the focused widget to the nearest dock of this manager. A dock of another
    // manager is passed over, so a manager nested inside one of our docks still highlights the
    // outer dock. If nothing matches, the highlight stays.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (w == this)
            return; // inside the manager but in no dock of it
        auto* dock = qobject_cast<CDockWidget*>(w);
        if (dock && dock->dockManager() == this) {
            if (dock->features().testFlag(CDockWidget::DockWidgetFocusable))
                setDockWidgetFocused(dock);
            return;
        }
    }
}

void CDockManager::notifyVisibilities()
{
    if (destroying)
        return;
    // Works on a copy, because code reacting to a visibility change may add or remove docks during
    // the loop.
    const QList<CDockWidget*> list = docks;
    for (CDockWidget* d : list)
        d->notifyVisibility();
}

CAutoHideSideBar* CDockManager::sideBar(SideBarLocation location) const
{
    return sideBars[sideIndex(location)];
}

QByteArray CDockManager::saveState(int version) const
{
    return CDockStateSerializer::save(this, version);
}

bool CDockManager::restoreState(const QByteArray& state, int version)
{
    const bool ok = CDockStateSerializer::restore(this, state, version);
    if (ok) {
        // Docks report their visibility first, so listeners of stateRestored find it up to date.
        // After a failed restore neither step happens.
        notifyVisibilities();
        emit stateRestored();
    }
    return ok;
}

void CDockManager::resizeEvent(QResizeEvent* e)
{
    CDockContainerWidget::resizeEvent(e);
    // These and the overlay are positioned by hand, so each resize has to move them along.
    for (CAutoHideDockContainer* c : std::as_const(autoHideContainers))
        c->updatePosition();
    if (dropOverlay)
        dropOverlay->setGeometry(rect());
}

CDockOverlay* CDockManager::overlay()
{
    // Created on first use and then kept; later calls just fit it to the manager's present size.
    if (!dropOverlay)
        dropOverlay = new CDockOverlay(this);
    dropOverlay->setGeometry(rect());
    return dropOverlay;
}

// side and target are written just when the result is true. A null target with a true result means
// an outer side of the whole manager.
bool CDockManager::dropTargetAt(const QPoint& globalPos, CDockWidget* dock, DockWidgetArea* side,
                                CDockAreaWidget** target) const
{
    const QPoint local = mapFromGlobal(globalPos);
    const QRect content = rootSplitter()->geometry();
    if (!content.contains(local))
        return false;

    // A thin band along the outer edges docks at that side of the whole manager.
    const int band = 12;
    // With content from x = 0 and 800 wide, right() is 799: x from 0 to 11 is the left band and
    // 788 to 799 the right one, 12 pixels each. Left and right are tested first, so they win in
    // the corners.
    DockWidgetArea edge = NoDockWidgetArea;
    if (local.x() < content.left() + band)
        edge = LeftDockWidgetArea;
    else if (local.x() > content.right() - band)
        edge = RightDockWidgetArea;
    else if (local.y() < content.top() + band)
        edge = TopDockWidgetArea;
    else if (local.y() > content.bottom() - band)
        edge = BottomDockWidgetArea;
    if (edge != NoDockWidgetArea) {
        *side = edge;
        *target = nullptr;
        return true;
    }

    CDockAreaWidget* area = dockAreaAt(globalPos);
    if (!area)
        return false;
    const QRect areaRect(area->mapTo(this, QPoint(0, 0)), area->size());
    const DockWidgetArea zone = CDockOverlay::zoneAt(areaRect, local, area->allowedAreas());
    if (zone == NoDockWidgetArea)
        return false;
    // Refuses drops that would change nothing: onto the centre of the dock's own area, or beside
    // that area when the dock is alone in it.
    if (area == dock->dockAreaWidget() && (zone == CenterDockWidgetArea || area->dockWidgetsCount() == 1))
        return false;
    *side = zone;
    *target = area;
    return true;
}

void CDockManager::showDropPreview(const QPoint& globalPos, CDockWidget* dock)
{
    DockWidgetArea side = NoDockWidgetArea;
    CDockAreaWidget* target = nullptr;
    CDockOverlay* o = overlay();
    if (!dropTargetAt(globalPos, dock, &side, &target)) {
        o->hidePreview();
        return;
    }
    // Both rectangles are in the manager's coordinates. The overlay covers the manager from its
    // top left corner, so they need no conversion.
    const QRect base = target ? QRect(target->mapTo(this, QPoint(0, 0)), target->size())
                              : rootSplitter()->geometry();
    const QRect preview = target ? CDockOverlay::previewOf(base, side)
                                 : CDockOverlay::previewOf(base, side).intersected(base);
    o->showPreview(base, preview, target ? target->allowedAreas() : DockWidgetAreas(side));
}

void CDockManager::finishDrop(const QPoint& globalPos, CDockWidget* dock)
{
    DockWidgetArea side = NoDockWidgetArea;
    CDockAreaWidget* target = nullptr;
    // The target is worked out before the preview is hidden and the layout changes. If there is
    // none, the drag ends without a move.
    const bool ok = dropTargetAt(globalPos, dock, &side, &target);
    cancelDrop();
    if (ok)
        moveDockWidget(dock, side, target);
}

void CDockManager::cancelDrop()
{
    if (dropOverlay)
        dropOverlay->hidePreview();
}

void CDockManager::moveDockWidget(CDockWidget* dock, DockWidgetArea side, CDockAreaWidget* target)
{
    if (!dock || dock->dockManager() != this)
        return;
    // The same test as in dropTargetAt, repeated for callers that name a target directly.
    if (target && target == dock->dockAreaWidget()
        && (side == CenterDockWidgetArea || target->dockWidgetsCount() == 1))
        return;
    // Adding comes first, since the dock can become the current tab only within its new area.
    addDockWidget(side, dock, target);
    dock->setAsCurrentTab();
    setDockWidgetFocused(dock);
}

CDockWidget* CDockManager::centralWidget() const
{
    return central.data();
}

CDockWidget* CDockManager::focusedDockWidget() const
{
    return focused.data();
}

} // namespace ads
