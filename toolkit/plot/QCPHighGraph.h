#pragma once

#include <qcustomplot.h>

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
    double linePixels() const;

protected:
    void draw(QCPPainter* painter) override;
};
