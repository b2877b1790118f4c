#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QCPAxis;
class QCPGraph;
class QCustomPlot;

// The dark chart look of the IEC panel's views: background #2B2B2B, axes and texts #EEEEEE,
// dotted grid #3A3A3A, zero line #555555; titles, curves and legends in that look.

void applyDarkChart(QCustomPlot* plot);
void styleAxis(QCPAxis* axis, const QColor& foreground, const QColor& grid);
// Sets the text of the title element at the top of the plot layout, inserting it when missing.
void setChartTitle(QCustomPlot* plot, const QString& text);
QString chartTitle(QCustomPlot* plot);
QCPGraph* addStyledGraph(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values,
                         const QColor& colour, const QString& name);
void styleLegend(QCustomPlot* plot, bool show);
// No key-axis label and no tick labels.
void blankAxis(QCustomPlot* plot);
void setOrderTicker(QCustomPlot* plot);
