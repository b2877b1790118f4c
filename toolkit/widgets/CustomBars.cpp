/*
 * Paints the bars of a QCustomPlot chart and writes a short number beside each one. draw() takes
 * the place of the QCPBars painting: it walks the visible bars segment by segment, and for each
 * bar valueText() supplies the text and labelRect() its place. The setters only store values, so a
 * change shows at the next replot.
 */
#include "toolkit/widgets/CustomBars.h"

#include <QDebug>

CustomBars::CustomBars(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPBars(keyAxis, valueAxis)
{
}

void CustomBars::setTextAlignment(int alignment)
{
    m_textAlignment = alignment;
}

void CustomBars::setSpacing(double spacing)
{
    m_spacing = spacing;
}

void CustomBars::setFont(const QFont& font)
{
    m_font = font;
}

QString CustomBars::valueText(double value)
{
    return QString::number(value, 'g', 3);
}

// The rectangle spans the bar along the key axis, so centered text sits mid-bar, and has the
// text's size in the other direction. On a bottom axis with bar.top() 100, spacing 5 and text
// height 12 it runs from y 83 to 95.
QRectF CustomBars::labelRect(const QRectF& bar, const QSizeF& text, QCPAxis::AxisType keyAxisType, double spacing)
{
    QRectF rect(QPointF(0, 0), text);
    switch (keyAxisType) {
    case QCPAxis::atTop:
        rect = QRectF(bar.x(), bar.bottom() + spacing, bar.width(), text.height());
        break;
    case QCPAxis::atBottom:
        rect = QRectF(bar.x(), bar.top() - spacing - text.height(), bar.width(), text.height());
        break;
    case QCPAxis::atLeft:
        rect = QRectF(bar.right() + spacing, bar.y(), text.width(), bar.height());
        break;
    case QCPAxis::atRight:
        rect = QRectF(bar.left() - spacing - text.width(), bar.y(), text.width(), bar.height());
        break;
    }
    return rect;
}

void CustomBars::draw(QCPPainter* painter)
{
    if (!mKeyAxis || !mValueAxis) {
        qDebug() << Q_FUNC_INFO << "invalid key or value axis";
        return;
    }
    if (mDataContainer->isEmpty())
        return;

    QCPBarsDataContainer::const_iterator visibleBegin, visibleEnd;
    getVisibleDataBounds(visibleBegin, visibleEnd);

    QList<QCPDataRange> selectedSegments, unselectedSegments, allSegments;
    getDataSegments(selectedSegments, unselectedSegments);
    // Selected segments go last, so they are painted over the others and the index alone tells
    // them apart: with two unselected segments and one selected, only i = 2 is selected.
    allSegments << unselectedSegments << selectedSegments;
    const int flags = m_textAlignment | Qt::TextDontClip;
    const QCPAxis::AxisType keyAxisType = mKeyAxis->axisType();

    for (int i = 0; i < allSegments.size(); ++i) {
        const bool isSelectedSegment = i >= unselectedSegments.size();
        QCPBarsDataContainer::const_iterator begin = visibleBegin;
        QCPBarsDataContainer::const_iterator end = visibleEnd;
        mDataContainer->limitIteratorsToDataRange(begin, end, allSegments.at(i));
        if (begin == end)
            continue;

        for (QCPBarsDataContainer::const_iterator it = begin; it != end; ++it) {
            // Brush and pen are set anew for each bar, because writing a value further down
            // changes the painter's pen.
            if (isSelectedSegment && mSelectionDecorator) {
                mSelectionDecorator->applyBrush(painter);
                mSelectionDecorator->applyPen(painter);
            } else {
                painter->setBrush(mBrush);
                painter->setPen(mPen);
            }
            applyDefaultAntialiasingHint(painter);
            const QRectF bar = getBarRect(it->key, it->value);
            painter->drawPolygon(bar);
            if (!showValue)
                continue;

            painter->setFont(m_font);
            painter->setPen(QColor(250, 250, 250, 250));
            const QString text = valueText(it->value);
            // The font has to be set before this, since fontMetrics() measures with the painter's
            // current font.
            const QRectF textBounds = painter->fontMetrics().boundingRect(0, 0, 0, 0, flags, text);
            painter->drawText(labelRect(bar, textBounds.size(), keyAxisType, m_spacing), flags, text);
        }
    }

    if (mSelectionDecorator)
        mSelectionDecorator->drawDecoration(painter, selection());
}
