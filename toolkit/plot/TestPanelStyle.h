#pragma once

#include <qcustomplot.h>

class QCheckBox;
class QCPHighChart;
class QPushButton;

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
// The strip's hidden, checked "scale" (tick) and "Cursor" (track) switches.
void addStripSwitches(QCustomPlot* strip, QCheckBox*& tick, QCheckBox*& track);
// "delALL", the icon button that empties the comparison plot.
QPushButton* makeDeleteCurveButton(QWidget* parent);

}
