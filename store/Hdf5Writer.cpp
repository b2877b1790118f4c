/*
 * Creates a recording file and extends it while other processes may read it. create takes the
 * writer's lock on the path, then lays out the groups, the empty datasets and the basic root
 * attributes; each append enlarges one dataset and fills the new part, flush pushes out what HDF5
 * still buffers, and closing releases the lock last. m_lock guards the object's own state and is
 * taken before the file's mutex wherever both are needed. closeLocked expects m_lock held but
 * locks the file's mutex itself, so it must not be called with that one held.
 */
#include "store/Hdf5Writer.h"

#include "store/ChunkEncodePool.h"
#include "store/H5BusyRegister.h"
#include "store/RecordingFileLock.h"
#include "store/RecordingFileMutex.h"
#include "store/RecordingLayout.h"

#include <QDebug>

#include <hdf5.h>

#include <type_traits>

// Headers such as Hdf5Reader.h use H5Handle without including hdf5.h, and handles pass between the
// two types without a cast; a mismatch should stop the build rather than corrupt handles at run
// time.
static_assert(std::is_same_v<hid_t, H5Handle>, "H5Handle must be the library's hid_t");

namespace {

constexpr size_t kMetadataCacheBytes = 256 * 1024;

// Version bounds of a recording file: the newest format this HDF5 release writes (1.10), whose
// version-3 superblock carries the file-consistency flags that single-writer/multiple-reader
// access needs. The metadata cache is held at a quarter of a megabyte: appending touches only the
// newest blocks of each dataset's chunk index, which HDF5's default cache (2 MiB, growing to 32)
// would otherwise keep in memory long after they were written.
hid_t recordingFileAccess()
{
    const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
    H5Pset_libver_bounds(fapl, H5F_LIBVER_V110, H5F_LIBVER_V110);
    H5AC_cache_config_t cache;
    // H5Pget_mdc_config rejects a structure whose version is not filled in, so this has to come
    // before the call.
    cache.version = H5AC__CURR_CACHE_CONFIG_VERSION;
    if (H5Pget_mdc_config(fapl, &cache) >= 0) {
        // The current settings were fetched so that only the sizes change. Equal initial, minimum
        // and maximum sizes leave HDF5's automatic resizing no room to grow the cache.
        cache.set_initial_size = true;
        cache.initial_size = kMetadataCacheBytes;
        cache.min_size = kMetadataCacheBytes;
        cache.max_size = kMetadataCacheBytes;
        H5Pset_mdc_config(fapl, &cache);
    }
    return fapl;
}

// Access of a dataset the writer appends to, with a chunk cache of `chunkBytes` (0: none). The
// sample datasets take whole chunks in every append, never written again: uncached, a chunk is
// compressed and written in the append itself instead of waiting in a cache (a megabyte a
// dataset) for its eviction. The frequency takes a few rows an append: its one chunk is kept, so
// that no append reads it back and inflates it.
hid_t appendAccess(size_t chunkBytes)
{
    const hid_t dapl = H5Pcreate(H5P_DATASET_ACCESS);
    // A cache sized for a single chunk needs only one hash slot. With 0 bytes no chunk fits, so
    // none is kept between calls.
    H5Pset_chunk_cache(dapl, chunkBytes > 0 ? 1 : H5D_CHUNK_CACHE_NSLOTS_DEFAULT, chunkBytes,
                       H5D_CHUNK_CACHE_W0_DEFAULT);
    return dapl;
}

void writeIntAttribute(hid_t object, const char* name, int value)
{
    const hid_t space = H5Screate(H5S_SCALAR);
    // Creation fails when the object already has an attribute of this name; the earlier value then
    // stays.
    const hid_t attribute = H5Acreate2(object, name, H5T_NATIVE_INT, space, H5P_DEFAULT, H5P_DEFAULT);
    if (attribute >= 0) {
        H5Awrite(attribute, H5T_NATIVE_INT, &value);
        H5Aclose(attribute);
    }
    H5Sclose(space);
}

void writeStringAttribute(hid_t object, const char* name, const QByteArray& bytes)
{
    const hid_t type = H5Tcopy(H5T_C_S1);
    // The extra byte stores the terminating zero, so 19 characters take 20 bytes. It also keeps an
    // empty string valid, since HDF5 has no strings of size 0.
    H5Tset_size(type, size_t(bytes.size()) + 1);
    H5Tset_strpad(type, H5T_STR_NULLTERM);
    const hid_t space = H5Screate(H5S_SCALAR);
    const hid_t attribute = H5Acreate2(object, name, type, space, H5P_DEFAULT, H5P_DEFAULT);
    if (attribute >= 0) {
        H5Awrite(attribute, type, bytes.constData());  // QByteArray keeps a terminating zero
        H5Aclose(attribute);
    }
    H5Sclose(space);
    H5Tclose(type);
}

} // namespace

Hdf5Writer::Hdf5Writer()
    : m_osLock(std::make_unique<RecordingFileLock>())
{
    // Marks every dataset as not open before the first create, because closeLocked closes whatever
    // is not negative.
    m_datasets.fill(-1);
}

Hdf5Writer::~Hdf5Writer()
{
    close();
}

bool Hdf5Writer::isOpen() const
{
    // Locked because another thread may be inside create or close; the answer can be outdated as
    // soon as the lock is released.
    QMutexLocker locker(&m_lock);
    return m_file >= 0;
}

QString Hdf5Writer::path() const
{
    QMutexLocker locker(&m_lock);
    return m_path;
}

bool Hdf5Writer::create(const QString& path, int channels, int sampleRate)
{
    QMutexLocker locker(&m_lock);
    m_channels = channels;
    m_sampleRate = sampleRate;
    m_totalSamples = 0;
    // The previous file must be closed before m_path and m_fileMutex are replaced below, since
    // closeLocked works under the old file's mutex.
    if (m_file >= 0 || m_registered)
        closeLocked();

    m_path = path;
    m_fileMutex = recordingFileMutex(path);
    QMutexLocker fileLocker(m_fileMutex.get());

    // Never truncate a file that another writer still has open.
    if (!m_osLock->acquire(path, true)) {
        qWarning() << "HDF5: Failed to create file" << path << "(held open for writing elsewhere or not writable)";
        m_path.clear();
        // The locker lets go before the pointer is reset, which may destroy the mutex.
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }

    const QByteArray name = path.toLocal8Bit();
    const hid_t fapl = recordingFileAccess();
    // Opened for single-writer/multiple-reader writing from the start, so other processes can read
    // the file while it grows.
    m_file = H5Fcreate(name.constData(), H5F_ACC_TRUNC | H5F_ACC_SWMR_WRITE, H5P_DEFAULT, fapl);
    H5Pclose(fapl);
    if (m_file < 0) {
        qWarning() << "HDF5: Failed to create file" << path;
        // Without this release the path would stay locked by an object that has no file open.
        m_osLock->release();
        m_path.clear();
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }
    markH5FileBusy(*this);

    m_rawGroup = H5Gcreate2(m_file, "raw", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    m_rmsGroup = H5Gcreate2(m_file, "rms", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (m_rawGroup < 0 || m_rmsGroup < 0) {
        qWarning() << "HDF5: Failed to create groups";
        // closeLocked locks the file's mutex again, and QMutex is not recursive, so keeping it
        // here would deadlock. m_lock stays held, as closeLocked requires.
        fileLocker.unlock();
        closeLocked();
        return false;
    }

    struct LossySet
    {
        Dataset set;
        const char* name;
        int decimals;
    };
    // The last number is how many decimals survive compression: 4 keeps steps of 0.0001, so a
    // value moves by at most about 0.00005, while active power with 2 decimals moves by at most
    // about 0.005.
    const LossySet lossySets[] = {{RawVoltage, RecordingLayout::kRawVoltage, 4},
                                  {RawCurrent, RecordingLayout::kRawCurrent, 4},
                                  {RmsVoltage, RecordingLayout::kRmsVoltage, 4},
                                  {RmsCurrent, RecordingLayout::kRmsCurrent, 4},
                                  {RmsActivePower, RecordingLayout::kRmsActivePower, 2},
                                  {RmsReactiveCurrent, RecordingLayout::kRmsReactiveCurrent, 3}};
    for (const LossySet& lossy : lossySets) {
        m_datasets[lossy.set] = createLossyDataset(lossy.name, channels, m_chunkSize, lossy.decimals);
        // Records the same number that the filter was given, so the two cannot differ.
        m_decimals[lossy.set] = lossy.decimals;
    }
    // Built by the first create that gets this far and then kept, so later files of this writer
    // use the same pool.
    if (!m_encodePool)
        m_encodePool = std::make_unique<ChunkEncodePool>(ChunkEncodePool::helpersForThisMachine());
    m_datasets[Timestamps] = createLossless1D(RecordingLayout::kTimestamps, m_chunkSize, H5T_NATIVE_INT64);

    const hid_t freqGroup = H5Gcreate2(m_file, "freq", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    // Not fatal: the handle stays -1 and appendFrequency tries again to create the group and its
    // dataset.
    if (freqGroup < 0) {
        qWarning() << "HDF5: Failed to create /freq group";
    } else {
        m_datasets[Frequency] = createCacheDataset(RecordingLayout::kFrequency, 1, H5T_NATIVE_FLOAT, true);
        H5Gclose(freqGroup);
    }

    // The event table is laid out now, empty: a file written for concurrent readers cannot take
    // new objects once its metadata has been flushed a few times (HDF5 1.10 fails to flush and
    // close it), so Stop only extends and fills this dataset.
    const hid_t eventsGroup = H5Gcreate2(m_file, "events", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (eventsGroup < 0) {
        qWarning() << "HDF5: Failed to create /events group";
    } else {
        const hid_t events = createCacheDataset("events/events", RecordingLayout::kEventColumns, H5T_NATIVE_DOUBLE);
        // This handle is not kept in m_datasets, so closeLocked would not see it, and left open it
        // would hold the file open after close. The dataset itself remains in the file.
        if (events >= 0)
            H5Dclose(events);
        H5Gclose(eventsGroup);
    }

    writeIntAttribute(m_file, "sampleRate", sampleRate);
    writeIntAttribute(m_file, "channels", channels);
    writeIntAttribute(m_file, "chunkSize", m_chunkSize);

    qDebug() << "HDF5: File created" << path << "channels:" << channels << "sampleRate:" << sampleRate;
    return true;
}

void Hdf5Writer::writeStartAttributes(const QString& startTime, const QString& testId)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return;
    QMutexLocker fileLocker(m_fileMutex.get());
    // Stored in the local 8-bit encoding that Hdf5Reader::readStartTime decodes. That method
    // accepts at most 256 bytes with the terminating zero, so the text may have up to 255.
    writeStringAttribute(m_file, "startTime", startTime.toLocal8Bit());
    writeStringAttribute(m_file, "testId", testId.toLocal8Bit());
}

H5Handle Hdf5Writer::createLossyDataset(const char* name, int rows, int chunkCols, int decimals)
{
    // Starts with no columns and grows along the samples; the channel rows are fixed. HDF5 allows
    // an unlimited dimension only in a chunked layout.
    const hsize_t dims[2] = {hsize_t(rows), 0};
    const hsize_t maxDims[2] = {hsize_t(rows), H5S_UNLIMITED};
    // A chunk spans all rows, so it holds chunkCols consecutive samples of every channel, and an
    // append of that many aligned samples touches exactly one chunk.
    const hsize_t chunk[2] = {hsize_t(rows), hsize_t(chunkCols)};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    // The filter's own fill rule carries non-finite samples (see RecordingLayout).
    const float marker = RecordingLayout::kNonFiniteMarker;
    H5Pset_fill_value(dcpl, H5T_NATIVE_FLOAT, &marker);
    // Filters run in the order they are added. Scale-offset must come first because it rounds real
    // float values; after the shuffle it would see rearranged bytes. Shuffle then groups similar
    // bytes for deflate.
    if (H5Pset_scaleoffset(dcpl, H5Z_SO_FLOAT_DSCALE, decimals) < 0)
        qWarning() << "[Lossy] H5Pset_scaleoffset FAILED for" << name << "precision=" << decimals;
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, RecordingLayout::kDeflateLevel);
    const hid_t dapl = appendAccess(0);
    const hid_t dataset = H5Dcreate2(m_file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, dcpl, dapl);
    H5Pclose(dapl);
    if (dataset < 0)
        qWarning() << "[Lossy] H5Dcreate2 FAILED for" << name;
    qDebug() << "[Lossy] dataset" << name << "precision=" << decimals << "rows=" << rows << "chunkCols=" << chunkCols
             << "id=" << dataset;
    H5Pclose(dcpl);
    H5Sclose(space);
    // The caller owns the handle. The property lists and the dataspace can be closed already,
    // since the dataset keeps its own copies.
    return dataset;
}

// Has no scale-offset step, so 64-bit timestamps come back exactly; shuffle and deflate only
// change how the bytes are packed.
H5Handle Hdf5Writer::createLossless1D(const char* name, int chunk, H5Handle type)
{
    const hsize_t dims[1] = {0};
    const hsize_t maxDims[1] = {H5S_UNLIMITED};
    const hsize_t chunkDims[1] = {hsize_t(chunk)};
    const hid_t space = H5Screate_simple(1, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 1, chunkDims);
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, RecordingLayout::kDeflateLevel);
    const hid_t dapl = appendAccess(0);
    const hid_t dataset = H5Dcreate2(m_file, name, type, space, H5P_DEFAULT, dcpl, dapl);
    H5Pclose(dapl);
    qDebug() << "[Lossless1D] Created 1D dataset" << name << "chunkSize=" << chunk;
    H5Pclose(dcpl);
    H5Sclose(space);
    return dataset;
}

H5Handle Hdf5Writer::createCacheDataset(const char* name, int cols, H5Handle type, bool keepLastChunk)
{
    // Grows by rows with a fixed width, the opposite of the sample datasets, so that a range of
    // rows can be read in one contiguous selection.
    const hsize_t dims[2] = {0, hsize_t(cols)};
    const hsize_t maxDims[2] = {H5S_UNLIMITED, hsize_t(cols)};
    const hsize_t chunk[2] = {hsize_t(RecordingLayout::kCacheChunkRows), hsize_t(cols)};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, RecordingLayout::kDeflateLevel);
    // The pyramid cache's datasets, appended every 2000 blocks, read their last chunk back once
    // an append rather than hold it (up to 384 KB) in between.
    const size_t chunkBytes = size_t(RecordingLayout::kCacheChunkRows) * size_t(cols) * H5Tget_size(type);
    // chunkBytes is the uncompressed size of one whole chunk; a smaller cache could not hold it at
    // all. For the frequency, with one column of floats, that is kCacheChunkRows * 4 bytes.
    const hid_t dapl = appendAccess(keepLastChunk ? chunkBytes : 0);
    const hid_t dataset = H5Dcreate2(m_file, name, type, space, H5P_DEFAULT, dcpl, dapl);
    H5Pclose(dapl);
    if (dataset < 0)
        qWarning() << "[Cache] createCacheDataset FAILED" << name;
    H5Pclose(dcpl);
    H5Sclose(space);
    return dataset;
}

H5Handle Hdf5Writer::createFixed2D(H5Handle location, const char* name, H5Handle type, qint64 rows, int cols)
{
    // Zero rows or columns are refused here because HDF5 does not accept a chunk dimension of 0.
    if (location < 0 || rows <= 0 || cols <= 0)
        return -1;
    const hsize_t dims[2] = {hsize_t(rows), hsize_t(cols)};
    // HDF5 rejects a chunk larger than a fixed dimension, so a table with fewer rows than
    // kCacheChunkRows becomes a single chunk of its own size.
    const hsize_t chunk[2] = {hsize_t(std::min<qint64>(rows, RecordingLayout::kCacheChunkRows)), hsize_t(cols)};
    const hid_t space = H5Screate_simple(2, dims, dims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, RecordingLayout::kDeflateLevel);
    const hid_t dataset = H5Dcreate2(location, name, type, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    H5Pclose(dcpl);
    H5Sclose(space);
    if (dataset < 0)
        qWarning() << "[Cache] H5Dcreate2 FAILED for" << name;
    return dataset;
}

bool Hdf5Writer::writeFixed2D(H5Handle location, const char* name, H5Handle type, qint64 rows, int cols,
                              const void* data)
{
    if (!data)
        return false;
    const hid_t dataset = createFixed2D(location, name, type, rows, cols);
    if (dataset < 0)
        return false;
    // The type describes both the stored data and the buffer, so data must hold rows * cols values
    // of exactly that type, row after row.
    const herr_t status = H5Dwrite(dataset, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, data);
    H5Dclose(dataset);
    return status >= 0;
}

namespace {

bool appendRowsOfType(hid_t dataset, const void* data, qint64 rows, int cols, hid_t memType, const char* failure)
{
    if (rows < 1 || cols < 1 || dataset < 0)
        return false;
    hsize_t dims[2] = {0, 0};
    const hid_t oldSpace = H5Dget_space(dataset);
    H5Sget_simple_extent_dims(oldSpace, dims, nullptr);
    H5Sclose(oldSpace);
    // The end is read from the dataset itself, so no separate row counter has to keep in step.
    // Appending 20 rows to 3000 extends to 3020 and writes from row 3000. cols must be the
    // dataset's own width, as it becomes part of the new extent.
    const hsize_t newDims[2] = {dims[0] + hsize_t(rows), hsize_t(cols)};
    if (H5Dset_extent(dataset, newDims) < 0) {
        qCritical() << failure << rows;
        return false;
    }
    // The dataspace has to be fetched again: the one read before still describes the old extent,
    // and the new rows would lie outside it.
    const hid_t fileSpace = H5Dget_space(dataset);
    const hsize_t start[2] = {dims[0], 0};
    const hsize_t count[2] = {hsize_t(rows), hsize_t(cols)};
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, count, nullptr);
    const hid_t memSpace = H5Screate_simple(2, count, nullptr);
    const herr_t status = H5Dwrite(dataset, memType, memSpace, fileSpace, H5P_DEFAULT, data);
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
    // When the write fails the dataset keeps its enlarged extent; the row count is not rolled
    // back.
    return status >= 0;
}

} // namespace

bool Hdf5Writer::appendRows(H5Handle dataset, const float* data, qint64 rows, int cols)
{
    // Takes no lock, so the caller must hold the file's mutex, as appendFrequency does.
    return appendRowsOfType(dataset, data, rows, cols, H5T_NATIVE_FLOAT, "[Cache] appendPyramidRows extend failed rows=");
}

bool Hdf5Writer::appendRowsInt(H5Handle dataset, const qint64* data, qint64 rows, int cols)
{
    // The buffer is always 64-bit; HDF5 converts on writing if the dataset stores another integer
    // width.
    return appendRowsOfType(dataset, data, rows, cols, H5T_NATIVE_INT64,
                            "[Cache] appendPyramidRowsInt extend failed rows=");
}

// The one-dimensional counterpart of appendRowsOfType: read the length, extend, then select the
// new tail in a freshly fetched dataspace. The caller holds the file's mutex.
bool Hdf5Writer::appendInt64(H5Handle dataset, const qint64* data, int count)
{
    if (dataset < 0)
        return false;
    hsize_t length = 0;
    const hid_t oldSpace = H5Dget_space(dataset);
    H5Sget_simple_extent_dims(oldSpace, &length, nullptr);
    H5Sclose(oldSpace);
    const hsize_t newLength = length + hsize_t(count);
    if (H5Dset_extent(dataset, &newLength) < 0) {
        qCritical() << "HDF5: Failed to extend 1D dataset to" << qulonglong(newLength);
        return false;
    }
    const hid_t fileSpace = H5Dget_space(dataset);
    const hsize_t start = length;
    const hsize_t n = hsize_t(count);
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &start, nullptr, &n, nullptr);
    const hid_t memSpace = H5Screate_simple(1, &n, nullptr);
    const herr_t status = H5Dwrite(dataset, H5T_NATIVE_INT64, memSpace, fileSpace, H5P_DEFAULT, data);
    H5Sclose(memSpace);
    H5Sclose(fileSpace);
    if (status < 0) {
        qCritical() << "HDF5: Failed to write timestamps at offset" << qulonglong(length);
        return false;
    }
    return true;
}

bool Hdf5Writer::appendTimestamps(const qint64* values, int count)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    return appendInt64(m_datasets[Timestamps], values, count);
}

bool Hdf5Writer::appendFrequency(const float* values, int count)
{
    // Nothing to append counts as success, and since this is tested before the lock, it does so
    // even without an open file.
    if (count < 1 || !values)
        return true;
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    // Reached when create could not set up the frequency dataset. The group is looked for first
    // because it may exist although the dataset failed, and creating it twice is an error.
    if (m_datasets[Frequency] < 0) {
        if (H5Lexists(m_file, "freq", H5P_DEFAULT) <= 0) {
            const hid_t group = H5Gcreate2(m_file, "freq", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
            if (group < 0)
                return false;
            H5Gclose(group);
        }
        m_datasets[Frequency] = createCacheDataset(RecordingLayout::kFrequency, 1, H5T_NATIVE_FLOAT, true);
        if (m_datasets[Frequency] < 0)
            return false;
    }
    return appendRows(m_datasets[Frequency], values, count, 1);
}

void Hdf5Writer::flush()
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return;
    QMutexLocker fileLocker(m_fileMutex.get());
    // Global scope covers the whole file, metadata included, so readers in other processes can
    // find the chunks appended so far.
    H5Fflush(m_file, H5F_SCOPE_GLOBAL);
}

void Hdf5Writer::close()
{
    QMutexLocker locker(&m_lock);
    closeLocked();
}

void Hdf5Writer::closeLocked()
{
    {
        // With no file open the mutex pointer is null, for which QMutexLocker does nothing, and
        // the handles are all negative. That is how the destructor gets through after an earlier
        // close.
        QMutexLocker fileLocker(m_fileMutex.get());
        unmarkH5FileBusy(*this);
        // Every object handle is closed before the file, because one left open would keep HDF5's
        // file open past H5Fclose, while the writer's lock is given up just below.
        for (H5Handle& dataset : m_datasets) {
            if (dataset >= 0)
                H5Dclose(dataset);
            dataset = -1;
        }
        if (m_rawGroup >= 0)
            H5Gclose(m_rawGroup);
        if (m_rmsGroup >= 0)
            H5Gclose(m_rmsGroup);
        m_rawGroup = -1;
        m_rmsGroup = -1;
        if (m_file >= 0) {
            H5Fflush(m_file, H5F_SCOPE_GLOBAL);
            H5Fclose(m_file);
            m_file = -1;
        }
        // Only now may another writer open the file.
        m_osLock->release();
    }
    // Comes after the inner block so that the locker has unlocked the mutex before its last owner
    // may drop it.
    m_fileMutex.reset();
    m_path.clear();
    qDebug() << "HDF5: File closed, total samples:" << m_totalSamples;
}
