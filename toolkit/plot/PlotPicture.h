#pragma once

#include <QPixmap>
#include <QString>

class QCustomPlot;
class QImage;

// Pictures of a plot for the panels' exports and reports. QCustomPlot draws a picture by laying
// the plot out at the picture's size, and keeps that layout until its next replot: until then
// every conversion between pixels and keys (a selection band, a cursor, a mark) works on the
// picture's axes instead of the ones on screen. These lay the plot out again at its own size
// before they return, so that taking a picture changes nothing on the panel.
namespace PlotPicture {

constexpr int ExportWidth = 1920;
constexpr int ExportHeight = 1080;

// The panels' picture file: a PNG of 1920 x 1080 at quality 50 and 96 dpi, written whole or not at
// all; false with the system's reason in *reason (when not null), an earlier file then as it was.
bool savePng(QCustomPlot* plot, const QString& path, QString* reason = nullptr, int width = ExportWidth,
             int height = ExportHeight);
// An image in the given format and quality, written the same way.
bool saveImage(const QImage& image, const QString& path, const char* format, int quality, QString* reason);

QPixmap toPixmap(QCustomPlot* plot, int width, int height, double scale = 1.0);

// Lays the plot out at its own size again, for a caller that draws a picture with QCustomPlot
// itself (with fonts of its own for the picture).
void restoreLayout(QCustomPlot* plot);

}
