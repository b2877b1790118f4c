/*
 * Tracks whether the pixmap still holds just its last clear colour: clear sets the mark, painting
 * that may draw and reallocation drop it.
 */
#include "toolkit/plot/QCPHighPaintBuffer.h"

QCPHighPaintBuffer::QCPHighPaintBuffer(const QSize& size, double devicePixelRatio)
    : QCPPaintBufferPixmap(size, devicePixelRatio)
{
}

QCPPainter* QCPHighPaintBuffer::startPainting()
{
    if (!m_drawsNothing)
        m_clear = false;
    return QCPPaintBufferPixmap::startPainting();
}

void QCPHighPaintBuffer::clear(const QColor& color)
{
    // Another colour must still be filled in, even over a clear buffer.
    if (m_clear && color == m_clearColor)
        return;
    QCPPaintBufferPixmap::clear(color);
    m_clear = true;
    m_clearColor = color;
}

// A new pixmap holds whatever its memory held.
void QCPHighPaintBuffer::reallocateBuffer()
{
    QCPPaintBufferPixmap::reallocateBuffer();
    m_clear = false;
}
