#pragma once

class QAction;
class QString;
class QToolBar;

// The chart's view tools on a test page's tool bar: an expanding blank that pushes them right, then
// a small icon-only bar with X-zoom in/out, Y-zoom out/in, Y-adaptive, the zoom window and the
// hidden "Export out data" of the zoom window. A page adds its own further tools to `bar` and
// connects the actions.
struct ChartViewTools
{
    QToolBar* bar = nullptr;
    QAction* xIn = nullptr;
    QAction* xOut = nullptr;
    QAction* yOut = nullptr;
    QAction* yIn = nullptr;
    QAction* yFit = nullptr;
    QAction* window = nullptr;
    QAction* exportData = nullptr;

    // Adds the blank and the tools to toolBar.
    static ChartViewTools addTo(QToolBar* toolBar);
    // One more icon-only tool on the small bar.
    QAction* addTool(const char* icon, const QString& tip) const;
};
