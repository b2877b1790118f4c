// The anchor of the store worker benchmark: a bare program writing the recording's sample layout
// with the plain HDF5 C library, started by bench_store_worker in a fresh process of its own. It
// links nothing of the program. Prints its rate, its peak resident memory and what it held
// before recording, for bench_store_worker to read.
//
// Usage: bench_store_worker_bare <simulated seconds> <folder>
#include "bench/common/PeakMemory.h"
#include "bench/store_worker/StoreBenchBlocks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <hdf5.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace StoreBenchBlocks;

namespace {

constexpr int kBatch = 640;

// The anchor: a bare program creating the recording's sample layout (same chunks and filters)
// and appending batches of 640 samples, with timestamps and a frequency point per 256 samples.
class BareRecording
{
public:
    // Order matters: the format bounds before the file, the file before the groups, and the groups
    // before the datasets inside them.
    explicit BareRecording(const QString& path)
    {
        const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
        // Needed for the SWMR write flag below, which the older file formats do not support.
        H5Pset_libver_bounds(fapl, H5F_LIBVER_V110, H5F_LIBVER_V110);
        m_file = H5Fcreate(path.toLocal8Bit().constData(), H5F_ACC_TRUNC | H5F_ACC_SWMR_WRITE, H5P_DEFAULT, fapl);
        H5Pclose(fapl);
        H5Gclose(H5Gcreate2(m_file, "raw", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        H5Gclose(H5Gcreate2(m_file, "rms", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        H5Gclose(H5Gcreate2(m_file, "freq", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        const char* names[6] = {"raw/voltage", "raw/current", "rms/voltage", "rms/current", "rms/activePower",
                                "rms/reactivecurrent"};
        // Matched by index with names and with the quantities passed to append. 4 decimals round
        // to 0.0001, 2 decimals to 0.01.
        const int decimals[6] = {4, 4, 4, 4, 2, 3};
        for (int d = 0; d < 6; ++d)
            m_sets[d] = create2D(names[d], 6, 64, decimals[d]);
        m_stamps = create1D("timestamps");
        // The negative decimals select the other layout of create2D: one column that grows by
        // rows, in chunks of 1000 rows.
        m_freq = create2D("freq/f1", 0, 1000, -1);
    }
    // Closes the datasets before the file, since open objects would keep it open. anchorRate
    // relies on this running before it reads the clock.
    ~BareRecording()
    {
        for (hid_t d : m_sets)
            H5Dclose(d);
        H5Dclose(m_stamps);
        H5Dclose(m_freq);
        H5Fflush(m_file, H5F_SCOPE_GLOBAL);
        H5Fclose(m_file);
    }

    // Takes exactly kBatch samples: six channel-major arrays of 6 x 640 floats and 640 stamps,
    // with freqCount frequency points. The counters move only after the writes that use them as
    // offsets: with m_columns at 640 the sets grow to 1280 columns and the write starts at 640.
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
        // Frequency rows have a count of their own, because they do not advance in step with the
        // samples. A batch without points leaves that dataset alone.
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
    // The sign of decimals picks the shape. With 6 rows, 64 columns and 4 decimals it makes 6 x 0
    // in chunks of 6 x 64. When negative, rows is ignored and chunkCols counts rows: 1000 gives 0
    // x 1 in chunks of 1000 x 1.
    hid_t create2D(const char* name, int rows, int chunkCols, int decimals)
    {
        const bool sampleSet = decimals >= 0;
        hsize_t dims[2] = {hsize_t(rows), 0};
        hsize_t maxDims[2] = {hsize_t(rows), H5S_UNLIMITED};
        hsize_t chunk[2] = {hsize_t(rows), hsize_t(chunkCols)};
        // Replaces all three shapes before they are used. With rows = 0 the chunk would otherwise
        // have a zero side, which HDF5 rejects.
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
        // Only the sample sets are rounded; frequency is compressed without loss. Scale-offset
        // must come ahead of shuffle, which rearranges the bytes it needs to read as floats.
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
        // Fetched after the caller has extended the dataset, since the space describes the extent
        // at the time of the call.
        const hid_t fileSpace = H5Dget_space(set);
        hid_t memSpace;
        if (mode == 1) {
            hsize_t n = hsize_t(count);
            H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &start, nullptr, &n, nullptr);
            memSpace = H5Screate_simple(1, &n, nullptr);
        } else {
            // Set up for mode 2, a block of six rows starting at column start; mode 3 swaps the
            // roles of rows and columns.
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
    // Same order as the quantities given to append.
    hid_t m_sets[6];
    hid_t m_stamps = -1;
    hid_t m_freq = -1;
    // Columns written so far, which is also the length of the timestamps.
    qint64 m_columns = 0;
    qint64 m_freqRows = 0;
    qint64 m_batches = 0;
};

// Returns simulated seconds per second of wall time. A file already at path is overwritten.
double anchorRate(const std::vector<PowerResult>& blocks, const QString& path, qint64 seconds)
{
    // Batches prepared up front: the anchor measures HDF5 alone.
    const int batches = kPatternBlocks / 10;
    // Quantity d of batch b is at b * 6 + d, so 100 batches give 600 arrays.
    std::vector<std::vector<float>> q(size_t(batches) * 6, std::vector<float>(6 * kBatch));
    std::vector<float> freq(size_t(batches) * 3);
    for (int b = 0; b < batches; ++b) {
        for (int k = 0; k < 10; ++k) {
            const PowerResult& r = blocks[size_t(b * 10 + k)];
            for (int c = 0; c < 6; ++c) {
                for (int j = 0; j < 64; ++j) {
                    // Ten blocks of 64 are laid side by side within each channel: channel 1, block
                    // 2, sample 3 goes to 640 + 128 + 3 = 771.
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
        // Three points are kept per batch, as many as append ever reads from it.
        freq[size_t(b * 3)] = freq[size_t(b * 3 + 1)] = freq[size_t(b * 3 + 2)] = 50.0f;
    }
    // Refilled for each batch, so time runs on while the signal is cycled: batch 1 starts 640 * 5
    // / 64 = 50 ms after batch 0.
    std::vector<qint64> stamps(kBatch);
    // Printed once the batches are ready, so their memory is not counted as taken by the
    // recording. It appears once per call, and bench_store_worker keeps the last value.
    std::printf("BASE %.1f\n", PeakMemory::residentMiB());
    // 600 s at 200 blocks a second are 120000 blocks, or 12000 batches.
    const qint64 totalBatches = seconds * kBlocksPerSecond / 10;
    QElapsedTimer clock;
    clock.start();
    {
        // The scope ends before the rate is worked out, so the final flush and close are part of
        // the measured time.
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

} // namespace

// A short warm-up run, then the measured one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // bench_store_worker counts a non-zero exit code as a failed part.
    if (argc < 3)
        return 2;
    const qint64 seconds = QByteArray(argv[1]).toLongLong();
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const std::vector<PowerResult> blocks = makeBlocks();
    const QString anchorPath = dir + "/anchor.h5";
    // Lasts at most 20 simulated seconds and its rate is dropped. The measured run then overwrites
    // the same file.
    anchorRate(blocks, anchorPath, std::min<qint64>(seconds, 20));
    const double bare = anchorRate(blocks, anchorPath, seconds);
    std::printf("bare HDF5, same layout and filters (%lld s): %.1f x real time (%.1f MB file)\n", seconds, bare,
                QFileInfo(anchorPath).size() / 1048576.0);
    // The RATE and PEAK prefixes are what bench_store_worker parses, so they must match there; the
    // descriptive line above is passed through to its output.
    std::printf("RATE %.4f\n", bare);
    std::printf("PEAK %.1f\n", PeakMemory::peakMiB());
    QFile::remove(anchorPath);
    return 0;
}
