// Opens and draws a CSV file of about 1 GB in the plain CSV viewer: the load time and the peak
// memory beside a plain line-by-line read of the same file, then the redraw time of the chart at
// full width with one and with four curves. The file is generated first (or reused when given
// and present): a time stamp and ten values per row, so that 1 GB stays under the viewer's ten
// million rows.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_csv_viewer [file.csv] [megabytes]

#include "bench/csv_viewer/ViewerBench.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/DataStorage.h"
#include "toolkit/widgets/DragTreeWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <cstdio>

namespace {
qint64 statusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The high-water mark starts again from what is resident now, so each phase shows its own peak.
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

void generate(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("Time,U1,U2,U3,I1,I2,I3,P,Q,S,F\n");
    QByteArray block;
    block.reserve(8 << 20);
    qint64 written = 0;
    for (qint64 r = 0; written < bytes; ++r) {
        // One row a millisecond from 2024-03-01 00:00:00 (a day holds 86.4 M rows, more than any run).
        char stamp[32];
        const qint64 ms = r % 1000, s = r / 1000;
        std::snprintf(stamp, sizeof stamp, "2024-03-01 %02lld:%02lld:%02lld:%03lld", s / 3600, s / 60 % 60, s % 60, ms);
        block += stamp;
        const double phase = double(r) * 2 * M_PI / 256.0;
        for (int c = 0; c < 10; ++c) {
            char field[32];
            const int n = std::snprintf(field, sizeof field, ",%.4f", 325.0 * std::sin(phase + c) + (r % 1000 == 0 ? 40 : 0));
            block.append(field, n);
        }
        block += '\n';
        if (block.size() > (7 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

double redrawMs(QCustomPlot* plot, int times)
{
    plot->replot();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        plot->replot(QCustomPlot::rpImmediateRefresh);
    return double(timer.nsecsElapsed()) / 1e6 / times;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + QStringLiteral("/zantor-bench-1g.csv");
    const qint64 megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 1024;
    const bool made = !QFile::exists(path);
    if (made) {
        QElapsedTimer timer;
        timer.start();
        generate(path, megabytes << 20);
        std::printf("generated %s: %.1f MB in %.1f s\n", qPrintable(path), QFile(path).size() / 1048576.0,
                    timer.elapsed() / 1000.0);
    }
    std::printf("file: %.1f MB\n", QFile(path).size() / 1048576.0);

    resetPeak();
    const qint64 baseKb = statusKb("VmRSS:");
    {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        qint64 lines = 0;
        while (!file.atEnd()) {
            file.readLine();
            ++lines;
        }
        std::printf("plain line-by-line read: %lld lines in %.2f s, peak memory %.0f MB (+%.0f MB)\n", lines,
                    timer.elapsed() / 1000.0, statusKb("VmHWM:") / 1024.0, (statusKb("VmHWM:") - baseKb) / 1024.0);
    }

    ViewerBench::answerBoxes();
    auto* viewer = new UiInput;
    viewer->resize(1920, 1080);
    viewer->show();
    QCoreApplication::processEvents();
    resetPeak();
    const qint64 beforeKb = statusKb("VmRSS:");
    QElapsedTimer load;
    load.start();
    const bool ok = viewer->loadCsvFile(path, true);
    const double loadS = load.elapsed() / 1000.0;
    std::printf("viewer load: %s, %d rows in %.2f s, peak memory %.0f MB (+%.0f MB)\n", ok ? "ok" : "FAILED",
                viewer->canvas->storage->rowCount(), loadS, statusKb("VmHWM:") / 1024.0,
                (statusKb("VmHWM:") - beforeKb) / 1024.0);

    QStringList tags;
    for (QTreeWidgetItemIterator it(viewer->dataSourceTree); *it; ++it)
        if ((*it)->type() == 2)
            tags << (*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0);
    QCustomPlot* plot = viewer->canvas->plotQh->plot();
    QElapsedTimer curve;
    curve.start();
    viewer->addGraph(tags.value(0));
    std::printf("first curve added in %.2f s\n", curve.elapsed() / 1000.0);
    viewer->fullScreenButton->click();
    QCoreApplication::processEvents();
    std::printf("chart plot %d x %d px\n", plot->width(), plot->height());
    std::printf("redraw, 1 curve at full width: %.1f ms\n", redrawMs(plot, 10));
    for (int c = 1; c < 4; ++c)
        viewer->addGraph(tags.value(c));
    QCoreApplication::processEvents();
    std::printf("redraw, 4 curves at full width: %.1f ms\n", redrawMs(plot, 10));
    std::printf("peak memory with 4 curves: %.0f MB\n", statusKb("VmHWM:") / 1024.0);
    viewer->close();
    delete viewer;
    if (made && argc <= 1)
        QFile::remove(path);
    return ok ? 0 : 1;
}
