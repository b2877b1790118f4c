#include "libs/docking/AutoHideDockContainer.h"

#include "libs/docking/AutoHideSideBar.h"
#include "libs/docking/AutoHideTab.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ads {

namespace {
constexpr int edgeWidth = 5;
}

CAutoHideDockContainer::CAutoHideDockContainer(CDockWidget* d, SideBarLocation where, CDockManager* m)
    : QFrame(m)
    , dock(d)
    , manager(m)
    , location(where)
{
    setObjectName(QStringLiteral("autoHideDockContainer"));
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
    hide();
    auto* layout = new QVBoxLayout(this);
    QMargins margins(0, 0, 0, 0);
    switch (location) {
    case SideBarLeft: margins.setRight(edgeWidth); break;
    case SideBarRight: margins.setLeft(edgeWidth); break;
    case SideBarTop: margins.setBottom(edgeWidth); break;
    default: margins.setTop(edgeWidth); break;
    }
    layout->setContentsMargins(margins);
    area = new CDockAreaWidget(m, nullptr);
    area->setAutoHideDockContainer(this);
    area->setParent(this);
    layout->addWidget(area);
    d->setAutoHideContainer(this);
    area->addDockWidget(d);

    sideTab = new CAutoHideTab(d, location);
    connect(sideTab, &CAutoHideTab::clicked, this, &CAutoHideDockContainer::toggleCollapseState);

    const bool horizontal = location == SideBarLeft || location == SideBarRight;
    const QSize hint = d->minimumSizeHint();
    extent = qMax(horizontal ? hint.width() : hint.height(), 250);
}

CAutoHideDockContainer::~CAutoHideDockContainer()
{
    qApp->removeEventFilter(this);
    // A dock released with its parent kept and never added elsewhere is not ours to delete; one
    // still pinned here goes with us, as every child does.
    if (released && dock && isAncestorOf(dock))
        dock->setParent(nullptr);
}

void CAutoHideDockContainer::setAllowedAreas(DockWidgetAreas areas)
{
    area->setAllowedAreas(areas);
}

void CAutoHideDockContainer::setSize(int size)
{
    extent = qMax(size, 20);
    updatePosition();
}

void CAutoHideDockContainer::releaseDock(bool keepParent)
{
    qApp->removeEventFilter(this);
    released = true;
    if (dock) {
        area->detachDockWidget(dock, keepParent);
        dock->setAutoHideContainer(nullptr);
    }
    if (sideTab) {
        manager->sideBar(location)->removeTab(sideTab);
        sideTab->deleteLater();
        sideTab = nullptr;
    }
}

void CAutoHideDockContainer::updatePosition()
{
    const QRect content = manager->rootSplitter()->geometry();
    const bool horizontal = location == SideBarLeft || location == SideBarRight;
    const int size = qMin(extent, horizontal ? content.width() : content.height());
    QRect r = content;
    switch (location) {
    case SideBarLeft: r.setWidth(size); break;
    case SideBarRight: r.setLeft(content.right() - size + 1); break;
    case SideBarTop: r.setHeight(size); break;
    default: r.setTop(content.bottom() - size + 1); break;
    }
    setGeometry(r);
}

void CAutoHideDockContainer::collapseView(bool collapse)
{
    if (collapse) {
        qApp->removeEventFilter(this);
        hide();
    } else {
        updatePosition();
        show();
        raise();
        qApp->installEventFilter(this);
    }
    if (sideTab)
        sideTab->setChecked(!collapse);
    manager->notifyVisibilities();
}

void CAutoHideDockContainer::toggleCollapseState()
{
    collapseView(isVisible());
}

bool CAutoHideDockContainer::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const bool inside = w == this || isAncestorOf(w) || w == sideTab
            || (w->window() != window()); // menus and dialogs opened from the page
        if (!inside)
            collapseView(true);
    }
    return QFrame::eventFilter(watched, e);
}

bool CAutoHideDockContainer::onResizeEdge(const QPoint& pos) const
{
    switch (location) {
    case SideBarLeft: return pos.x() >= width() - edgeWidth;
    case SideBarRight: return pos.x() < edgeWidth;
    case SideBarTop: return pos.y() >= height() - edgeWidth;
    default: return pos.y() < edgeWidth;
    }
}

void CAutoHideDockContainer::mousePressEvent(QMouseEvent* e)
{
    resizing = e->button() == Qt::LeftButton && onResizeEdge(e->position().toPoint());
    e->accept();
}

void CAutoHideDockContainer::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const bool horizontal = location == SideBarLeft || location == SideBarRight;
    if (!resizing) {
        if (onResizeEdge(pos))
            setCursor(horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    const QPoint inManager = mapTo(manager, pos);
    const QRect content = manager->rootSplitter()->geometry();
    switch (location) {
    case SideBarLeft: extent = inManager.x() - content.left(); break;
    case SideBarRight: extent = content.right() - inManager.x(); break;
    case SideBarTop: extent = inManager.y() - content.top(); break;
    default: extent = content.bottom() - inManager.y(); break;
    }
    const QSize minimum = area->minimumSizeHint();
    extent = qMax(extent, (horizontal ? minimum.width() : minimum.height()) + edgeWidth);
    updatePosition();
}

void CAutoHideDockContainer::mouseReleaseEvent(QMouseEvent* e)
{
    resizing = false;
    e->accept();
}

void CAutoHideDockContainer::leaveEvent(QEvent* e)
{
    if (!resizing)
        unsetCursor();
    QFrame::leaveEvent(e);
}

CDockWidget* CAutoHideDockContainer::dockWidget() const
{
    return dock.data();
}

} // namespace ads
