// The interpolating CSV viewer beside the plain one on the same file: the load time, the peak
// resident memory of the process and its growth over the empty window, and the time to drag two
// columns in as curves and draw the chart at full width. Each run is a fresh process of its own
// (this program started again with --part), alternated; medians [min..max] and the ratios
// interpolating / plain are printed with the machine's load, and the longest the window's events
// waited while a curve was added and drawn (a timer of 1 ms notes each turn of the event loop).
// Prints its figures; nothing is asserted.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_lerp_viewer [rows, default 1000000] [value columns, default 8]
//       [runs, default 3] [file, default a temporary one]
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "bench/csv_viewer/CsvBenchFile.h"
#include "bench/csv_viewer/ViewerBench.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/UiInputLerp.h"
#include "viewers/data/DataStorage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// One viewer: the file loaded as the main window's command loads it (the million-row question
// answered OK), two columns dragged in, the chart drawn.
int viewerPart(const QString& kind, const QString& path)
{
    ViewerBench::answerBoxes();
    std::unique_ptr<UiInput> viewer(kind == QLatin1String("lerp") ? new UiInputLerp : new UiInput);
    viewer->resize(1920, 1080);
    viewer->show();
    QCoreApplication::processEvents();
    const double before = PeakMemory::residentMiB();
    PeakMemory::reset();
    QElapsedTimer timer;
    timer.start();
    if (!viewer->loadCsvFile(path, true))
        return 1;
    const double loadS = timer.nsecsElapsed() / 1e9;
    const double loadPeak = PeakMemory::peakMiB();
    QStringList tags;
    for (QTreeWidgetItemIterator it(viewer->dataSourceTree); *it; ++it)
        if ((*it)->type() == 2)
            tags << (*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0);
    QCustomPlot* chart = viewer->canvas->plotQh->plot();
    qint64 lastTurn = 0;
    qint64 longestWait = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        longestWait = std::max(longestWait, now - lastTurn);
        lastTurn = now;
    });
    timer.restart();
    turns.start(1);
    for (int k = 0; k < 2; ++k) {
        lastTurn = timer.nsecsElapsed();
        viewer->addGraph(tags.value(k));
        chart->replot(QCustomPlot::rpImmediateRefresh);
        longestWait = std::max(longestWait, timer.nsecsElapsed() - lastTurn);
    }
    turns.stop();
    const double curvesS = timer.nsecsElapsed() / 1e9;
    const double longestS = longestWait / 1e9;
    std::printf("%.4f %.1f %.1f %.4f %.1f %d %.4f\n", loadS, loadPeak, loadPeak - before, curvesS, PeakMemory::peakMiB(),
                viewer->canvas->storage->rowCount(), longestS);
    return 0;
}

struct Figures
{
    std::vector<double> load, peak, growth, curves, peakWithCurves, longestCurve;
    int rows = 0;
};

bool runOnce(const QString& kind, const QString& path, Figures* figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--part"), kind, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (f.size() < 7)
        return false;
    figures->load.push_back(f[0].toDouble());
    figures->peak.push_back(f[1].toDouble());
    figures->growth.push_back(f[2].toDouble());
    figures->curves.push_back(f[3].toDouble());
    figures->peakWithCurves.push_back(f[4].toDouble());
    figures->rows = f[5].toInt();
    figures->longestCurve.push_back(f[6].toDouble());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewerBench::quietLogs();
    const QStringList args = app.arguments();
    if (const int code = ViewerBench::runPartIfAsked(args, viewerPart); code >= 0)
        return code;

    const qint64 rows = args.size() > 1 ? args.at(1).toLongLong() : 1000000;
    const int columns = args.size() > 2 ? args.at(2).toInt() : 8;
    const int runs = args.size() > 3 ? args.at(3).toInt() : 3;
    const QString path = args.size() > 4 ? args.at(4)
                                         : QDir::tempPath() + QStringLiteral("/zantor-bench-lerp-%1x%2.csv").arg(rows).arg(columns);
    const bool made = !QFile::exists(path);
    if (made && !CsvBenchFile::write(path, rows, columns)) {
        std::printf("cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("file %s: %lld rows, a time and %d value columns, %.1f MiB\n", qPrintable(path), rows, columns,
                QFileInfo(path).size() / 1048576.0);
    const QString loadBefore = loadAverage();
    Figures plain, lerp;
    for (int r = 0; r < runs; ++r) {
        if (!runOnce(QStringLiteral("plain"), path, &plain) || !runOnce(QStringLiteral("lerp"), path, &lerp)) {
            std::printf("a run FAILED\n");
            return 1;
        }
    }
    const auto line = [](const char* what, const std::vector<double>& p, const std::vector<double>& l, const char* unit,
                         int decimals) {
        const Spread a = Spread::of(p), b = Spread::of(l);
        std::printf("%-34s plain %s %s   interpolating %s %s   ratio %.2f\n", what, a.text(7, decimals).c_str(), unit,
                    b.text(7, decimals).c_str(), unit, b.median / a.median);
    };
    std::printf("rows loaded: plain %d, interpolating %d\n", plain.rows, lerp.rows);
    line("load", plain.load, lerp.load, "s", 3);
    line("peak memory after the load", plain.peak, lerp.peak, "MiB", 0);
    line("growth over the empty window", plain.growth, lerp.growth, "MiB", 0);
    line("two curves dragged in and drawn", plain.curves, lerp.curves, "s", 3);
    line("longest wait of the window's events", plain.longestCurve, lerp.longestCurve, "s", 3);
    line("peak memory with the curves", plain.peakWithCurves, lerp.peakWithCurves, "MiB", 0);
    std::printf("load average before %s, after %s\n", qPrintable(loadBefore), qPrintable(loadAverage()));
    if (made && args.size() <= 4)
        QFile::remove(path);
    return 0;
}
