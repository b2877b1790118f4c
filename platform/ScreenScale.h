#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Scale factors for "QT_SCREEN_SCALE_FACTORS": h / 1080 for a screen taller than 1080 physical
// pixels, else 1.0, one decimal each, joined by ";".
QString screenScaleFactorText(const QList<int>& physicalHeights);

// Rectangles of the screens in physical pixels. Start-up needs them before the application
// object exists, so a short-lived GUI application is made to ask the window system.
QList<QRect> physicalScreenRects(int argc, char** argv);
