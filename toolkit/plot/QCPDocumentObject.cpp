#include "toolkit/plot/QCPDocumentObject.h"

#include <QPicture>
#include <qcustomplot.h>

namespace {
QPicture pictureOf(const QTextFormat& format)
{
    return qvariant_cast<QPicture>(format.property(QCPDocumentObject::PicturePropertyId));
}
}

QCPDocumentObject::QCPDocumentObject(QObject* parent)
    : QObject(parent)
{
}

QSizeF QCPDocumentObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull()) {
        qDebug() << Q_FUNC_INFO << "Plot object is empty";
        return QSizeF(10, 10);
    }
    return QSizeF(picture.boundingRect().size());
}

void QCPDocumentObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull())
        return;
    const QSize size = picture.boundingRect().size();
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QSize scaled = size.scaled(rect.size().toSize(), Qt::KeepAspectRatio);
    const double factor = double(scaled.width()) / size.width();
    if (factor <= 0)
        return;
    painter->save();
    painter->scale(factor, factor);
    painter->setClipRect(QRectF(rect.topLeft() / factor, rect.size() / factor), Qt::ReplaceClip);
    painter->drawPicture(rect.topLeft() / factor, picture);
    painter->restore();
}

QTextCharFormat QCPDocumentObject::makePlotFormat(QCustomPlot* plot, int width, int height)
{
    QPicture picture;
    if (plot) {
        QCPPainter painter;
        painter.begin(&picture);
        if (width == 0 || height == 0)
            plot->toPainter(&painter, plot->width(), plot->height());
        else
            plot->toPainter(&painter, width, height);
        painter.end();
    }
    QTextCharFormat format;
    format.setObjectType(PlotTextFormat);
    format.setProperty(PicturePropertyId, QVariant::fromValue(picture));
    return format;
}
