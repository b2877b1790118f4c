#pragma once

#include <qcustomplot.h>

// A paint buffer of a QCPHighPlot that knows when it holds nothing but its clear colour: a clear
// on such a buffer writes no pixel. A replot clears every buffer before its layers draw, a whole
// plot of pixels each; the overlay, which shows only a dragged selection band, would be written
// over with nothing on every replot. While the plot says that nothing on the buffer's layers
// draws, painting leaves it clear.
class QCPHighPaintBuffer : public QCPPaintBufferPixmap
{
public:
    QCPHighPaintBuffer(const QSize& size, double devicePixelRatio);

    // True while nothing on the layers painting into this buffer draws.
    void setDrawsNothing(bool nothing) { m_drawsNothing = nothing; }

    QCPPainter* startPainting() override;
    void clear(const QColor& color) override;

protected:
    void reallocateBuffer() override;

private:
    bool m_clear = false;
    QColor m_clearColor;
    bool m_drawsNothing = false;
};
