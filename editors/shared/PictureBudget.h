#pragma once

#include <QtGlobal>

// What the pictures of one editor document may take once decoded: so many pictures, each side at
// most maxSide pixels, and their pixels together at most a bound (maxPixels unless the document
// is given another). A decoded picture keeps four bytes a pixel for as long as the document shows
// it, and copies of it once painted: without a bound, a document of a few large pictures fills the
// machine's memory.
class PictureBudget
{
public:
    static constexpr int maxPictures = 2600;
    static constexpr int maxSide = 8192;
    static constexpr qint64 maxPixels = 32LL * 1024 * 1024;

    explicit PictureBudget(qint64 pixelBound = maxPixels);

    qint64 pixelBound() const { return m_bound; }
    // Whether a picture of so many pixels would be taken now.
    bool fits(qint64 pixels) const;
    // Takes the pixels when they fit; counts the picture as left out when they do not.
    bool take(qint64 pixels);
    // Pixels taken before, given back (a picture the document no longer shows).
    void release(qint64 pixels);
    // A picture left out whatever its pixels (one too large to decode).
    void leaveOut() { ++m_leftOut; }
    int leftOut() const { return m_leftOut; }

private:
    qint64 m_bound;
    int m_pictures = 0;
    qint64 m_pixels = 0;
    int m_leftOut = 0;
};
