#pragma once

#include "libs/docking/DockingTypes.h"

#include <QFrame>

class QBoxLayout;

namespace ads {

class CAutoHideTab;

// One edge of a dock manager holding the tabs of the docks auto-hidden there. Hidden while empty.
class CAutoHideSideBar : public QFrame
{
    Q_OBJECT

public:
    CAutoHideSideBar(SideBarLocation location, QWidget* parent = nullptr);

    SideBarLocation sideBarLocation() const { return location; }
    Qt::Orientation orientation() const;
    void addTab(CAutoHideTab* tab);
    void removeTab(CAutoHideTab* tab);
    int tabCount() const;
    CAutoHideTab* tab(int index) const;
    void updateVisibility();

private:
    SideBarLocation location;
    QBoxLayout* tabsLayout;
};

} // namespace ads
