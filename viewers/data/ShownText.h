#pragma once

#include <QString>

// A text from a file as a viewer shows it: whole when it has at most maxChars characters, else its
// start and an ellipsis, so that no label, cell or message ever lays out a page of text.
QString shownText(const QString& text, int maxChars);
