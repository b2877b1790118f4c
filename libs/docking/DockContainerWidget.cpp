/*
 * Builds and folds the splitter tree that holds the dock areas. addDockWidget either adds a tab to
 * an existing area or places a new area, beside a target or at an outer side, and then puts the
 * dock into it. removeDockArea goes the other way and collapses splitters that no longer divide
 * anything. Areas whose docks are all closed stay in the tree but hidden, so changes end in a walk
 * over the tree that recomputes what is shown. Splitter sizes are read before a change and written
 * back after it, which needs the child count to match the saved list.
 */
#include "libs/docking/DockContainerWidget.h"

#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockWidget.h"

#include <QApplication>
#include <QGridLayout>

namespace ads {

namespace {

// QSplitter makes its widgets direct children, so the parent is the splitter itself. The result is
// null for the root splitter, whose parent is the container, and for an area that is not in the
// tree.
CDockSplitter* parentSplitter(QWidget* w)
{
    return w ? qobject_cast<CDockSplitter*>(w->parentWidget()) : nullptr;
}

Qt::Orientation orientationOf(DockWidgetArea side)
{
    return isHorizontalSplit(side) ? Qt::Horizontal : Qt::Vertical;
}

// Goes depth first in splitter order, so areas come out left to right and top to bottom within
// each splitter. dockArea(index) relies on this order.
void collectAreas(QWidget* w, QList<CDockAreaWidget*>& out)
{
    if (auto* area = qobject_cast<CDockAreaWidget*>(w)) {
        out.append(area);
        return;
    }
    if (auto* splitter = qobject_cast<CDockSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i)
            collectAreas(splitter->widget(i), out);
    }
}

bool containsCentralArea(QWidget* w)
{
    if (auto* area = qobject_cast<CDockAreaWidget*>(w))
        return area->isCentralWidgetArea();
    if (auto* splitter = qobject_cast<CDockSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i) {
            if (containsCentralArea(splitter->widget(i)))
                return true;
        }
    }
    return false;
}

// Shows every area with open docks and every splitter with a shown child; returns whether w shows.
bool refreshVisibility(QWidget* w, bool isRoot)
{
    if (auto* area = qobject_cast<CDockAreaWidget*>(w)) {
        const bool open = area->openDockWidgetsCount() > 0;
        // isHidden() reads the widget's own flag, not whether it is on screen, so this also works
        // before the window is shown. setVisible runs just when the flag is wrong.
        if (area->isHidden() == open)
            area->setVisible(open);
        return open;
    }
    auto* splitter = qobject_cast<CDockSplitter*>(w);
    if (!splitter)
        return !w->isHidden();
    bool any = false;
    for (int i = 0; i < splitter->count(); ++i) {
        // The recursive call stands first on purpose: with any in front, || would skip the
        // remaining children once one was shown, and they would not be refreshed.
        any = refreshVisibility(splitter->widget(i), false) || any;
        // Extra room goes to the branch holding the central dock; the other areas keep their size.
        const bool central = containsCentralArea(splitter->widget(i));
        splitter->setStretchFactor(i, central ? 1 : 0);
    }
    // The root stays shown even when nothing in it is open, so it keeps filling the middle of the
    // container.
    if (!isRoot && splitter->isHidden() == any)
        splitter->setVisible(any);
    return any;
}

} // namespace

CDockContainerWidget::CDockContainerWidget(CDockManager* m, QWidget* parent)
    : QFrame(parent)
    , manager(m)
{
    grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The middle cell gets all spare room. The rows and columns around it shrink to their
    // contents; the manager puts its side bars there.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    root = new CDockSplitter(Qt::Horizontal, this);
    root->setObjectName(QStringLiteral("rootSplitter"));
    grid->addWidget(root, 1, 1);
}

CDockContainerWidget::~CDockContainerWidget() = default;

CDockAreaWidget* CDockContainerWidget::newArea()
{
    // The area starts without a parent. The caller has to insert it into a splitter, which then
    // owns it.
    auto* area = new CDockAreaWidget(manager ? manager : qobject_cast<CDockManager*>(this), this);
    return area;
}

// The dock must already be out of its former area, since nothing here detaches it; CDockManager
// does so before calling. The index matters only when the dock becomes a tab of an existing area.
CDockAreaWidget* CDockContainerWidget::addDockWidget(DockWidgetArea side, CDockWidget* dock,
                                                     CDockAreaWidget* target, int index)
{
    if (!dock)
        return nullptr;
    // A target from another container is dropped, and the call goes on as if none had been given.
    if (target && target->dockContainer() != this)
        target = nullptr;
    if (side == CenterDockWidgetArea || side == NoDockWidgetArea) {
        if (!target) {
            CDockManager* m = dockManager();
            // The central dock's area is preferred, then the last area created here. lastAdded is
            // looked up in the tree before it is used.
            if (m && m->centralWidget() && m->centralWidget()->dockAreaWidget()
                && m->centralWidget()->dockAreaWidget()->dockContainer() == this)
                target = m->centralWidget()->dockAreaWidget();
            else if (lastAdded && dockAreas().contains(lastAdded))
                target = lastAdded;
        }
        if (target) {
            target->insertDockWidget(index, dock, true);
            updateSplitterVisibility();
            return target;
        }
        side = LeftDockWidgetArea; // first area of an empty container
    }
    // The area takes its place before the dock goes in: a dock's widgets are styled again at every
    // move under a style sheet, so they move once, into the area where they stay.
    CDockAreaWidget* area = newArea();
    if (target)
        insertAreaBeside(area, side, target);
    else
        insertAreaAtSide(area, side);
    area->addDockWidget(dock);
    lastAdded = area;
    updateSplitterVisibility();
    return area;
}

void CDockContainerWidget::insertAreaBeside(CDockAreaWidget* area, DockWidgetArea side, CDockAreaWidget* target)
{
    CDockSplitter* splitter = parentSplitter(target);
    if (!splitter) {
        insertAreaAtSide(area, side);
        return;
    }
    const Qt::Orientation orientation = orientationOf(side);
    const int at = splitter->indexOf(target);
    // A splitter with a single child divides nothing yet, so its direction can be turned instead
    // of nesting another splitter.
    if (splitter->orientation() != orientation && splitter->count() == 1)
        splitter->setOrientation(orientation);

    if (splitter->orientation() == orientation) {
        QList<int> sizes = splitter->sizes();
        // The new area takes half of the target's room and the other children keep theirs. A
        // target of 301 becomes 151 with 150 for the new area. Before the first layout the sizes
        // are 0, and the splitter is left to share out the space itself.
        const int half = sizes.value(at) / 2;
        splitter->insertWidget(insertsAfter(side) ? at + 1 : at, area);
        if (half > 0) {
            sizes[at] = sizes[at] - half;
            sizes.insert(insertsAfter(side) ? at + 1 : at, half);
            splitter->setSizes(sizes);
        }
        return;
    }

    // The target gets its own splitter of the other direction, in the target's place.
    const QList<int> sizes = splitter->sizes();
    auto* inner = new CDockSplitter(orientation);
    // inner goes in first, which pushes target to at + 1; adding target to inner then takes it out
    // of this splitter. The child count is back to what it was, so the saved sizes fit again.
    splitter->insertWidget(at, inner);
    inner->addWidget(target);
    inner->insertWidget(insertsAfter(side) ? 1 : 0, area);
    // Changing a widget's parent hides it, so its state is set again from its open docks. An area
    // with none must stay hidden.
    target->setVisible(target->openDockWidgetsCount() > 0);
    inner->show();
    splitter->setSizes(sizes);
    const int extent = orientation == Qt::Horizontal ? sizes.value(at) : sizes.value(at);
    // QSplitter scales these values to its real extent, so their ratio is what counts: two near
    // equal halves split the place evenly.
    if (extent > 0)
        inner->setSizes({extent / 2, extent - extent / 2});
}

void CDockContainerWidget::insertAreaAtSide(CDockAreaWidget* area, DockWidgetArea side)
{
    const Qt::Orientation orientation = orientationOf(side);
    const bool after = insertsAfter(side);
    if (root->orientation() != orientation && root->count() <= 1)
        root->setOrientation(orientation);

    if (root->orientation() != orientation) {
        auto* newRoot = new CDockSplitter(orientation);
        CDockSplitter* old = root;
        // The whole former layout becomes one child of the new root, so the new area spans the
        // full side of the container. replaceRootSplitter does not delete the old root, which is
        // why it can be reused here.
        replaceRootSplitter(newRoot);
        old->setObjectName(QString());
        newRoot->addWidget(old);
        old->show();
    }

    QList<int> sizes = root->sizes();
    int total = 0;
    for (int s : sizes)
        total += s;
    root->insertWidget(after ? root->count() : 0, area);
    if (total > 0 && !sizes.isEmpty()) {
        // The new area takes a third; the others keep their proportions in the rest.
        const int share = total / 3;
        // Sizes 600 and 300 give a total of 900 and a share of 300; the old children shrink to 400
        // and 200 and the sum stays 900. Each product is taken before the division, to lose less
        // to rounding.
        for (int& s : sizes)
            s = s * (total - share) / total;
        sizes.insert(after ? sizes.size() : 0, share);
        root->setSizes(sizes);
    }
}

// The old root is taken out of the grid but stays a child of the container. The caller must put it
// into the new tree or delete it.
void CDockContainerWidget::replaceRootSplitter(CDockSplitter* splitter)
{
    grid->removeWidget(root);
    root->setObjectName(QString());
    root = splitter;
    root->setParent(this);
    root->setObjectName(QStringLiteral("rootSplitter"));
    grid->addWidget(root, 1, 1);
    root->show();
}

void CDockContainerWidget::removeDockArea(CDockAreaWidget* area)
{
    CDockSplitter* splitter = parentSplitter(area);
    area->hide();
    // Clearing the parent takes the area out of its splitter at once, so the counts below are
    // right. Deletion has to wait, because the call can come from the area's own removeDockWidget.
    area->setParent(nullptr);
    area->setDockContainer(nullptr);
    area->deleteLater();
    if (lastAdded == area)
        lastAdded = nullptr;

    // Fold splitters that are left empty or with a single child into their parent.
    while (splitter && splitter != root) {
        // Read before the splitter is unparented, since the link upwards is lost after that.
        CDockSplitter* up = parentSplitter(splitter);
        if (!up)
            break;
        if (splitter->count() == 0) {
            splitter->setParent(nullptr);
            splitter->deleteLater();
        } else if (splitter->count() == 1) {
            // The child goes in at the splitter's index and the splitter then leaves, so up has as
            // many children as before and each keeps its size.
            const QList<int> sizes = up->sizes();
            const int at = up->indexOf(splitter);
            QWidget* child = splitter->widget(0);
            up->insertWidget(at, child);
            splitter->setParent(nullptr);
            splitter->deleteLater();
            up->setSizes(sizes);
        } else {
            break;
        }
        // Removing an empty splitter may leave its parent with one child or none, so the check
        // goes on upwards until a splitter with two or more children, or the root, is reached.
        splitter = up;
    }
    // A root left with one splitter child hands the root role to it.
    if (root->count() == 1) {
        if (auto* only = qobject_cast<CDockSplitter*>(root->widget(0))) {
            CDockSplitter* old = root;
            // This moves the child out of the old root before the old root is deleted; otherwise
            // the child would be deleted with it.
            replaceRootSplitter(only);
            old->setParent(nullptr);
            old->deleteLater();
        }
    }
    updateSplitterVisibility();
}

void CDockContainerWidget::removeDockWidget(CDockWidget* dock)
{
    if (CDockAreaWidget* area = dock ? dock->dockAreaWidget() : nullptr) {
        // A dock held by another container is left where it is.
        if (area->dockContainer() == this)
            area->removeDockWidget(dock);
    }
}

QList<CDockAreaWidget*> CDockContainerWidget::dockAreas() const
{
    QList<CDockAreaWidget*> out;
    collectAreas(root, out);
    return out;
}

QList<CDockAreaWidget*> CDockContainerWidget::openedDockAreas() const
{
    QList<CDockAreaWidget*> out;
    for (CDockAreaWidget* a : dockAreas()) {
        if (a->openDockWidgetsCount() > 0)
            out.append(a);
    }
    return out;
}

QList<CDockWidget*> CDockContainerWidget::dockWidgets() const
{
    QList<CDockWidget*> out;
    for (CDockAreaWidget* a : dockAreas())
        out += a->dockWidgets();
    return out;
}

CDockAreaWidget* CDockContainerWidget::dockAreaAt(const QPoint& globalPos) const
{
    for (CDockAreaWidget* a : openedDockAreas()) {
        // An area can have open docks and still be off screen, for example while its window is
        // hidden, and then it cannot be hit.
        if (!a->isVisible())
            continue;
        const QRect r(a->mapToGlobal(QPoint(0, 0)), a->size());
        if (r.contains(globalPos))
            return a;
    }
    return nullptr;
}

void CDockContainerWidget::updateSplitterVisibility()
{
    refreshVisibility(root, true);
}

} // namespace ads
