#pragma once

class ChartPanel;
class QCustomPlot;

// What every motor plot panel does with its plots, written once: the look of the stacked chart,
// the comparison plot and the time strip under the chart (its switches shown, the chart left
// without rows until the first curve), and "Delete curve", which empties the comparison plot down
// to its two hidden first axes. Each panel class holds one and calls it with its own plots.
class MotorChart
{
public:
    // The plots of panel, and compare as its comparison plot, set up as a motor panel shows them.
    void setUp(ChartPanel& panel, QCustomPlot* compare);
    // Every curve of compare and every axis but the first of each side removed; items stay.
    static void deleteAllCurves(QCustomPlot* compare);
};
