#pragma once

// A time cursor (C1, C2, ...) of the viewer; its number is its list position + 1.
struct VerticalCursor
{
    double time = 0;      // seconds from the first sample
    bool visible = true;
    double tagY = -1;     // top of the tag and readout box; negative: the plot's top edge
    bool autoPlaced = false;
};
