/*
 * Keeps four things in step for one group of tabs: the dock list, the page stack, the tab bar and
 * the current dock. Inserting and detaching change them together and then refresh visibility,
 * which updates the title bar and lets the container hide or show splitters. Closing or reopening
 * a dock leaves it in the list, so code that picks a current dock has to skip closed ones. An area
 * emptied by removeDockWidget asks its container to take it out of the tree; one held by an
 * auto-hide container does not.
 */
#include "libs/docking/DockAreaWidget.h"

#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/DockAreaTabBar.h"
#include "libs/docking/DockAreaTitleBar.h"
#include "libs/docking/DockContainerWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"
#include "libs/docking/DockWidgetTab.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace ads {

CDockAreaWidget::CDockAreaWidget(CDockManager* m, CDockContainerWidget* c)
    : QFrame(nullptr)
    , manager(m)
    , container(c)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title = new CDockAreaTitleBar(this);
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("dockAreaContents"));
    layout->addWidget(title);
    layout->addWidget(stack, 1);
}

CDockAreaWidget::~CDockAreaWidget() = default;

bool CDockAreaWidget::isCentralWidgetArea() const
{
    return manager && manager->centralWidget() && docks.contains(manager->centralWidget());
}

void CDockAreaWidget::addDockWidget(CDockWidget* dock)
{
    insertDockWidget(-1, dock, true);
}

void CDockAreaWidget::insertDockWidget(int index, CDockWidget* dock, bool activate)
{
    // A dock already in this area is ignored, so calling this again neither moves nor activates
    // it.
    if (!dock || docks.contains(dock))
        return;
    // An index outside 0..size means append, which is how addDockWidget's -1 works.
    if (index < 0 || index > docks.size())
        index = docks.size();
    docks.insert(index, dock);
    dock->setDockArea(this);
    stack->insertWidget(index, dock);
    title->tabBar()->insertTab(index, dock->tabWidget());
    dock->tabWidget()->updateCloseButton();
    // A closed dock is never made current, even with activate set. Without activate, an open dock
    // still becomes current if the area has none, so that the stack and the tabs agree.
    if (activate && !dock->isClosed())
        setCurrentDockWidget(dock);
    else if (!current && !dock->isClosed())
        setCurrentDockWidget(dock);
    updateAreaVisibility();
}

void CDockAreaWidget::detachDockWidget(CDockWidget* dock, bool keepParent)
{
    const int index = docks.indexOf(dock);
    if (index < 0)
        return;
    docks.removeAt(index);
    title->tabBar()->removeTab(dock->tabWidget());
    // The tab becomes a child of its dock again, so it travels with the dock and is not deleted
    // along with this area's tab bar.
    if (CDockWidgetTab* t = dock->tabWidget()) {
        t->hide();
        t->setParent(dock);
    }
    // QStackedWidget::removeWidget leaves the page's parent unchanged. The dock therefore has to
    // be either hidden or unparented here, or it could stay on screen over the other pages.
    stack->removeWidget(dock);
    if (keepParent)
        dock->hide();
    else
        dock->setParent(nullptr);
    dock->setDockArea(nullptr);
    // With current already null, the search below starts at index 0 and takes the first open dock.
    if (current == dock) {
        current = nullptr;
        chooseCurrentAfterClose();
    }
    updateAreaVisibility();
}

void CDockAreaWidget::removeDockWidget(CDockWidget* dock)
{
    // If this was the last dock, the container schedules the area for deletion with deleteLater.
    // The object stays valid until control returns to the event loop, but callers must not keep
    // the pointer.
    detachDockWidget(dock);
    if (docks.isEmpty() && container && !autoHide)
        container->removeDockArea(this);
}

void CDockAreaWidget::moveDockWidget(int from, int to)
{
    // Both positions must exist already; to == size is refused. The target is the final index:
    // moving 0 to 2 in A B C gives B C after takeAt, then B C A. The stack keeps its order, which
    // does no harm because pages are selected by widget and not by index.
    if (from < 0 || from >= docks.size() || to < 0 || to >= docks.size() || from == to)
        return;
    CDockWidget* dock = docks.takeAt(from);
    docks.insert(to, dock);
    title->tabBar()->moveTab(from, to);
}

QList<CDockWidget*> CDockAreaWidget::openedDockWidgets() const
{
    QList<CDockWidget*> result;
    for (CDockWidget* d : docks) {
        if (!d->isClosed())
            result.append(d);
    }
    return result;
}

int CDockAreaWidget::openDockWidgetsCount() const
{
    return openedDockWidgets().size();
}

void CDockAreaWidget::setCurrentDockWidget(CDockWidget* dock)
{
    if (!dock || !docks.contains(dock) || dock->isClosed())
        return;
    // Both are compared because QStackedWidget picks a page by itself when the first one is
    // inserted or the shown one is removed. Then current alone would not prove that the right page
    // is showing.
    if (current == dock && stack->currentWidget() == dock)
        return;
    current = dock;
    stack->setCurrentWidget(dock);
    for (CDockWidget* d : docks) {
        if (d->tabWidget())
            d->tabWidget()->setActiveTab(d == dock);
    }
    title->tabBar()->ensureTabVisible(dock->tabWidget());
    title->updateButtons();
    emit currentChanged(docks.indexOf(dock));
    if (manager)
        manager->notifyVisibilities();
}

void CDockAreaWidget::setCurrentIndex(int index)
{
    // value() gives null for an index out of range, which setCurrentDockWidget ignores.
    setCurrentDockWidget(docks.value(index));
}

void CDockAreaWidget::chooseCurrentAfterClose()
{
    // The tab right of the closed one, else the one to its left, as tab bars usually do.
    const int from = qMax(0, docks.indexOf(current));
    CDockWidget* next = nullptr;
    // With A B C and B just closed, from is 1: this loop passes over B and takes C. If C is closed
    // too, the loop below walks back to A.
    for (int i = from; i < docks.size() && !next; ++i) {
        if (!docks.at(i)->isClosed() && docks.at(i) != current)
            next = docks.at(i);
    }
    for (int i = qMin(from, int(docks.size()) - 1); i >= 0 && !next; --i) {
        if (!docks.at(i)->isClosed() && docks.at(i) != current)
            next = docks.at(i);
    }
    if (next) {
        setCurrentDockWidget(next);
    } else {
        current = nullptr;
        title->updateButtons();
    }
}

void CDockAreaWidget::onDockOpenStateChanged(CDockWidget* dock)
{
    // Closing a dock that is not current, or opening one while another is current, leaves the
    // selection alone and just refreshes the tabs.
    if (dock->isClosed() && current == dock)
        chooseCurrentAfterClose();
    else if (!dock->isClosed() && !current)
        setCurrentDockWidget(dock);
    updateAreaVisibility();
}

void CDockAreaWidget::updateAreaVisibility()
{
    for (CDockWidget* d : docks) {
        if (CDockWidgetTab* t = d->tabWidget())
            t->setVisible(!d->isClosed() && !d->features().testFlag(CDockWidget::NoTab));
    }
    title->updateButtons();
    // An auto-hide area is not part of the splitter tree, and an area without a parent has not
    // been placed yet, so neither has splitters to refresh.
    if (!autoHide && container && parentWidget())
        container->updateSplitterVisibility();
}

QSize CDockAreaWidget::minimumSizeHint() const
{
    // Takes the largest hint over all open docks, not just the current one, so switching tabs does
    // not change the minimum. Hints of 200x100 and 150x180 with a title 24 high give 200x204.
    QSize s(0, 0);
    for (CDockWidget* d : docks) {
        if (!d->isClosed())
            s = s.expandedTo(d->minimumSizeHint());
    }
    if (title->isVisibleTo(this))
        s.rheight() += title->minimumSizeHint().height();
    return s;
}

void CDockAreaWidget::closeArea()
{
    // The loop runs over a separate list because closing a dock may change the area's own one.
    const QList<CDockWidget*> list = openedDockWidgets();
    for (CDockWidget* d : list) {
        if (d->features().testFlag(CDockWidget::DockWidgetClosable))
            d->closeDockWidget();
    }
}

CDockManager* CDockAreaWidget::dockManager() const
{
    return manager.data();
}

} // namespace ads
