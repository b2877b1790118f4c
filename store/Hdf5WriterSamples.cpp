// The appends of the sample datasets: whole chunks encoded on the encoding threads and written to
// the file as they are; anything else through HDF5's own filters.
#include "store/Hdf5Writer.h"

#include "store/ChunkEncodePool.h"
#include "store/LossyChunkEncoder.h"
#include "store/RecordingLayout.h"

#include <QDebug>

#include <hdf5.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace {

std::atomic<int> g_append2DDiagnostics{0};

// The first appends of a recording describe what they write: the range of every channel, zeros,
// non-finite values and whether the scaled values overflow the lossy filter's integers.
void describeFirstAppends(hid_t dataset, const float* data, int rows, int cols)
{
    if (g_append2DDiagnostics.fetch_add(1) >= 10)
        return;
    const qsizetype n = qsizetype(rows) * cols;
    float globalMin = 1e30f;
    float globalMax = -1e30f;
    qsizetype totalZeros = 0;
    bool hasNan = false;
    bool hasInf = false;
    for (int r = 0; r < rows; ++r) {
        float rowMin = 1e30f;
        float rowMax = -1e30f;
        int zeros = 0;
        for (int k = 0; k < cols; ++k) {
            const float x = data[qsizetype(r) * cols + k];
            if (x != x) {
                hasNan = true;
                continue;
            }
            if (std::fabs(x) > 3.4028235e38f)
                hasInf = true;
            rowMin = std::min(rowMin, x);
            rowMax = std::max(rowMax, x);
            if (x == 0.0f)
                ++zeros;
        }
        if (rows == 6)
            qDebug() << "[append2D] channel" << r << "(U" << r + 1 << "):" << "min=" << rowMin << "max=" << rowMax
                     << "zeros=" << zeros << "/" << cols;
        globalMin = std::min(globalMin, rowMin);
        globalMax = std::max(globalMax, rowMax);
        totalZeros += zeros;
    }
    qDebug() << "[append2D] datasetId=" << dataset << "rows=" << rows << "cols=" << cols << "global min=" << globalMin << "max=" << globalMax
             << "total zeros=" << totalZeros << "/" << n << "NaN=" << hasNan << "Inf=" << hasInf;
    const float scaledMax = std::max(std::fabs(globalMin), std::fabs(globalMax)) * 10000.0f;
    if (scaledMax > 2147483648.0f)
        qWarning() << "[append2D] WARNING: Scale-Offset overflow!" << "scaledMax=" << scaledMax;
}

// Columns [firstCol, firstCol + cols) of a dataset already that long, from channel-major rows of
// cols floats, through HDF5's filters.
bool writeColumns(hid_t dataset, const float* data, int rows, int cols, hsize_t firstCol)
{
    const hid_t fileSpace = H5Dget_space(dataset);
    const hsize_t start[2] = {0, firstCol};
    const hsize_t count[2] = {hsize_t(rows), hsize_t(cols)};
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, count, nullptr);
    const hid_t memSpace = H5Screate_simple(2, count, nullptr);
    const herr_t status = H5Dwrite(dataset, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, data);
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
    if (status < 0)
        qCritical() << "HDF5: Failed to write block starting col" << qulonglong(firstCol);
    return status >= 0;
}

// The dataset's rows and columns now.
std::array<hsize_t, 2> extentOf(hid_t dataset)
{
    std::array<hsize_t, 2> dims{0, 0};
    const hid_t space = H5Dget_space(dataset);
    H5Sget_simple_extent_dims(space, dims.data(), nullptr);
    H5Sclose(space);
    return dims;
}

// The dataset, dims long now, made cols columns longer.
bool extendColumns(hid_t dataset, const std::array<hsize_t, 2>& dims, int cols)
{
    const hsize_t newDims[2] = {dims[0], dims[1] + hsize_t(cols)};
    if (H5Dset_extent(dataset, newDims) < 0) {
        qCritical() << "HDF5: Failed to extend dataset to" << qulonglong(dims[1] + hsize_t(cols)) << "cols";
        return false;
    }
    return true;
}

} // namespace

bool Hdf5Writer::append2D(H5Handle dataset, const float* data, int rows, int cols)
{
    if (dataset < 0)
        return false;
    describeFirstAppends(dataset, data, rows, cols);
    const std::array<hsize_t, 2> dims = extentOf(dataset);
    const hsize_t firstCol = dims[1];
    if (!extendColumns(dataset, dims, cols))
        return false;
    // Non-finite samples go to the file as the dataset's fill value (see RecordingLayout).
    const qsizetype n = qsizetype(rows) * cols;
    const float* source = data;
    if (RecordingLayout::hasNonFinite(data, n)) {
        m_marked.resize(n);
        RecordingLayout::markNonFinite(data, n, m_marked.data());
        source = m_marked.constData();
    }
    return writeColumns(dataset, source, rows, cols, firstCol);
}

bool Hdf5Writer::appendLossy(const int* sets, const float* const* data, int setCount, int count)
{
    const int rows = m_channels;
    const int chunk = m_chunkSize;
    // Whole chunks only: a part of one (the last samples at the stop, columns after a failed
    // append) goes through HDF5, which merges it with what the chunk already holds.
    std::array<std::array<hsize_t, 2>, DatasetCount> extents{};
    bool whole = m_encodePool && count % chunk == 0;
    for (int s = 0; s < setCount && whole; ++s) {
        const hid_t dataset = m_datasets[size_t(sets[s])];
        whole = dataset >= 0;
        if (whole)
            extents[size_t(s)] = extentOf(dataset);
        whole = whole && extents[size_t(s)][1] % hsize_t(chunk) == 0;
    }
    if (!whole) {
        bool ok = true;
        for (int s = 0; s < setCount; ++s)
            ok = append2D(m_datasets[size_t(sets[s])], data[s], rows, count) && ok;
        return ok;
    }

    std::array<bool, DatasetCount> ok{};
    for (int s = 0; s < setCount; ++s) {
        const hid_t dataset = m_datasets[size_t(sets[s])];
        describeFirstAppends(dataset, data[s], rows, count);
        ok[size_t(s)] = extendColumns(dataset, extents[size_t(s)], count);
    }

    // Every chunk of every dataset encoded at once, then written in order. Non-finite samples go
    // to the file as the dataset's fill value (see RecordingLayout).
    const int chunksPerSet = count / chunk;
    const int jobs = setCount * chunksPerSet;
    if (int(m_chunks.size()) < jobs)
        m_chunks.resize(size_t(jobs));
    m_encodePool->run(jobs, [&](int j) {
        const int s = j / chunksPerSet;
        const int k = j % chunksPerSet;
        EncodedChunk& out = m_chunks[size_t(j)];
        out.values.resize(size_t(rows) * size_t(chunk));
        for (int r = 0; r < rows; ++r)
            RecordingLayout::markNonFinite(data[s] + qsizetype(r) * count + qsizetype(k) * chunk, chunk,
                                           out.values.data() + qsizetype(r) * chunk);
        out.encoded = LossyChunkEncoder::encode(out.values.data(), qsizetype(out.values.size()),
                                                m_decimals[size_t(sets[s])], RecordingLayout::kDeflateLevel,
                                                out.bytes, out.scratch);
    });
    for (int j = 0; j < jobs; ++j) {
        const int s = j / chunksPerSet;
        if (!ok[size_t(s)])
            continue;
        const hid_t dataset = m_datasets[size_t(sets[s])];
        const hsize_t column = extents[size_t(s)][1] + hsize_t(j % chunksPerSet) * hsize_t(chunk);
        const EncodedChunk& encoded = m_chunks[size_t(j)];
        if (!encoded.encoded) {
            ok[size_t(s)] = writeColumns(dataset, encoded.values.data(), rows, chunk, column);
            continue;
        }
        const hsize_t offset[2] = {0, column};
        ok[size_t(s)] = H5Dwrite_chunk(dataset, H5P_DEFAULT, 0, offset, encoded.bytes.size(), encoded.bytes.data()) >= 0;
        if (!ok[size_t(s)])
            qCritical() << "HDF5: Failed to write block starting col" << qulonglong(column);
    }
    return std::all_of(ok.begin(), ok.begin() + setCount, [](bool b) { return b; });
}

bool Hdf5Writer::appendRaw(const float* voltage, const float* current, int count)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    const int sets[] = {RawVoltage, RawCurrent};
    const float* const data[] = {voltage, current};
    const bool ok = appendLossy(sets, data, 2, count);
    m_totalSamples += count;
    return ok;
}

bool Hdf5Writer::appendRms(const float* voltage, const float* current, const float* activePower,
                           const float* reactiveCurrent, int count)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    const int sets[] = {RmsVoltage, RmsCurrent, RmsActivePower, RmsReactiveCurrent};
    const float* const data[] = {voltage, current, activePower, reactiveCurrent};
    return appendLossy(sets, data, 4, count);
}

