#pragma once

#include <QString>

// What the program sets at start, before its first window, for every window to draw alike: its
// font and the pop-up lists of its combo boxes as wide as their entries (ComboPopupFit).
void installProgramLook();

// The program's font, Noto Sans CJK SC, staged beside the program as
// "res/fonts/NotoSansCJK-Regular.ttc". It holds every character the program's texts use (Latin,
// the full-width punctuation of its labels, the Chinese texts), so that texts draw the same on any
// desktop, whatever fonts it has. Loads the file and makes it the application font; returns the
// family, or an empty string (the desktop's font stays) when the file is missing or unreadable.
// Where the desktop's fonts already hold this very file (same name and size), the family is taken
// from there: loading it again would only make fontconfig read every face of the collection anew.
QString installProgramFont();
