#pragma once

#include <QList>
#include <QRect>

// Rectangles of the screens in physical pixels. Start-up needs them before the application
// object exists: on an X display they are read from the server's monitor list, the one Qt's xcb
// platform lists its screens from; elsewhere (or on an older server) a short-lived GUI application
// is made to ask the window system.
QList<QRect> physicalScreenRects(int argc, char** argv);

// The monitors of the X display in physical pixels, as the xcb platform makes its screens of them
// (the RandR 1.5 list of active monitors, the root window where that list is empty). ok is false
// when the program would not use X (another platform chosen), no display opens or the server
// lacks RandR 1.5.
QList<QRect> x11MonitorRects(bool* ok);

// The monitors in the order Qt lists its screens (and start-up gives them their scale factors):
// the primary one (index `primary`, -1 for none) first, the others in the server's order.
QList<QRect> primaryFirst(const QList<QRect>& monitors, int primary);
