#pragma once

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// Text in a colour with a dark halo, readable over any curve: left-aligned and vertically
// centred in rect.
void drawOutlinedText(QPainter& p, const QFont& font, const QColor& color, const QRect& rect,
                      const QString& text);
