/*
 * Finds the screen rectangles in physical pixels before the application object exists.
 * physicalScreenRects() first asks the X server through x11MonitorRects(), and only when that
 * reports no success does it start a temporary GUI application. An environment check keeps X from
 * being asked when the program would run on another platform.
 */
#include "app/PhysicalScreens.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Whether Qt would pick its xcb platform: chosen by name, or nothing chosen outside a Wayland session.
bool usesX11()
{
    // A platform named here decides alone; the session variables count only when it is empty. The
    // prefix test also accepts a name followed by options.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("xcb");
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

QList<QRect> probedScreenRects(int argc, char** argv)
{
    QList<QRect> rects;
    int count = argc;
    // QGuiApplication keeps a reference to its argument count and may change it, hence the local
    // copy. The probe ends with this function, so the rectangles are returned as plain values.
    QGuiApplication probe(count, argv);
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        // Qt reports sizes in device-independent pixels: a width of 1280 at ratio 1.5 becomes
        // 1920.
        const qreal ratio = screen->devicePixelRatio();
        const QRect g = screen->geometry();
        rects.append(QRect(qRound(g.x() * ratio), qRound(g.y() * ratio), qRound(g.width() * ratio),
                           qRound(g.height() * ratio)));
    }
    return rects;
}

} // namespace

QList<QRect> primaryFirst(const QList<QRect>& monitors, int primary)
{
    QList<QRect> ordered = monitors;
    // With primary 2, A B C becomes C A B. Index 0 is already in front, and -1 or an index past
    // the end leaves the order alone.
    if (primary > 0 && primary < ordered.size())
        ordered.move(primary, 0);
    return ordered;
}

QList<QRect> x11MonitorRects(bool* ok)
{
    *ok = false;
    QList<QRect> rects;
    if (!usesX11())
        return rects;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return rects;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // XRRGetMonitors() belongs to RandR 1.5, so the extension and its version are checked before
    // it is called.
    if (XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor)
        && (major > 1 || (major == 1 && minor >= 5))) {
        const Window root = DefaultRootWindow(display);
        int count = 0;
        // True asks for active monitors only.
        XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
        QList<QRect> listed;
        int primary = -1;
        for (int i = 0; i < count; ++i) {
            listed.append(QRect(monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height));
            if (monitors[i].primary && primary < 0)
                primary = i;
        }
        if (monitors)
            XRRFreeMonitors(monitors);
        rects = primaryFirst(listed, primary);
        if (rects.isEmpty()) {
            const int screen = DefaultScreen(display);
            rects.append(QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)));
        }
        *ok = true;
    }
    // Reached with or without RandR 1.5, so an opened display is closed on both paths.
    XCloseDisplay(display);
    return rects;
}

QList<QRect> physicalScreenRects(int argc, char** argv)
{
    // Only one application object may exist at a time, so no probe can be made beside a running
    // one; the caller gets an empty list.
    if (QCoreApplication::instance())
        return QList<QRect>();
    // Asking the X server costs a millisecond; a probing application costs tens.
    bool ok = false;
    const QList<QRect> monitors = x11MonitorRects(&ok);
    if (ok)
        return monitors;
    return probedScreenRects(argc, argv);
}
