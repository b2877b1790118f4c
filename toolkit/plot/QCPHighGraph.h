#pragma once

#include <qcustomplot.h>

#include <limits>

// The graphs a QCPHighChart makes. A plain line graph (no scatter, fill or selection) lets its
// plot draw it together with the other line graphs of its row, rendered on worker threads;
// anything else, and every export to a vector device, is drawn by QCPGraph as usual.
class QCPHighGraph : public QCPGraph
{
    Q_OBJECT
public:
    QCPHighGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    bool canRenderInBatch() const;
    // Draws the graph's line with `painter`; safe on a worker thread while the GUI thread waits.
    void renderLine(QCPPainter* painter) const;
    // About the pixels its line covers in the key range: per segment the longer of its two extents.
    // Counting stops once `enough` pixels are found.
    double linePixels(double enough = std::numeric_limits<double>::infinity()) const;
    // True when its line sets every pixel it touches to its pen's colour, unblended (an opaque
    // pen, drawn without antialiasing): then drawing it over others, or on a transparent image
    // put over them afterwards, gives the same pixels.
    bool paintsWholePixels() const;

protected:
    void draw(QCPPainter* painter) override;
};
