#pragma once

#include "analysis/PhasorValue.h"

#include <QList>
#include <QRect>
#include <QWidget>

// The phasor diagram: a polar grid with an angle scale, one arrow per phasor in its colour, and a
// label with name, magnitude and angle beside each tip. The largest phasor reaches 1/1.2 of the
// outer circle (magnitudes below 1 are drawn against 1.2).
class PhasorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PhasorWidget(QWidget* parent = nullptr);

    void setPhasors(const QList<PhasorValue>& phasors);
    const QList<PhasorValue>& phasors() const { return m_phasors; }
    // The magnitude drawn at the outer circle.
    double scale() const { return m_scale; }
    // Label text of one phasor: name, then magnitude to 3 and angle to 1 decimal.
    static QString labelText(const PhasorValue& phasor);
    // Outer circle's radius and the arrow tips and label boxes of the last paint, in list order.
    int radius() const;
    const QList<QPoint>& tips() const { return m_tips; }
    const QList<QRect>& labelBoxes() const { return m_labelBoxes; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint centre() const;
    void paintGrid(QPainter& painter, const QPoint& c, int r) const;
    void paintArrows(QPainter& painter, const QPoint& c, int r);
    void paintLabels(QPainter& painter, const QPoint& c);

    QList<PhasorValue> m_phasors;
    double m_scale = 1.0;
    QList<QPoint> m_tips;
    QList<QRect> m_labelBoxes;
};
