#pragma once

#include <QList>
#include <QString>

// Scale factors for "QT_SCREEN_SCALE_FACTORS": h / 1080 for a screen taller than 1080 physical
// pixels, else 1.0, one decimal each, joined by ";".
QString screenScaleFactorText(const QList<int>& physicalHeights);
