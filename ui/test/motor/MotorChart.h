#pragma once

class ChartPanel;
class QCustomPlot;
class QMouseEvent;
class QString;
class QTableWidget;
class StripMarks;

// What every motor plot panel does with its plots, written once: the look of the stacked chart,
// the comparison plot and the time strip under the chart (its switches shown, the chart left
// without rows until the first curve); "Delete curve", which empties the comparison plot down to
// its two hidden first axes; the cursor that follows the pointer with the data table's time of the
// sample under it (the marks a double click fixes are the strip's shared ones); and the comparison
// area the chart's selected curves are copied into. Each panel class holds one and calls it with
// its own plots.
//
// Curve keys are data-table rows: the row of a key is the key rounded down, and its column 0 holds
// the sample's time text.
class MotorChart
{
public:
    // The plots of panel, and compare as its comparison plot, set up as a motor panel shows them;
    // strip is the panel's cursor and marks.
    void setUp(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip);
    // Every curve of compare and every axis but the first of each side removed; items stay.
    static void deleteAllCurves(QCustomPlot* compare);

    // The pointer over the chart's plot: the cursor at the key under it (nothing while the chart
    // has no row).
    static void moveOverChart(ChartPanel& panel, StripMarks& strip, QMouseEvent* event);
    // The cursor at key: a green label on the strip with the time text of the key's row, an arrow
    // down onto it, the data table scrolled to that row. Made anew when cleared.
    static void showCursor(ChartPanel& panel, StripMarks& strip, double key);
    // The time text of table's row as the cursor shows it ("" without an item there): trimmed;
    // date, time and milliseconds on two lines ("d\nt.ms"), else each blank a line break.
    static QString cursorText(QTableWidget* table, int row);

    // The chart's selected curves copied onto one new left (or right) axis of compare, sharing
    // their points; the tab "Curve comparison" brought to the front.
    static void addToComparison(ChartPanel& panel, QCustomPlot* compare, bool rightAxis);
    // After the user picked in compare: drag and wheel act on time and the first picked curve's
    // own axis (curve or axis picked), or on every axis when nothing is.
    static void selectionChanged(QCustomPlot* compare);
};
