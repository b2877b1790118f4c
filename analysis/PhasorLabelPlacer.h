#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Places the phasor diagram's labels one after another so that they do not cover each other:
// beside the arrow's tip on its outer side, else up or down (towards the larger room) in steps of
// a text height, else on the tip's other side. Labels stay 2 pixels inside the widget and below
// its 32-pixel title band; when nothing is free the first place is kept.
class PhasorLabelPlacer
{
public:
    PhasorLabelPlacer(const QSize& widgetSize, int centreX);

    // Box (text size + 4 each way) of the next label for an arrow ending at `tip`.
    QRect place(const QPoint& tip, const QSize& textSize);
    const QList<QRect>& placed() const { return m_placed; }

private:
    QRect clamped(int left, int top, const QSize& box) const;
    bool collides(const QRect& box) const;

    QSize m_widgetSize;
    int m_centreX = 0;
    QList<QRect> m_placed;
};
