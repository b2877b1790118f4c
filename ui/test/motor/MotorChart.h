#pragma once

#include "ui/test/shared/panel/ChartPanel.h"

class QCustomPlot;
class QMouseEvent;
class QString;
class QTableView;
class StripMarks;

// What every motor plot panel is and does with its plots, written once: its form on the panel form
// all test pages share (the stacked chart "plotQh" of the recorded channels, the time strip
// "widget_axis" under it with its "scale" and "Cursor" switches and the cursor's read-out, and the
// tabs "Data" (the page's data table "tablegrid" beside the band's read-out "ABdata", hidden) and
// "Curve comparison" ("plotM" with "Delete curve")); the look of the stacked chart, the comparison
// plot and the time strip under the chart (its switches shown, the chart left without rows until
// the first curve); "Delete curve", which empties the comparison plot down to
// its two hidden first axes; the cursor that follows the pointer with the data table's time of the
// sample under it (the marks a double click fixes are the strip's shared ones); and the comparison
// area the chart's selected curves are copied into. Each panel class holds one and calls it with
// its own plots.
//
// The data table is a view of the page's packed table (a MotorTableModel, set by the page), in the
// place of the form's table of items; drags are taken over the whole panel, the tables included.
//
// Curve keys are data-table rows: the row of a key is the key rounded down, and its column 0 holds
// the sample's time text.
class MotorChart
{
public:
    // The form of panel, a motor panel class that lets its MotorChart reach the form's building
    // steps: its comparison plot made as panel.plotM, the cursor items on the strip, the chart's
    // menu, pointer and double clicks and the strip's switches connected. context is the panel
    // class's name, which translates its texts; compareZoom the orientations in which the mouse
    // wheel zooms the comparison plot (dragging moves it both ways).
    template <class Panel> void build(Panel& panel, const char* context, Qt::Orientations compareZoom)
    {
        panel.buildChartPane(Qt::Alignment());
        panel.buildStripRow();
        panel.buildTabs(true);
        panel.tablegrid = makeDataTable(panel);
        panel.acceptDragsAnywhere = true;
        panel.plotM = makeComparisonPlot(panel, context);
        panel.placeComparisonPlot(panel.plotM, 0);
        panel.stackPanes();
        finish(panel, panel.plotM, panel.m_strip, compareZoom);
        panel.connectDoubleClicks();
        panel.connectStripSwitches();
    }

    // Every curve of compare and every axis but the first of each side removed; items stay.
    static void deleteAllCurves(QCustomPlot* compare);

    // The pointer over the chart's plot: the cursor at the key under it (nothing while the chart
    // has no row).
    static void moveOverChart(ChartPanel& panel, QTableView* table, StripMarks& strip, QMouseEvent* event);
    // The cursor at key: a green label on the strip with the time text of the key's row in table,
    // an arrow down onto it, the data table scrolled to that row. Made anew when cleared.
    static void showCursor(ChartPanel& panel, QTableView* table, StripMarks& strip, double key);
    // A row's time text as the cursor shows it: trimmed; date, time and milliseconds on two lines
    // ("d\nt.ms"), else each blank a line break.
    static QString cursorText(const QString& rowText);

    // The chart's selected curves copied onto one new left (or right) axis of compare, sharing
    // their points; the tab "Curve comparison" brought to the front.
    static void addToComparison(ChartPanel& panel, QCustomPlot* compare, bool rightAxis);
    // After the user picked in compare: drag and wheel act on time and the first picked curve's
    // own axis (curve or axis picked), or on every axis when nothing is.
    static void selectionChanged(QCustomPlot* compare);

private:
    // The data table view made in the place of the form's value table.
    static QTableView* makeDataTable(ChartPanel& panel);
    // The plots of panel, and compare as its comparison plot, set up as a motor panel shows them;
    // strip is the panel's cursor and marks.
    void setUp(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip);
    // The tab "Curve comparison" with "Delete curve" in its grid, and its comparison plot, made.
    static QCustomPlot* makeComparisonPlot(ChartPanel& panel, const char* context);
    // The form built: the panes' sizes, the look, the comparison plot's zoom, the cursor's items
    // and the chart's menu and pointer connected to the panel's slots.
    void finish(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip, Qt::Orientations compareZoom);
};
