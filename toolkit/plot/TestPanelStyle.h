#pragma once

#include <qcustomplot.h>

class QCheckBox;
class QCPHighChart;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

// The dark look and the small controls that the test pages' plot panels (LVRT, FFT test, fast
// sampling, dip extraction) share: the stacked chart's plot, the comparison plot, the time strip
// under the chart with its "scale" and "Cursor" switches, and the comparison plot's delete button.
namespace TestPanelStyle {

QColor background();
QColor axisGrey();

// Items cleared, dark background, drag, zoom and selection of curves, axes and legend, no
// antialiasing.
void styleChart(QCustomPlot* plot);
// Items cleared, dark background, the given interactions, a full axis box with grey axes ending in
// arrows (top and right hidden), the legend hidden at the top right; rescaled and replotted.
void styleComparisonPlot(QCustomPlot* plot, QCP::Interactions interactions);
// The strip carries the common time axis under the chart: dark, the chart's key axis style in
// grey, a right axis without labels. Every row of the chart is removed; pages add their own.
void styleTimeStrip(QCustomPlot* strip, QCPHighChart* chart);
// The chart's top time axis: shown, drawn in the panels' grey.
void showGreyAxis(QCPAxis* axis);
// The strip's hidden, checked "scale" (tick) and "Cursor" (track) switches.
void addStripSwitches(QCustomPlot* strip, QCheckBox*& tick, QCheckBox*& track);
// "delALL", the icon button that empties the comparison plot.
QPushButton* makeDeleteCurveButton(QWidget* parent);

// The upper pane of a panel's splitter: the stacked chart in a scroll area, placed in its row
// with the given alignment. The caller adds the strip under the scroll area.
struct ChartPane
{
    QWidget* pane = nullptr;               // "layoutWidget1"
    QVBoxLayout* layout = nullptr;         // "verticalLayout"
    QScrollArea* scrollArea = nullptr;     // "scrollArea"
    QWidget* contents = nullptr;           // "scrollAreaWidgetContents"
    QHBoxLayout* contentsLayout = nullptr; // "horizontalLayout_11"
    QCPHighChart* chart = nullptr;         // "plotQh"
};
ChartPane makeChartPane(QSplitter* splitter, Qt::Alignment chartAlignment);
// The row under the chart's scroll area, added to the pane's layout: the time strip "widget_axis"
// (50 px tall, as wide as the row allows) and the blank spacer "btnSpacer" beside it, both
// children of owner, in the layout "horizontalLayout_15".
struct StripRow
{
    QHBoxLayout* layout = nullptr;
    QCustomPlot* strip = nullptr;
    QWidget* spacer = nullptr;
};
StripRow addStripRow(QWidget* owner, QVBoxLayout* paneLayout);
// The chart pane over the tabs in the panel's vertical splitter, 5 : 3, neither collapsible.
void stackPanes(QSplitter* splitter, QWidget* chartPane, QTabWidget* tabs);
// The lower pane: the tab widget "tabpg", still without tabs.
QTabWidget* makeTabs(QSplitter* splitter);
// The value table "tablegrid" of the "Data" tab, one empty column until the page sets its own.
QTableWidget* makeValueTable(QWidget* parent);
// The second value table "ABdata" beside it: four columns, as narrow as 100 pixels.
QTableWidget* makeSecondValueTable(QWidget* parent);

}
