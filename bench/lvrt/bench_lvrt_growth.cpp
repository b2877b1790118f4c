// The LVRT page's chart on recordings of growing length, up to a day, imported as a user browses
// one after a run: for every window of bench_lvrt_chart (the whole recording, 10 min, 1 min, 10 s,
// 1 s, 10 ms about the middle) the page's fetch (the store's recording view picks the level and
// reduces it, the page fills its 36 graphs) and the chart's replot, first on a window the store
// has read nothing of (cold: none of its points kept from the file), then a neighbouring window
// each run; and the peak resident memory of the import, the chart's set-up and every fetch and
// draw. It says whether every window took under 50 ms (fetch + draw, every run, the cold one
// included) and the memory stayed under 1 GB, for every length. Then it times the scans of the
// whole recording (the store's event pass and the LVRT scan) and their peak memory.
//
// Each recording is written by LongRecording (its levels as the store builds them, its samples
// around the middle only) and shown in a process of its own, so that each length's peak is its
// own; the file is removed afterwards unless --keep. Every fetch starts with the processor's
// caches holding other data; the memory that took them is given back before the peak is counted.
//
// Usage: bench_lvrt_growth [--hours 0.17,1,4,8,24] [--runs N] [--l1-budget MiB] [--keep]   (needs a display)

#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "bench/lvrt/LongRecording.h"
#include "bench/lvrt/LvrtChartBench.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using LvrtChartBench::kRate;

constexpr double kWindowGoalMs = 50.0;
constexpr double kMemoryGoalMB = 1000.0;
// The rows stored about the middle: the full-rate windows, their neighbours and the rows kept
// around them.
constexpr qint64 kRowsAround = 30 * 12800;

double megabytes(double mebibytes)
{
    return mebibytes * 1048576.0 / 1e6;
}

QString loadText()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(fields.value(0)), QString::fromLatin1(fields.value(1)),
                                          QString::fromLatin1(fields.value(2)));
}

// The chart of one recording, in this process: every window, then the peak. The last line,
// "result <slowest fetch + draw ms> <peak MB> <level 1 in RAM>", is for the parent.
int showRecording(const QString& path, qint64 samples, int runs, qint64 l1BudgetMiB)
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    LVRT page(QString(), ip, port, nullptr);
    if (l1BudgetMiB >= 0)
        page.store()->setL1RamBudget(l1BudgetMiB << 20);
    double importSeconds = 0;
    if (!LvrtChartBench::openRecording(page, path, samples, &importSeconds))
        return 1;
    LvrtStoreWorker* store = page.store();
    QCustomPlot* plot = page.m_drop->plotQh->plot();
    const int pixels = plot->axisRect(0)->width();
    double peak = PeakMemory::peakMiB();
    const bool resident = store->rawPyramid()->isL1Resident();
    std::printf("imported in %.1f s; level 1 in RAM: %s; level 2 and its tiers: %.0f MB; after the import and the "
                "chart's set-up: %.0f MB resident, peak %.0f MB; %d pixel columns\n",
                importSeconds, resident ? "yes" : "no",
                (store->rawPyramid()->l2MemoryBytes() + store->rmsPyramid()->l2MemoryBytes()) / 1e6,
                megabytes(PeakMemory::residentMiB()), megabytes(peak), pixels);
    std::printf("  %-7s %-5s | %-9s %-9s | %-25s | %-25s | %s\n", "window", "level", "cold", "draw", "fetch (ms)",
                "draw (ms)", "fetch + draw, slowest");

    double slowest = 0;
    for (const LvrtChartBench::Window& w : LvrtChartBench::windows(samples)) {
        const double from = LvrtChartBench::windowFrom(samples, w);
        const double to = LvrtChartBench::windowTo(samples, w);
        // A window the store has read nothing of from the file yet.
        store->view()->forgetKeptRows();
        std::vector<double> fetches, draws;
        double cold = 0;
        double coldDraw = 0;
        double worst = 0;
        for (int r = 0; r <= runs; ++r) {
            // The memory that evicted the caches is given back before the peak is counted again.
            const LvrtChartBench::Redraw drawn =
                LvrtChartBench::redraw(page, from + r, to + r, true, PeakMemory::reset);
            const double fetch = drawn.fetch;
            const double draw = drawn.draw;
            peak = std::max(peak, PeakMemory::peakMiB());
            worst = std::max(worst, fetch + draw);
            if (r == 0) {
                cold = fetch;
                coldDraw = draw;
                continue;
            }
            fetches.push_back(fetch);
            draws.push_back(draw);
        }
        slowest = std::max(slowest, worst);
        // The levels the view took (after the runs: asking before would have read the window).
        RecordingRequest request;
        request.series = {0, 12};
        request.from = qint64(from);
        request.to = qint64(to);
        request.pixels = pixels;
        RecordingWindow window;
        store->view()->fetch(request, window);
        const std::string level =
            std::to_string(window.curves.value(0).level) + "/" + std::to_string(window.curves.value(1).level);
        std::printf("  %-7s %-5s | %9.3f %9.1f | %-25s | %-25s | %6.1f\n", w.name, level.c_str(), cold, coldDraw,
                    Spread::of(fetches).text(6, 3).c_str(), Spread::of(draws).text().c_str(), worst);
        std::fflush(stdout);
    }
    std::printf("  peak resident memory: %.0f MB\n", megabytes(peak));

    // The scans of the whole recording, on level 1 wherever the store keeps it: the store's event
    // pass (the fault recorder's) and the LVRT recalculation's scan, one after the other.
    PeakMemory::reset();
    QElapsedTimer clock;
    clock.start();
    store->detectEventsAsync();
    const double passSeconds = clock.restart() / 1000.0;
    LvrtCaptureCondition dips;
    dips.name = QStringLiteral("Bench");
    dips.Edy = 115.0;
    dips.Eu = 230.0;
    dips.Edl = 10.0;
    dips.Ep = 1.0;
    const QList<LvrtEvent> found = LvrtFullScan::scanRecording(store, {dips}, {12});
    const double scanSeconds = clock.elapsed() / 1000.0;
    std::printf("  scans of the whole recording: event pass %.2f s (%lld events), LVRT scan %.2f s (%lld dips, "
                "first at %.0f); peak resident memory during them %.0f MB\n",
                passSeconds, qlonglong(store->events().size()), scanSeconds, qlonglong(found.size()),
                found.isEmpty() ? -1.0 : found.first().t0, megabytes(PeakMemory::peakMiB()));
    std::printf("result %.3f %.1f %d\n", slowest, megabytes(peak), resident ? 1 : 0);
    return 0;
}

struct Length
{
    double hours = 0;
    double writeSeconds = 0;
    double fileGB = 0;
    double slowestMs = -1;
    double peakMB = -1;
    bool resident = false;
    QString loadBefore;
    QString loadAfter;
};

// Runs this program again with arguments, its output passed on; the last "result" line it printed.
QString runChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForStarted())
        return QString();
    QString result;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(1000);
        pending += child.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            // The page's own log lines ("[date time] [info] ...") are left out.
            if (line.startsWith("result "))
                result = QString::fromLatin1(line.mid(7));
            else if (!line.startsWith("[20"))
                std::printf("%s\n", line.constData());
        }
        std::fflush(stdout);
    }
    child.waitForFinished(-1);
    return child.exitCode() == 0 ? result : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto value = [&args](const QString& name) {
        const int i = int(args.indexOf(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString runsText = value(QStringLiteral("--runs"));
    const int runs = std::max(1, runsText.isEmpty() ? 5 : runsText.toInt());
    // The children: one writes a recording, one shows it.
    if (args.contains(QStringLiteral("--write"))) {
        if (!LongRecording::write(value(QStringLiteral("--write")), value(QStringLiteral("--samples")).toLongLong(),
                                  kRowsAround))
            return 1;
        std::printf("result written, peak %.0f MB while writing\n", megabytes(PeakMemory::peakMiB()));
        return 0;
    }
    // --l1-budget: the memory level 1 may take, in MiB, in place of the store's.
    const QString budgetText = value(QStringLiteral("--l1-budget"));
    const qint64 budget = budgetText.isEmpty() ? -1 : budgetText.toLongLong();
    if (args.contains(QStringLiteral("--show")))
        return showRecording(value(QStringLiteral("--show")), value(QStringLiteral("--samples")).toLongLong(), runs,
                             budget);

    QList<double> hours;
    for (const QString& h : (value(QStringLiteral("--hours")).isEmpty() ? QStringLiteral("0.17,1,4,8,24")
                                                                         : value(QStringLiteral("--hours")))
                                .split(QLatin1Char(',')))
        hours.append(h.toDouble());
    const bool keep = args.contains(QStringLiteral("--keep"));
    std::vector<Length> lengths;
    for (const double h : hours) {
        Length length;
        length.hours = h;
        const qint64 samples = qint64(h * 3600 * kRate) / 64 * 64;
        const QString path = QDir::currentPath() + QStringLiteral("/bench_lvrt_growth_%1h.h5").arg(h);
        std::printf("\n== %.2f h (%lld samples), load %s\n", h, qlonglong(samples), qPrintable(loadText()));
        std::fflush(stdout);
        length.loadBefore = loadText();
        QElapsedTimer clock;
        clock.start();
        if (!QFileInfo::exists(path)) {
            const QString written =
                runChild({QStringLiteral("--write"), path, QStringLiteral("--samples"), QString::number(samples)});
            if (written.isEmpty()) {
                std::printf("cannot write %s\n", qPrintable(path));
                QFile::remove(path);
                return 1;
            }
            std::printf("%s\n", qPrintable(written));
        }
        length.writeSeconds = clock.elapsed() / 1000.0;
        length.fileGB = QFileInfo(path).size() / 1e9;
        std::printf("recording written in %.0f s: %.2f GB (%.0f GB free here)\n", length.writeSeconds, length.fileGB,
                    QStorageInfo(QDir::currentPath()).bytesAvailable() / 1e9);
        QStringList show{QStringLiteral("--show"), path, QStringLiteral("--samples"), QString::number(samples),
                         QStringLiteral("--runs"), QString::number(runs)};
        if (budget >= 0)
            show << QStringLiteral("--l1-budget") << QString::number(budget);
        const QString result = runChild(show);
        length.loadAfter = loadText();
        const QStringList fields = result.split(QLatin1Char(' '));
        if (fields.size() >= 3) {
            length.slowestMs = fields[0].toDouble();
            length.peakMB = fields[1].toDouble();
            length.resident = fields[2] == QLatin1String("1");
        }
        if (!keep)
            QFile::remove(path);
        lengths.push_back(length);
    }

    std::printf("\n%-8s | %-8s | %-10s | %-30s | %-14s | %s\n", "length", "level 1", "file",
                "slowest window (fetch + draw)", "peak memory", "load (1, 5, 15 min) before -> after");
    bool windowsMet = true;
    bool memoryMet = true;
    for (const Length& l : lengths) {
        const bool fast = l.slowestMs >= 0 && l.slowestMs < kWindowGoalMs;
        const bool small = l.peakMB >= 0 && l.peakMB < kMemoryGoalMB;
        windowsMet = windowsMet && fast;
        memoryMet = memoryMet && small;
        std::printf("%6.2f h | %-8s | %7.2f GB | %8.1f ms %-19s | %7.0f MB %-4s | %s -> %s\n", l.hours,
                    l.resident ? "in RAM" : "on file", l.fileGB, l.slowestMs, fast ? "(< 50 ms)" : "(NOT < 50 ms)",
                    l.peakMB, small ? "" : "(NOT < 1 GB)", qPrintable(l.loadBefore), qPrintable(l.loadAfter));
    }
    std::printf("\nevery window under 50 ms (fetch + draw, every run, the cold one included), every length: %s\n",
                windowsMet ? "YES" : "NO");
    std::printf("peak resident memory under 1 GB, every length: %s\n", memoryMet ? "YES" : "NO");
    return windowsMet && memoryMet ? 0 : 2;
}
