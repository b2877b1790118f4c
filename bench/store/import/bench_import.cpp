// Importing a recording with its pyramid cache beside a bare read of the same cache datasets, in
// separate processes run alternately: the peak resident memory of each process (VmHWM, the
// program's own libraries included on both sides: both are this program) and the time from
// opening the file to having the data in memory. Median [min..max] of the runs, and the ratios.
//   project: LvrtStoreWorker::importFromH5, as the LVRT page imports (levels 1 and 2 in RAM);
//   bare:    H5Dread of /cache/raw_l1, raw_l2, rms_l1, rms_l1_idx (as 64-bit) and rms_l2 into
//            buffers of their size.
//
// Usage: bench_import [--minutes N] [--runs N] [--file path] [--keep]
// Without --file a recording of N minutes (60) is written into the working folder first
// ("bench_lvrt_<N>m.h5", the file bench_lvrt_chart writes and reuses, about 1.1 GB an hour).
#include "bench/common/Spread.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "tests/support/SyntheticRecording.h"

#include <hdf5.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int importChild(const QString& path)
{
    qInstallMessageHandler(quiet);
    LvrtStoreWorker store;
    bool ok = false;
    QObject::connect(&store, &LvrtStoreWorker::importFinished, [&ok](bool done, const QString&) { ok = done; });
    QElapsedTimer clock;
    clock.start();
    store.importFromH5(path);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!ok || !store.rawPyramid() || !store.rawPyramid()->isL1Resident())
        return 2;
    std::printf("%lld %.1f\n", qlonglong(peakKib()), ms);
    return 0;
}

bool readDataset(hid_t group, const char* name, hid_t memType, size_t elementSize, std::vector<char>& out)
{
    const hid_t dataset = H5Dopen2(group, name, H5P_DEFAULT);
    if (dataset < 0)
        return false;
    const hid_t space = H5Dget_space(dataset);
    const hssize_t n = H5Sget_simple_extent_npoints(space);
    H5Sclose(space);
    out.resize(size_t(n) * elementSize);
    const bool ok = n > 0 && H5Dread(dataset, memType, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data()) >= 0;
    H5Dclose(dataset);
    return ok;
}

int bareChild(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return 2;
    const hid_t group = H5Gopen2(file, "cache", H5P_DEFAULT);
    std::vector<char> rawL1, rawL2, rmsL1, rmsIdx, rmsL2;
    bool ok = group >= 0;
    ok = ok && readDataset(group, "raw_l1", H5T_NATIVE_FLOAT, 4, rawL1);
    ok = ok && readDataset(group, "raw_l2", H5T_NATIVE_FLOAT, 4, rawL2);
    ok = ok && readDataset(group, "rms_l1", H5T_NATIVE_FLOAT, 4, rmsL1);
    ok = ok && readDataset(group, "rms_l1_idx", H5T_NATIVE_INT64, 8, rmsIdx);
    ok = ok && readDataset(group, "rms_l2", H5T_NATIVE_FLOAT, 4, rmsL2);
    if (group >= 0)
        H5Gclose(group);
    H5Fclose(file);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!ok)
        return 2;
    std::printf("%lld %.1f\n", qlonglong(peakKib()), ms);
    return 0;
}

struct Run
{
    double mib = 0;
    double ms = 0;
};

bool runChild(const QString& mode, const QString& path, Run& run)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    run.mib = fields[0].toDouble() / 1024.0;
    run.ms = fields[1].toDouble();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int child = int(args.indexOf(QStringLiteral("--child")));
    if (child >= 0 && child + 2 < args.size())
        return args[child + 1] == QLatin1String("project") ? importChild(args[child + 2]) : bareChild(args[child + 2]);

    const auto option = [&args](const QString& name, int fallback) {
        const int i = int(args.indexOf(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
    };
    const int minutes = option(QStringLiteral("--minutes"), 60);
    const int runs = std::max(1, option(QStringLiteral("--runs"), 5));
    const int fileAt = int(args.indexOf(QStringLiteral("--file")));
    const QString path = fileAt >= 0 && fileAt + 1 < args.size()
                             ? args[fileAt + 1]
                             : QDir::currentPath() + QStringLiteral("/bench_lvrt_%1m.h5").arg(minutes);
    const bool written = !QFileInfo::exists(path);
    if (written) {
        std::printf("writing a %d-minute recording to %s ...\n", minutes, qPrintable(path));
        std::fflush(stdout);
        qInstallMessageHandler(quiet);
        SyntheticRecording recording;
        if (!recording.writeFile(path, qint64(minutes) * 60 * 12800)) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("recording %s, %.2f GB; %d alternated runs, each in its own process\n", qPrintable(path),
                QFileInfo(path).size() / 1e9, runs);

    std::vector<double> projectMib, projectMs, bareMib, bareMs;
    for (int r = 0; r < runs; ++r) {
        Run project;
        Run bare;
        if (!runChild(QStringLiteral("project"), path, project) || !runChild(QStringLiteral("bare"), path, bare)) {
            std::printf("a run failed\n");
            return 1;
        }
        projectMib.push_back(project.mib);
        projectMs.push_back(project.ms);
        bareMib.push_back(bare.mib);
        bareMs.push_back(bare.ms);
    }
    const auto line = [](const char* what, const std::vector<double>& p, const std::vector<double>& b, const char* unit) {
        const Spread sp = Spread::of(p);
        const Spread sb = Spread::of(b);
        std::printf("%-12s | %7.1f [%7.1f..%7.1f] %-3s | %7.1f [%7.1f..%7.1f] %-3s | %5.2fx\n", what, sp.median, sp.min,
                    sp.max, unit, sb.median, sb.min, sb.max, unit, sp.median / sb.median);
    };
    std::printf("%-12s | %-31s | %-31s | ratio\n", "", "import (importFromH5)", "bare read of the cache");
    line("peak memory", projectMib, bareMib, "MiB");
    line("time", projectMs, bareMs, "ms");
    if (written && !args.contains(QStringLiteral("--keep")))
        QFile::remove(path);
    return 0;
}
