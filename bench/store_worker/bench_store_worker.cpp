// Recording throughput of the store worker fed with power-worker blocks, next to a bare HDF5
// program writing the same sample layout with the same filters; the per-block cost over a long
// recording; the time to import that recording with its pyramid cache and without it; and the
// store once more without the program's start-up tuning of the heap and of HDF5's free lists.
// Each measurement runs in a fresh process of its own (this program started again with --part,
// the bare program as bench_store_worker_bare, which links nothing of the program), so that no
// run inherits another's heap; the bare program and the store alternate in three pairs, and each
// prints its rate and its peak resident memory (and what it held before recording); the store also
// what its pyramids hold when the recording ends, the least any store with them can hold. Prints
// its figures; nothing is asserted.
//
// Usage: bench_store_worker [simulated seconds, default 3600] [folder, default a temporary one]
#include "bench/common/PeakMemory.h"
#include "bench/store_worker/StoreBenchBlocks.h"
#include "platform/HeapTuning.h"
#include "stream/PowerResult.h"
#include "store/ChunkEncodePool.h"
#include "store/Hdf5FreeLists.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <hdf5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace StoreBenchBlocks;

namespace {

// The whole store: pyramids, batches to HDF5, frequency, cache increments, checks; then, when
// asked, the import of that recording.
int runStore(qint64 seconds, const QString& dir, bool tuned, bool withImport)
{
    // The heap and HDF5's free lists as the program sets them at start-up (untuned: as they come).
    if (tuned) {
        tuneHeapTrimming();
        limitHdf5FreeLists();
    }
    const std::vector<PowerResult> blocks = makeBlocks();
    const QString storePath = dir + (tuned ? "/LVRT.h5" : "/LVRT-untuned.h5");
    std::printf("BASE %.1f\n", PeakMemory::residentMiB());
    const qint64 totalBlocks = seconds * kBlocksPerSecond;
    const qint64 segmentBlocks = 300LL * kBlocksPerSecond;  // report every simulated 5 minutes
    std::vector<double> segmentUs;
    QElapsedTimer clock;
    double stopSeconds = 0.0;
    {
        LvrtStoreWorker worker;
        worker.StoreInit(storePath, 6, 12800);
        clock.start();
        QElapsedTimer segment;
        segment.start();
        for (qint64 b = 0; b < totalBlocks; ++b) {
            worker.onStoreBlock(blocks[size_t(b % kPatternBlocks)]);
            if ((b + 1) % segmentBlocks == 0 || b + 1 == totalBlocks) {
                const qint64 n = (b % segmentBlocks) + 1;
                segmentUs.push_back(segment.nsecsElapsed() / 1e3 / double(n));
                segment.restart();
            }
        }
        // What the pyramids hold in memory at the end: both 20 s rings at full rate, and levels 1 and 2.
        double pyramidBytes = 0;
        for (const SamplePyramid* pyramid : {worker.rawPyramid(), worker.rmsPyramid()}) {
            pyramidBytes += double(pyramid->l0Capacity()) * pyramid->width() * sizeof(float);
            // Level 1's points in use (its memory is reserved for ten minutes and taken as it fills):
            // a mean per column, or a minimum and a maximum with their rows in 16 bits.
            const bool rms = pyramid->kind() == SamplePyramid::Rms;
            const double pointBytes = rms ? 2.0 * pyramid->width() * (sizeof(float) + sizeof(quint16))
                                          : double(pyramid->width()) * sizeof(float);
            pyramidBytes += double(pyramid->l1Count()) * pointBytes + double(pyramid->l2MemoryBytes());
        }
        std::printf("PYRAMIDS %.1f\n", pyramidBytes / 1048576.0);
        QElapsedTimer stop;
        stop.start();
        worker.stopRecording();
        stopSeconds = stop.nsecsElapsed() / 1e9;
    }
    const double storeSeconds = clock.nsecsElapsed() / 1e9;
    const double storeRate = double(seconds) / storeSeconds;
    std::printf("store worker%s (pyramids + HDF5 + cache): %.1f x real time, %.1f s for %lld s"
                " (%.1f MB file, stop with event pass %.2f s)\n",
                tuned ? "" : " without heap and free-list tuning", storeRate, storeSeconds, seconds,
                QFileInfo(storePath).size() / 1048576.0, stopSeconds);
    std::printf("RATE %.4f\n", storeRate);
    std::printf("PEAK %.1f\n", PeakMemory::peakMiB());
    if (!withImport) {
        QFile::remove(storePath);
        return 0;
    }
    std::printf("per-block cost by simulated 5-minute segment (us/block):");
    for (size_t s = 0; s < segmentUs.size(); ++s)
        std::printf("%s%.1f", s % 12 == 0 ? "\n  " : "  ", segmentUs[s]);
    std::printf("\n");

    // Import of that recording: from its cache, then with the cache gone (full rebuild).
    {
        LvrtStoreWorker worker;
        worker.PyramidsOnly(12800);
        clock.restart();
        const bool ok = worker.importFromH5(storePath);
        std::printf("import with cache: %.2f s (%s, rms L1 %lld points)\n", clock.nsecsElapsed() / 1e9,
                    ok ? "ok" : "FAILED", worker.rmsPyramid()->l1Count());
    }
    {
        const hid_t file = H5Fopen(storePath.toLocal8Bit().constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        H5Ldelete(file, "cache", H5P_DEFAULT);
        H5Fclose(file);
        LvrtStoreWorker worker;
        worker.PyramidsOnly(12800);
        clock.restart();
        const bool ok = worker.importFromH5(storePath);
        std::printf("import without cache (rebuild): %.2f s (%s, rms L1 %lld points)\n", clock.nsecsElapsed() / 1e9,
                    ok ? "ok" : "FAILED", worker.rmsPyramid()->l1Count());
    }
    QFile::remove(storePath);
    return 0;
}

// Runs one part in a fresh process, passes its lines through and returns its rate (0 on failure)
// and its peak resident memory in MiB (in *peak) while it recorded.
// The resident memory before it recorded (its data made ready) goes to *base.
double runPart(const QString& part, qint64 seconds, const QString& dir, double* peak, double* base,
               double* pyramids = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString self = QCoreApplication::applicationFilePath();
    if (part == QLatin1String("anchor"))
        child.start(QFileInfo(self).dir().filePath(QStringLiteral("bench_store_worker_bare")),
                    {QString::number(seconds), dir});
    else
        child.start(self, {QStringLiteral("--part"), part, QString::number(seconds), dir});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("part %s FAILED\n", qPrintable(part));
        return 0.0;
    }
    double rate = 0.0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RATE "))
            rate = line.mid(5).toDouble();
        else if (line.startsWith("BASE "))
            *base = line.mid(5).toDouble();
        else if (line.startsWith("PEAK "))
            *peak = line.mid(5).toDouble();
        else if (line.startsWith("PYRAMIDS ") && pyramids)
            *pyramids = line.mid(9).toDouble();
        else if (!line.isEmpty())
            std::printf("%s\n", line.constData());
    }
    std::fflush(stdout);
    return rate;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args.at(1) == QLatin1String("--part")) {
        const QString part = args.at(2);
        const qint64 seconds = args.at(3).toLongLong();
        const QString dir = args.at(4);
        if (part == QLatin1String("store"))
            return runStore(seconds, dir, true, true);
        if (part == QLatin1String("store-rate"))
            return runStore(seconds, dir, true, false);
        if (part == QLatin1String("store-untuned"))
            return runStore(seconds, dir, false, false);
        return 2;
    }

    const qint64 seconds = argc > 1 ? QByteArray(argv[1]).toLongLong() : 3600;
    QTemporaryDir temp;
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    std::printf("Store worker benchmark: %lld s of 6-channel recording at 12800 samples/s; the store encodes the sample"
                " chunks on %d threads beside its own (%d cores), the bare program in HDF5 on its one thread\n",
                seconds, ChunkEncodePool::helpersForThisMachine(), QThread::idealThreadCount());
    std::fflush(stdout);

    // Pairs alternated, so that a change of the machine's load falls on both; the ratios per pair.
    constexpr int kPairs = 3;
    const qint64 anchorSeconds = std::min<qint64>(seconds, 600);
    std::vector<double> rates, bareRates, ratios, peaks, barePeaks, bases, bareBases, pyramids;
    for (int pair = 0; pair < kPairs; ++pair) {
        double barePeak = 0, storePeak = 0, bareBase = 0, storeBase = 0, storePyramids = 0;
        const double bare = runPart(QStringLiteral("anchor"), anchorSeconds, dir, &barePeak, &bareBase);
        const double store = runPart(pair + 1 == kPairs ? QStringLiteral("store") : QStringLiteral("store-rate"), seconds, dir,
                                     &storePeak, &storeBase, &storePyramids);
        if (bare <= 0 || store <= 0)
            continue;
        rates.push_back(store);
        bareRates.push_back(bare);
        ratios.push_back(store / bare);
        peaks.push_back(storePeak);
        barePeaks.push_back(barePeak);
        bases.push_back(storeBase);
        bareBases.push_back(bareBase);
        pyramids.push_back(storePyramids);
    }
    double untunedPeak = 0, untunedBase = 0;
    const double untuned = runPart(QStringLiteral("store-untuned"), seconds, dir, &untunedPeak, &untunedBase);
    if (!ratios.empty()) {
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double store = median(rates);
        const double storePeak = median(peaks);
        const double barePeak = median(barePeaks);
        std::printf("store %.1f x real time, bare %.1f x (medians of %zu pairs); store against bare HDF5: %.2f of the"
                    " bare rate [%.2f..%.2f] pair by pair\n",
                    store, median(bareRates), ratios.size(), median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
        std::printf("peak memory %.1f MiB against %.1f MiB (%.2f); before recording (the blocks made ready) %.1f MiB"
                    " store, %.1f MiB bare, so the recording took %.1f MiB against %.1f MiB\n",
                    storePeak, barePeak, storePeak / barePeak, median(bases), median(bareBases),
                    storePeak - median(bases), barePeak - median(bareBases));
        // The pyramids' memory is what the recording must hold, whatever else it saves: the lowest
        // peak the store can reach is what it held before recording plus that.
        const double mustHold = median(pyramids);
        std::printf("of what the recording took, the pyramids' two 20 s rings at full rate and their levels 1 and 2"
                    " hold %.1f MiB: with them the peak is at least %.1f MiB, %.2f of the bare peak\n",
                    mustHold, median(bases) + mustHold, (median(bases) + mustHold) / barePeak);
        if (untuned > 0)
            std::printf("heap and free-list tuning: the tuned store takes %.2f of the untuned time (peak %.1f MiB untuned)\n",
                        untuned / store, untunedPeak);
    }
    return 0;
}
