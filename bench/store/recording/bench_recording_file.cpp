// Throughput of the recording file: the writer's batch appends against a bare HDF5 program
// writing the same layout with the same filters, the pyramid appends, and window reads.
// Prints its figures; nothing is asserted.
#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/RecordingLayout.h"
#include "store/SamplePyramid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <hdf5.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// One batch is ten chunks of 64 samples, so an append ends on a chunk boundary and no later batch
// has to reopen a half-filled chunk.
constexpr int kBatch = 640;
// 20 batches of 640 are 12800 samples, one second of signal. That is 50 whole mains cycles, so the
// sine joins up when the batches are cycled.
constexpr int kPatterns = 20;
constexpr qint64 kSeconds = 120;
// 120 s give 1,536,000 samples, exactly 2400 batches. The loops step by whole batches, so a total
// that kBatch does not divide would overrun this count.
constexpr qint64 kSamples = kSeconds * 12800;

// Ten quantities of one batch, channel-major: u, i, urms, irms, p, iq.
struct Batch
{
    // Each list holds 6 x 640 floats, sample s of channel c at c * kBatch + s. The index order is
    // shared with the names and decimals in runBare, so all three must change together.
    QList<float> q[6];
    QList<qint64> stamps;
    QList<float> freq;
};

QList<Batch> makeBatches()
{
    QList<Batch> batches(kPatterns);
    for (int b = 0; b < kPatterns; ++b) {
        for (auto& list : batches[b].q)
            list.resize(6 * kBatch);
        batches[b].stamps.resize(kBatch);
        for (int s = 0; s < kBatch; ++s) {
            // The sample index runs on across batches (batch 1 starts at 640), which keeps the
            // waveform continuous from one append to the next.
            const qint64 k = qint64(b) * kBatch + s;
            for (int c = 0; c < 6; ++c) {
                const double phase = 6.283185307 * 50.0 * k / 12800.0 + c * 2.0944;
                batches[b].q[0][c * kBatch + s] = float(325.27 * std::sin(phase));
                batches[b].q[1][c * kBatch + s] = float(14.14 * std::sin(phase - 0.3));
                batches[b].q[2][c * kBatch + s] = float(230.0 + 0.01 * std::sin(k / 900.0));
                batches[b].q[3][c * kBatch + s] = float(10.0 + 0.01 * std::cos(k / 900.0));
                batches[b].q[4][c * kBatch + s] = float(2300.0 + std::sin(k / 500.0));
                batches[b].q[5][c * kBatch + s] = float(-3.0 + 0.1 * std::sin(k / 700.0));
            }
            // 12800 samples/s are 64 samples in 5 ms. Multiplying before the integer division
            // keeps the fraction until last: k = 12 gives 0 ms, k = 13 gives 1 ms, k = 64 gives 5
            // ms.
            batches[b].stamps[s] = 1700000000000LL + k * 5 / 64;
        }
        batches[b].freq = {50.0f, 50.01f, 49.99f};
    }
    return batches;
}

// Returns wall-clock seconds. Creating and closing the file lie inside the timed span, as in
// runBare, so data written out only on close is counted for both.
double runWriter(const QString& path, const QList<Batch>& batches)
{
    Hdf5Writer writer;
    QElapsedTimer timer;
    timer.start();
    writer.create(path, 6, 12800);
    for (qint64 done = 0, n = 0; done < kSamples; done += kBatch, ++n) {
        const Batch& b = batches[n % kPatterns];
        // At one frequency point per 256 samples a batch holds 2.5 points, hence 3 on even batches
        // and 2 on odd ones.
        writer.appendFrequency(b.freq.constData(), int(b.freq.size()) - (n % 2));
        writer.appendRaw(b.q[0].constData(), b.q[1].constData(), kBatch);
        writer.appendRms(b.q[2].constData(), b.q[3].constData(), b.q[4].constData(), b.q[5].constData(), kBatch);
        writer.appendTimestamps(b.stamps.constData(), kBatch);
        // Every 200 batches are 10 s of signal. runBare flushes at the same interval, and the two
        // must stay equal for the ratio to mean anything.
        if (n % 200 == 199)
            writer.flush();
    }
    writer.close();
    return timer.nsecsElapsed() / 1e9;
}

// Creates an empty 6 x 0 dataset that grows by columns. The caller owns the returned handle and
// has to close it.
hid_t bareLossy(hid_t file, const char* name, int decimals)
{
    const hsize_t dims[2] = {6, 0}, maxDims[2] = {6, H5S_UNLIMITED}, chunk[2] = {6, 64};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    // The fill value lies far outside the signal range, so a cell that was never written can be
    // told from a sample.
    const float fill = -FLT_MAX;
    H5Pset_fill_value(dcpl, H5T_NATIVE_FLOAT, &fill);
    // Filters run in the order they are added. Scale-offset needs the real float values, so it
    // comes before shuffle and deflate. It rounds to the given decimals: with 2, 2300.456 is kept
    // as about 2300.46.
    H5Pset_scaleoffset(dcpl, H5Z_SO_FLOAT_DSCALE, decimals);
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, 4);
    const hid_t dataset = H5Dcreate2(file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    H5Pclose(dcpl);
    H5Sclose(space);
    return dataset;
}

// Expects 6 * kBatch channel-major floats, and in at the number of columns already written. With
// at = 640 the dataset grows to 6 x 1280 and columns 640 to 1279 are filled.
void bareAppend(hid_t dataset, const float* data, hsize_t at)
{
    const hsize_t newDims[2] = {6, at + kBatch};
    H5Dset_extent(dataset, newDims);
    // The file space is a snapshot of the extent, so it must be fetched after the dataset has
    // grown. An older one would not contain the new columns.
    const hid_t fileSpace = H5Dget_space(dataset);
    const hsize_t start[2] = {0, at}, count[2] = {6, kBatch};
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, count, nullptr);
    const hid_t memSpace = H5Screate_simple(2, count, nullptr);
    H5Dwrite(dataset, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, data);
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
}

// The same six lossy datasets and the timestamps, written straight through the library.
double runBare(const QString& path, const QList<Batch>& batches)
{
    QElapsedTimer timer;
    timer.start();
    const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
    // SWMR write access needs the 1.10 file format, so the bounds have to be set before the file
    // is created.
    H5Pset_libver_bounds(fapl, H5F_LIBVER_V110, H5F_LIBVER_V110);
    const hid_t file = H5Fcreate(QFile::encodeName(path).constData(), H5F_ACC_TRUNC | H5F_ACC_SWMR_WRITE,
                                 H5P_DEFAULT, fapl);
    H5Pclose(fapl);
    // The groups must exist before the datasets, because default link creation does not make the
    // missing parents of a path such as raw/voltage.
    H5Gclose(H5Gcreate2(file, "raw", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    H5Gclose(H5Gcreate2(file, "rms", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    const char* names[6] = {"raw/voltage", "raw/current", "rms/voltage", "rms/current", "rms/activePower",
                            "rms/reactivecurrent"};
    const int decimals[6] = {4, 4, 4, 4, 2, 3};
    hid_t sets[6];
    for (int d = 0; d < 6; ++d)
        sets[d] = bareLossy(file, names[d], decimals[d]);
    const hsize_t zero = 0, unlimited = H5S_UNLIMITED, chunk = 64;
    const hid_t space = H5Screate_simple(1, &zero, &unlimited);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 1, &chunk);
    // Timestamps get no scale-offset step, so they are stored exactly.
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, 4);
    const hid_t stamps = H5Dcreate2(file, "timestamps", H5T_NATIVE_INT64, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    H5Pclose(dcpl);
    H5Sclose(space);
    for (qint64 done = 0, n = 0; done < kSamples; done += kBatch, ++n) {
        const Batch& b = batches[n % kPatterns];
        for (int d = 0; d < 6; ++d)
            bareAppend(sets[d], b.q[d].constData(), hsize_t(done));
        const hsize_t newLength = hsize_t(done + kBatch), at = hsize_t(done), count = kBatch;
        H5Dset_extent(stamps, &newLength);
        const hid_t fileSpace = H5Dget_space(stamps);
        H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &at, nullptr, &count, nullptr);
        const hid_t memSpace = H5Screate_simple(1, &count, nullptr);
        H5Dwrite(stamps, H5T_NATIVE_INT64, memSpace, fileSpace, H5P_DEFAULT, b.stamps.constData());
        H5Sclose(memSpace);
        H5Sclose(fileSpace);
        if (n % 200 == 199)
            H5Fflush(file, H5F_SCOPE_GLOBAL);
    }
    // Under HDF5's default close rule a file stays open while objects in it are open, so the
    // datasets are closed first and the final write-out falls inside the timing.
    for (hid_t set : sets)
        H5Dclose(set);
    H5Dclose(stamps);
    H5Fclose(file);
    return timer.nsecsElapsed() / 1e9;
}

double runPyramids(const QList<Batch>& batches)
{
    SamplePyramid rawPyr, rmsPyr;
    rawPyr.init(SamplePyramid::Raw, 12800, 12, 10);
    rmsPyr.init(SamplePyramid::Rms, 12800, 24, 128);
    float rawRow[12], rmsRow[24];
    QElapsedTimer timer;
    timer.start();
    for (qint64 done = 0, n = 0; done < kSamples; done += kBatch, ++n) {
        const Batch& b = batches[n % kPatterns];
        // Rows go in 64 at a time under one lock, ten blocks per batch, so the cost of locking is
        // spread over 64 rows. The channel-major batch is turned into one row per sample on the
        // way.
        for (int block = 0; block < kBatch; block += 64) {
            {
                // The inner scope releases the raw mutex before the RMS one is taken, so the two
                // are never held together.
                QMutexLocker locker(&rawPyr.mutex());
                for (int s = block; s < block + 64; ++s) {
                    for (int c = 0; c < 6; ++c) {
                        rawRow[2 * c] = b.q[0][c * kBatch + s];
                        rawRow[2 * c + 1] = b.q[1][c * kBatch + s];
                    }
                    rawPyr.appendRow(rawRow);
                }
            }
            QMutexLocker locker(&rmsPyr.mutex());
            for (int s = block; s < block + 64; ++s) {
                for (int c = 0; c < 6; ++c) {
                    // Row layout: voltage and current RMS alternate by channel in 0 to 11, active
                    // power fills 12 to 17 and iq 18 to 23.
                    rmsRow[2 * c] = b.q[2][c * kBatch + s];
                    rmsRow[2 * c + 1] = b.q[3][c * kBatch + s];
                    rmsRow[12 + c] = b.q[4][c * kBatch + s];
                    rmsRow[18 + c] = b.q[5][c * kBatch + s];
                }
                rmsPyr.appendRow(rmsRow);
            }
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");
    QTemporaryDir dir;
    // Built once, outside the timed runs, so generating the signal counts for none of them.
    const QList<Batch> batches = makeBatches();
    const double seconds = double(kSeconds);

    // Each run twice, alternating, the better of two counted: the first file of a process also
    // pays for warming up the library and the file system.
    double bare = 1e9, writer = 1e9;
    for (int round = 0; round < 2; ++round) {
        writer = std::min(writer, runWriter(dir.filePath("writer.h5"), batches));
        bare = std::min(bare, runBare(dir.filePath("bare.h5"), batches));
    }
    const double pyramids = runPyramids(batches);
    std::printf("recording of %lld s (6 lossy datasets + timestamps, batches of %d samples)\n",
                static_cast<long long>(kSeconds), kBatch);
    std::printf("  bare HDF5 layout : %7.3f s  %7.1f x real time\n", bare, seconds / bare);
    // The last figure is a ratio of speeds: 3 s bare against 4 s for the writer prints 0.75, and
    // above 1 the writer is the faster.
    std::printf("  Hdf5Writer       : %7.3f s  %7.1f x real time  (%.2f of bare)\n", writer, seconds / writer,
                bare / writer);
    std::printf("  both pyramids    : %7.3f s  %7.1f x real time\n", pyramids, seconds / pyramids);
    std::printf("  file size        : %.1f MiB (bare %.1f MiB)\n", QFileInfo(dir.filePath("writer.h5")).size() / 1048576.0,
                QFileInfo(dir.filePath("bare.h5")).size() / 1048576.0);

    Hdf5Reader reader;
    reader.open(dir.filePath("writer.h5"));
    // A fixed seed gives the same windows on each run, so read times can be compared between runs.
    QRandomGenerator random(1);
    QList<float> out;
    QElapsedTimer timer;
    timer.start();
    const int windows = 200;
    for (int w = 0; w < windows; ++w) {
        // The bound is exclusive and leaves a full second free, so a window cannot reach past the
        // last sample.
        const qint64 from = random.bounded(kSamples - 12800);
        reader.readRawRange(from, from + 12800, out);
        reader.readRmsRange(from, from + 12800, out);
    }
    const double reads = timer.nsecsElapsed() / 1e9;
    std::printf("  window reads     : %.2f ms per 1 s window (raw + RMS)\n", reads * 1000.0 / windows);
    return 0;
}
