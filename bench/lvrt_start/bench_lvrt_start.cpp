// How long Start holds the window: runs of a few seconds against the fake analyser on 127.0.0.1,
// one after another, timing the Start action from its trigger to its return (the window is frozen
// for that long), and then the steps of a Start on their own. Run under a display (xvfb-run).
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "tests/support/FakeAnalyser.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// Runs this thread's event loop while polling, so timers and queued signals are still delivered
// during the wait. The limit is soft, since it is checked only between event slices, and the
// condition is read once more at the end so that one met in the last slice still counts.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Counts only what runs before step returns; work it leaves to the event loop or to another thread
// is not in the figure.
double msOf(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Relative paths now resolve in the temporary directory, which is declared before the page and
    // so is removed after it.
    QDir::setCurrent(dir.path());

    FakeAnalyser fake;
    if (!fake.listen())
        return 1;
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    LVRT page(QString(), ip, port, nullptr);
    page.resize(1600, 1000);
    page.show();
    page.m_connectAction->trigger();
    if (!waitFor([&] { return page.session()->isConnected(); }, 10000)) {
        std::printf("no connection\n");
        return 1;
    }

    // Text that is not a number becomes 0, which skips the loop and leaves just the step timings.
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 6;
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 4;
    std::printf("Start action, trigger to return (window frozen), %d runs of %d s:\n", runs, seconds);
    for (int run = 1; run <= runs; ++run) {
        page.m_timingSpin->setValue(seconds);
        const double start = msOf([&] { page.m_startAction->trigger(); });
        // Outside the timed span: the limit is 5 s past the run's length, so 4 s gives 9000 ms.
        waitFor([&] { return !page.session()->isAcquiring(); }, (seconds + 5) * 1000);
        std::printf("  run %d: Start %.1f ms, %llu samples recorded\n", run, start,
                    static_cast<unsigned long long>(page.session()->sampleCount()));
        std::fflush(stdout);
    }

    std::printf("Steps of a Start on their own:\n");
    LvrtStoreWorker* store = page.store();
    const QString path = QDir::current().filePath(QStringLiteral("LVRT.h5"));
    // The blocking call returns once the lambda has run in the store's thread, so the time
    // includes any wait in its queue. The store must live in another thread, or this would
    // deadlock.
    const double storeInit = msOf([&] {
        QMetaObject::invokeMethod(store, [store, path] { store->StoreInit(path, 6, 12800); },
                                  Qt::BlockingQueuedConnection);
    });
    const double storeStop = msOf([&] {
        QMetaObject::invokeMethod(store, [store] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    });
    const double clear = msOf([&] { page.clearChart(); });
    const double rebuild = msOf([&] { page.rebuildChartForRecording(); });
    const double reset = msOf([&] { page.resetEventsForStart(); });
    std::printf("  store set-up %.1f ms (its end %.1f ms), chart clear %.1f ms, chart rebuild %.1f ms, "
                "event reset %.1f ms\n",
                storeInit, storeStop, clear, rebuild, reset);
    return 0;
}
