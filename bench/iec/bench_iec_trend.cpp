// The normal-data trend of the IEC panel over a day's recording (500 ms rows, 172800 of them,
// written by the panel's own store): the time from the "All" button to the drawn chart (the minute
// buckets read, the chart built and drawn) at full width, and the redraw at a range of one hour;
// then the live trend of an hour of rounds in memory at 50 ms (72000 rows), decimated per pixel.
#include "app/UiTest.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "iec/store/IecDiskStore.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include <qcustomplot.h>

#include <cmath>
#include <cstdio>

namespace {
double timed(const std::function<void()>& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    registerPanelIecPage();
    UiTest workspace(QStringLiteral("bench"), QStringLiteral("T537H-IEC test"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("1"));
    auto* panel = qobject_cast<PanelIec*>(workspace.tabs()->widget(0));
    workspace.resize(1920, 1000);
    workspace.show();
    QCoreApplication::processEvents();
    IecSession* s = panel->iecSession();
    IecDiskStore* store = s->store;
    QString err;
    if (!store->begin(QStringLiteral("bench"), 500, QString(), &err)) {
        std::printf("cannot record: %s\n", qPrintable(err));
        return 1;
    }
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 86400000LL;
    QList<double> row(108, 0.0);
    for (int i = 0; i < 172800; ++i) {
        for (int u = 0; u < 12; ++u)
            row[u] = 230.0 + 5.0 * std::sin(i / 7200.0 + u) + 0.3 * std::sin(i * 0.7);
        store->append(start + 500LL * i, row);
        while (store->rows() < i - 15000)
            QThread::msleep(1);
    }
    store->end();
    s->trendFromStore = true;
    panel->tabBar->setCurrentIndex(1);
    panel->tabBar->setCurrentIndex(0);
    QCoreApplication::processEvents();
    std::printf("IEC panel normal-data trend, 24 h at 500 ms (172800 rows), chart %d px wide\n",
                panel->voltPlot->axisRect()->width());
    for (int run = 0; run < 3; ++run) {
        const double full = timed([&] {
            panel->spanAllBtn->click();
            panel->voltPlot->replot();
        });
        const double last = panel->voltPlot->xAxis->range().upper;
        const double hour = timed([&] {
            panel->voltPlot->xAxis->setRange(last - 3600, last);
            QMetaObject::invokeMethod(panel, "redrawTrendView");
            panel->voltPlot->replot();
        });
        std::printf("  run %d: full width %6.1f ms (%d points), 1 h %6.1f ms\n", run + 1, full,
                    panel->voltPlot->graph(0)->dataCount(), hour);
        panel->voltPlot->xAxis->setRange(start / 1000.0, last);
    }
    // The live trend: an hour of 50 ms rounds in memory.
    panel->spanLiveBtn->click();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < 72000; ++i) {
        row[0] = 230.0 + 5.0 * std::sin(i / 3000.0);
        s->history.append({now - 3600000LL + 50LL * i, row});
    }
    for (int run = 0; run < 3; ++run) {
        const double live = timed([&] {
            QMetaObject::invokeMethod(panel, "redrawTrendView");
            panel->voltPlot->replot();
        });
        std::printf("  live hour of 72000 rounds: %6.1f ms (%d points drawn)\n", live,
                    panel->voltPlot->graph(0)->dataCount());
    }
    return 0;
}
