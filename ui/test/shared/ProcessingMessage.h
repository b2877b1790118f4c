#pragma once

#include <QString>

class messgeWindow;

// The process-wide busy overlay of the pages: one messgeWindow behind a global pointer, with a
// flag that says it is shown. Callers end it by clearing the flag and closing the window; a page
// may also close it and forget the pointer (the next call then makes a new one).
extern messgeWindow* g_processingWindow;
extern bool g_processingShown;
// The same two globals under the names the pages of the other subsystems use.
extern messgeWindow*& busyOverlay;
extern bool& busyOverlayShown;

void showProcessingMessage(const QString& text);
// Closes the overlay, if any, and forgets it.
void closeProcessingMessage();

// A non-modal notice that closes itself after two seconds.
void showAutoCloseMessage(const QString& title, const QString& text);
