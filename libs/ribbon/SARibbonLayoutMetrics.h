#pragma once

// Sizes the ribbon bar hands down to its categories, panels and buttons.
struct SARibbonLayoutMetrics
{
    int largeButtonHeight = 78;
    int iconSize = 32;
    int titleHeight = 18;
    bool wordWrap = false;
};
