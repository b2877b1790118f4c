/*
 * Cuts overlong text: at maxChars 3, "abcdef" becomes "abc" plus the ellipsis.
 */
#include "viewers/data/ShownText.h"

QString shownText(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    return text.left(maxChars) + QChar(0x2026);
}
