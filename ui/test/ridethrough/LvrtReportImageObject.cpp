/*
 * Gives QTextDocument the size and drawing of report images, both read from the character format.
 */
#include "ui/test/ridethrough/LvrtReportImageObject.h"

#include <QPainter>

QSizeF LvrtReportImageObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    // A missing property reads as 0, so the size is held to at least 1 by 1.
    return QSizeF(qMax(1.0, format.doubleProperty(QTextFormat::UserProperty + 2)),
                  qMax(1.0, format.doubleProperty(QTextFormat::UserProperty + 3)));
}

void LvrtReportImageObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                       const QTextFormat& format)
{
    const int index = format.intProperty(QTextFormat::UserProperty + 1);
    // The list is borrowed through a pointer; when it is null or the index falls outside it,
    // nothing is drawn.
    if (index < 0 || !images || index >= images->size())
        return;
    const QImage& image = images->at(index);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(rect, image, QRectF(0, 0, image.width(), image.height()));
    painter->restore();
}
