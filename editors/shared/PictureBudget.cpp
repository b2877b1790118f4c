/*
 * Keeps running totals of pictures and pixels; a refused take changes only the left-out count.
 */
#include "editors/shared/PictureBudget.h"

#include <algorithm>

PictureBudget::PictureBudget(qint64 pixelBound)
    : m_bound(pixelBound)
{
}

bool PictureBudget::fits(qint64 pixels) const
{
    // Subtracting from the bound avoids the overflow that m_pixels + pixels could meet.
    return m_pictures < maxPictures && pixels >= 0 && pixels <= m_bound - m_pixels;
}

bool PictureBudget::take(qint64 pixels)
{
    if (!fits(pixels)) {
        ++m_leftOut;
        return false;
    }
    ++m_pictures;
    m_pixels += pixels;
    return true;
}

void PictureBudget::release(qint64 pixels)
{
    m_pictures = std::max(0, m_pictures - 1);
    m_pixels = std::max<qint64>(0, m_pixels - pixels);
}
