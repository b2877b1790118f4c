/*
 * Holds the THD points and redraws the whole chart from them on each paint. setData replaces the
 * list and asks for a repaint; paintEvent scales the points to the frame's plot area and writes
 * peakText on top.
 */
#include "analysis/ThdTrendWidget.h"

#include "analysis/HarmonicChartFrame.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ThdTrendWidget::ThdTrendWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(520, 320);
}

void ThdTrendWidget::setData(const QList<ThdPoint>& points)
{
    m_points = points;
    update();
}

QString ThdTrendWidget::peakText() const
{
    ThdPoint peak(0.0, 0.0);
    // The strict comparison keeps the first of equal peaks, and an empty list reads as 0.00% @
    // 0.000 s.
    for (const ThdPoint& p : m_points) {
        if (p.second > peak.second)
            peak = p;
    }
    return tr("Peak THD = %1% @ %2 s").arg(peak.second, 0, 'f', 2).arg(peak.first, 0, 'f', 3);
}

void ThdTrendWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const HarmonicChartFrame frame(size());
    if (!frame.paintBackground(painter, m_points.isEmpty(), tr("No data")))
        return;

    double largest = 0.0;
    for (const ThdPoint& p : m_points)
        largest = std::max(largest, p.second);
    // A tenth of headroom: a peak of 5 gives a top of 5.5. The fixed 1.1 for an all-zero trend
    // keeps the division by top valid.
    const double top = largest < 1e-9 ? 1.1 : 1.1 * largest;
    frame.paintGridAndAxes(painter, top, 'f', 2);

    const QRectF plot = frame.plotArea();
    frame.paintAxisText(painter, QPointF(70.0, 22.0), tr("THD (%)"));
    frame.paintAxisText(painter, QPointF(plot.right() - 60.0, plot.bottom() + 20.0), tr("Time (s)"));

    const double lastTime = m_points.last().first;
    // Times are scaled by the last one, so the last point has to carry the largest time; if it is
    // 0, all points fall on x = 60.
    auto at = [&](const ThdPoint& p) {
        const double x = lastTime != 0.0 ? 60.0 + p.first / lastTime * plot.width() : 60.0;
        return QPointF(x, plot.bottom() - p.second / top * plot.height());
    };
    QPainterPath line;
    line.moveTo(at(m_points.first()));
    for (int i = 1; i < m_points.size(); ++i)
        line.lineTo(at(m_points[i]));
    painter.setPen(QPen(QColor(255, 120, 80), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    QPainterPath area = line;
    area.lineTo(QPointF(at(m_points.last()).x(), plot.bottom()));
    area.lineTo(QPointF(at(m_points.first()).x(), plot.bottom()));
    area.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 80, 50));
    painter.drawPath(line);
    painter.drawPath(area);

    painter.setPen(QColor(255, 240, 180));
    painter.drawText(QPointF(70.0, 52.0), peakText());
}
