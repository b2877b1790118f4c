// The GUI thread during a Normal data acquisition of the IEC panel against the fake meter: the
// longest time the event loop did not come round (a 1 ms timer's largest gap) during a run of
// 60 s (or the seconds given as the first argument), once on the trend view at the fastest
// sampling interval and once on the waveform view, whose 8 KiB blocks come every 2 s.
#include "app/UiTest.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "tests/support/FakeIecMeter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {

struct Run
{
    qint64 longestGapMs = 0;
    int rows = 0;
};

Run acquire(PanelIec* panel, int seconds)
{
    IecSession* s = panel->iecSession();
    Run run;
    const int before = int(s->history.size());
    QElapsedTimer clock;
    QElapsedTimer beat;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (beat.isValid())
            run.longestGapMs = qMax(run.longestGapMs, beat.elapsed());
        beat.restart();
    });
    panel->actStart->trigger();
    ticker.start();
    clock.start();
    while (clock.elapsed() < 1000LL * seconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ticker.stop();
    panel->actStop->trigger();
    run.rows = int(s->history.size()) - before;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    registerPanelIecPage();
    FakeIecMeter meter;
    if (!meter.listen())
        return 1;
    UiTest workspace(QStringLiteral("bench"), QStringLiteral("T537H-IEC test"), meter.address(), meter.portText());
    auto* panel = qobject_cast<PanelIec*>(workspace.tabs()->widget(0));
    workspace.resize(1600, 900);
    workspace.show();
    panel->actConnect->trigger();
    QElapsedTimer wait;
    wait.start();
    while (!panel->iecSession()->linkUp && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!panel->iecSession()->linkUp) {
        std::printf("connect failed\n");
        return 1;
    }
    std::printf("IEC panel, Normal data for %d s against the fake meter: longest GUI-thread stall\n", seconds);
    panel->intervalCombo->setCurrentIndex(0); // 50 ms
    const Run trend = acquire(panel, seconds);
    std::printf("  trend view, 50 ms interval:   %5lld ms longest stall, %d rows (%.1f rows/s)\n",
                trend.longestGapMs, trend.rows, trend.rows / double(seconds));
    panel->tabBar->setCurrentIndex(1);
    const Run wave = acquire(panel, seconds);
    std::printf("  waveform view (500 ms rounds): %5lld ms longest stall, %d rows (%.1f rows/s)\n",
                wave.longestGapMs, wave.rows, wave.rows / double(seconds));
    return 0;
}
