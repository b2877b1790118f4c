/*
 * Reads ranges of a recording's datasets into memory as lists of floats or 64-bit positions.
 * Sample datasets hold one row per channel, so read2DCols selects a block of columns, and
 * readInterleavedSamples turns several such blocks into one row per sample. Pyramid cache tables
 * are stored row by row already and go through readRowsAs, a template that floats and positions
 * share. The functions that receive a mutex lock it themselves and the others rely on their
 * caller; QMutex is not recursive, so calling the first kind with that mutex held would deadlock.
 */
#include "store/Hdf5RangeReads.h"

#include "store/H5ChunkedRows.h"
#include "store/RecordingLayout.h"

#include <QDebug>
#include <QMutexLocker>

#include <hdf5.h>

#include <atomic>

namespace {
// Counts the reads that got as far as H5Dread, so that only the first ten in the process pay for
// the per-channel log. Atomic because reads of different files can run at once.
std::atomic<int> g_read2DColsDiagnostics{0};
}

bool read2DCols(H5Handle dataset, quint64 start, quint64 end, QList<float>& out, qint64* n)
{
    if (n)
        *n = 0;
    if (dataset < 0) {
        qDebug() << "[read2DCols] datasetId < 0, 无效";
        return false;
    }
    if (start >= end) {
        qDebug() << "[read2DCols] start >= end:" << start << ">=" << end;
        return false;
    }
    const hid_t fileSpace = H5Dget_space(dataset);
    if (fileSpace < 0) {
        qDebug() << "[read2DCols] H5Dget_space 失败";
        return false;
    }
    hsize_t dims[2] = {0, 0};
    H5Sget_simple_extent_dims(fileSpace, dims, nullptr);
    const quint64 totalCols = dims[1];
    if (start >= totalCols) {
        qDebug() << "[read2DCols] start >= totalCols:" << start << ">=" << totalCols;
        H5Sclose(fileSpace);
        return false;
    }
    // With 1000 columns stored, a request for 900 to 1100 becomes 900 to 1000: n and the row
    // stride of out are then 100, not 200.
    if (end > totalCols) {
        qDebug() << "[read2DCols] end截断:" << end << "->" << totalCols;
        end = totalCols;
    }

    const int rows = RecordingLayout::kChannels;
    const hsize_t count = end - start;
    const hsize_t offset[2] = {0, start};
    const hsize_t block[2] = {hsize_t(rows), count};
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, offset, nullptr, block, nullptr);
    const hid_t memSpace = H5Screate_simple(2, block, nullptr);
    out.resize(qsizetype(rows) * qsizetype(count));
    const herr_t status = H5Dread(dataset, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, out.data());
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
    // Turns the stored marker for non-finite samples back into NaN, which must happen before the
    // minimum and maximum below are taken.
    if (status >= 0)
        RecordingLayout::restoreNonFinite(out.data(), out.size());

    if (g_read2DColsDiagnostics.fetch_add(1) < 10) {
        qDebug() << "[read2DCols] datasetId=" << dataset << "channels=" << rows << "n=" << qulonglong(count)
                 << "start=" << start << "end=" << end << "totalCols=" << totalCols;
        if (status >= 0) {
            bool lastRowAllZero = true;
            for (int r = 0; r < rows; ++r) {
                float rowMin = 1e30f;
                float rowMax = -1e30f;
                int zeros = 0;
                for (hsize_t k = 0; k < count; ++k) {
                    const float x = out[qsizetype(r * count + k)];
                    rowMin = std::min(rowMin, x);
                    rowMax = std::max(rowMax, x);
                    if (x == 0.0f)
                        ++zeros;
                }
                qDebug() << "  channel" << r << "(U" << r + 1 << "):" << rowMin << rowMax << zeros;
                if (r == rows - 1)
                    lastRowAllZero = hsize_t(zeros) == count;
            }
            if (lastRowAllZero)
                qWarning() << "  *** WARNING: U6 channel is ALL ZEROS! ***";
        } else {
            qWarning() << "[read2DCols] H5Dread returned error:" << status;
        }
    }
    // n receives the clamped count even when H5Dread failed, so a caller has to test the return
    // value before it uses n.
    if (n)
        *n = qint64(count);
    return status >= 0;
}

namespace {

// fileLocker (holding the file's mutex), when given: the rows are read chunk by chunk
// (H5ChunkedRows) where the dataset allows it.
template <typename T>
bool readRowsAs(H5Handle location, const char* name, H5Handle memType, qint64 from, qint64 count, int cols,
                QList<T>& out, QMutexLocker<QMutex>* fileLocker = nullptr)
{
    if (H5Lexists(location, name, H5P_DEFAULT) <= 0)
        return false;
    const hid_t dataset = H5Dopen2(location, name, H5P_DEFAULT);
    if (dataset < 0)
        return false;
    from = std::max<qint64>(from, 0);
    const hid_t fileSpace = H5Dget_space(dataset);
    hsize_t dims[2] = {0, 0};
    const bool twoDims = fileSpace >= 0 && H5Sget_simple_extent_ndims(fileSpace) == 2;
    if (twoDims)
        H5Sget_simple_extent_dims(fileSpace, dims, nullptr);
    const qint64 rows = qint64(dims[0]);
    // The width must match exactly: out is sized with cols and the selection spans cols columns.
    // The rank test comes first because dims stays 0 for a dataset that is not two-dimensional.
    if (!twoDims || from >= rows || count < 1 || cols < 1 || qint64(dims[1]) != cols) {
        if (fileSpace >= 0)
            H5Sclose(fileSpace);
        H5Dclose(dataset);
        return false;
    }
    // The caller gets no row count and has to derive it from the size of out: 50 rows asked from
    // row 1990 of 2000 give 10 * cols values.
    const qint64 n = std::min(count, rows - from);
    out.resize(n * cols);
    // When the chunked path declines, the normal read below fills the same buffer from its start,
    // so nothing the attempt left there remains after a successful H5Dread.
    if (fileLocker && H5ChunkedRows::read(dataset, memType, from, n, cols, out.data(), *fileLocker)) {
        H5Sclose(fileSpace);
        H5Dclose(dataset);
        return true;
    }
    const hsize_t offset[2] = {hsize_t(from), 0};
    const hsize_t block[2] = {hsize_t(n), hsize_t(cols)};
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, offset, nullptr, block, nullptr);
    const hid_t memSpace = H5Screate_simple(2, block, nullptr);
    const herr_t status = H5Dread(dataset, memType, memSpace, fileSpace, H5P_DEFAULT, out.data());
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
    H5Dclose(dataset);
    if (status < 0)
        out.clear();
    return status >= 0;
}

} // namespace

bool readRowRange(H5Handle location, const char* name, H5Handle memType, qint64 from, qint64 count, int cols,
                  QList<float>& out)
{
    return readRowsAs(location, name, memType, from, count, cols, out);
}

bool readInterleavedSamples(const H5Handle* datasets, int count, qint64 from, qint64 to, QList<float>& out)
{
    const int width = count == 2 ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsRowWidth;
    // Zeros first, so that where one dataset ends earlier than the range, its columns of the last
    // rows keep 0.
    out = QList<float>((to - from) * width, 0.0f);
    QList<float> block;
    for (int s = 0; s < count; ++s) {
        qint64 n = 0;
        if (!read2DCols(datasets[s], quint64(from), quint64(to), block, &n))
            return false;
        for (qint64 k = 0; k < n; ++k) {
            for (int c = 0; c < RecordingLayout::kChannels; ++c) {
                // The first two sets alternate per channel, later ones take blocks of six from
                // column 12. For channel 2, current (s = 1) lands in column 5, active power (s =
                // 2) in 14 and reactive current (s = 3) in 20. The source lies channel by channel
                // with stride n, hence c * n + k.
                const int column = s < 2 ? 2 * c + s : 12 + (s - 2) * 6 + c;
                out[k * width + column] = block[c * n + k];
            }
        }
    }
    return true;
}

bool readFileSamples(H5Handle file, QMutex* fileMutex, const H5Handle* table, const int* sets, int count, qint64 from,
                     qint64 to, QList<float>& out)
{
    if (file < 0)
        return false;
    if (from >= to) {
        out.clear();
        return false;
    }
    H5Handle datasets[4];
    for (int s = 0; s < count && s < 4; ++s)
        datasets[s] = table[sets[s]];
    // One lock spans all the datasets, so a writer in this process that shares the mutex cannot
    // append between the voltage and the current of the same samples.
    QMutexLocker fileLocker(fileMutex);
    return readInterleavedSamples(datasets, count, from, to, out);
}

namespace {

template <typename T>
bool readCacheRowsAs(H5Handle file, const char* name, H5Handle memType, int cols, qint64 from, qint64 to,
                     QList<T>& out, QMutexLocker<QMutex>* fileLocker = nullptr)
{
    out.clear();
    if (H5Lexists(file, "cache", H5P_DEFAULT) <= 0)
        return false;
    const hid_t group = H5Gopen2(file, "cache", H5P_DEFAULT);
    if (group < 0)
        return false;
    bool ok = false;
    // An empty or reversed range skips the read but still passes the H5Gclose below; returning
    // here would leak the group handle and keep the file open in HDF5.
    if (to - from >= 1)
        ok = readRowsAs(group, name, memType, from, to - from, cols, out, fileLocker);
    H5Gclose(group);
    return ok;
}

} // namespace

bool readCacheRows(H5Handle file, const char* name, int cols, qint64 from, qint64 to, QList<float>& out)
{
    return readCacheRowsAs(file, name, H5T_NATIVE_FLOAT, cols, from, to, out);
}

bool readLevel1CacheRows(H5Handle file, QMutex* fileMutex, bool rms, qint64 from, qint64 to, QList<float>& out,
                         bool byChunks)
{
    out.clear();
    if (file < 0)
        return false;
    QMutexLocker fileLocker(fileMutex);
    // A null locker is how readRowsAs is told to leave the chunked path alone and use H5Dread
    // only.
    QMutexLocker<QMutex>* chunks = byChunks ? &fileLocker : nullptr;
    return rms ? readCacheRowsAs(file, "rms_l1", H5T_NATIVE_FLOAT, RecordingLayout::kRmsL1RowWidth, from, to, out,
                                 chunks)
               : readCacheRowsAs(file, "raw_l1", H5T_NATIVE_FLOAT, RecordingLayout::kRawRowWidth, from, to, out,
                                 chunks);
}

bool readLevel1CachePositions(H5Handle file, QMutex* fileMutex, qint64 from, qint64 to, QList<qint64>& out,
                              bool byChunks)
{
    out.clear();
    if (file < 0)
        return false;
    QMutexLocker fileLocker(fileMutex);
    // Read as 64-bit whatever width the file stores them in.
    return readCacheRowsAs(file, "rms_l1_idx", H5T_NATIVE_INT64, RecordingLayout::kRmsL1RowWidth, from, to, out,
                           byChunks ? &fileLocker : nullptr);
}
