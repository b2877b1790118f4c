/*
 * Holds the fixed margins of a chart and draws its shared parts with the caller's painter. The
 * plot area is worked out once from the size given, so a frame serves one widget size. Painting
 * the background comes first, since it covers the whole area, and the methods leave their last pen
 * and font set on the painter.
 */
#include "analysis/HarmonicChartFrame.h"

#include <QPainter>

namespace {

const QColor kAxisColour(220, 220, 230);

} // namespace

// A size of 520 x 320 gives a plot of 440 x 240, with its right edge at 500 and its bottom at 270.
HarmonicChartFrame::HarmonicChartFrame(const QSize& size)
    : m_size(size)
    , m_plot(60.0, 30.0, size.width() - 80.0, size.height() - 80.0)
{
}

bool HarmonicChartFrame::paintBackground(QPainter& painter, bool empty, const QString& emptyText) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(QPoint(0, 0), m_size), QColor(18, 18, 28));
    if (empty) {
        painter.setPen(QPen(QColor(150, 160, 180), 1));
        painter.drawText(QRect(QPoint(0, 0), m_size), Qt::AlignCenter, emptyText);
        return false;
    }
    // Below 90 pixels fewer than 10 remain for the plot.
    return m_size.width() >= 90;
}

void HarmonicChartFrame::paintGridAndAxes(QPainter& painter, double top, char format, int precision) const
{
    const double bottom = m_plot.bottom();
    for (int i = 0; i <= 5; ++i) {
        const double y = bottom - m_plot.height() * i / 5.0;
        // Set again for every line, because the label below changes the pen.
        painter.setPen(QPen(QColor(55, 55, 75), 1));
        painter.drawLine(QPointF(60.0, y), QPointF(m_plot.right(), y));
        painter.setPen(QColor(160, 160, 180));
        painter.drawText(QPointF(16.0, y + 4.0), QString::number(i * top / 5.0, format, precision));
    }
    painter.setPen(QPen(kAxisColour, 2));
    painter.drawLine(QPointF(60.0, bottom), QPointF(60.0, 30.0));
    painter.drawLine(QPointF(60.0, bottom), QPointF(m_plot.right(), bottom));
}

void HarmonicChartFrame::paintAxisText(QPainter& painter, const QPointF& at, const QString& text) const
{
    painter.setPen(QPen(kAxisColour, 2));
    painter.drawText(at, text);
}

void HarmonicChartFrame::paintBar(QPainter& painter, double left, double width, double height,
                                  const QColor& colour, const QString& value, const QString& frequency) const
{
    // y grows downwards, so the top edge is the bottom minus the height.
    const QRectF bar(left, m_plot.bottom() - height, width, height);
    painter.fillRect(bar, colour);
    painter.setFont(QFont(QStringLiteral("Arial"), 7));
    painter.setPen(QColor(230, 230, 240));
    painter.drawText(QRectF(left - 4.0, bar.top() - 14.0, width + 8.0, 14.0), Qt::AlignCenter, value);
    painter.setPen(QColor(170, 180, 200));
    painter.drawText(QRectF(left - 4.0, m_plot.bottom() + 4.0, width + 8.0, 16.0), Qt::AlignCenter, frequency);
}
