#pragma once

class QString;

// Hands a finished file to the desktop's viewer for its type. Where there is no desktop (no
// display, an offscreen platform, no application object) it does nothing and returns false; it
// never waits for the viewer.
namespace DesktopFileOpener {
bool hasDesktop();
bool open(const QString& path);
}
