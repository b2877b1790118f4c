/*
 * Turns the text into a path and paints it twice: dark stroke, then coloured fill.
 */
#include "analysis/OutlinedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

void drawOutlinedText(QPainter& p, const QFont& font, const QColor& color, const QRect& rect,
                      const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    QPainterPath path;
    // addText expects the baseline, hence the ascent added to the top of the box.
    path.addText(QPointF(bounds.left(), bounds.top() + metrics.ascent()), font, text);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 0, 220), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The fill has to come second, or the inner half of the stroke would cover the glyphs.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.restore();
}
