#pragma once

class QAction;
class QCPHighSelectRange;

// The "Zoom window" of the test pages' charts: the chart's selection band placed over the middle
// fifth of the chart, and shown or hidden with its labels and lines, the hidden "Export out data"
// shown with it and "Export out curve" without it.
class ZoomWindow
{
public:
    // The band from 1.5 to 3 fifths of a chart chartWidth pixels wide.
    static void place(QCPHighSelectRange* band, int chartWidth);
    static void show(QCPHighSelectRange* band, bool on, QAction* exportData, QAction* exportCurve);
};
