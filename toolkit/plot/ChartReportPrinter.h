#pragma once

#include <QString>

class QCPHighChart;
class QCustomPlot;
class QObject;
class QPrinter;

// The printed report of a test page with a stacked chart (FFT test, dip extraction, fast sampling):
// its title, a picture of the chart (taller once the chart has four rows), a picture of the zoom
// plot when it holds a curve, and the report's HTML table, on A2 portrait with 1 mm margins. The
// chart's selection band is left out of the picture and shown again afterwards; both plots keep
// the transparent background they are printed with.
namespace ChartReportPrinter {

void print(QPrinter* printer, const QString& title, QCPHighChart* chart, QCustomPlot* zoomPlot, const QString& html);
// The maximized, modal print preview of a page; receiver must have the slot printPreview(QPrinter*).
void preview(QObject* receiver);

}
