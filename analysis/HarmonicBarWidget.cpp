/*
 * Draws one bar per harmonic, scaled so that the largest amplitude fills the plot height. setData
 * stores the list and asks for a repaint, and each paint builds a new frame from the current
 * widget size, so resizing needs no extra handling.
 */
#include "analysis/HarmonicBarWidget.h"

#include "analysis/HarmonicChartFrame.h"

#include <QPainter>

#include <algorithm>

HarmonicBarWidget::HarmonicBarWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(520, 320);
}

void HarmonicBarWidget::setData(const QList<HarmonicAmplitude>& harmonics, double fundamental)
{
    m_harmonics = harmonics;
    m_fundamental = fundamental;
    update();
}

void HarmonicBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const HarmonicChartFrame frame(size());
    if (!frame.paintBackground(painter, m_harmonics.isEmpty(), tr("No data")))
        return;

    double top = 0.0;
    for (const HarmonicAmplitude& h : m_harmonics)
        top = std::max(top, h.second);
    // All amplitudes are practically zero: a scale of 1 avoids dividing by zero.
    if (top < 1e-12)
        top = 1.0;
    frame.paintGridAndAxes(painter, top, 'g', 3);

    const QRectF plot = frame.plotArea();
    const int n = int(m_harmonics.size());
    // n is not 0 here, because an empty list has returned above. A plot 800 wide with 20 orders
    // gives slots of 40 and bars of 24.8.
    const double slot = plot.width() / n;
    const double barWidth = 0.62 * slot;
    for (int i = 0; i < n; ++i) {
        const double left = 60.0 + i * slot + (slot - barWidth) / 2.0;
        const QColor colour = i == 0 ? QColor(120, 220, 255) : (i % 2 == 1 ? QColor(255, 170, 60) : QColor(120, 200, 120));
        const double frequency = i == 0 ? m_fundamental : m_harmonics[i].first * m_fundamental;
        frame.paintBar(painter, left, barWidth, m_harmonics[i].second / top * plot.height(), colour,
                       QString::number(m_harmonics[i].second, 'f', 2), QString::number(frequency, 'f', 0));
    }
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.setPen(QColor(220, 220, 230));
    painter.drawText(QPointF(plot.right() - 100.0, 22.0), tr("Harmonic amplitude (relative to fundamental)"));
}
