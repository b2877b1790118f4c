#pragma once

#include "store/H5Handle.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class ChunkEncodePool;
class RecordingFileLock;
class SamplePyramid;
struct PqEvent;

// Writes one recording file: lossy-compressed sample datasets, timestamps, frequency, the
// pyramid cache and the events table; reopens a file for a cache repair; and reads windows back
// while the file is held open for writing.
//
// Every operation holds the writer lock for its whole run and, around its HDF5 calls, the
// file's mutex, which the file's readers in this process share. Lock order: writer lock, then
// a pyramid's lock (released before any file access), then the file's mutex, then the busy
// register. Nothing throws: failures return false and leave a line in the Qt message log.
class Hdf5Writer
{
public:
    Hdf5Writer();
    ~Hdf5Writer();
    Hdf5Writer(const Hdf5Writer&) = delete;
    Hdf5Writer& operator=(const Hdf5Writer&) = delete;

    bool create(const QString& path, int channels, int sampleRate);
    void writeStartAttributes(const QString& startTime, const QString& testId);

    // Sample buffers are channel-major: `channels` rows of count floats.
    bool appendRaw(const float* voltage, const float* current, int count);
    bool appendRms(const float* voltage, const float* current, const float* activePower,
                   const float* reactiveCurrent, int count);
    bool appendTimestamps(const qint64* values, int count);
    bool appendFrequency(const float* values, int count);
    void flush();
    void close();

    bool openForRepair(const QString& path);
    bool appendPyramidCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr, qint64 rawL1From,
                            qint64 rawL1To, qint64 rawL2From, qint64 rawL2To, qint64 rmsL1From, qint64 rmsL1To,
                            qint64 rmsL2From, qint64 rmsL2To);
    bool writeCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr);
    // The cache written anew from the pyramids, a level 1 they keep out of RAM copied from the
    // file's cache (which it is), a piece at a time.
    bool rewriteCache(const SamplePyramid* rawPyr, const SamplePyramid* rmsPyr);
    bool writeEvents(const QList<PqEvent>& events);

    bool readRawRange(qint64 from, qint64 to, QList<float>& out);
    bool readRmsRange(qint64 from, qint64 to, QList<float>& out);
    bool readRawL1Rows(qint64 from, qint64 to, QList<float>& out);
    bool readRmsL1Rows(qint64 from, qint64 to, QList<float>& out);
    // The rows of the rms level 1's extremes, 48 a row (row numbers, -1: none).
    bool readRmsL1Positions(qint64 from, qint64 to, QList<qint64>& out);

    bool isOpen() const;
    QString path() const;
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    // Read without the lock by the thread that appends.
    qint64 totalSamples() const { return m_totalSamples; }

private:
    enum Dataset {
        RawVoltage, RawCurrent, RmsVoltage, RmsCurrent, RmsActivePower, RmsReactiveCurrent, Timestamps,
        CacheRawL1, CacheRawL2, CacheRmsL1, CacheRmsL1Idx, CacheRmsL2, Frequency, DatasetCount
    };

    void closeLocked();
    H5Handle createLossyDataset(const char* name, int rows, int chunkCols, int decimals);
    H5Handle createLossless1D(const char* name, int chunk, H5Handle type);
    // An extensible table of cols columns in chunks of whole rows; keepLastChunk: its last chunk
    // stays in memory between appends (a dataset that takes a few rows at a time).
    H5Handle createCacheDataset(const char* name, int cols, H5Handle type, bool keepLastChunk = false);
    // A 2-D dataset of rows x cols laid out as the cache's (chunks of whole rows, shuffled and
    // deflated); -1 when it cannot be made.
    H5Handle createFixed2D(H5Handle location, const char* name, H5Handle type, qint64 rows, int cols);
    bool writeFixed2D(H5Handle location, const char* name, H5Handle type, qint64 rows, int cols, const void* data);
    // Level 1 of a pyramid that keeps it out of RAM, from the file's cache group `from` into group
    // `to`, a piece at a time: false unless the cache holds exactly l1Count points of it.
    bool copyLevel1(H5Handle from, H5Handle to, bool rms, qint64 l1Count);
    // Appends cols columns to one lossy dataset, from channel-major rows, through HDF5's filters.
    bool append2D(H5Handle dataset, const float* data, int rows, int cols);
    // Appends count columns to each of the lossy datasets sets[0..setCount), from channel-major
    // rows of count floats in data[s]: whole chunks encoded on the encoding threads and written as
    // they are, anything else through append2D.
    bool appendLossy(const int* sets, const float* const* data, int setCount, int count);
    bool appendRows(H5Handle dataset, const float* data, qint64 rows, int cols);
    bool appendRowsInt(H5Handle dataset, const qint64* data, qint64 rows, int cols);
    bool appendInt64(H5Handle dataset, const qint64* data, int count);
    bool ensureCacheDatasets();
    // The cache of the pyramids into group (level 1 released from RAM: copied from the file's
    // current cache, `previous`).
    bool writeCacheLocked(H5Handle group, H5Handle previous, const SamplePyramid* rawPyr,
                          const SamplePyramid* rmsPyr);
    bool readSampleRange(const int* sets, int setCount, qint64 from, qint64 to, QList<float>& out);

    friend void markH5FileBusy(Hdf5Writer& writer);
    friend void unmarkH5FileBusy(Hdf5Writer& writer);

    H5Handle m_file = -1;
    H5Handle m_rawGroup = -1;
    H5Handle m_rmsGroup = -1;
    std::array<H5Handle, DatasetCount> m_datasets;
    int m_channels = 6;
    int m_sampleRate = 12800;
    qint64 m_totalSamples = 0;
    const int m_chunkSize = 64;
    mutable QMutex m_lock;
    QString m_path;
    bool m_registered = false;
    QString m_registeredKey;

    std::shared_ptr<QMutex> m_fileMutex;
    std::unique_ptr<RecordingFileLock> m_osLock;
    QList<float> m_marked;  // scratch copy of a sample block with non-finite values marked
    // Decimal digits the lossy datasets keep (their scale-offset precision).
    std::array<int, DatasetCount> m_decimals{};
    struct EncodedChunk
    {
        std::vector<float> values;  // the chunk's rows, non-finite samples marked
        std::vector<unsigned char> bytes;
        std::vector<unsigned char> scratch;
        bool encoded = false;
    };
    std::vector<EncodedChunk> m_chunks;  // one append's chunks, kept for the next
    std::unique_ptr<ChunkEncodePool> m_encodePool;
};
