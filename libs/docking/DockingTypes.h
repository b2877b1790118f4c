#pragma once

#include <QFlags>

// Shared enums of the docking layer. Flag values are part of the API: callers set whole flag
// words with the values below.
namespace ads {

enum DockWidgetArea {
    NoDockWidgetArea = 0x00,
    LeftDockWidgetArea = 0x01,
    RightDockWidgetArea = 0x02,
    TopDockWidgetArea = 0x04,
    BottomDockWidgetArea = 0x08,
    CenterDockWidgetArea = 0x10,

    InvalidDockWidgetArea = NoDockWidgetArea,
    OuterDockAreas = TopDockWidgetArea | LeftDockWidgetArea | RightDockWidgetArea | BottomDockWidgetArea,
    AllDockAreas = OuterDockAreas | CenterDockWidgetArea
};
Q_DECLARE_FLAGS(DockWidgetAreas, DockWidgetArea)

enum SideBarLocation {
    SideBarTop,
    SideBarLeft,
    SideBarRight,
    SideBarBottom,
    SideBarNone
};

// Where a new dock goes relative to an area or a container.
inline bool isHorizontalSplit(DockWidgetArea area)
{
    return area == LeftDockWidgetArea || area == RightDockWidgetArea;
}

inline bool insertsAfter(DockWidgetArea area)
{
    return area == RightDockWidgetArea || area == BottomDockWidgetArea;
}

inline DockWidgetArea areaOfSideBar(SideBarLocation location)
{
    switch (location) {
    case SideBarTop: return TopDockWidgetArea;
    case SideBarRight: return RightDockWidgetArea;
    case SideBarBottom: return BottomDockWidgetArea;
    default: return LeftDockWidgetArea;
    }
}

} // namespace ads

Q_DECLARE_OPERATORS_FOR_FLAGS(ads::DockWidgetAreas)
