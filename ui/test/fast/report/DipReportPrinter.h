#pragma once

#include <QString>

class QCPHighChart;
class QCustomPlot;
class QPrinter;

// The printed dip report of a fast page: its title, a picture of the stacked chart (taller once the
// chart has four rows), a picture of the zoom plot when it holds a curve, and the report table,
// on A2 portrait with 1 mm margins. The chart's selection band is left out of the picture and
// shown again afterwards.
namespace DipReportPrinter {

void print(QPrinter* printer, const QString& title, QCPHighChart* chart, QCustomPlot* zoomPlot, const QString& html);

}
