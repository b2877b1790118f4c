#pragma once

#include <QList>
#include <QRect>

// Rectangles of the screens in physical pixels. Start-up needs them before the application
// object exists, so a short-lived GUI application is made to ask the window system.
QList<QRect> physicalScreenRects(int argc, char** argv);
