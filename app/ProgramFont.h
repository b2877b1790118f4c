#pragma once

#include <QString>

// The program's font, Noto Sans CJK SC, staged beside the program as
// "res/fonts/NotoSansCJK-Regular.ttc". It holds every character the program's texts use (Latin,
// the full-width punctuation of its labels, the Chinese texts), so that texts draw the same on any
// desktop, whatever fonts it has. Loads the file and makes it the application font; returns the
// family, or an empty string (the desktop's font stays) when the file is missing or unreadable.
QString installProgramFont();
