/*
 * Generates a synthetic recording with a dip in its middle, block by block, and writes it as an
 * HDF5 file without holding all its samples in memory. Every block feeds two pyramids, whose new
 * entries go to the file's cache in increments together with the frequency points. Full sample
 * rows are kept only for a window around the middle. Once the writer has closed the file, a second
 * pass reopens it, stretches the sample datasets to the full length and fills in just that window.
 */
#include "bench/lvrt/LongRecording.h"

#include "bench/lvrt/LvrtChartBench.h"
#include "store/Hdf5Writer.h"
#include "store/RecordingLayout.h"
#include "store/SamplePyramid.h"
#include "stream/PowerResult.h"
#include "tests/support/SyntheticRecording.h"

#include <QDateTime>

#include <hdf5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 12800;
constexpr int kBlock = 64;
// As the store: a cache increment every 2000 blocks, a frequency point every 256 samples.
constexpr qint64 kCacheEveryBlocks = 2000;
constexpr int kFrequencyStride = 256;

// The sample datasets in the order the rows below keep them.
const char* const kSampleSets[] = {RecordingLayout::kRawVoltage,  RecordingLayout::kRawCurrent,
                                   RecordingLayout::kRmsVoltage,  RecordingLayout::kRmsCurrent,
                                   RecordingLayout::kRmsActivePower, RecordingLayout::kRmsReactiveCurrent};

// The sample datasets made as long as the recording, rows [from, from + n) of each stored from
// rows (dataset after dataset, channel after channel, n samples each).
bool storeRows(const QString& path, qint64 samples, qint64 from, qint64 n, const std::vector<float>& rows)
{
    // The return value is the only report of failure; the first failing step ends the loop over
    // the datasets.
    const hid_t file = H5Fopen(path.toLocal8Bit().constData(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (file < 0)
        return false;
    bool ok = true;
    std::vector<float> marked(size_t(6 * n));
    for (int d = 0; d < 6 && ok; ++d) {
        const hid_t dataset = H5Dopen2(file, kSampleSets[d], H5P_DEFAULT);
        const hsize_t dims[2] = {6, hsize_t(samples)};
        ok = dataset >= 0 && H5Dset_extent(dataset, dims) >= 0;
        if (ok && n > 0) {
            // The dataspace is fetched after the extent was raised, since one taken earlier would
            // still have the old size and the selection could lie outside it.
            const hid_t space = H5Dget_space(dataset);
            const hsize_t offset[2] = {0, hsize_t(from)};
            const hsize_t count[2] = {6, hsize_t(n)};
            H5Sselect_hyperslab(space, H5S_SELECT_SET, offset, nullptr, count, nullptr);
            const hid_t memory = H5Screate_simple(2, count, nullptr);
            // Each dataset takes 6 * n floats of rows, so dataset d starts at d * 6 * n. The
            // marked copy goes to scratch memory and rows stays as it was.
            RecordingLayout::markNonFinite(rows.data() + size_t(d) * 6 * size_t(n), 6 * n, marked.data());
            ok = H5Dwrite(dataset, H5T_NATIVE_FLOAT, memory, space, H5P_DEFAULT, marked.data()) >= 0;
            H5Sclose(memory);
            H5Sclose(space);
        }
        if (dataset >= 0)
            H5Dclose(dataset);
    }
    // The time stamps are only lengthened to match; no values are written to them here.
    const hid_t timestamps = ok ? H5Dopen2(file, RecordingLayout::kTimestamps, H5P_DEFAULT) : -1;
    const hsize_t length[1] = {hsize_t(samples)};
    ok = ok && timestamps >= 0 && H5Dset_extent(timestamps, length) >= 0;
    if (timestamps >= 0)
        H5Dclose(timestamps);
    // The close stands first so that it also runs after an earlier failure.
    return H5Fclose(file) >= 0 && ok;
}

} // namespace

namespace LongRecording {

bool write(const QString& path, qint64 samples, qint64 rowsAround)
{
    // A trailing part of a block is dropped: 1000 samples give 15 blocks, hence 960.
    const qint64 blocks = samples / kBlock;
    samples = blocks * kBlock;
    SyntheticRecording recording;
    LvrtChartBench::addMiddleDip(recording, samples);
    recording.rewind();

    Hdf5Writer writer;
    if (!writer.create(path, 6, kRate)) {
        std::printf("cannot create %s\n", qPrintable(path));
        return false;
    }
    writer.writeStartAttributes(QDateTime::currentDateTime().toString(Qt::ISODate), QStringLiteral("LVRT_bench"));
    writer.flush();
    SamplePyramid raw;
    SamplePyramid rms;
    raw.init(SamplePyramid::Raw, kRate, 12, 10);
    rms.init(SamplePyramid::Rms, kRate, 24, 128);
    // As a recording past its level-1 budget: level 1 goes to the file's cache as it comes.
    raw.releaseL1();
    rms.releaseL1();

    // The window starts on a block boundary but may end inside a block. With 960 samples and
    // rowsAround 100, 380 is rounded down to 320 and the end is 580, so 260 rows are kept and the
    // block at 576 gives only 4.
    const qint64 keptFrom = std::max<qint64>(0, samples / 2 - rowsAround) / kBlock * kBlock;
    const qint64 keptTo = std::min(samples, samples / 2 + rowsAround);
    const qint64 kept = std::max<qint64>(0, keptTo - keptFrom);
    // 36 is 6 datasets of 6 channels.
    std::vector<float> rows(size_t(36 * kept));
    QList<float> frequency;
    // Entries already written of raw level 1, raw level 2, RMS level 1 and RMS level 2; each
    // increment writes from these marks up to the current counts.
    qint64 marks[4] = {0, 0, 0, 0};
    bool ok = true;
    const auto increment = [&] {
        const qint64 counts[4] = {raw.l1Count(), raw.l2Count(), rms.l1Count(), rms.l2Count()};
        ok = ok
             && writer.appendPyramidCache(&raw, &rms, marks[0], counts[0], marks[1], counts[1], marks[2], counts[2],
                                          marks[3], counts[3]);
        std::copy(counts, counts + 4, marks);
        // Level 1 staging may go only after the append above has handed it to the writer.
        raw.dropL1Staging();
        rms.dropL1Staging();
        ok = ok && (frequency.isEmpty() || writer.appendFrequency(frequency.constData(), int(frequency.size())));
        frequency.clear();
        writer.flush();
    };

    auto block = std::make_unique<PowerResult>();
    // Raw rows interleave voltage and current per channel. RMS rows do the same in columns 0 to
    // 11, then hold p in 12 to 17 and iq in 18 to 23.
    float rawRows[kBlock * 12];
    float rmsRows[kBlock * 24];
    for (qint64 b = 0; b < blocks && ok; ++b) {
        recording.nextBlock(*block);
        for (int j = 0; j < kBlock; ++j) {
            for (int c = 0; c < 6; ++c) {
                rawRows[j * 12 + 2 * c] = float(block->u[c][j]);
                rawRows[j * 12 + 2 * c + 1] = float(block->i[c][j]);
                rmsRows[j * 24 + 2 * c] = float(block->urms[c][j]);
                rmsRows[j * 24 + 2 * c + 1] = float(block->irms[c][j]);
                rmsRows[j * 24 + 12 + c] = float(block->p[c][j]);
                rmsRows[j * 24 + 18 + c] = float(block->iq[c][j]);
            }
        }
        raw.appendRows(rawRows, kBlock);
        rms.appendRows(rmsRows, kBlock);
        const qint64 first = b * kBlock;
        for (int j = 0; j < kBlock; ++j) {
            // With blocks of 64 this holds for the first sample of every fourth block.
            if ((first + j) % kFrequencyStride == 0)
                frequency.append(float(block->freq[0][j]));
        }
        if (first >= keptFrom && first < keptTo) {
            // The order must match kSampleSets, because storeRows pairs the two by index alone.
            const double* sets[6][6];
            for (int c = 0; c < 6; ++c) {
                sets[0][c] = block->u[c];
                sets[1][c] = block->i[c];
                sets[2][c] = block->urms[c];
                sets[3][c] = block->irms[c];
                sets[4][c] = block->p[c];
                sets[5][c] = block->iq[c];
            }
            // With keptFrom 320 and kept 260, dataset 1, channel 2, sample 387 lands at 8 * 260 +
            // 67 = 2147.
            for (int d = 0; d < 6; ++d)
                for (int c = 0; c < 6; ++c)
                    for (int j = 0; j < kBlock && first + j < keptTo; ++j)
                        rows[size_t((d * 6 + c) * kept + first - keptFrom + j)] = float(sets[d][c][j]);
        }
        // 2000 blocks are 128000 samples, or 10 s at kRate.
        if ((b + 1) % kCacheEveryBlocks == 0)
            increment();
    }
    // Writes what came after the last full increment.
    increment();
    // The writer must let go of the file before storeRows opens it for writing.
    writer.close();
    if (!ok || !storeRows(path, samples, keptFrom, kept, rows)) {
        std::printf("cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}
