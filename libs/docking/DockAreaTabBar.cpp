#include "libs/docking/DockAreaTabBar.h"

#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockWidgetTab.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

namespace ads {

CDockAreaTabBar::CDockAreaTabBar(CDockAreaWidget* a)
    : QScrollArea(a)
    , area(a)
{
    setObjectName(QStringLiteral("dockAreaTabBar"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("tabsContainerWidget"));
    tabsLayout = new QHBoxLayout(strip);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    tabsLayout->setSpacing(0);
    tabsLayout->addStretch(1);
    setWidget(strip);
}

void CDockAreaTabBar::insertTab(int index, CDockWidgetTab* tab)
{
    if (!tab)
        return;
    const int tabs = tabsLayout->count() - 1;
    if (index < 0 || index > tabs)
        index = tabs;
    tab->setParent(strip);
    tabsLayout->insertWidget(index, tab);
    updateGeometry();
}

void CDockAreaTabBar::removeTab(CDockWidgetTab* tab)
{
    if (!tab)
        return;
    tabsLayout->removeWidget(tab);
    updateGeometry();
}

void CDockAreaTabBar::moveTab(int from, int to)
{
    QLayoutItem* item = tabsLayout->itemAt(from);
    if (!item || !item->widget())
        return;
    QWidget* w = item->widget();
    tabsLayout->removeWidget(w);
    tabsLayout->insertWidget(to, w);
}

int CDockAreaTabBar::visibleTabCount() const
{
    int n = 0;
    for (int i = 0; i < tabsLayout->count() - 1; ++i) {
        QWidget* w = tabsLayout->itemAt(i)->widget();
        if (w && w->isVisibleTo(strip))
            ++n;
    }
    return n;
}

int CDockAreaTabBar::tabIndexAt(const QPoint& pos) const
{
    const QPoint inStrip = strip->mapFrom(this, pos);
    int lastVisible = -1;
    for (int i = 0; i < tabsLayout->count() - 1; ++i) {
        QWidget* w = tabsLayout->itemAt(i)->widget();
        if (!w || !w->isVisibleTo(strip))
            continue;
        lastVisible = i;
        if (inStrip.x() < w->geometry().right() + 1)
            return inStrip.x() >= w->geometry().left() ? i : -1;
    }
    // Past the last tab: the last position.
    return inStrip.x() >= 0 ? lastVisible : -1;
}

void CDockAreaTabBar::ensureTabVisible(CDockWidgetTab* tab)
{
    if (tab && tab->parentWidget() == strip)
        ensureWidgetVisible(tab, 0, 0);
}

QSize CDockAreaTabBar::sizeHint() const
{
    QSize s = strip->sizeHint();
    s.setHeight(minimumSizeHint().height());
    return s;
}

QSize CDockAreaTabBar::minimumSizeHint() const
{
    // As tall as the tallest tab, so no tab is ever cut.
    int h = 0;
    for (int i = 0; i < tabsLayout->count() - 1; ++i) {
        if (QWidget* w = tabsLayout->itemAt(i)->widget())
            h = qMax(h, w->sizeHint().height());
    }
    return QSize(0, h + 2 * frameWidth());
}

void CDockAreaTabBar::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta / 4);
    e->accept();
}

} // namespace ads
