// Fault recorder chart on a one-hour recording, browsed after an import as a user does: for each view
// width the level of detail the store chose, the redraw from the recording view (fetch + graph data)
// and the replot of the whole chart, best and median of several runs.
// Usage: vodevu_chart_bench [--file recording.h5] [--keep] [--runs N] [--picture page.png]
//        (needs a display: xvfb-run); --picture keeps a picture of the page browsing the 10 min window.
// Without --file a one-hour synthetic recording is written to a temporary folder and deleted at the end.
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "tests/support/SyntheticRecording.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "ui/test/vodevu/session/VodEvuSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString file;
    bool keep = false;
    int runs = 7;
    QString picture;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--file" && i + 1 < argc)
            file = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--keep")
            keep = true;
        else if (a == "--runs" && i + 1 < argc)
            runs = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (a == "--picture" && i + 1 < argc)
            picture = QString::fromLocal8Bit(argv[++i]);
    }

    QTemporaryDir temp;
    temp.setAutoRemove(!keep);
    constexpr qint64 Hour = 3600LL * 12800;
    if (file.isEmpty()) {
        const qint64 free = QStorageInfo(temp.path()).bytesAvailable();
        if (free < 8LL * 1024 * 1024 * 1024) {
            std::printf("not enough free disk for the one-hour recording (%lld MB free)\n", free / 1048576);
            return 1;
        }
        file = temp.filePath(QStringLiteral("VodEvu_hour.h5"));
        QElapsedTimer written;
        written.start();
        SyntheticRecording recording;
        recording.liveChannels = 6;
        recording.dips = {{Hour / 2, Hour / 2 + 12800, 0.2, 0x7, 20.0, 256, 1280}};
        if (!recording.writeFile(file, Hour)) {
            std::printf("could not write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("one-hour recording written in %.1f s, %.0f MB\n", written.elapsed() / 1000.0,
                    QFileInfo(file).size() / 1048576.0);
    }

    // The page's notices (import finished) would wait for a click.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    dismiss.start(50);

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    VodEvu page(QString(), ip, port);
    page.resize(1920, 1080);
    page.show();
    QSignalSpy imported(page.session(), &VodEvuSession::importFinished);
    QElapsedTimer importTime;
    importTime.start();
    page.session()->importRecording(file);
    if (!imported.wait(600000) || !imported.first().at(0).toBool()) {
        std::printf("import failed\n");
        return 1;
    }
    QElapsedTimer settle;
    settle.start();
    while (!page.hasData && settle.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 total = qint64(page.liveSamples);
    std::printf("imported %lld samples in %.1f s\n", total, importTime.elapsed() / 1000.0);
    // The import's closing notice is not waited for.
    QCoreApplication::processEvents();

    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    struct Width { const char* name; qint64 samples; };
    const Width widths[] = {{"whole hour", total}, {"10 min", 600LL * 12800}, {"1 min", 60LL * 12800},
                            {"20 s", 20LL * 12800}, {"1 s", 12800}};
    std::printf("\n%-11s %6s %8s | %14s %14s | %14s %14s\n", "width", "level", "points", "redraw best", "redraw med",
                "replot best", "replot med");
    for (const Width& w : widths) {
        QList<double> redraw;
        QList<double> replot;
        qint64 points = 0;
        for (int r = 0; r < runs; ++r) {
            // A different window each run, so no run meets the last one's data.
            const qint64 centre = total / 2 + (r - runs / 2) * qMin<qint64>(w.samples / 4, 12800 * 60);
            const qint64 from = qBound<qint64>(0, centre - w.samples / 2, qMax<qint64>(0, total - w.samples));
            plot->xAxis->setRange(double(from), double(from + w.samples));
            page.redrawTimer.stop();
            QElapsedTimer t;
            t.start();
            page.refreshPlotFromPyramid();
            redraw.append(t.nsecsElapsed() / 1e6);
            t.restart();
            plot->replot(QCustomPlot::rpImmediateRefresh);
            replot.append(t.nsecsElapsed() / 1e6);
            points = 0;
            for (int g = 0; g < plot->graphCount(); ++g)
                points += plot->graph(g)->dataCount();
        }
        if (!picture.isEmpty() && w.samples == 600LL * 12800)
            page.grab().save(picture);
        std::printf("%-11s %6d %8lld | %11.1f ms %11.1f ms | %11.1f ms %11.1f ms\n", w.name, page.viewLevel, points,
                    *std::min_element(redraw.begin(), redraw.end()), median(redraw),
                    *std::min_element(replot.begin(), replot.end()), median(replot));
    }
    return 0;
}
