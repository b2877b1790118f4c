#pragma once

#include <QRectF>
#include <QTextCursor>
#include <QTextImageFormat>

// The image at the word pad's text cursor: its rectangle in viewport coordinates (the format's
// width and height), its format, the cursor it was found with and its document position. Empty
// when the rectangle has no width or height.
struct ImageSelection
{
    QRectF rect;
    QTextImageFormat format;
    QTextCursor cursor;
    int position = -1;

    bool isEmpty() const { return !(rect.width() > 0 && rect.height() > 0); }
};
