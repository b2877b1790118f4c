/*
 * Draws one bar per interharmonic, scaled so that the largest amplitude fills the plot height.
 * setData stores the list and requests a repaint; paintEvent then lets a HarmonicChartFrame built
 * for the current size draw the background, grid, texts and bars.
 */
#include "analysis/InterharmonicWidget.h"

#include "analysis/HarmonicChartFrame.h"

#include <QPainter>

#include <algorithm>

InterharmonicWidget::InterharmonicWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(520, 320);
}

void InterharmonicWidget::setData(const QList<Interharmonic>& interharmonics, double fundamental)
{
    m_interharmonics = interharmonics;
    m_fundamental = fundamental;
    update();
}

void InterharmonicWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const HarmonicChartFrame frame(size());
    if (!frame.paintBackground(painter, m_interharmonics.isEmpty(), tr("No interharmonic component detected")))
        return;

    double top = 0.0;
    for (const Interharmonic& p : m_interharmonics)
        top = std::max(top, p.second);
    // Amplitudes that are all practically zero are drawn against 1, which keeps the division by
    // top below finite.
    if (top < 1e-12)
        top = 1.0;
    frame.paintGridAndAxes(painter, top, 'g', 3);

    const QRectF plot = frame.plotArea();
    frame.paintAxisText(painter, QPointF(70.0, 22.0), tr("Interharmonic amplitude"));
    frame.paintAxisText(painter, QPointF(plot.right() - 80.0, plot.bottom() + 20.0), tr("Frequency (Hz)"));

    const int n = int(m_interharmonics.size());
    const double slot = plot.width() / std::max(n, 1);
    const double barWidth = std::min(0.6 * slot, 40.0);
    for (int i = 0; i < n; ++i) {
        // Each bar is centred in its slot: with three components on a 600-pixel plot the slots are
        // 200 wide, the bars are capped at 40, and the first one starts at 60 + 80 = 140.
        const double left = 60.0 + i * slot + 0.5 * (slot - barWidth);
        frame.paintBar(painter, left, barWidth, m_interharmonics[i].second / top * plot.height(),
                       QColor(200, 120, 255), QString::number(m_interharmonics[i].second, 'f', 2),
                       QString::number(m_interharmonics[i].first, 'f', 1));
    }
}
