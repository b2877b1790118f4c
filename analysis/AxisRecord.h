#pragma once

#include <QString>

// One value-axis area of the viewer: a channel's row in single layout, a group's block in
// grouped layout.
struct AxisRecord
{
    enum Mode { Shared = 0, Independent = 1 };

    QString key;
    double min = 0;
    double max = 0;
    int top = 0;    // in grouped layout includes the 16-pixel header band
    int bottom = 0;
    int channelIndex = -1; // member whose settings stand for a shared axis
    double scale = 1.0;
    int mode = Shared;
};
