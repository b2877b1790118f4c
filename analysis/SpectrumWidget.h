#pragma once

#include "analysis/HannSpectrum.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>

// The spectrum plot of the spectrum dialog: the spectrum drawn as 200 columns over the visible
// frequency range (at most 2500 Hz), coloured by the nearest harmonic, with a cursor read-out and
// an overview strip below. Wheel zooms the frequency range about the cursor (Ctrl+wheel the
// amplitude axis), dragging pans it, the strip moves or resizes the visible window, and a double
// click returns to the full range.
class SpectrumWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SpectrumWidget(QWidget* parent = nullptr);

    // Replaces the spectrum and returns to the full range and automatic amplitude axis.
    void setSpectrum(const QList<SpectrumPoint>& points, double sampleRate, double fundamental);
    void setTitle(const QString& title);

    QString title() const { return m_title; }
    double fundamental() const { return m_fundamental; }
    const QList<SpectrumPoint>& spectrum() const { return m_spectrum; }
    // The frequency range on screen and the top of the amplitude axis, as the next paint uses them.
    double visibleStart() const;
    double visibleEnd() const;
    double amplitudeTop() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kColumns = 200;

    QRect plotRect() const;
    QRect overviewRect() const;
    double plotWidth() const;
    double displayLimit() const;
    double minimumSpan() const;
    // The visible range made valid: the full range when unset, within the display limit and at
    // least the minimum span wide.
    QPair<double, double> clampedView() const;
    void clampView();
    // Largest amplitude of each of the 200 equal bins of the visible range.
    std::array<double, kColumns> columnMaxima() const;
    void paintColumns(QPainter& painter, const QRect& plot, const std::array<double, kColumns>& columns,
                      double top) const;
    void paintLabels(QPainter& painter, const QRect& plot, double top) const;
    void paintReadout(QPainter& painter, const QRect& plot, const std::array<double, kColumns>& columns) const;
    void paintOverview(QPainter& painter);

    QList<SpectrumPoint> m_spectrum;
    double m_fundamental = 50.0;
    double m_sampleRate = 0.0;
    QString m_title;
    QPoint m_hoverPos;
    double m_maxFrequency = 0.0;
    double m_maxAmplitude = 0.0;
    double m_viewStart = -1.0;
    double m_viewEnd = -1.0;
    double m_yMax = -1.0;
    QRect m_stripRect;
    int m_dragMode = 0; // 0 none, 1 window in the strip, 2 its left edge, 3 its right edge, 4 panning
    double m_grabOffset = 0.0;
};
