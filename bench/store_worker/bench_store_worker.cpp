// Recording throughput of the store worker fed with power-worker blocks, next to a bare HDF5
// program writing the same sample layout with the same filters; the per-block cost over a long
// recording; the time to import that recording with its pyramid cache and without it; and the
// store once more without the program's heap tuning. Each measurement runs in a fresh process of
// its own (this program started again with --part), so that no run inherits another's heap; the
// bare program and the store alternate in three pairs, and each prints its rate and its peak
// resident memory (and what it held before recording). Prints its figures; nothing is asserted.
//
// Usage: bench_store_worker [simulated seconds, default 3600] [folder, default a temporary one]
#include "bench/common/PeakMemory.h"
#include "platform/HeapTuning.h"
#include "stream/PowerResult.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <hdf5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPatternBlocks = 1000;  // 5 s of distinct blocks, cycled
constexpr int kBlocksPerSecond = 200;
constexpr int kBatch = 640;

// Power-worker output with a little noise, so that compression sees realistic data.
std::vector<PowerResult> makeBlocks()
{
    std::vector<PowerResult> blocks(kPatternBlocks);
    QRandomGenerator rng(42);
    for (int b = 0; b < kPatternBlocks; ++b) {
        PowerResult& r = blocks[size_t(b)];
        std::memset(&r, 0, sizeof r);
        for (int j = 0; j < 64; ++j) {
            const qint64 k = qint64(b) * 64 + j;
            for (int c = 0; c < 6; ++c) {
                const double phase = 2.0 * M_PI * 50.0 * k / 12800.0 - c * 2.0 * M_PI / 3.0;
                const double noise = rng.generateDouble() - 0.5;
                r.u[c][j] = 325.27 * std::sin(phase) + 0.5 * noise;
                r.i[c][j] = 14.14 * std::sin(phase - 0.3) + 0.02 * noise;
                r.urms[c][j] = 230.0 + 0.05 * noise;
                r.irms[c][j] = 10.0 + 0.002 * noise;
                r.p[c][j] = 2197.5 + 0.5 * noise;
                r.iq[c][j] = 2.955 + 0.001 * noise;
                r.freq[c][j] = 50.0 + 0.001 * noise;
            }
        }
    }
    return blocks;
}

// The anchor: a bare program creating the recording's sample layout (same chunks and filters)
// and appending batches of 640 samples, with timestamps and a frequency point per 256 samples.
class BareRecording
{
public:
    explicit BareRecording(const QString& path)
    {
        const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
        H5Pset_libver_bounds(fapl, H5F_LIBVER_V110, H5F_LIBVER_V110);
        m_file = H5Fcreate(path.toLocal8Bit().constData(), H5F_ACC_TRUNC | H5F_ACC_SWMR_WRITE, H5P_DEFAULT, fapl);
        H5Pclose(fapl);
        H5Gclose(H5Gcreate2(m_file, "raw", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        H5Gclose(H5Gcreate2(m_file, "rms", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        H5Gclose(H5Gcreate2(m_file, "freq", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        const char* names[6] = {"raw/voltage", "raw/current", "rms/voltage", "rms/current", "rms/activePower",
                                "rms/reactivecurrent"};
        const int decimals[6] = {4, 4, 4, 4, 2, 3};
        for (int d = 0; d < 6; ++d)
            m_sets[d] = create2D(names[d], 6, 64, decimals[d]);
        m_stamps = create1D("timestamps");
        m_freq = create2D("freq/f1", 0, 1000, -1);
    }
    ~BareRecording()
    {
        for (hid_t d : m_sets)
            H5Dclose(d);
        H5Dclose(m_stamps);
        H5Dclose(m_freq);
        H5Fflush(m_file, H5F_SCOPE_GLOBAL);
        H5Fclose(m_file);
    }

    void append(const float* const quantities[6], const qint64* stamps, const float* freq, int freqCount)
    {
        for (int d = 0; d < 6; ++d) {
            hsize_t dims[2] = {6, hsize_t(m_columns + kBatch)};
            H5Dset_extent(m_sets[d], dims);
            write(m_sets[d], H5T_NATIVE_FLOAT, quantities[d], 2, hsize_t(m_columns), kBatch);
        }
        hsize_t length = hsize_t(m_columns + kBatch);
        H5Dset_extent(m_stamps, &length);
        write(m_stamps, H5T_NATIVE_INT64, stamps, 1, hsize_t(m_columns), kBatch);
        if (freqCount > 0) {
            hsize_t dims[2] = {hsize_t(m_freqRows + freqCount), 1};
            H5Dset_extent(m_freq, dims);
            write(m_freq, H5T_NATIVE_FLOAT, freq, 3, hsize_t(m_freqRows), freqCount);
            m_freqRows += freqCount;
        }
        m_columns += kBatch;
        if (++m_batches % 200 == 0)  // every 2000 blocks, as the store flushes
            H5Fflush(m_file, H5F_SCOPE_GLOBAL);
    }

private:
    hid_t create2D(const char* name, int rows, int chunkCols, int decimals)
    {
        const bool sampleSet = decimals >= 0;
        hsize_t dims[2] = {hsize_t(rows), 0};
        hsize_t maxDims[2] = {hsize_t(rows), H5S_UNLIMITED};
        hsize_t chunk[2] = {hsize_t(rows), hsize_t(chunkCols)};
        if (!sampleSet) {
            dims[0] = 0;
            dims[1] = 1;
            maxDims[0] = H5S_UNLIMITED;
            maxDims[1] = 1;
            chunk[0] = hsize_t(chunkCols);
            chunk[1] = 1;
        }
        const hid_t space = H5Screate_simple(2, dims, maxDims);
        const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
        H5Pset_chunk(dcpl, 2, chunk);
        if (sampleSet) {
            const float fill = -3.4028235e38f;
            H5Pset_fill_value(dcpl, H5T_NATIVE_FLOAT, &fill);
            H5Pset_scaleoffset(dcpl, H5Z_SO_FLOAT_DSCALE, decimals);
        }
        H5Pset_shuffle(dcpl);
        H5Pset_deflate(dcpl, 4);
        const hid_t set = H5Dcreate2(m_file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
        H5Pclose(dcpl);
        H5Sclose(space);
        return set;
    }
    hid_t create1D(const char* name)
    {
        hsize_t dims = 0, maxDims = H5S_UNLIMITED, chunk = 64;
        const hid_t space = H5Screate_simple(1, &dims, &maxDims);
        const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
        H5Pset_chunk(dcpl, 1, &chunk);
        H5Pset_shuffle(dcpl);
        H5Pset_deflate(dcpl, 4);
        const hid_t set = H5Dcreate2(m_file, name, H5T_NATIVE_INT64, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
        H5Pclose(dcpl);
        H5Sclose(space);
        return set;
    }
    // mode 1: 1-D at start; 2: 6 x count columns at start; 3: count rows x 1 at start.
    static void write(hid_t set, hid_t type, const void* data, int mode, hsize_t start, int count)
    {
        const hid_t fileSpace = H5Dget_space(set);
        hid_t memSpace;
        if (mode == 1) {
            hsize_t n = hsize_t(count);
            H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &start, nullptr, &n, nullptr);
            memSpace = H5Screate_simple(1, &n, nullptr);
        } else {
            hsize_t offset[2] = {0, start};
            hsize_t n[2] = {6, hsize_t(count)};
            if (mode == 3) {
                offset[0] = start;
                offset[1] = 0;
                n[0] = hsize_t(count);
                n[1] = 1;
            }
            H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, offset, nullptr, n, nullptr);
            memSpace = H5Screate_simple(2, n, nullptr);
        }
        H5Dwrite(set, type, memSpace, fileSpace, H5P_DEFAULT, data);
        H5Sclose(memSpace);
        H5Sclose(fileSpace);
    }

    hid_t m_file = -1;
    hid_t m_sets[6];
    hid_t m_stamps = -1;
    hid_t m_freq = -1;
    qint64 m_columns = 0;
    qint64 m_freqRows = 0;
    qint64 m_batches = 0;
};

double anchorRate(const std::vector<PowerResult>& blocks, const QString& path, qint64 seconds)
{
    // Batches prepared up front: the anchor measures HDF5 alone.
    const int batches = kPatternBlocks / 10;
    std::vector<std::vector<float>> q(size_t(batches) * 6, std::vector<float>(6 * kBatch));
    std::vector<float> freq(size_t(batches) * 3);
    for (int b = 0; b < batches; ++b) {
        for (int k = 0; k < 10; ++k) {
            const PowerResult& r = blocks[size_t(b * 10 + k)];
            for (int c = 0; c < 6; ++c) {
                for (int j = 0; j < 64; ++j) {
                    const size_t at = size_t(c * kBatch + k * 64 + j);
                    q[size_t(b * 6 + 0)][at] = float(r.u[c][j]);
                    q[size_t(b * 6 + 1)][at] = float(r.i[c][j]);
                    q[size_t(b * 6 + 2)][at] = float(r.urms[c][j]);
                    q[size_t(b * 6 + 3)][at] = float(r.irms[c][j]);
                    q[size_t(b * 6 + 4)][at] = float(r.p[c][j]);
                    q[size_t(b * 6 + 5)][at] = float(r.iq[c][j]);
                }
            }
        }
        freq[size_t(b * 3)] = freq[size_t(b * 3 + 1)] = freq[size_t(b * 3 + 2)] = 50.0f;
    }
    std::vector<qint64> stamps(kBatch);
    std::printf("BASE %.1f\n", PeakMemory::residentMiB());
    const qint64 totalBatches = seconds * kBlocksPerSecond / 10;
    QElapsedTimer clock;
    clock.start();
    {
        BareRecording bare(path);
        for (qint64 n = 0; n < totalBatches; ++n) {
            const int b = int(n % batches);
            const float* quantities[6];
            for (int d = 0; d < 6; ++d)
                quantities[d] = q[size_t(b * 6 + d)].data();
            for (int s = 0; s < kBatch; ++s)
                stamps[size_t(s)] = 1700000000000LL + (n * kBatch + s) * 5 / 64;
            // 640 samples hold 2.5 frequency points: 3 and 2 alternately
            bare.append(quantities, stamps.data(), &freq[size_t(b * 3)], n % 2 == 0 ? 3 : 2);
        }
    }
    return double(seconds) / (clock.nsecsElapsed() / 1e9);
}

// The bare HDF5 program: a short warm-up run, then the measured one.
int runAnchor(qint64 seconds, const QString& dir)
{
    const std::vector<PowerResult> blocks = makeBlocks();
    const QString anchorPath = dir + "/anchor.h5";
    anchorRate(blocks, anchorPath, std::min<qint64>(seconds, 20));
    const double bare = anchorRate(blocks, anchorPath, seconds);
    std::printf("bare HDF5, same layout and filters (%lld s): %.1f x real time (%.1f MB file)\n", seconds, bare,
                QFileInfo(anchorPath).size() / 1048576.0);
    std::printf("RATE %.4f\n", bare);
    std::printf("PEAK %.1f\n", PeakMemory::peakMiB());
    QFile::remove(anchorPath);
    return 0;
}

// The whole store: pyramids, batches to HDF5, frequency, cache increments, checks; then, when
// asked, the import of that recording.
int runStore(qint64 seconds, const QString& dir, bool tuned, bool withImport)
{
    if (tuned)
        tuneHeapTrimming();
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
        QElapsedTimer stop;
        stop.start();
        worker.stopRecording();
        stopSeconds = stop.nsecsElapsed() / 1e9;
    }
    const double storeSeconds = clock.nsecsElapsed() / 1e9;
    const double storeRate = double(seconds) / storeSeconds;
    std::printf("store worker%s (pyramids + HDF5 + cache): %.1f x real time, %.1f s for %lld s"
                " (%.1f MB file, stop with event pass %.2f s)\n",
                tuned ? "" : " without heap tuning", storeRate, storeSeconds, seconds,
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
double runPart(const QString& part, qint64 seconds, const QString& dir, double* peak, double* base)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--part"), part, QString::number(seconds), dir});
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
        if (part == QLatin1String("anchor"))
            return runAnchor(seconds, dir);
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
    std::printf("Store worker benchmark: %lld s of 6-channel recording at 12800 samples/s\n", seconds);
    std::fflush(stdout);

    // Pairs alternated, so that a change of the machine's load falls on both; the ratios per pair.
    constexpr int kPairs = 3;
    const qint64 anchorSeconds = std::min<qint64>(seconds, 600);
    std::vector<double> rates, bareRates, ratios, peaks, barePeaks, bases, bareBases;
    for (int pair = 0; pair < kPairs; ++pair) {
        double barePeak = 0, storePeak = 0, bareBase = 0, storeBase = 0;
        const double bare = runPart(QStringLiteral("anchor"), anchorSeconds, dir, &barePeak, &bareBase);
        const double store = runPart(pair + 1 == kPairs ? QStringLiteral("store") : QStringLiteral("store-rate"), seconds, dir,
                                     &storePeak, &storeBase);
        if (bare <= 0 || store <= 0)
            continue;
        rates.push_back(store);
        bareRates.push_back(bare);
        ratios.push_back(store / bare);
        peaks.push_back(storePeak);
        barePeaks.push_back(barePeak);
        bases.push_back(storeBase);
        bareBases.push_back(bareBase);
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
        if (untuned > 0)
            std::printf("heap tuning: the tuned store takes %.2f of the untuned time (peak %.1f MiB untuned)\n",
                        untuned / store, untunedPeak);
    }
    return 0;
}
