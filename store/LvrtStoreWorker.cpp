/*
 * Takes each computed block of 64 samples into two in-memory pyramids and, ten blocks at a time,
 * into the HDF5 file, adding the new pyramid points to the file's cache at intervals. StoreInit
 * must succeed before onStoreBlock accepts blocks, and stopRecording writes what is still pending,
 * settles the events and closes the file. m_storeTotal counts the samples taken in, m_fileColumns
 * those the file's sample datasets hold, and m_cacheMarks the cached pyramid points; flushing,
 * padding and the release of level 1 depend on these agreeing. Steps that replace pyramids, writer
 * or path hold m_replaceLock for writing.
 */
#include "store/LvrtStoreWorker.h"

#include "stream/PowerWorker.h"

#include "stream/PowerResult.h"
#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/PqEventDetection.h"
#include "store/RecordingExtents.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int kSampleRate = 12800;
constexpr int kFrequencyStride = 256;  // one frequency point every 256 samples
// Cadences count blocks, not time: at 12800 Hz a block lasts 5 ms, so 2000 blocks are 10 s and 200
// blocks are 1 s.
constexpr int kFlushEveryBlocks = 2000;
constexpr int kCacheEveryBlocks = 2000;
constexpr int kCheckEveryBlocks = 200;
// Repeats after the first try, so a batch is offered to the writer four times at most.
constexpr int kBatchRetries = 3;

// Shared by all workers in the process, hence atomic: each store runs in its own thread, and one
// warning about dropped blocks is logged for all of them together.
std::atomic<bool> g_dropLogged{false};

// Bytes the pyramid's present capacity takes, for the log. Level 1 counts two floats a column for
// RMS and one for raw.
qint64 pyramidMemoryEstimate(const SamplePyramid& pyr)
{
    const qint64 l1 = pyr.l1Capacity() * pyr.width() * (pyr.kind() == SamplePyramid::Rms ? 2 : 1);
    // Level 2: per column two floats and their two 16-bit rows a bucket.
    return (qint64(pyr.width()) * pyr.l0Capacity() + l1) * 4 + qint64(pyr.width()) * pyr.l2Capacity() * 12;
}

} // namespace

LvrtStoreWorker::LvrtStoreWorker(QObject* parent)
    : QObject(parent)
    , m_view(new RecordingView(this, this))
{
    // Signals and slots that cross threads are queued, and Qt can queue only argument types it has
    // registered.
    qRegisterMetaType<PowerResult>("PowerResult");
    qRegisterMetaType<PqEvent>("PqEvent");
    qRegisterMetaType<QList<PqEvent>>("QList<PqEvent>");
    // Sized for the wider of the two row kinds: 64 rows of 24 RMS columns, 1536 floats. The raw
    // rows use the first 768.
    m_rowScratch.resize(kBlockSamples * 24);
}

LvrtStoreWorker::~LvrtStoreWorker()
{
    // Stops first, while the pyramids still exist: the last cache increment and the event pass
    // read them. stopRecording takes the replace lock itself and has let go of it before the next
    // line.
    stopRecording();
    QWriteLocker replacing(&m_replaceLock);
    resetStore();
}

QList<PqEvent> LvrtStoreWorker::events() const
{
    QMutexLocker locker(&m_eventsMutex);
    return m_events;
}

void LvrtStoreWorker::setEvents(const QList<PqEvent>& events)
{
    QMutexLocker locker(&m_eventsMutex);
    m_events = events;
}

bool LvrtStoreWorker::isWritingFile() const
{
    return m_writingFile.load();
}

void LvrtStoreWorker::stampEpoch(QList<PqEvent>& events) const
{
    // Without a known start there is nothing to count from, and the events keep the epoch they
    // have.
    if (m_recordingStartMs <= 0)
        return;
    // startMs counts from the start of the recording; its fraction is cut off. A start of 1000000
    // and a startMs of 12.7 give 1000012.
    for (PqEvent& e : events)
        e.startEpochMs = m_recordingStartMs + qint64(e.startMs);
}

// The caller holds m_replaceLock for writing. The file reader and the view's kept rows go before
// the pyramids they belong with, and the writer is left alone, so a recording has to be stopped
// beforehand.
void LvrtStoreWorker::resetStore()
{
    closeFileReader();
    m_view->forgetKeptRows();
    m_rawPyr.reset();
    m_rmsPyr.reset();
    m_liveScan = false;
    m_blocksSinceScan = 0;
    m_batchFrequency.clear();
    // Guards just the two frequency curves, which frequencySlice may be asked for from another
    // thread.
    QMutexLocker locker(&m_storeMutex);
    m_importedFrequency.clear();
    m_liveFrequency.clear();
}

static std::unique_ptr<SamplePyramid> makePyramid(int kind, int sampleRate, int width, int l1Factor)
{
    auto pyr = std::make_unique<SamplePyramid>();
    pyr->init(kind, sampleRate, width, l1Factor);
    return pyr;
}

bool LvrtStoreWorker::StoreInit(const QString& path, int channels, int sampleRate)
{
    QWriteLocker replacing(&m_replaceLock);
    resetStore();
    setEvents({});

    // Raw rows have 12 columns, a voltage and a current for each of six channels; RMS rows have
    // 24, adding six powers and six reactive currents. At 12800 Hz the level-1 factors 10 and 128
    // give 1280 and 100 points a second.
    m_rawPyr = makePyramid(SamplePyramid::Raw, sampleRate, 12, 10);
    m_rmsPyr = makePyramid(SamplePyramid::Rms, sampleRate, 24, 128);
    qDebug().nospace() << "Pyramid init: L0=" << m_rawPyr->l0Capacity() << " pts(20s)"
                       << " rawL1 factor=" << m_rawPyr->l1Factor() << " (" << sampleRate / m_rawPyr->l1Factor()
                       << " Hz) L2 factor=" << m_rawPyr->l2Factor() << " (" << sampleRate / m_rawPyr->l2Factor()
                       << " Hz) rmsL1 factor=" << m_rmsPyr->l1Factor() << " (" << sampleRate / m_rmsPyr->l1Factor()
                       << " Hz) | L1/L2 growable (no data loss)";

    m_writer = std::make_unique<Hdf5Writer>();
    {
        QMutexLocker locker(&m_stateMutex);
        m_filePath = path;
    }
    bool fileOk = m_writer->create(path, channels, sampleRate);
    // The copy other threads read through isWritingFile, so that they need not touch the writer
    // itself.
    m_writingFile = fileOk && m_writer->isOpen();
    if (fileOk) {
        const QDateTime now = QDateTime::currentDateTime();
        const QString testId = QStringLiteral("LVRT_%1").arg(now.toString(QStringLiteral("yyyyMMddHHmmss")));
        m_writer->writeStartAttributes(now.toString(Qt::ISODate), testId);
        // Until its metadata reaches the disk the file cannot be opened at all: a run killed
        // before the first periodic flush would leave nothing.
        m_writer->flush();
    } else {
        qWarning() << "StoreThread: Failed to open HDF5 file, disk storage disabled";
        m_writer.reset();
        m_writingFile = false;
    }

    // A recording that cannot reach its file is not started: data shown but never saved would
    // be lost without the user knowing.
    m_enabled = fileOk;
    // All counters restart together: the frequency stride, the timestamps, the file columns and
    // the cache marks are each counted from sample 0 of the new file.
    m_storeTotal = 0;
    m_batchBlocks = 0;
    m_flushFailureReported = false;
    m_fileColumns = 0;
    // Base of the timestamps written to the file and of the events' epoch times.
    m_recordingStartMs = QDateTime::currentMSecsSinceEpoch();
    for (qint64& mark : m_cacheMarks)
        mark = 0;
    m_flushCounter = m_cacheCounter = m_checkCounter = m_failureCounter = 0;

    const qint64 rawMem = pyramidMemoryEstimate(*m_rawPyr);
    const qint64 rmsMem = pyramidMemoryEstimate(*m_rmsPyr);
    qDebug() << "[StoreInit] BEGIN file=" << path << "sampleRate=" << sampleRate
             << "hdf5=" << (fileOk ? "enabled" : "DISABLED") << "batchBlocks=" << kBatchBlocks
             << "batchSamples=" << kBatchSamples;
    qDebug() << "[StoreInit] Pyramid: rawL1=" << m_rawPyr->l1Factor() << "rmsL1=" << m_rmsPyr->l1Factor()
             << "L2=" << m_rawPyr->l2Factor() << "rawMem=" << (rawMem >> 20) << "rmsMem=" << (rmsMem >> 20)
             << "totalMem=" << ((rawMem + rmsMem) >> 20);
    qDebug() << "[StoreInit] END ready";

    if (!fileOk)
        emit storeFailed(tr("Cannot create the recording file:\n%1").arg(path));
    return fileOk;
}

void LvrtStoreWorker::PyramidsOnly(int sampleRate)
{
    // The lock is recursive, so loadRawRows can call this while it already holds it for writing.
    QWriteLocker replacing(&m_replaceLock);
    resetStore();
    m_rawPyr = makePyramid(SamplePyramid::Raw, sampleRate, 12, 10);
    m_rmsPyr = makePyramid(SamplePyramid::Rms, sampleRate, 24, 128);
    m_storeTotal = 0;
    m_batchBlocks = 0;
    m_flushFailureReported = false;
    qDebug() << "[PyramidsOnly] Created rawPyr L0:" << m_rawPyr->l0Capacity() << "rmsPyr L0:"
             << m_rmsPyr->l0Capacity();
}

// Also the receiver of the power stage in loadRawRows, so a loaded table and a live recording fill
// the pyramids the same way. Uses the shared row scratch, so it must not run in two threads at
// once.
void LvrtStoreWorker::appendToPyramids(const PowerResult& result)
{
    float* rows = m_rowScratch.data();
    for (int j = 0; j < kBlockSamples; ++j) {
        float* row = rows + j * 12;
        for (int c = 0; c < 6; ++c) {
            row[2 * c] = float(result.u[c][j]);
            row[2 * c + 1] = float(result.i[c][j]);
        }
    }
    {
        // The rows are converted before the lock is taken, so a reader of the pyramid waits for
        // the appends alone.
        QMutexLocker locker(&m_rawPyr->mutex());
        for (int j = 0; j < kBlockSamples; ++j)
            m_rawPyr->appendRow(rows + j * 12);
    }
    // RMS row layout: voltage and current alternate in columns 0 to 11, powers follow in 12 to 17,
    // reactive currents in 18 to 23.
    for (int j = 0; j < kBlockSamples; ++j) {
        float* row = rows + j * 24;
        for (int c = 0; c < 6; ++c) {
            row[2 * c] = float(result.urms[c][j]);
            row[2 * c + 1] = float(result.irms[c][j]);
            row[12 + c] = float(result.p[c][j]);
            row[18 + c] = float(result.iq[c][j]);
        }
    }
    {
        QMutexLocker locker(&m_rmsPyr->mutex());
        for (int j = 0; j < kBlockSamples; ++j)
            m_rmsPyr->appendRow(rows + j * 24);
    }
}

qint64 LvrtStoreWorker::loadRawRows(const QList<float>& rows, qint64 firstRow, int sampleRate)
{
    QWriteLocker replacing(&m_replaceLock);
    PyramidsOnly(sampleRate);
    {
        QMutexLocker locker(&m_stateMutex);
        m_filePath.clear();
    }
    m_recordingStartMs = QDateTime::currentMSecsSinceEpoch();
    // Floats after the last whole row of 12 are ignored.
    const qint64 tableRows = rows.size() / 12;
    if (tableRows == 0)
        return 0;
    firstRow = std::max<qint64>(firstRow, 0);
    // Whole blocks only, counted from sample 0: with firstRow 100 and 1000 table rows, 1100 / 64
    // gives 17 blocks, 1088 samples, and the last 12 rows are left out.
    const qint64 blocks = (firstRow + tableRows) / kBlockSamples;
    // Samples before firstRow map to table row 0. The largest k asked for is below firstRow +
    // tableRows, so the pointer stays inside the table.
    const auto rowAt = [&](qint64 k) { return rows.constData() + std::max<qint64>(k - firstRow, 0) * 12; };
    PowerWorker power;
    power.configure(sampleRate, 6);
    // Direct, so appendToPyramids runs inside the emit and needs no event loop; queued calls would
    // arrive after the total below had been reported.
    connect(&power, &PowerWorker::blockReady, this, &LvrtStoreWorker::appendToPyramids, Qt::DirectConnection);
    // The power stage takes packets of 64 samples per channel: the six voltages, then the six currents.
    QList<float> packet(2 * 6 * kBlockSamples);
    for (qint64 b = 0; b < blocks; ++b) {
        for (int j = 0; j < kBlockSamples; ++j) {
            const float* row = rowAt(b * kBlockSamples + j);
            for (int c = 0; c < 6; ++c) {
                // Turns interleaved rows into one run of 64 samples per channel: U1 starts at 0,
                // U2 at 64, I1 at 384.
                packet[c * kBlockSamples + j] = row[2 * c];
                packet[(6 + c) * kBlockSamples + j] = row[2 * c + 1];
            }
        }
        power.processPacket(packet);
    }
    m_storeTotal = quint64(blocks) * kBlockSamples;
    emit storeProgress(m_storeTotal);
    return qint64(m_storeTotal);
}

void LvrtStoreWorker::onStoreBlock(const PowerResult& result)
{
    if (!m_enabled || !m_rawPyr || !m_rmsPyr) {
        if (!g_dropLogged.exchange(true))
            qWarning() << "[StoreBlock] DROPPED (store disabled) storeTotal=" << m_storeTotal;
        return;
    }

    appendToPyramids(result);

    bool hasFrequency = false;
    float frequency = 0.0f;
    for (int j = 0; j < kBlockSamples; ++j) {
        // m_storeTotal is a multiple of 64 here, so the hit falls on the first sample of every
        // fourth block (totals 0, 256, 512). Point k therefore belongs to sample 256 k, which
        // frequencySlice relies on.
        if ((m_storeTotal + j) % kFrequencyStride == 0) {
            hasFrequency = true;
            frequency = float(result.freq[0][j]);
            QMutexLocker locker(&m_storeMutex);
            m_liveFrequency.append(frequency);
            break;
        }
    }

    if (m_writer && m_writer->isOpen()) {
        const int offset = m_batchBlocks * kBlockSamples;
        for (int c = 0; c < 6; ++c) {
            for (int j = 0; j < kBlockSamples; ++j) {
                m_batchU[c][offset + j] = float(result.u[c][j]);
                m_batchI[c][offset + j] = float(result.i[c][j]);
                m_batchUrms[c][offset + j] = float(result.urms[c][j]);
                m_batchIrms[c][offset + j] = float(result.irms[c][j]);
                m_batchP[c][offset + j] = float(result.p[c][j]);
                m_batchIq[c][offset + j] = float(result.iq[c][j]);
            }
        }
        // 12800 samples per second: sample k lies k * 5 / 64 ms after the start.
        for (int j = 0; j < kBlockSamples; ++j)
            m_batchTimestamps[offset + j] = m_recordingStartMs + qint64((m_storeTotal + j) * 5 / 64);
        // The curve in memory got its point above in any case; this copy waits for the next batch
        // and goes to the file with it.
        if (hasFrequency)
            m_batchFrequency.append(frequency);
        // With the writer open, flushBatch empties the batch whether the write succeeds or not, so
        // offset never exceeds 9 * 64 and the arrays cannot overrun.
        if (++m_batchBlocks >= kBatchBlocks)
            flushBatch();
        if (++m_flushCounter >= kFlushEveryBlocks) {
            m_flushCounter = 0;
            if (m_writer)
                m_writer->flush();
        }
    }

    // Advanced only now: the frequency stride and the timestamps above need the index of the
    // block's first sample.
    m_storeTotal += kBlockSamples;

    if (m_liveScan && ++m_blocksSinceScan >= 200) {
        m_blocksSinceScan = 0;
        liveEventScan();
    }
    if (++m_cacheCounter >= kCacheEveryBlocks) {
        m_cacheCounter = 0;
        flushCacheIncrement();
    }
    // Checked after each block, so when a cache write fails the release of level 1 is tried again
    // at the next one.
    L1Cap();
    if (++m_checkCounter >= kCheckEveryBlocks) {
        m_checkCounter = 0;
        checkCounts();
    }
    emit storeProgress(m_storeTotal);
    m_view->notify(m_storeTotal);
}

// Only logs. The file may trail the store by exactly the blocks still in the batch; after 200
// blocks, 20 full batches, that is 0.
void LvrtStoreWorker::checkCounts()
{
    const qint64 h5Total = m_writer ? m_fileColumns : 0;
    const quint64 pyrTotal = m_rawPyr->totalRows();
    const qint64 lag = qint64(m_storeTotal) - h5Total;
    if (lag != qint64(m_batchBlocks) * kBlockSamples)
        qWarning() << "[HDF5 Sync] WARNING: h5Total lags storeTotal by" << lag << "(expected lag ="
                   << m_batchBlocks * kBlockSamples << "from pending batch)";
    if (pyrTotal != m_storeTotal)
        qWarning() << "[HDF5 Sync] WARNING: pyrTotal != storeTotal, diff =" << qint64(m_storeTotal - pyrTotal);
}

bool LvrtStoreWorker::appendBatchOnce(int n)
{
    // The writer takes channel-major rows of n samples. A full batch already is that; a partial
    // one (at the stop) is packed row by row first.
    const float* arrays[6];
    const float (*batches[6])[kBatchSamples] = {m_batchU, m_batchI, m_batchUrms, m_batchIrms, m_batchP, m_batchIq};
    for (int a = 0; a < 6; ++a) {
        // The arrays are contiguous with 640 samples a channel, so a full batch is passed without
        // a copy. With 3 blocks n is 192, and channel c has to start at c * 192 instead of c *
        // 640.
        if (n == kBatchSamples) {
            arrays[a] = &batches[a][0][0];
            continue;
        }
        QList<float>& out = m_packed[a];
        out.resize(6 * n);
        for (int c = 0; c < 6; ++c)
            std::copy(batches[a][c], batches[a][c] + n, out.begin() + c * n);
        arrays[a] = out.constData();
    }
    // All three appends are tried even if an earlier one fails, so a failure can leave the
    // datasets with different lengths; flushBatch measures and levels them.
    const bool okRaw = m_writer->appendRaw(arrays[0], arrays[1], n);
    const bool okRms = m_writer->appendRms(arrays[2], arrays[3], arrays[4], arrays[5], n);
    const bool okTime = m_writer->appendTimestamps(m_batchTimestamps, n);
    if (okRaw && okRms && okTime)
        return true;
    if (!m_flushFailureReported)
        qCritical() << "[HDF5 Flush] append failed okRaw=" << okRaw << "okRms=" << okRms << "okTime=" << okTime;
    return false;
}

void LvrtStoreWorker::flushBatch()
{
    if (!m_writer || !m_writer->isOpen())
        return;
    // Handled apart from the samples: the points are cleared after one try, and are written even
    // when no block is pending.
    if (!m_batchFrequency.isEmpty()) {
        if (!m_writer->appendFrequency(m_batchFrequency.constData(), int(m_batchFrequency.size())))
            qCritical() << "[HDF5 Flush] frequency write FAILED n=" << m_batchFrequency.size();
        m_batchFrequency.clear();
    }
    if (m_batchBlocks == 0)
        return;

    const int n = m_batchBlocks * kBlockSamples;
    const qint64 before = m_writer->totalSamples();
    // The length every sample dataset must have once this batch is in. With 6400 columns in the
    // file and a full batch it is 7040.
    const qint64 expected = m_fileColumns + n;
    bool ok = appendBatchOnce(n);
    const QString path = m_writer->path();
    const QStringList datasets = RecordingExtents::sampleDatasets();
    QList<qint64> lengths;
    // Repeat only while no dataset took any part of the batch, so none holds it twice.
    for (int attempt = 0; !ok && attempt < kBatchRetries; ++attempt) {
        // Lengths are read from the file itself. If they cannot be read, or one dataset has moved
        // from 6400 to 7040, another try would store samples twice, so padding takes over.
        if (!RecordingExtents::lengths(path, datasets, lengths)
            || std::any_of(lengths.begin(), lengths.end(), [&](qint64 l) { return l != m_fileColumns; }))
            break;
        ok = appendBatchOnce(n);
    }
    if (ok) {
        // The first samples go to the disk at once; after them the periodic flush takes over.
        if (m_fileColumns == 0)
            m_writer->flush();
        m_fileColumns = expected;
        m_batchBlocks = 0;
        return;
    }

    // Some datasets took the batch, others did not: pad the short ones so that column k stays
    // sample k in every dataset. The padded columns read back as missing samples.
    const bool padded = RecordingExtents::padTo(path, datasets, expected);
    // Measured again after padding, because the column count is taken from what the file holds and
    // not from the padding's result alone.
    RecordingExtents::lengths(path, datasets, lengths);
    const bool aligned = padded && !lengths.isEmpty()
                         && std::all_of(lengths.begin(), lengths.end(), [&](qint64 l) { return l == expected; });
    // Aligned, the batch counts as written, with gaps. Otherwise the longest dataset sets the
    // count, so the next expected length lies beyond every length just measured.
    if (aligned)
        m_fileColumns = expected;
    else
        m_fileColumns = lengths.isEmpty() ? m_fileColumns : *std::max_element(lengths.begin(), lengths.end());

    // The user is told once per recording, since only StoreInit and PyramidsOnly clear the flag;
    // later failures log one warning in a hundred.
    if (!m_flushFailureReported) {
        m_flushFailureReported = true;
        qCritical() << "[HDF5 Flush] FAILED batchBlocks=" << m_batchBlocks << "n=" << n << "storeTotal=" << m_storeTotal
                    << "delta=" << (m_writer->totalSamples() - before) << "(expected" << n << ")"
                    << "padded=" << aligned << "=> 未停止录波，继续写入（该批次可能缺失）；后续同类失败将降频告警";
        reportWriteFailure(tr("Writing to the recording file failed; some samples are missing:\n%1").arg(path));
    } else if (++m_failureCounter % 100 == 0) {
        qWarning() << "[HDF5 Flush] 持续写失败，累计" << m_failureCounter << "次，仍在继续记录";
    }
    // The failed batch is given up here, which frees the buffers for the next block and lets the
    // recording go on.
    m_batchBlocks = 0;
}

void LvrtStoreWorker::reportWriteFailure(const QString& message)
{
    emit storeFailed(message);
}

void LvrtStoreWorker::flushCacheIncrement()
{
    if (!m_writer || !m_writer->isOpen() || !m_rawPyr || !m_rmsPyr)
        return;
    // Taken once, in the order of m_cacheMarks, so the ranges written and the marks set afterwards
    // are the same.
    const qint64 counts[4] = {m_rawPyr->l1Count(), m_rawPyr->l2Count(), m_rmsPyr->l1Count(), m_rmsPyr->l2Count()};
    bool anyNew = false;
    for (int k = 0; k < 4; ++k)
        anyNew = anyNew || counts[k] > m_cacheMarks[k];
    if (!anyNew)
        return;

    if (m_writer->appendPyramidCache(m_rawPyr.get(), m_rmsPyr.get(), m_cacheMarks[0], counts[0], m_cacheMarks[1],
                                     counts[1], m_cacheMarks[2], counts[2], m_cacheMarks[3], counts[3])) {
        for (int k = 0; k < 4; ++k)
            m_cacheMarks[k] = counts[k];
        // A level 1 released from RAM keeps its new points in the staging area. They are dropped
        // only after the cache has taken them; the other way round they would be lost.
        if (!m_rawPyr->isL1Resident())
            m_rawPyr->dropL1Staging();
        if (!m_rmsPyr->isL1Resident())
            m_rmsPyr->dropL1Staging();
        return;
    }

    qWarning() << "[Cache] flushCacheIncrement 写入失败，停止时可能需全量回退";
    // The next increment starts where each cache dataset actually ends, so a dataset that took
    // its rows in the failed call does not take them again.
    QList<qint64> lengths;
    // Five datasets serve four marks: the third and fourth lengths share the RMS level-1 mark, so
    // they are usable only when equal.
    if (RecordingExtents::lengths(m_writer->path(), RecordingExtents::cacheDatasets(), lengths) && lengths.size() == 5
        && lengths[2] == lengths[3]) {
        const qint64 actual[4] = {lengths[0], lengths[1], lengths[2], lengths[4]};
        for (int k = 0; k < 4; ++k) {
            // A mark never moves back nor past the points that existed at the call: with mark 500,
            // count 600 and 560 rows in the file, the next increment starts at 560. A negative
            // length leaves the mark alone.
            if (actual[k] >= 0)
                m_cacheMarks[k] = std::clamp(actual[k], m_cacheMarks[k], counts[k]);
        }
    }
}

// Moves level 1 of both pyramids out of RAM once together they exceed the budget; nothing here
// brings it back during the recording.
void LvrtStoreWorker::L1Cap()
{
    if (!m_rawPyr || !m_rmsPyr || !m_writer || !m_writer->isOpen())
        return;
    if (!m_rawPyr->isL1Resident() && !m_rmsPyr->isL1Resident())
        return;
    const qint64 bytes = m_rawPyr->l1MemoryBytes() + m_rmsPyr->l1MemoryBytes();
    if (bytes <= m_l1RamBudget)
        return;
    flushCacheIncrement();
    // Released, level 1 is read from the file's cache: only once the cache holds every point
    // (a failed increment keeps it in RAM until one succeeds).
    if (m_cacheMarks[0] < m_rawPyr->l1Count() || m_cacheMarks[2] < m_rmsPyr->l1Count())
        return;
    m_rawPyr->releaseL1();
    m_rmsPyr->releaseL1();
    qWarning() << "[L1Cap] L1 驻留 RAM 超预算，已溢出不驻留 RAM（改按需从 HDF5 切片读取）"
               << "bytesMB=" << (bytes >> 20) << "sec=" << m_storeTotal / kSampleRate;
}

void LvrtStoreWorker::stopRecording()
{
    QWriteLocker replacing(&m_replaceLock);
    m_liveScan = false;
    m_blocksSinceScan = 0;
    // Announces the final total while the recording still counts as enabled; a repeated stop skips
    // this and, with the writer gone, returns just below.
    if (m_enabled)
        m_view->announce(m_storeTotal);
    m_enabled = false;
    if (!m_writer) {
        m_liveInitialised = false;
        return;
    }

    // Usually a partial batch, which has to reach the file before the cache increment and the
    // close.
    if (m_writer->isOpen() && (m_batchBlocks > 0 || !m_batchFrequency.isEmpty()))
        flushBatch();

    if (m_writer && m_writer->isOpen() && m_rawPyr && m_rmsPyr) {
        flushCacheIncrement();
        if (m_captureConfig.enabled) {
            QElapsedTimer timer;
            timer.start();
            QList<PqEvent> found;
            // Trackers left by the live scan mean its event list is already built: open events are
            // closed and the list is kept. Otherwise the whole recording is searched now.
            if (!m_rmsTrackers.isEmpty() || !m_rawTrackers.isEmpty()) {
                closeOpenLiveEvents();
                found = events();
            } else {
                found = detectPqEvents(m_rawPyr.get(), m_rmsPyr.get(), &m_captureConfig, this);
            }
            // Stamped before the list is published and written, so the pages and the file get the
            // same epoch times.
            stampEpoch(found);
            setEvents(found);
            qDebug() << "[Events] 停止录波检测 事件数=" << found.size() << "耗时=" << timer.elapsed() << "ms";
            if (!m_writer->writeEvents(found))
                reportWriteFailure(tr("The events could not be written to the recording file:\n%1").arg(m_filePath));
        }
    }

    if (m_writer) {
        m_writer->flush();
        m_writer->close();
        m_writer.reset();
    }
    m_writingFile = false;
    m_liveInitialised = false;
}
