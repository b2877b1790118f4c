// Start-up beside a bare Qt program (bench_startup_bare: a maximised main window with a QCustomPlot),
// run alternately under the same display: each run starts the program and times it from the start
// of the process to the main window's first frame. The program's time is given without the 2 s
// splash hold that start-up keeps on purpose.
//
// The first frame is found through the X server: the bench paints the root window magenta,
// takes the first top-level window mapped larger than 300 x 150 pixels (the splash is smaller) as
// the main window, and watches points along its edges (the splash may still stand in its middle):
// a window drawn by nobody yet shows the root beneath it, and Qt puts the whole first frame on the
// screen at once, so the first moment none of them is magenta is the first frame.
//
// A third program, bench_startup_floor, shows where the program's own window starts: the bare
// window behind the start-up the program does before it builds its window (its libraries, the
// splash, its font and sheet, the same hold), timed the same way, in the same alternation.
//
// Usage: bench_startup [--picture file.ppm] [runs] [program] [bare program] [floor program]
//        (under a display without a window manager:
//        xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/bench/bin/bench_startup)
#include "bench/common/LoadAverage.h"
#include "bench/common/Spread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>

namespace {

const double splashHoldMs = 2000.0;

// Waits for the next X event up to `timeoutMs`; false when none came.
bool nextEvent(Display* display, XEvent* event, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!XPending(display)) {
        if (timer.elapsed() > timeoutMs)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        const int fd = ConnectionNumber(display);
        FD_SET(fd, &fds);
        timeval wait{0, 5000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }
    XNextEvent(display, event);
    return true;
}

const unsigned long kMagenta = 0xFF00FF;

// Whether every point of the ring along the window's edges is drawn (no longer the root's magenta).
bool edgesDrawn(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const double at[4] = {0.03, 0.35, 0.65, 0.97};
    for (double fy : at) {
        for (double fx : at) {
            if (fx != at[0] && fx != at[3] && fy != at[0] && fy != at[3])
                continue;
            XImage* image = XGetImage(display, window, int(fx * attributes.width), int(fy * attributes.height), 1, 1,
                                      AllPlanes, ZPixmap);
            if (!image)
                return false;
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            if (pixel == kMagenta)
                return false;
        }
    }
    return true;
}

void savePicture(Display* display, Window window, const QString& path)
{
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) {
        XEvent event;
        nextEvent(display, &event, 50);
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray("P6\n") + QByteArray::number(attributes.width) + ' ' +
                   QByteArray::number(attributes.height) + "\n255\n");
        QByteArray row(attributes.width * 3, 0);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                row[3 * x] = char((pixel >> 16) & 0xFF);
                row[3 * x + 1] = char((pixel >> 8) & 0xFF);
                row[3 * x + 2] = char(pixel & 0xFF);
            }
            file.write(row);
        }
    }
    XDestroyImage(image);
}

// Milliseconds from the start of `program` to its main window's first frame; negative on failure.
// picture: when given, the window as it stands a second after its first frame is written there
// (a PPM file), to compare what the user sees between two builds.
double timeToFirstFrame(Display* display, const QString& program, const QString& folder,
                        const QProcessEnvironment& environment, const QString& picture = QString())
{
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, kMagenta);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return -1;

    double result = -1;
    Window main = 0;
    while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
        XEvent event;
        if (!main) {
            if (!nextEvent(display, &event, 1000))
                continue;
            XWindowAttributes attributes;
            if (event.type == MapNotify && XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width > 300 && attributes.height > 150)
                main = event.xmap.window;
            continue;
        }
        if (edgesDrawn(display, main)) {
            result = timer.nsecsElapsed() / 1e6;
            if (!picture.isEmpty())
                savePicture(display, main, picture);
            break;
        }
        while (XPending(display))
            XNextEvent(display, &event);
    }
    XSelectInput(display, root, NoEventMask);
    process.kill();
    process.waitForFinished(10000);
    return result;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString picture;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--picture")) {
        picture = arguments.at(1);
        arguments = arguments.mid(2);
    }
    const int runs = arguments.size() > 0 ? arguments.at(0).toInt() : 7;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString program = arguments.size() > 1 ? arguments.at(1) : binDir + QStringLiteral("/../../bin/Zantor");
    const QString bare = arguments.size() > 2 ? arguments.at(2) : binDir + QStringLiteral("/bench_startup_bare");
    const QString floor = arguments.size() > 3 ? arguments.at(3) : binDir + QStringLiteral("/bench_startup_floor");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("no display\n");
        return 1;
    }
    QTemporaryDir work;
    // The program's registry and settings stay out of the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZANTOR_REGISTRY_FILE"), work.filePath(QStringLiteral("registry.ini")));
    environment.insert(QStringLiteral("ZANTOR_SETTINGS_FILE"), work.filePath(QStringLiteral("app.ini")));
    const QString programDir = QFileInfo(program).absolutePath();

    if (!picture.isEmpty())
        return timeToFirstFrame(display, program, programDir, environment, picture) > 0 ? 0 : 1;
    std::printf("load before the run: %s\n", qPrintable(loadAverage()));
    std::vector<double> programMs, bareMs, ratios, floorMs, floorRatios, windowMs;
    for (int run = 0; run < runs; ++run) {
        const double p = timeToFirstFrame(display, program, programDir, environment) - splashHoldMs;
        const double b = timeToFirstFrame(display, bare, work.path(), environment);
        const double f = timeToFirstFrame(display, floor, programDir, environment) - splashHoldMs;
        if (p <= -splashHoldMs || b < 0 || f <= -splashHoldMs) {
            std::printf("run %d failed (program %.1f, bare %.1f, floor %.1f)\n", run + 1, p, b, f);
            return 1;
        }
        programMs.push_back(p);
        bareMs.push_back(b);
        ratios.push_back(p / b);
        floorMs.push_back(f);
        floorRatios.push_back(f / b);
        windowMs.push_back(p - f);
        std::printf("  run %d: program %.1f ms (without the hold), bare %.1f ms, ratio %.2f; floor %.1f ms\n", run + 1, p,
                    b, p / b, f);
        std::fflush(stdout);
    }
    std::printf("%d alternated runs, process start to the main window's first frame; median [min..max]\n", runs);
    std::printf("program (without the %.0f ms hold) %s ms\n", splashHoldMs, Spread::of(programMs).text().c_str());
    std::printf("bare Qt window + QCustomPlot      %s ms\n", Spread::of(bareMs).text().c_str());
    std::printf("ratio per pair                    %s\n", Spread::of(ratios).text(5, 2).c_str());
    std::printf("floor: the bare window behind the program's libraries, splash, font, sheet and hold\n");
    std::printf("floor (without the hold)          %s ms\n", Spread::of(floorMs).text().c_str());
    std::printf("floor against bare, per run       %s\n", Spread::of(floorRatios).text(5, 2).c_str());
    std::printf("program's window beyond the floor %s ms (twice the bare time leaves it %.1f ms)\n",
                Spread::of(windowMs).text().c_str(), 2 * Spread::of(bareMs).median - Spread::of(floorMs).median);
    std::printf("load after the run: %s\n", qPrintable(loadAverage()));
    XCloseDisplay(display);
    return 0;
}

