#pragma once

#include <functional>

class QCustomPlot;

// The plots of the LVRT page that the report pictures, with the page's operations on their event
// marks. The page fills it from its plot panel; tests fill it with plain plots.
struct LvrtReportPlots
{
    QCustomPlot* mainPlot = nullptr;    // the stacked chart's plot; one bottom axis per row
    QCustomPlot* axisPlot = nullptr;    // the time-axis strip under it
    QCustomPlot* zoomPlot = nullptr;    // the comparison plot

    std::function<void()> hideSelectRange;
    std::function<bool()> hasEventMarks;
    std::function<double(int)> eventMarkKey;
    std::function<void(double, double, double, double)> setEventMarks;
    std::function<void()> clearEventMarks;
    std::function<void(QCustomPlot*)> createZoomMarkItems;
    std::function<void(QCustomPlot*, double, double, double, double)> updateZoomMarks;
    // Stops the page's pending redraw, redraws the chart from the recording and replots at once.
    std::function<void()> redrawFromRecording;
    // The selected event's marks when an event is selected (the comparison plot shows them).
    std::function<bool(double marks[4])> selectedEventMarks;
};
