/*
 * Prepares the LVRT page for chart timing and measures single redraws of it. openRecording must
 * come first, since it imports the file and sizes the chart that redraw later uses. windowFrom and
 * windowTo turn a window's seconds into sample positions, which redraw takes as its axis range.
 * Each redraw flushes the processor's caches through evictCaches before its clock starts, so the
 * flush is not counted.
 */
#include "bench/lvrt/LvrtChartBench.h"

#include "store/LvrtStoreWorker.h"
#include "tests/support/SyntheticRecording.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace LvrtChartBench {

std::vector<Window> windows(qint64 samples)
{
    // The bench's --only option is compared with these names, so renaming one changes what that
    // option accepts.
    return {{"whole", samples / kRate}, {"10 min", 600}, {"1 min", 60}, {"10 s", 10}, {"1 s", 1}, {"10 ms", 0.01}};
}

double windowFrom(qint64 samples, const Window& window)
{
    // Capped at the recording's length: for one minute (768000 samples) the 10 min window becomes
    // 0 to 768000. In an hour, 10 s is 128000 samples wide and starts at 23040000 - 64000 =
    // 22976000.
    const double width = std::min(window.seconds * kRate, double(samples));
    return std::max(0.0, samples / 2.0 - width / 2.0);
}

double windowTo(qint64 samples, const Window& window)
{
    return windowFrom(samples, window) + std::min(window.seconds * kRate, double(samples));
}

bool openRecording(LVRT& page, const QString& path, qint64 samples, double* importSeconds)
{
    page.resize(1920, 1080);
    page.show();
    LvrtStoreWorker* store = page.store();
    // The page's own import handling would offer dialogs; the bench imports and sets the page up
    // itself, as the page does after an import.
    QObject::disconnect(page.session(), &RecordingSession::importFinished, &page, nullptr);
    QObject::disconnect(page.session(), &RecordingSession::importProgress, &page, nullptr);
    QElapsedTimer clock;
    clock.start();
    bool imported = false;
    QObject::connect(store, &LvrtStoreWorker::importFinished, &page, [&imported](bool ok, const QString&) {
        imported = ok;
    }, Qt::DirectConnection);
    // Blocks until the store's thread has run the import, so the clock covers all of it. The store
    // must live in another thread than the caller, or this call deadlocks.
    QMetaObject::invokeMethod(store, [store, path] { store->importFromH5(path); }, Qt::BlockingQueuedConnection);
    if (importSeconds)
        *importSeconds = clock.elapsed() / 1000.0;
    if (!imported) {
        std::printf("import of %s failed\n", qPrintable(path));
        return false;
    }
    // The count is the caller's, not read back from the import, so it must match the file.
    page.session()->setSampleCount(quint64(samples));
    page.clearChart();
    page.rebuildChartForRecording();
    page.m_chartReady = true;
    page.initLVRT();
    QApplication::processEvents();
    QCustomPlot* plot = page.m_drop->plotQh->plot();
    // The chart as wide as in the main window.
    for (int tries = 0; tries < 60 && plot->axisRect(0)->width() > kTargetColumns; ++tries) {
        const int excess = plot->axisRect(0)->width() - kTargetColumns;
        // Narrows by 1 to 20 pixels a try: an excess of 50 asks for 20, 20, then 10 if the chart
        // follows the page exactly. A chart already narrow enough keeps its width.
        page.resize(page.width() - std::max(1, std::min(excess, 20)), page.height());
        QApplication::processEvents();
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    return true;
}

void addMiddleDip(SyntheticRecording& recording, qint64 samples)
{
    SyntheticRecording::Dip dip;
    dip.start = samples / 2;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    dip.reactiveCurrent = 20.0;
    dip.responseDelay = 384;
    dip.powerRecovery = 2560;
    recording.dips << dip;
}

Redraw redraw(LVRT& page, double from, double to, bool giveBack, void (*before)())
{
    QCustomPlot* plot = page.m_drop->plotQh->plot();
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(from, to);
    evictCaches(giveBack);
    if (before)
        before();
    Redraw out;
    QElapsedTimer t;
    t.start();
    // A redraw still pending on the timer would repeat the fetch later, outside this measurement.
    page.m_redrawTimer->stop();
    page.refreshPlotFromPyramid();
    out.fetch = t.nsecsElapsed() / 1e6;
    t.restart();
    // Draws before returning; a queued replot would leave the drawing out of the time.
    plot->replot(QCustomPlot::rpImmediateRefresh);
    out.draw = t.nsecsElapsed() / 1e6;
    return out;
}

void evictCaches(bool giveBack)
{
    constexpr size_t kBytes = size_t(96) << 20;
    const auto touch = [](std::vector<unsigned char>& other) {
        // One write per 64 bytes, a common cache line size, reaches every line without touching
        // each byte.
        for (size_t i = 0; i < other.size(); i += 64)
            other[i] = static_cast<unsigned char>(other[i] + 1);
    };
    if (giveBack) {
        std::vector<unsigned char> other(kBytes, 1);
        touch(other);
        return;
    }
    // Allocated on the first such call and kept until exit, so later calls pay only for the
    // touching.
    static std::vector<unsigned char> other(kBytes, 1);
    touch(other);
}

}
