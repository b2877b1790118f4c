// Fetch and draw of the LVRT page's 36-graph chart on a one-hour recording, imported as a user
// browses it after a run, for windows of an hour down to 10 ms: the page's redraw through the
// store's recording view beside the redraw as the page did it before (levels worked out by the
// page, every point of the level drawn), in the same run.
//
// Usage: bench_lvrt_chart [--minutes N] [--runs N] [--keep]   (needs a display, e.g. xvfb-run)
// The recording is written once into the working folder ("bench_lvrt_1h.h5", about 1.1 GB for an
// hour) and reused by later runs; --keep leaves it there, otherwise it is removed at the end.

#include "store/LvrtStoreWorker.h"
#include "store/PyramidBucket.h"
#include "store/SamplePyramid.h"
#include "tests/support/SyntheticRecording.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kRate = 12800.0;

// The page's redraw before the recording view: raw rows from the ring or, stopped, from the file up
// to 20 s, level 1 up to 500 s, level 2 above; every point of the level goes into the graphs.
void previousRedraw(QCustomPlot* plot, LvrtStoreWorker* store)
{
    SamplePyramid* raw = store->rawPyramid();
    SamplePyramid* rms = store->rmsPyramid();
    QCPAxis* keyAxis = plot->axisRect(0)->axis(QCPAxis::atBottom);
    const QCPRange range = keyAxis->range();
    const qint64 width = qint64(range.upper - range.lower);
    const qint64 total = qint64(raw->totalRows());
    const qint64 lowerKey = qint64(range.lower);
    const qint64 upperKey = qint64(range.upper);
    const auto set = [plot](int g, const QVector<double>& keys, const QVector<double>& values) {
        if (g < plot->graphCount())
            plot->graph(g)->setData(keys, values, true);
    };
    bool drawn = false;
    if (width <= raw->l0Capacity()) {
        const qint64 start = std::max<qint64>(0, lowerKey);
        const qint64 end = std::min(total, upperKey);
        QList<float> rawRows;
        QList<float> rmsRows;
        if (start < end && store->readRawFromHdf5(quint64(start), quint64(end), rawRows)
            && store->readRmsFromHdf5(quint64(start), quint64(end), rmsRows)) {
            const qint64 n = end - start;
            QVector<double> keys(n);
            QVector<double> values(n);
            for (qint64 j = 0; j < n; ++j)
                keys[j] = double(start + j);
            for (int g = 0; g < 36; ++g) {
                const QList<float>& rows = g < 12 ? rawRows : rmsRows;
                const int w = g < 12 ? 12 : 24;
                const int c = g < 12 ? g : g - 12;
                for (qint64 j = 0; j < n; ++j)
                    values[j] = rows[j * w + c];
                set(g, keys, values);
            }
            drawn = true;
        }
    }
    if (!drawn && width <= 6400000) {
        for (SamplePyramid* pyr : {raw, rms}) {
            const qint64 f = pyr->l1Factor();
            const qint64 m = pyr->l1Count();
            const qint64 first = total / f - m;
            const qint64 from = std::max<qint64>(0, lowerKey / f - first);
            const qint64 to = std::min(m, upperKey / f - first);
            if (to <= from)
                continue;
            const bool isRaw = pyr == raw;
            QList<float> column;
            for (int c = 0; c < pyr->width(); ++c) {
                pyr->readL1Channel(c, from, to, column);
                QVector<double> keys;
                QVector<double> values;
                for (qsizetype j = 0; j < column.size(); ++j) {
                    const qint64 bucket = (first + from + (isRaw ? j : j / 2)) * f;
                    keys.append(double(isRaw || j % 2 == 0 ? bucket : bucket + f / 2));
                    values.append(column[j]);
                }
                set(isRaw ? c : 12 + c, keys, values);
            }
        }
        drawn = true;
    }
    if (!drawn) {
        for (SamplePyramid* pyr : {raw, rms}) {
            const qint64 g = pyr->l2Factor();
            const qint64 b = pyr->l2Count();
            const qint64 first = total / g - b;
            const qint64 from = std::max<qint64>(0, lowerKey / g - first);
            const qint64 to = std::min(b, upperKey / g - first);
            QList<PyramidBucket> buckets;
            pyr->readL2(from, to, buckets);
            const int w = pyr->width();
            const qint64 n = buckets.size() / w;
            for (int c = 0; c < w; ++c) {
                QVector<double> keys(2 * n);
                QVector<double> values(2 * n);
                for (qint64 j = 0; j < n; ++j) {
                    keys[2 * j] = keys[2 * j + 1] = double((first + from + j) * g);
                    values[2 * j] = buckets[j * w + c].min;
                    values[2 * j + 1] = buckets[j * w + c].max;
                }
                set(pyr == raw ? c : 12 + c, keys, values);
            }
        }
    }
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values[values.size() / 2];
}

struct Figures
{
    double fetch = 0;   // data into the graphs
    double replot = 0;  // drawing them
    int points = 0;     // points of graph 0 (U1)
};

template <typename Fetch>
Figures measure(QCustomPlot* plot, double from, double to, int runs, Fetch fetch)
{
    QList<double> fetches;
    QList<double> replots;
    Figures f;
    for (int r = 0; r < runs; ++r) {
        // A neighbouring window first, so every run really reads.
        plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(from + (r + 1), to + (r + 1));
        QElapsedTimer clock;
        clock.start();
        fetch();
        fetches.append(clock.nsecsElapsed() / 1e6);
        clock.restart();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        replots.append(clock.nsecsElapsed() / 1e6);
    }
    f.fetch = medianOf(fetches);
    f.replot = medianOf(replots);
    f.points = plot->graph(0)->dataCount();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&args](const QString& name, int fallback) {
        const int i = int(args.indexOf(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
    };
    const int minutes = option(QStringLiteral("--minutes"), 60);
    const int runs = std::max(1, option(QStringLiteral("--runs"), 5));
    const bool keep = args.contains(QStringLiteral("--keep"));
    const QString only = args.indexOf(QStringLiteral("--only")) >= 0 ? args.value(args.indexOf(QStringLiteral("--only")) + 1)
                                                                      : QString();
    const qint64 samples = qint64(minutes) * 60 * 12800;
    const QString path = QDir::currentPath() + QStringLiteral("/bench_lvrt_%1m.h5").arg(minutes);

    QElapsedTimer clock;
    if (!QFileInfo::exists(path)) {
        std::printf("writing a %d-minute recording to %s ...\n", minutes, qPrintable(path));
        std::fflush(stdout);
        clock.start();
        SyntheticRecording recording;
        SyntheticRecording::Dip dip;
        dip.start = samples / 2;
        dip.end = dip.start + 6400;
        dip.residual = 0.2;
        dip.reactiveCurrent = 20.0;
        dip.responseDelay = 384;
        dip.powerRecovery = 2560;
        recording.dips << dip;
        if (!recording.writeFile(path, samples)) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("written in %.0f s\n", clock.elapsed() / 1000.0);
    }

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    LVRT page(QString(), ip, port, nullptr);
    page.resize(1920, 1080);
    page.show();
    LvrtStoreWorker* store = page.store();
    // The page's own import handling would offer dialogs; the bench imports and sets the page up
    // itself, as the page does after an import.
    QObject::disconnect(page.session(), &RecordingSession::importFinished, &page, nullptr);
    QObject::disconnect(page.session(), &RecordingSession::importProgress, &page, nullptr);
    clock.start();
    bool imported = false;
    QObject::connect(store, &LvrtStoreWorker::importFinished, &page, [&imported](bool ok, const QString&) {
        imported = ok;
    }, Qt::DirectConnection);
    QMetaObject::invokeMethod(store, [store, path] { store->importFromH5(path); }, Qt::BlockingQueuedConnection);
    if (!imported) {
        std::printf("import of %s failed\n", qPrintable(path));
        return 1;
    }
    std::printf("recording: %s, %.2f GB\n", qPrintable(path), QFileInfo(path).size() / 1e9);
    std::printf("imported %lld samples (%.1f h) in %.1f s; level 1 in RAM: %s\n",
                qlonglong(store->rawPyramid()->totalRows()), samples / kRate / 3600.0, clock.elapsed() / 1000.0,
                store->rawPyramid()->isL1Resident() ? "yes" : "no");

    page.session()->setSampleCount(quint64(samples));
    page.clearChart();
    page.rebuildChartForRecording();
    page.m_chartReady = true;
    page.initLVRT();
    QApplication::processEvents();
    QCustomPlot* plot = page.m_drop->plotQh->plot();
    std::printf("chart: %d graphs in %d rows, %d pixel columns\n\n", plot->graphCount(), plot->axisRectCount(),
                plot->axisRect(0)->width());

    struct Window
    {
        const char* name;
        double seconds;
    };
    const Window windows[] = {{"whole", samples / kRate}, {"10 min", 600}, {"1 min", 60},
                              {"10 s", 10},               {"1 s", 1},      {"10 ms", 0.01}};
    std::printf("%-8s | %-42s | %-42s\n", "window", "recording view (ms): fetch + draw = total",
                "previous page code (ms): fetch + draw = total");
    bool allUnder = true;
    bool replotUnder = true;
    for (const Window& w : windows) {
        if (!only.isEmpty() && only != QLatin1String(w.name))
            continue;
        const double width = std::min(w.seconds * kRate, double(samples));
        const double from = std::max(0.0, samples / 2.0 - width / 2.0);
        const double to = from + width;
        const Figures now = measure(plot, from, to, runs, [&page] {
            page.m_redrawTimer->stop();
            page.refreshPlotFromPyramid();
        });
        const Figures before = measure(plot, from, to, runs, [plot, store] { previousRedraw(plot, store); });
        const double total = now.fetch + now.replot;
        allUnder = allUnder && total < 50.0;
        replotUnder = replotUnder && now.replot < 16.7;
        std::printf("%-8s | %7.1f + %6.1f = %7.1f  (%6d points) | %7.1f + %6.1f = %7.1f  (%7d points)\n", w.name,
                    now.fetch, now.replot, total, now.points, before.fetch, before.replot,
                    before.fetch + before.replot, before.points);
        std::fflush(stdout);
    }
    std::printf("\nevery window under 50 ms fetch + draw: %s; every replot under 16.7 ms: %s\n",
                allUnder ? "yes" : "NO", replotUnder ? "yes" : "NO");
    if (!keep)
        QFile::remove(path);
    return 0;
}
