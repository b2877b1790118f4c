#pragma once

#include <QPixmap>
#include <QSize>

class QCustomPlot;

// Renders a plot into a pixmap for a report: size in the plot's logical pixels, scale as the
// pixel density (the pixmap has round(scale * width) x round(scale * height) pixels), and every
// text of the plot (tick labels, axis labels, legends, text items) sized by fontFactor for this
// one rendering. Text items are drawn in the print colour rgb(0, 180, 0) and everything is
// antialiased. The plot gets its fonts, colours and antialiasing back before the call returns;
// its on-screen buffer keeps the rendering's look until the caller replots.
QPixmap renderPlotWithLabels(QCustomPlot* plot, const QSize& size, int scale, double fontFactor);

// A font with its size multiplied by factor: point sizes as real numbers, pixel sizes rounded
// (halves away from zero) and at least 1 pixel.
QFont scaledReportFont(const QFont& font, double factor);
