// Pyramid cache, events table, repair opening and the reads of a file held open for writing.
#include "store/Hdf5Writer.h"

#include "store/H5BusyRegister.h"
#include "store/Hdf5RangeReads.h"
#include "store/PqEvent.h"
#include "store/RecordingFileLock.h"
#include "store/RecordingFileMutex.h"
#include "store/RecordingLayout.h"
#include "store/SamplePyramid.h"
#include "store/SuperblockFlags.h"

#include <QDebug>
#include <QFileInfo>

#include <hdf5.h>

#include <atomic>
#include <vector>

namespace {

// Shared by all writers of the process. Two writers hold different m_lock mutexes, so the count
// has to be atomic.
std::atomic<int> g_readRawRangeDiagnostics{0};

} // namespace

// Opens an existing recording read-write, so that its cache or events can be written. Channels and
// sample rate come from the layout constants and the sample total restarts at zero; none of them
// is read from the file. On failure the path and the file mutex are dropped again and m_file stays
// negative, which the other methods take as "not open".
bool Hdf5Writer::openForRepair(const QString& path)
{
    QMutexLocker locker(&m_lock);
    // m_lock is already held and QMutex does not recurse, so the variant that expects the lock is
    // the one to call here.
    if (m_file >= 0 || m_registered)
        closeLocked();
    m_path = path;
    m_channels = RecordingLayout::kChannels;
    m_sampleRate = RecordingLayout::kSampleRate;
    m_totalSamples = 0;
    m_fileMutex = recordingFileMutex(path);
    QMutexLocker fileLocker(m_fileMutex.get());

    // A writer that is still alive (in this or another process) holds the file's lock; its
    // write flags are not stale and must not be cleared.
    if (QFileInfo(path).isFile() && !m_osLock->acquire(path, false)) {
        qWarning() << "HDF5: Failed to open existing file for repair" << path
                   << "(still open for writing by another writer)";
        m_path.clear();
        // The locker keeps a plain pointer to the mutex. It must unlock before the reset, which
        // may destroy the mutex if this was its last owner.
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }

    // Done before H5Fopen, since HDF5 refuses to open for writing a file whose superblock still
    // says a writer has it open. The lock taken above is what shows that the flags are leftovers.
    if (SuperblockFlags::clearStaleWriteFlags(path))
        qWarning() << "HDF5: 清除 SWMR 崩溃残留写标志（等价 h5clear -s）" << path;

    const QByteArray name = path.toLocal8Bit();
    const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
    // Objects the repair creates use the 1.10 file format, neither older nor newer.
    H5Pset_libver_bounds(fapl, H5F_LIBVER_V110, H5F_LIBVER_V110);
    // Not in single-writer/multiple-reader mode: HDF5 1.10 cannot delete a chunked dataset of
    // a file opened that way ("ring type mismatch" in its metadata cache), and a cache repair
    // deletes the old cache datasets. The repair holds the file for a moment only.
    m_file = H5Fopen(name.constData(), H5F_ACC_RDWR, fapl);
    H5Pclose(fapl);
    if (m_file < 0) {
        qWarning() << "HDF5: Failed to open existing file for repair" << path;
        m_osLock->release();
        m_path.clear();
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }
    // Called with the writer lock and the file's mutex held, which fits the lock order: the busy
    // register comes last.
    markH5FileBusy(*this);
    qDebug() << "HDF5: File opened for cache repair" << path;
    return true;
}

// Makes the growing cache on the first append that needs it; later calls return at once, the raw
// level 1 handle serving as the sign that this was done. The caller holds the writer lock and the
// file's mutex.
bool Hdf5Writer::ensureCacheDatasets()
{
    if (m_datasets[CacheRawL1] >= 0)
        return true;
    // H5Gcreate2 refuses a name that exists. A file that already has a cache group but no open
    // handles to it therefore gives false here, and its cache is not continued.
    const hid_t group = H5Gcreate2(m_file, "cache", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (group < 0)
        return false;
    m_datasets[CacheRawL1] = createCacheDataset("cache/raw_l1", 12, H5T_NATIVE_FLOAT);
    m_datasets[CacheRawL2] = createCacheDataset("cache/raw_l2", 24, H5T_NATIVE_FLOAT);
    m_datasets[CacheRmsL1] = createCacheDataset("cache/rms_l1", 48, H5T_NATIVE_FLOAT);
    // Sample positions are 64-bit: a 32-bit index wraps after 46 hours at 12800 samples/s.
    m_datasets[CacheRmsL1Idx] = createCacheDataset("cache/rms_l1_idx", 48, H5T_NATIVE_INT64);
    m_datasets[CacheRmsL2] = createCacheDataset("cache/rms_l2", 48, H5T_NATIVE_FLOAT);
    // The datasets were made by path from the file and have handles of their own, so they stay
    // usable once the group is closed.
    H5Gclose(group);
    return m_datasets[CacheRawL1] >= 0 && m_datasets[CacheRmsL1] >= 0;
}

// Appends newly finished pyramid rows to the growing cache. Each From/To pair is half-open,
// counted in rows of its level; an empty or reversed pair skips that level, and four such pairs
// succeed without touching the file. The rows land at the end of the datasets whatever From says,
// so the caller must pass ranges that follow on from each other.
bool Hdf5Writer::appendPyramidCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr, qint64 rawL1From,
                                    qint64 rawL1To, qint64 rawL2From, qint64 rawL2To, qint64 rmsL1From,
                                    qint64 rmsL1To, qint64 rmsL2From, qint64 rmsL2To)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0 || !rawPyr || !rmsPyr)
        return false;
    const bool rawL1 = rawL1To - rawL1From >= 1;
    const bool rawL2 = rawL2To - rawL2From >= 1;
    const bool rmsL1 = rmsL1To - rmsL1From >= 1;
    const bool rmsL2 = rmsL2To - rmsL2From >= 1;
    if (!rawL1 && !rawL2 && !rmsL1 && !rmsL2)
        return true;

    QMutexLocker fileLocker(m_fileMutex.get());
    if (!ensureCacheDatasets())
        return false;
    // Released before the pyramids are read: a pyramid's lock comes before the file's mutex in the
    // lock order. It also lets readers of the file in between slices. The writer lock stays held,
    // so the dataset handles cannot be closed meanwhile.
    fileLocker.unlock();

    // A chunk of the cache at a time, each slice ending where a chunk ends, so that what is copied
    // out of a pyramid stays as small as a chunk whatever the increment's length. Each slice is
    // copied under its pyramid's own lock alone and written under the file's mutex alone.
    const qint64 chunkRows = RecordingLayout::kCacheChunkRows;
    // End of the slice that starts at from: the next chunk boundary or to, whichever is first.
    // With chunks of 1000 rows, 2500 to 5200 is cut at 3000, 4000, 5000 and 5200. Only the first
    // slice can start inside a chunk.
    const auto sliceEnd = [chunkRows](qint64 from, qint64 to) {
        return std::min(to, (from / chunkRows + 1) * chunkRows);
    };
    QList<float> values, unusedPairs, unusedValues;
    QList<qint64> positions, unusedPositions;
    bool ok = true;
    // The slice copied into values (and, for the rms level 1, its rows into positions) appended.
    const auto write = [&](H5Handle dataset, int cols, H5Handle positionDataset) {
        if (values.isEmpty())
            return;
        fileLocker.relock();
        // The append stands before "&& ok" so that it still runs after an earlier failure; ok only
        // remembers that something failed.
        ok = appendRows(dataset, values.constData(), values.size() / cols, cols) && ok;
        // Values and positions are appended under one hold of the mutex, so that a reader of the
        // file never finds the one table grown without the other.
        if (positionDataset >= 0)
            ok = appendRowsInt(positionDataset, positions.constData(), positions.size() / cols, cols) && ok;
        fileLocker.unlock();
    };
    for (qint64 from = rawL1From; rawL1 && from < rawL1To; from = sliceEnd(from, rawL1To)) {
        rawPyr->readL1L2(from, sliceEnd(from, rawL1To), 0, 0, values, unusedPositions, unusedPairs);
        write(m_datasets[CacheRawL1], 12, -1);
    }
    for (qint64 from = rawL2From; rawL2 && from < rawL2To; from = sliceEnd(from, rawL2To)) {
        // Level 2 comes back in the last output, so values is passed there and the same write step
        // serves both levels.
        rawPyr->readL1L2(0, 0, from, sliceEnd(from, rawL2To), unusedValues, unusedPositions, values);
        write(m_datasets[CacheRawL2], 24, -1);
    }
    for (qint64 from = rmsL1From; rmsL1 && from < rmsL1To; from = sliceEnd(from, rmsL1To)) {
        rmsPyr->readL1L2(from, sliceEnd(from, rmsL1To), 0, 0, values, positions, unusedPairs);
        // Positions go along only for this level. The other calls pass -1, which leaves the
        // positions list unused.
        write(m_datasets[CacheRmsL1], 48, m_datasets[CacheRmsL1Idx]);
    }
    for (qint64 from = rmsL2From; rmsL2 && from < rmsL2To; from = sliceEnd(from, rmsL2To)) {
        rmsPyr->readL1L2(0, 0, from, sliceEnd(from, rmsL2To), unusedValues, unusedPositions, values);
        write(m_datasets[CacheRmsL2], 48, -1);
    }
    if (!ok)
        qWarning() << "[Cache] appendPyramidCache 部分写入失败";
    return ok;
}

// Checks each dataset's shape against the pyramid before copying it. A failure returns at once and
// may leave datasets in group `to`, which the caller has to discard. For rms, both the values and
// their positions must be there.
bool Hdf5Writer::copyLevel1(H5Handle from, H5Handle to, bool rms, qint64 l1Count)
{
    struct Level1Set
    {
        const char* name;
        hid_t type;
        int cols;
    };
    // Positions are copied as 64-bit whatever width the file stores them in.
    const QList<Level1Set> sets = rms ? QList<Level1Set>{{"rms_l1", H5T_NATIVE_FLOAT, RecordingLayout::kRmsL1RowWidth},
                                                         {"rms_l1_idx", H5T_NATIVE_INT64, RecordingLayout::kRmsL1RowWidth}}
                                      : QList<Level1Set>{{"raw_l1", H5T_NATIVE_FLOAT, RecordingLayout::kRawRowWidth}};
    // A day's level 1 is gigabytes: 64 of the cache's chunks at a time.
    const qint64 piece = 64 * qint64(RecordingLayout::kCacheChunkRows);
    for (const Level1Set& set : sets) {
        // The handle is tested first because a file without a cache is passed in as -1.
        if (from < 0 || H5Lexists(from, set.name, H5P_DEFAULT) <= 0) {
            qWarning() << "[Cache] 重写缓存: 文件缓存无" << set.name;
            return false;
        }
        const hid_t source = H5Dopen2(from, set.name, H5P_DEFAULT);
        const hid_t sourceSpace = source >= 0 ? H5Dget_space(source) : -1;
        hsize_t dims[2] = {0, 0};
        // The order matters: dims has room for two sizes, so the rank is confirmed before HDF5
        // fills it in. A cache even one row shorter or longer than the pyramid's level 1 is
        // refused, as its rows could not be matched to the pyramid's points.
        const bool fits = sourceSpace >= 0 && H5Sget_simple_extent_ndims(sourceSpace) == 2
                          && H5Sget_simple_extent_dims(sourceSpace, dims, nullptr) >= 0 && qint64(dims[0]) == l1Count
                          && dims[1] == hsize_t(set.cols);
        // Created only when the source fits, so a mismatch leaves no empty dataset behind.
        const hid_t target = fits ? createFixed2D(to, set.name, set.type, l1Count, set.cols) : -1;
        const hid_t targetSpace = target >= 0 ? H5Dget_space(target) : -1;
        bool ok = targetSpace >= 0;
        if (!fits)
            qWarning() << "[Cache] 重写缓存:" << set.name << "点数" << qulonglong(dims[0]) << "与金字塔" << l1Count
                       << "不符";
        // One buffer serves all pieces. It is sized for a full piece, or for the whole level if
        // that is shorter; the last piece may fill only part of it.
        std::vector<unsigned char> rows(size_t(std::min(piece, l1Count)) * size_t(set.cols) * H5Tget_size(set.type));
        // If a piece were 64000 rows, 150000 rows would be copied as 64000, 64000 and 22000. A
        // failed piece ends the loop, and the handles are still closed below.
        for (qint64 first = 0; ok && first < l1Count; first += piece) {
            const hsize_t offset[2] = {hsize_t(first), 0};
            const hsize_t count[2] = {hsize_t(std::min(piece, l1Count - first)), hsize_t(set.cols)};
            // The memory side has just this piece's shape, so each read fills the buffer from its
            // start while the offset applies to the file alone.
            const hid_t memory = H5Screate_simple(2, count, nullptr);
            ok = H5Sselect_hyperslab(sourceSpace, H5S_SELECT_SET, offset, nullptr, count, nullptr) >= 0
                 && H5Sselect_hyperslab(targetSpace, H5S_SELECT_SET, offset, nullptr, count, nullptr) >= 0
                 && H5Dread(source, set.type, memory, sourceSpace, H5P_DEFAULT, rows.data()) >= 0
                 && H5Dwrite(target, set.type, memory, targetSpace, H5P_DEFAULT, rows.data()) >= 0;
            H5Sclose(memory);
        }
        for (hid_t space : {sourceSpace, targetSpace})
            if (space >= 0)
                H5Sclose(space);
        for (hid_t dataset : {source, target})
            if (dataset >= 0)
                H5Dclose(dataset);
        if (!ok)
            return false;
    }
    return true;
}

// Fills an empty group with all five cache datasets, for writeCache and rewriteCache, which hold
// the writer lock and the file's mutex. Each level 1 comes either from the snapshot or from
// `previous`; level 2 is always taken from the snapshot.
bool Hdf5Writer::writeCacheLocked(H5Handle group, H5Handle previous, const SamplePyramid* rawPyr,
                                  const SamplePyramid* rmsPyr)
{
    QList<float> rawL1, rawL2, rmsL1, rmsL2;
    QList<qint64> rawPositions, rmsPositions;
    qint64 rawL1Count = 0, rawL2Count = 0, rmsL1Count = 0, rmsL2Count = 0;
    rawPyr->snapshotForCache(rawL1, rawPositions, rawL2, &rawL1Count, &rawL2Count);
    rmsPyr->snapshotForCache(rmsL1, rmsPositions, rmsL2, &rmsL1Count, &rmsL2Count);
    // Rows are what the snapshot actually holds; a level 1 released from RAM gives none, and is
    // the file's cache.
    const qint64 rawL1Rows = rawL1.size() / 12;
    const qint64 rawL2Rows = rawL2.size() / 24;
    // The smaller count is used for both tables, so that every row of extremes has its row of
    // positions.
    const qint64 rmsL1Rows = std::min(rmsL1.size() / 48, rmsPositions.size() / 48);
    // No rows although the pyramid counts some means the level was released. With a count of 5000
    // and an empty list, the 5000 rows are copied from the file.
    const bool rawOnFile = rawL1Rows == 0 && rawL1Count > 0;
    const bool rmsOnFile = rmsL1Rows == 0 && rmsL1Count > 0;

    bool ok = rawOnFile ? copyLevel1(previous, group, false, rawL1Count)
                        : writeFixed2D(group, "raw_l1", H5T_NATIVE_FLOAT, rawL1Rows, 12, rawL1.constData());
    // Written even if level 1 failed, with the failure kept in ok; the same holds for the writes
    // below.
    ok = writeFixed2D(group, "raw_l2", H5T_NATIVE_FLOAT, rawL2Rows, 24, rawL2.constData()) && ok;
    if (rmsOnFile) {
        ok = copyLevel1(previous, group, true, rmsL1Count) && ok;
    } else {
        ok = writeFixed2D(group, "rms_l1", H5T_NATIVE_FLOAT, rmsL1Rows, 48, rmsL1.constData()) && ok;
        ok = writeFixed2D(group, "rms_l1_idx", H5T_NATIVE_INT64, rmsL1Rows, 48, rmsPositions.constData()) && ok;
    }
    ok = writeFixed2D(group, "rms_l2", H5T_NATIVE_FLOAT, rmsL2.size() / 48, 48, rmsL2.constData()) && ok;
    qDebug() << "[Cache] 写入完成 rawL1=" << (rawOnFile ? rawL1Count : rawL1Rows) << "rawL2=" << rawL2Rows
             << "rmsL1=" << (rmsOnFile ? rmsL1Count : rmsL1Rows) << "rmsL2=" << rmsL2.size() / 48
             << "L1 从文件复制=" << (rawOnFile || rmsOnFile) << "ok=" << ok;
    return ok;
}

// Writes a first cache into a file that has none; an existing cache group makes it fail, and
// rewriteCache is the one to use then. All four levels must have points, otherwise nothing is
// written and the result is false.
bool Hdf5Writer::writeCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0 || !rawPyr || !rmsPyr)
        return false;
    if (rawPyr->l1Count() == 0 || rawPyr->l2Count() == 0 || rmsPyr->l1Count() == 0 || rmsPyr->l2Count() == 0) {
        qDebug() << "[Cache] 金字塔为空，跳过缓存写入";
        return false;
    }
    QMutexLocker fileLocker(m_fileMutex.get());
    const hid_t group = H5Gcreate2(m_file, "cache", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (group < 0) {
        qWarning() << "[Cache] 创建 cache 分组失败";
        return false;
    }
    // With no previous cache to copy from, a pyramid whose level 1 has left RAM makes this return
    // false.
    const bool ok = writeCacheLocked(group, -1, rawPyr, rmsPyr);
    H5Gclose(group);
    return ok;
}

namespace {

// Deletes group `name` of file with every link in it.
bool removeGroup(hid_t file, const char* name)
{
    const hid_t group = H5Gopen2(file, name, H5P_DEFAULT);
    if (group < 0)
        return false;
    H5G_info_t info;
    if (H5Gget_info(group, &info) >= 0) {
        // Counts down because each deletion leaves one link fewer: from the end, the next index is
        // still within the links that remain. Counting up would skip links.
        for (hsize_t i = info.nlinks; i-- > 0;) {
            char link[256] = {};
            if (H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_NATIVE, i, link, 255, H5P_DEFAULT) > 0)
                H5Ldelete(group, link, H5P_DEFAULT);
        }
    }
    // Closed before its own link is deleted, since HDF5 keeps an object's storage for as long as a
    // handle to it is open.
    H5Gclose(group);
    return H5Ldelete(file, name, H5P_DEFAULT) >= 0;
}

} // namespace

// Replaces the cache in three steps: build the new group under a temporary name, delete the old
// one, rename. A failure while building removes the new group and leaves the old cache as it was.
bool Hdf5Writer::rewriteCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0 || !rawPyr || !rmsPyr)
        return false;
    if (rawPyr->l1Count() == 0 || rawPyr->l2Count() == 0 || rmsPyr->l1Count() == 0 || rmsPyr->l2Count() == 0) {
        qDebug() << "[Cache] 金字塔为空，跳过缓存写回";
        return false;
    }
    QMutexLocker fileLocker(m_fileMutex.get());
    // Handles of a grown cache of this same file would point at deleted datasets.
    for (int d = CacheRawL1; d <= CacheRmsL2; ++d) {
        // The loop relies on the cache entries standing next to each other in the Dataset enum.
        // Frequency, right after them, is not part of the cache and stays open.
        if (m_datasets[d] >= 0)
            H5Dclose(m_datasets[d]);
        m_datasets[d] = -1;
    }
    // The new cache is written beside the old one, which holds the level 1 of a pyramid that keeps
    // it out of RAM, and takes the old one's name once it is whole.
    static const char* const kRewritten = "cache_rewritten";
    // A rewrite cut short may have left this group in the file, and the creation below would fail
    // on the name.
    if (H5Lexists(m_file, kRewritten, H5P_DEFAULT) > 0)
        removeGroup(m_file, kRewritten);
    // -1 when there is no old cache. That is harmless as long as both pyramids still hold their
    // level 1 in RAM.
    const hid_t previous = H5Lexists(m_file, "cache", H5P_DEFAULT) > 0 ? H5Gopen2(m_file, "cache", H5P_DEFAULT) : -1;
    const hid_t group = H5Gcreate2(m_file, kRewritten, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    bool ok = group >= 0 && writeCacheLocked(group, previous, rawPyr, rmsPyr);
    if (group >= 0)
        H5Gclose(group);
    // The old group must have no open handle left before it is deleted further down.
    if (previous >= 0)
        H5Gclose(previous);
    if (!ok) {
        qWarning() << "[Cache] 重写缓存失败，旧缓存保留";
        if (group >= 0)
            removeGroup(m_file, kRewritten);
        return false;
    }
    // H5Lmove does not overwrite, so the name has to be free first. If the old group cannot be
    // removed, the new one is dropped.
    if (H5Lexists(m_file, "cache", H5P_DEFAULT) > 0 && !removeGroup(m_file, "cache")) {
        qWarning() << "[Cache] 递归删除旧 cache 分组失败，放弃重写";
        removeGroup(m_file, kRewritten);
        return false;
    }
    return H5Lmove(m_file, kRewritten, m_file, "cache", H5P_DEFAULT, H5P_DEFAULT) >= 0;
}

// Writes the whole event list as one table of doubles, a row per event. It is meant to be called
// once per file with all events: a table that already has rows is not extended, and the call
// returns false. An empty list succeeds and leaves the file alone.
bool Hdf5Writer::writeEvents(const QList<PqEvent>& events)
{
    QMutexLocker locker(&m_lock);
    if (m_file < 0)
        return false;
    if (events.isEmpty())
        return true;
    QMutexLocker fileLocker(m_fileMutex.get());
    const int cols = RecordingLayout::kEventColumns;
    QList<double> rows(events.size() * cols, 0.0);
    for (qsizetype i = 0; i < events.size(); ++i) {
        const PqEvent& e = events[i];
        double* row = rows.data() + i * cols;
        row[0] = e.type;
        row[1] = e.channelMask;
        row[2] = double(e.startEpochMs);
        // A double holds whole numbers exactly up to 2^53, about 9.0e15. At 12800 samples/s that
        // is some 22000 years of samples, and epoch milliseconds are far below it too.
        row[3] = e.startMs;
        row[4] = double(e.startSample);
        row[5] = double(e.endSample);
        row[6] = e.durationMs;
        row[7] = e.magnitude;
        row[8] = e.deviationPct;
        row[9] = e.reserved;
        row[10] = e.severity;
        row[11] = 0.0;
    }
    bool ok = false;
    // Asked one level at a time, because H5Lexists fails instead of answering "no" when an earlier
    // part of the path is missing.
    if (H5Lexists(m_file, "events", H5P_DEFAULT) > 0 && H5Lexists(m_file, "events/events", H5P_DEFAULT) > 0) {
        // The table laid out at create: grow it to the events and fill it, once.
        const hid_t dataset = H5Dopen2(m_file, "events/events", H5P_DEFAULT);
        hsize_t present[2] = {0, 0};
        if (dataset >= 0) {
            const hid_t space = H5Dget_space(dataset);
            H5Sget_simple_extent_dims(space, present, nullptr);
            H5Sclose(space);
        }
        const hsize_t dims[2] = {hsize_t(events.size()), hsize_t(cols)};
        // The extent is set before the write: H5S_ALL selects the dataset's current size, which
        // then matches the buffer exactly.
        ok = dataset >= 0 && present[0] == 0 && H5Dset_extent(dataset, dims) >= 0 &&
             H5Dwrite(dataset, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, rows.constData()) >= 0;
        if (dataset >= 0)
            H5Dclose(dataset);
    } else {
        // A file from before the table was laid out at create (opened for repair, not for
        // concurrent readers): the group and table are made here.
        const hid_t group = H5Lexists(m_file, "events", H5P_DEFAULT) > 0
                                ? H5Gopen2(m_file, "events", H5P_DEFAULT)
                                : H5Gcreate2(m_file, "events", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        if (group < 0) {
            qWarning() << "[Events] 创建 events 分组失败";
            return false;
        }
        ok = writeFixed2D(group, "events", H5T_NATIVE_DOUBLE, events.size(), cols, rows.constData());
        H5Gclose(group);
    }
    qDebug() << "[Events] 写入" << events.size() << "条 ok=" << ok;
    return ok;
}

// Common part of the two sample reads; sets holds indexes into m_datasets. The writer lock keeps
// those handles open during the read, and the file's mutex is handed on to the reading function.
bool Hdf5Writer::readSampleRange(const int* sets, int setCount, qint64 from, qint64 to, QList<float>& out)
{
    QMutexLocker locker(&m_lock);
    return readFileSamples(m_file, m_fileMutex.get(), m_datasets.data(), sets, setCount, from, to, out);
}

// Reads voltage and current together. The first three successful reads of the process, over all
// writers, also log each channel's voltage range.
bool Hdf5Writer::readRawRange(qint64 from, qint64 to, QList<float>& out)
{
    static const int sets[2] = {RawVoltage, RawCurrent};
    if (!readSampleRange(sets, 2, from, to, out))
        return false;
    // fetch_add returns the count before this call, so 0, 1 and 2 log. Failed reads have returned
    // already and do not use up a turn.
    if (g_readRawRangeDiagnostics.fetch_add(1) < 3) {
        const qint64 count = to - from;
        float lastMin = 0.0f, lastMax = 0.0f;
        for (int c = 0; c < RecordingLayout::kChannels; ++c) {
            // Start values beyond real samples, so the first sample replaces both. A NaN sample
            // changes neither, as its comparisons are false; an empty range logs the start values
            // themselves.
            float lo = 1e30f, hi = -1e30f;
            for (qint64 k = 0; k < count; ++k) {
                // Voltage sits at the even places of a row. With rows of 12, row 2 of channel 5 is
                // at 2 * 12 + 10 = 34.
                lo = std::min(lo, out[k * RecordingLayout::kRawRowWidth + 2 * c]);
                hi = std::max(hi, out[k * RecordingLayout::kRawRowWidth + 2 * c]);
            }
            qDebug() << "[readRawRange] rearranged channel" << c << "(U" << c + 1 << "):" << "min=" << lo << "max=" << hi;
            lastMin = lo;
            lastMax = hi;
        }
        // After the loop these hold the last channel's range, so only that channel is tested.
        if (lastMin == 0.0f && lastMax == 0.0f)
            qWarning() << "  *** WARNING: U6 (channel 5) is ALL ZEROS after rearrangement! ***";
    }
    return true;
}

bool Hdf5Writer::readRmsRange(qint64 from, qint64 to, QList<float>& out)
{
    static const int sets[4] = {RmsVoltage, RmsCurrent, RmsActivePower, RmsReactiveCurrent};
    return readSampleRange(sets, 4, from, to, out);
}

// Level 1 rows are looked up through the file handle, not through m_datasets, so this does not
// depend on the growing cache's handles.
bool Hdf5Writer::readRawL1Rows(qint64 from, qint64 to, QList<float>& out)
{
    QMutexLocker locker(&m_lock);
    return readLevel1CacheRows(m_file, m_fileMutex.get(), false, from, to, out, false);
}

bool Hdf5Writer::readRmsL1Rows(qint64 from, qint64 to, QList<float>& out)
{
    QMutexLocker locker(&m_lock);
    return readLevel1CacheRows(m_file, m_fileMutex.get(), true, from, to, out, false);
}

bool Hdf5Writer::readRmsL1Positions(qint64 from, qint64 to, QList<qint64>& out)
{
    // Holds the writer lock for the whole read, so the file cannot be closed by another thread in
    // the middle of it.
    QMutexLocker locker(&m_lock);
    return readLevel1CachePositions(m_file, m_fileMutex.get(), from, to, out, false);
}
