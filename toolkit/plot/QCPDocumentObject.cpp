/*
 * Records a plot into a QPicture kept in a text format's properties, and replays it when the
 * document is laid out and painted. makePlotFormat() stores the picture with the area it was drawn
 * in; intrinsicSize() and drawObject() both measure it through shownSize(), so the reserved space
 * and the scaling agree. Qt calls these two only once an instance is registered with the
 * document's layout as the handler for PlotTextFormat.
 */
#include "toolkit/plot/QCPDocumentObject.h"

#include "toolkit/plot/PlotPicture.h"

#include <QPicture>
#include <QRect>
#include <qcustomplot.h>

#include <limits>

namespace {
QPicture pictureOf(const QTextFormat& format)
{
    return qvariant_cast<QPicture>(format.property(QCPDocumentObject::PicturePropertyId));
}

// What the picture shows: its bounding rectangle within the area the plot was drawn in. A plot
// can record a stroke far outside (a curve point at an extreme value), whose rectangle's size then
// does not even fit an int.
QSize shownSize(const QPicture& picture, const QTextFormat& format)
{
    // Edges as 64-bit numbers: QRect's own size and intersection arithmetic overflow on them.
    const QRect bounds = picture.boundingRect();
    qint64 left = bounds.left(), top = bounds.top(), right = bounds.right(), bottom = bounds.bottom();
    const QRect area = format.property(QCPDocumentObject::AreaPropertyId).toRect();
    // Without a valid area the picture's own bounds count unclipped.
    if (area.isValid()) {
        left = qMax<qint64>(left, area.left());
        top = qMax<qint64>(top, area.top());
        right = qMin<qint64>(right, area.right());
        bottom = qMin<qint64>(bottom, area.bottom());
    }
    // QRect edges are inclusive: an area 400 wide starting at 0 has its right edge at 399, hence
    // the + 1.
    const qint64 width = right - left + 1;
    const qint64 height = bottom - top + 1;
    const qint64 most = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > most || height > most)
        return QSize();
    return QSize(int(width), int(height));
}
} // namespace

QCPDocumentObject::QCPDocumentObject(QObject* parent)
    : QObject(parent)
{
}

QSizeF QCPDocumentObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull()) {
        qDebug() << Q_FUNC_INFO << "Plot object is empty";
        // A small nonzero size keeps a place in the text for an empty picture, for which
        // drawObject() paints nothing.
        return QSizeF(10, 10);
    }
    return QSizeF(shownSize(picture, format));
}

void QCPDocumentObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull())
        return;
    const QSize size = shownSize(picture, format);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QSize scaled = size.scaled(rect.size().toSize(), Qt::KeepAspectRatio);
    // A picture of 800 x 400 in a space of 400 x 300 scales to 400 x 200, so the factor is 0.5 for
    // both directions.
    const double factor = double(scaled.width()) / size.width();
    if (factor <= 0)
        return;
    painter->save();
    painter->scale(factor, factor);
    // The painter is already scaled, so positions are divided by the factor: a left edge of 100 at
    // factor 0.5 is given as 200 and lands at 100. The clip cuts off strokes recorded far outside
    // the plot.
    painter->setClipRect(QRectF(rect.topLeft() / factor, rect.size() / factor), Qt::ReplaceClip);
    painter->drawPicture(rect.topLeft() / factor, picture);
    painter->restore();
}

QTextCharFormat QCPDocumentObject::makePlotFormat(QCustomPlot* plot, int width, int height)
{
    QPicture picture;
    QRect area;
    if (plot) {
        // One zero is enough for both measures to come from the widget.
        if (width == 0 || height == 0) {
            width = plot->width();
            height = plot->height();
        }
        QCPPainter painter;
        painter.begin(&picture);
        plot->toPainter(&painter, width, height);
        // The recording has to be finished before the picture is copied into the format.
        painter.end();
        PlotPicture::restoreLayout(plot);
        area = QRect(0, 0, width, height);
    }
    QTextCharFormat format;
    format.setObjectType(PlotTextFormat);
    format.setProperty(PicturePropertyId, QVariant::fromValue(picture));
    format.setProperty(AreaPropertyId, area);
    return format;
}
