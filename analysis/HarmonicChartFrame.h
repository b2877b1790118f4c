#pragma once

#include <QRectF>
#include <QSize>

class QColor;
class QPainter;
class QString;

// Background, plot area, grid and axes shared by the harmonic dialog's three charts: plot area
// from (60, 30) to 20 pixels before the right and 50 before the bottom edge.
class HarmonicChartFrame
{
public:
    explicit HarmonicChartFrame(const QSize& size);

    QRectF plotArea() const { return m_plot; }
    // Paints the background, and for an empty chart the text that says so centred on it. True
    // when the chart's content is to follow: not empty and at least 90 pixels wide.
    bool paintBackground(QPainter& painter, bool empty, const QString& emptyText) const;
    // Six grid lines with their values 0 .. top ('g' with 3 digits or 'f' with 2 decimals) and the
    // two axes.
    void paintGridAndAxes(QPainter& painter, double top, char format, int precision) const;
    // A bar standing on the plot's bottom edge with its value written above and its frequency below.
    void paintBar(QPainter& painter, double left, double width, double height, const QColor& colour,
                  const QString& value, const QString& frequency) const;
    // Text in the axis colour with its baseline at `at`.
    void paintAxisText(QPainter& painter, const QPointF& at, const QString& text) const;

private:
    QSize m_size;
    QRectF m_plot;
};
