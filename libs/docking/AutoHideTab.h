#pragma once

#include "libs/docking/DockingTypes.h"

#include <QPushButton>
#include <QPointer>

namespace ads {

class CDockWidget;

// The button of an auto-hidden dock on a side bar; left and right bars draw it turned on its side.
// A click shows or collapses the dock's page.
class CAutoHideTab : public QPushButton
{
    Q_OBJECT

public:
    CAutoHideTab(CDockWidget* dock, SideBarLocation location, QWidget* parent = nullptr);

    CDockWidget* dockWidget() const;
    SideBarLocation sideBarLocation() const { return location; }
    bool isVerticalTab() const { return location == SideBarLeft || location == SideBarRight; }
    void updateFromDock();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<CDockWidget> dock;
    SideBarLocation location;
};

} // namespace ads
