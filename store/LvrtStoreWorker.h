#pragma once

#include "store/EventTrackerSet.h"
#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <atomic>
#include <memory>

class Hdf5Reader;
class Hdf5Writer;
class LevelReader;
class RecordingView;
class SamplePyramid;
struct PowerResult;

// The recording store of one test page, living in its own thread (LvrtStoreThread). Every block
// of 64 samples goes into two sample pyramids (raw and RMS) and, in batches of 10 blocks, into
// the HDF5 recording file, with a frequency point every 256 samples and the file's pyramid cache
// every 2000 blocks. At the stop it closes the recording after a final event pass whose events
// it stores in the file. It also imports and repairs recordings, serves the pages' reads and runs
// the fault recorder's live event scan.
//
// StoreInit, stopRecording and the slots run in the store thread; the readers and
// frequencySlice are called from the GUI thread, never while StoreInit, stopRecording or an
// import runs (those replace the writer, the path and the pyramids).
class LvrtStoreWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBlockSamples = 64;
    static constexpr int kBatchBlocks = 10;
    static constexpr int kBatchSamples = kBlockSamples * kBatchBlocks;
    // The memory level 1 of both pyramids may take; beyond it level 1 lives in the file's cache
    // and the views read the part they show from there. Level 1 grows by about 330 MB an hour of
    // recording: with this, what a long recording keeps in memory stays bounded by what a chart
    // shows (level 2, its tiers and the windows last read).
    static constexpr qint64 kL1RamBudget = 536870912LL;  // 512 MiB

    explicit LvrtStoreWorker(QObject* parent = nullptr);
    ~LvrtStoreWorker() override;

    // Starts a recording into path. False, with storeFailed(), when the file cannot be created:
    // nothing is then recorded.
    bool StoreInit(const QString& path, int channels, int sampleRate);
    // Fresh empty pyramids for a view or an import; no file, recording state untouched.
    void PyramidsOnly(int sampleRate);
    // Ends the recording: last batch, cache increment, final event pass, events, close.
    void stopRecording();
    // A recording read from a table of raw samples (12 floats a row: U1, I1, ..., U6, I6) whose
    // first row is sample firstRow: fresh pyramids, no file, filled with the samples and with the
    // RMS values, powers and reactive currents worked out from them as an acquisition records
    // them; the samples before firstRow repeat the first row. Returns the rows stored.
    qint64 loadRawRows(const QList<float>& rows, qint64 firstRow, int sampleRate);

    // Capture options of the event passes; set them in the store thread before StoreInit.
    PqCaptureConfig captureConfig() const
    {
        QMutexLocker locker(&m_stateMutex);
        return m_captureConfig;
    }
    void setCaptureConfig(const PqCaptureConfig& config)
    {
        QMutexLocker locker(&m_stateMutex);
        m_captureConfig = config;
    }

    // What the pages read between the store's operations. Pages read windows and rows through the
    // view, which chooses the level of detail; it lives as long as the worker.
    RecordingView* view() const { return m_view; }
    // Held for writing while the store replaces its pyramids, writer or path (start, stop,
    // import); the view holds it for reading, so no read meets a pyramid being replaced.
    QReadWriteLock& replaceLock() const { return m_replaceLock; }
    SamplePyramid* rawPyramid() const { return m_rawPyr.get(); }
    SamplePyramid* rmsPyramid() const { return m_rmsPyr.get(); }
    QList<PqEvent> events() const;
    QString filePath() const
    {
        QMutexLocker locker(&m_stateMutex);
        return m_filePath;
    }
    qint64 recordingStartMs() const { return m_recordingStartMs; }
    quint64 storeTotal() const { return m_storeTotal; }
    bool isWritingFile() const;

    // The budget of level 1 in place of kL1RamBudget, for the recordings imported from now on and
    // the one under way from its next block (tests and benchmarks of recordings too short to reach it).
    void setL1RamBudget(qint64 bytes) { m_l1RamBudget = bytes; }
    qint64 l1RamBudget() const { return m_l1RamBudget; }

    // Reads of the current recording: through the open writer while it records, else from the file
    // (through one reader kept open for them, from any thread, one read at a time).
    bool readRawFromHdf5(quint64 start, quint64 end, QList<float>& out);
    bool readRmsFromHdf5(quint64 start, quint64 end, QList<float>& out);
    bool readRawL1FromHdf5(qint64 from, qint64 to, QList<float>& out);
    bool readRmsL1FromHdf5(qint64 from, qint64 to, QList<float>& out);
    // The rows of the rms level 1's extremes in the file's cache, 48 a point (-1: none).
    bool readRmsL1PositionsFromHdf5(qint64 from, qint64 to, QList<qint64>& out);
    // Frequency points covering samples [from, to) with one extra point on each side; point k
    // belongs to sample 256 k and *firstIndex receives the index of the first point returned.
    QList<float> frequencySlice(quint64 from, quint64 to, qint64* firstIndex);

public slots:
    void onStoreBlock(const PowerResult& result);
    bool importFromH5(const QString& h5FilePath);
    void repairCacheToH5(const QString& path, bool allowSaveAs = true);
    void detectEventsAsync();
    void setLiveEventScan(bool on);

signals:
    void storeProgress(quint64 totalSamples);
    void importProgress(int percent, quint64 samples);
    void importFinished(bool success, QString message);
    void repairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs);
    void eventsReady();
    void liveEventsAppended(QList<PqEvent> evs);
    // The recording file could not be created or written; message is for the user.
    void storeFailed(QString message);

private:
    void resetStore();
    void appendToPyramids(const PowerResult& result);
    void flushBatch();
    bool appendBatchOnce(int n);
    void flushCacheIncrement();
    void L1Cap();
    void checkCounts();
    void reportWriteFailure(const QString& message);
    void stampEpoch(QList<PqEvent>& events) const;
    void setEvents(const QList<PqEvent>& events);

    // The reader of the recording file kept open for the reads (the caller holds m_readerLock),
    // opened at the first read of a file; null when the file cannot be opened.
    Hdf5Reader* fileReader();
    // Closes it, before the file is replaced, written or repaired.
    void closeFileReader();

    // Import and repair helpers.
    bool importFail(const QString& logLine);
    bool importFile(const QString& h5FilePath);
    void loadFileEvents(class Hdf5Reader& reader);

    // Live scan.
    void liveEventScan();
    void initialiseLiveScan(LevelReader& rms, int level, qint64 count, qint64 factor, qint64 rawCount);
    void runRmsTrackers(LevelReader& rms, qint64 from, qint64 to, int level, bool silent);
    void runRawTrackers(qint64 from, qint64 to, bool silent);
    void publishLiveEvents();
    void closeOpenLiveEvents();

    RecordingView* m_view = nullptr;
    mutable QReadWriteLock m_replaceLock{QReadWriteLock::Recursive};
    std::unique_ptr<SamplePyramid> m_rawPyr;
    std::unique_ptr<SamplePyramid> m_rmsPyr;
    std::unique_ptr<Hdf5Writer> m_writer;
    bool m_enabled = false;
    quint64 m_storeTotal = 0;
    // Written in the store thread, read by pages in theirs: the path and the options under
    // m_stateMutex, the writer's state as a copy published when it opens and closes.
    mutable QMutex m_stateMutex;
    QString m_filePath;
    PqCaptureConfig m_captureConfig;
    std::atomic<bool> m_writingFile{false};
    qint64 m_l1RamBudget = kL1RamBudget;
    // Opening the file and its datasets costs more than a window's read: one reader serves them all.
    QMutex m_readerLock;
    std::unique_ptr<Hdf5Reader> m_reader;
    QString m_readerPath;
    QList<PqEvent> m_events;
    mutable QMutex m_eventsMutex;

    // Live scan state.
    bool m_liveScan = false;
    int m_blocksSinceScan = 0;
    bool m_liveInitialised = false;
    bool m_liveLevelIsL1 = false;
    QList<EventTrackerSet> m_rmsTrackers;  // 0..5 voltages, 6..11 currents
    QList<EventTrackerSet> m_rawTrackers;  // raw voltages
    qint64 m_rmsScanPos = 0;
    qint64 m_rawScanPos = 0;
    QList<PqEvent> m_newLiveEvents;

    // The pending batch, channel c and sample s at [c][s].
    float m_batchU[6][kBatchSamples];
    float m_batchI[6][kBatchSamples];
    float m_batchUrms[6][kBatchSamples];
    float m_batchIrms[6][kBatchSamples];
    float m_batchP[6][kBatchSamples];
    float m_batchIq[6][kBatchSamples];
    qint64 m_batchTimestamps[kBatchSamples];
    int m_batchBlocks = 0;
    bool m_flushFailureReported = false;
    QList<float> m_batchFrequency;
    // Columns every sample dataset of the open file holds (or was padded to).
    qint64 m_fileColumns = 0;

    QList<float> m_importedFrequency;
    QList<float> m_liveFrequency;
    mutable QMutex m_storeMutex;  // guards the two frequency curves
    qint64 m_recordingStartMs = 0;
    qint64 m_cacheMarks[4] = {0, 0, 0, 0};  // raw L1, raw L2, RMS L1, RMS L2 rows in the file's cache

    // Cadence counters of this worker.
    int m_flushCounter = 0;
    int m_cacheCounter = 0;
    int m_checkCounter = 0;
    int m_failureCounter = 0;

    QList<float> m_rowScratch;
    QList<float> m_packed[6];  // a partial batch packed for the writer
};
