#pragma once

#include <QList>

class QAction;
class QString;
class QToolBar;

// The chart's view tools on a test page's tool bar: an expanding blank that pushes them right, then
// a small icon-only bar with X-zoom in/out, Y-zoom out/in, Y-adaptive (and XY-adaptive where a page
// has it), the zoom window and the hidden "Export out data" of the zoom window. A page adds its own
// further tools to `bar` and connects the actions; pages whose tests find the tools by name ask for
// their English tips as object names.
struct ChartViewTools
{
    QToolBar* bar = nullptr;
    QAction* xIn = nullptr;
    QAction* xOut = nullptr;
    QAction* yOut = nullptr;
    QAction* yIn = nullptr;
    QAction* yFit = nullptr;
    QAction* xyFit = nullptr;
    QAction* window = nullptr;
    QAction* exportData = nullptr;

    bool named = false;

    // Adds the blank and the tools to toolBar.
    static ChartViewTools addTo(QToolBar* toolBar, bool named = false, bool withXyFit = false);
    // One more icon-only tool on the small bar; name is the tip before translation.
    QAction* addTool(const char* icon, const QString& tip, const char* name = nullptr) const;
    // The tools in tool-bar order (X-zoom in ... zoom window).
    QList<QAction*> zoomActions() const;
};
