// The "Export" of a motor page's data table: 12 channels of n samples and their time column
// written as the page writes it (MotorDataExport::saveTableCsv, through the platform's writer),
// beside a bare program of the same work: the same text, a line at a time, with std::fprintf into
// a FILE*. Each run is a process of its own, page and bare in turns, at two table sizes; printed
// per run and as medians: the file's size, the time, and the peak resident memory of the export
// over what was resident before it (the table itself is not counted). Then the ratios (page /
// bare) and whether the export's memory stays the same at twice the file.
//
//   bench_motor_export [values per trace, 204800] [rounds, 3]
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "ui/test/motor/MotorDataExport.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kChannels = 12;

void fill(MotorTraceTable& table, int n)
{
    table.setShape(kChannels + 1, n);
    for (int c = 1; c <= kChannels; ++c) {
        QVector<float> values(n);
        for (int i = 0; i < n; ++i)
            values[i] = float(100.0 * std::sin(i * 0.001 * c) + c);
        table.setTrace(c, values);
    }
    table.setTimes(n, 1.0 / 204800.0);
}

struct Figures
{
    double ms = 0;
    double peakMiB = 0;
    double fileMiB = 0;
    bool ok = false;
};

Figures page(const QString& path, int n)
{
    MotorTraceTable table;
    fill(table, n);
    MotorTableModel model(&table);
    QStringList headers{QStringLiteral("Time")};
    for (int c = 1; c <= kChannels; ++c)
        headers << QStringLiteral("CH%1").arg(c);
    model.setHeaderLabels(headers);
    Figures f;
    const double before = PeakMemory::residentMiB();
    PeakMemory::reset();
    QElapsedTimer clock;
    clock.start();
    f.ok = MotorDataExport::saveTableCsv(model, path);
    f.ms = clock.nsecsElapsed() / 1e6;
    f.peakMiB = PeakMemory::peakMiB() - before;
    f.fileMiB = QFileInfo(path).size() / (1024.0 * 1024.0);
    return f;
}

// The same text with the C library: a line at a time into a FILE*.
Figures bare(const QString& path, int n)
{
    MotorTraceTable table;
    fill(table, n);
    // The table's own values (shared, not copied), read in place.
    std::vector<QVector<float>> kept;
    std::vector<const float*> traces;
    for (int c = 1; c <= kChannels; ++c) {
        kept.push_back(table.trace(c));
        traces.push_back(kept.back().constData());
    }
    Figures f;
    const double before = PeakMemory::residentMiB();
    PeakMemory::reset();
    QElapsedTimer clock;
    clock.start();
    FILE* out = std::fopen(qPrintable(path), "w");
    if (!out)
        return f;
    std::fprintf(out, "Time,");
    for (int c = 1; c <= kChannels; ++c)
        std::fprintf(out, "CH%d,", c);
    std::fprintf(out, "\n");
    const double step = 1.0 / 204800.0;
    for (int r = 0; r < n; ++r) {
        std::fprintf(out, "%.3f,", r * step);
        for (int c = 0; c < kChannels; ++c)
            std::fprintf(out, "%.3f,", double(traces[size_t(c)][r]));
        std::fprintf(out, "\n");
    }
    f.ok = std::fflush(out) == 0 && fsync(fileno(out)) == 0 && std::fclose(out) == 0;
    f.ms = clock.nsecsElapsed() / 1e6;
    f.peakMiB = PeakMemory::peakMiB() - before;
    f.fileMiB = QFileInfo(path).size() / (1024.0 * 1024.0);
    return f;
}

Figures runAlone(const QString& what, const QString& path, int n)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--") + what, path, QString::number(n)});
    Figures f;
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return f;
    const QStringList v = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (v.size() == 4)
        f = Figures{v.at(0).toDouble(), v.at(1).toDouble(), v.at(2).toDouble(), v.at(3) == QLatin1String("1")};
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && (args.at(1) == QLatin1String("--page") || args.at(1) == QLatin1String("--bare"))) {
        const Figures f = args.at(1) == QLatin1String("--page") ? page(args.at(2), args.at(3).toInt())
                                                                 : bare(args.at(2), args.at(3).toInt());
        std::printf("%.3f %.3f %.3f %d\n", f.ms, f.peakMiB, f.fileMiB, f.ok ? 1 : 0);
        return f.ok ? 0 : 1;
    }
    const int n = argc > 1 ? std::atoi(argv[1]) : 204800;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    std::printf("Motor table export, %d channels, load %s\n", kChannels, qPrintable(loadAverage()));
    bool allOk = true;
    std::vector<double> pagePeaks;
    for (const int rows : {n, 2 * n}) {
        std::vector<double> pt, pm, bt, bm;
        double fileMiB = 0;
        for (int r = 0; r < rounds; ++r) {
            const QString path = dir.filePath(QStringLiteral("table.csv"));
            Figures p, b;
            if (r % 2 == 0) {
                p = runAlone(QStringLiteral("page"), path, rows);
                b = runAlone(QStringLiteral("bare"), path, rows);
            } else {
                b = runAlone(QStringLiteral("bare"), path, rows);
                p = runAlone(QStringLiteral("page"), path, rows);
            }
            allOk = allOk && p.ok && b.ok;
            fileMiB = p.fileMiB;
            pt.push_back(p.ms);
            pm.push_back(p.peakMiB);
            bt.push_back(b.ms);
            bm.push_back(b.peakMiB);
            std::printf("%d rows, round %d: page %.0f ms, peak +%.2f MiB, file %.1f MiB | bare %.0f ms, peak +%.2f MiB, "
                        "file %.1f MiB\n",
                        rows, r + 1, p.ms, p.peakMiB, p.fileMiB, b.ms, b.peakMiB, b.fileMiB);
            std::fflush(stdout);
        }
        const Spread t = Spread::of(pt), m = Spread::of(pm), tb = Spread::of(bt), mb = Spread::of(bm);
        pagePeaks.push_back(m.median);
        std::printf("%d rows (file %.1f MiB): page %s ms, peak +%s MiB | bare %s ms, peak +%s MiB | ratio time %.2f, "
                    "peak memory %.2f\n",
                    rows, fileMiB, t.text(6, 0).c_str(), m.text(5, 2).c_str(), tb.text(6, 0).c_str(),
                    mb.text(5, 2).c_str(), t.median / tb.median, m.median / std::max(0.01, mb.median));
    }
    std::printf("page peak at twice the file / at the file: %.2f (goal: the same, independent of the size)\n",
                pagePeaks[1] / std::max(0.01, pagePeaks[0]));
    std::printf("load after %s\n", qPrintable(loadAverage()));
    return allOk ? 0 : 1;
}
