#include "toolkit/plot/PlotPicture.h"

#include <qcustomplot.h>

// A replot lays the plot out at once (only a queued one waits for the event loop).
void PlotPicture::restoreLayout(QCustomPlot* plot)
{
    plot->replot(QCustomPlot::rpRefreshHint);
}

bool PlotPicture::savePng(QCustomPlot* plot, const QString& path, int width, int height)
{
    const bool saved = plot->savePng(path, width, height, 1.0, 50, 96, QCP::ruDotsPerInch);
    restoreLayout(plot);
    return saved;
}

QPixmap PlotPicture::toPixmap(QCustomPlot* plot, int width, int height, double scale)
{
    const QPixmap picture = plot->toPixmap(width, height, scale);
    restoreLayout(plot);
    return picture;
}
