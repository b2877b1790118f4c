#pragma once

// The designer form of the single-plot page. Callers that reach the page's chart ("plotQh") or
// axis strip ("widget_axis") through plot::ui include this instead of the generated header.
#include "ui_plot.h"
