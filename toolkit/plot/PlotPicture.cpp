#include "toolkit/plot/PlotPicture.h"

#include "platform/ReplacedFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <qcustomplot.h>

// A replot lays the plot out at once (only a queued one waits for the event loop).
void PlotPicture::restoreLayout(QCustomPlot* plot)
{
    plot->replot(QCustomPlot::rpRefreshHint);
}

bool PlotPicture::savePng(QCustomPlot* plot, const QString& path, QString* reason, int width, int height)
{
    // The picture QCustomPlot's savePng() writes (its 96 dpi as dots per metre), encoded in memory.
    QImage image = plot->toPixmap(width, height, 1.0).toImage();
    restoreLayout(plot);
    const int dotsPerMeter = int(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return saveImage(image, path, "PNG", 50, reason);
}

bool PlotPicture::saveImage(const QImage& image, const QString& path, const char* format, int quality, QString* reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format, quality)) {
        if (reason)
            *reason = QCoreApplication::translate("PlotPicture", "the picture could not be drawn");
        return false;
    }
    return ReplacedFile::writeBytes(path, bytes, reason);
}

QPixmap PlotPicture::toPixmap(QCustomPlot* plot, int width, int height, double scale)
{
    const QPixmap picture = plot->toPixmap(width, height, scale);
    restoreLayout(plot);
    return picture;
}
