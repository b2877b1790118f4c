#pragma once

// A level cursor (H1, H2, ...) on one channel, in that channel's own units.
struct HorizontalCursor
{
    double value = 0;
    int channel = -1; // index into the viewer's channel list; may go stale, then never drawn
    bool visible = true;
    int labelDx = 0;  // label offset from the plot's left edge, in pixels
};
