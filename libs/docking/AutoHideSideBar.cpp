#include "libs/docking/AutoHideSideBar.h"

#include "libs/docking/AutoHideTab.h"

#include <QBoxLayout>

namespace ads {

CAutoHideSideBar::CAutoHideSideBar(SideBarLocation where, QWidget* parent)
    : QFrame(parent)
    , location(where)
{
    setObjectName(QStringLiteral("autoHideSideBar"));
    setAttribute(Qt::WA_StyledBackground);
    const bool vertical = orientation() == Qt::Vertical;
    tabsLayout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    tabsLayout->setSpacing(2);
    tabsLayout->addStretch(1);
    setSizePolicy(vertical ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  vertical ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    hide();
}

Qt::Orientation CAutoHideSideBar::orientation() const
{
    return (location == SideBarLeft || location == SideBarRight) ? Qt::Vertical : Qt::Horizontal;
}

void CAutoHideSideBar::addTab(CAutoHideTab* tab)
{
    tab->setParent(this);
    tabsLayout->insertWidget(tabsLayout->count() - 1, tab);
    tab->show();
    updateVisibility();
}

void CAutoHideSideBar::removeTab(CAutoHideTab* tab)
{
    tabsLayout->removeWidget(tab);
    tab->hide();
    updateVisibility();
}

int CAutoHideSideBar::tabCount() const
{
    return tabsLayout->count() - 1;
}

CAutoHideTab* CAutoHideSideBar::tab(int index) const
{
    if (index < 0 || index >= tabCount())
        return nullptr;
    return qobject_cast<CAutoHideTab*>(tabsLayout->itemAt(index)->widget());
}

void CAutoHideSideBar::updateVisibility()
{
    bool any = false;
    for (int i = 0; i < tabCount(); ++i) {
        if (CAutoHideTab* t = tab(i))
            any = any || !t->isHidden();
    }
    setVisible(any);
}

} // namespace ads
