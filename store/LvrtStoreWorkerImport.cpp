// Import, cache repair and reads of recordings by the store worker.
#include "store/LvrtStoreWorker.h"

#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

namespace {
constexpr quint64 kMaxSamples = 404766720000ULL;  // 366 days at 12800 samples per second
// Rows per read in a rebuild. 500000 raw rows of 12 floats take 24 MB and 50000 RMS rows of 24
// floats take 4.8 MB, which bounds the read buffer whatever the length of the recording.
constexpr qint64 kRawChunk = 500000;
constexpr qint64 kRmsChunk = 50000;
constexpr int kImportRate = 12800;
} // namespace

// Ends an import with one general message for the user, while the exact cause goes to the log
// only. It returns false so that a caller can report and leave in a single return statement.
bool LvrtStoreWorker::importFail(const QString& logLine)
{
    if (!logLine.isEmpty())
        qWarning().noquote() << logLine;
    emit importFinished(false, tr("The file is corrupted or is not a valid H5 file"));
    return false;
}

void LvrtStoreWorker::loadFileEvents(Hdf5Reader& reader)
{
    QList<PqEvent> loaded;
    const bool ok = reader.readEvents(loaded);
    stampEpoch(loaded);
    // Set even when the file has no events group, so the list of the recording loaded before is
    // replaced.
    setEvents(loaded);
    qDebug() << "[Events] 文件事件数=" << loaded.size() << (ok ? "(来自 /events)" : "(无 /events 分组)");
}

bool LvrtStoreWorker::importFromH5(const QString& h5FilePath)
{
    // Held until the import has ended, its signals included. A directly connected slot must
    // therefore not take m_replaceLock itself.
    QWriteLocker replacing(&m_replaceLock);
    // The reader bounds every size by what the file holds; a recording that is real but larger
    // than the memory left still ends in a message, not in an abort.
    try {
        return importFile(h5FilePath);
    } catch (const std::bad_alloc&) {
        // Memory can run out halfway through filling, so the pyramids are set up again with the
        // same call that prepares them for an import.
        PyramidsOnly(kImportRate);
        qWarning() << "[H5Import] out of memory:" << h5FilePath;
        emit importFinished(false, tr("Not enough memory to import %1").arg(h5FilePath));
        return false;
    }
}

// The import itself; the caller holds the replace lock.
bool LvrtStoreWorker::importFile(const QString& h5FilePath)
{
    qDebug() << "[H5Import] BEGIN file=" << h5FilePath;
    QElapsedTimer clock;
    clock.start();
    // Drops the reader kept for the recording loaded so far. The import works with its own local
    // reader, which goes away with the function on every early return.
    closeFileReader();
    Hdf5Reader reader;
    if (!reader.open(h5FilePath))
        return importFail(QStringLiteral("[H5Import] 打开H5文件失败"));

    const qint64 total = reader.rawSamples();
    qDebug() << "[H5Import] H5文件总采样点数:" << total << "≈" << double(total) / kImportRate << "s";
    // The cast also catches a negative count: -1 becomes 18446744073709551615 and is refused. A
    // count of 0 passes, and then the raw loop below, with its division by total, does not run.
    if (quint64(total) > kMaxSamples)
        return importFail(QStringLiteral("[H5Import] 总采样点异常巨大，文件可能损坏/格式不符: %1").arg(total));
    if (!reader.checkSampleCount(quint64(total)))
        return importFail(
            QStringLiteral("[H5Import] 文件结构不符合本程序 H5 格式（raw/rms 通道数或采样索引不对）"));
    // Older files with one RMS value per block of 64 samples pass the layout check, but their
    // rows cannot be placed on the sample axis: refuse them instead of showing wrong times.
    if (std::abs(reader.rmsSamples() - total) > 2) {
        // For 128000 samples such a file holds 2000 columns, a difference of 126000. A difference
        // of up to 2 rows is accepted, which is why the RMS loop below runs to its own row count
        // and not to total.
        qWarning() << "[H5Import] RMS datasets hold one column per block:" << reader.rmsSamples() << "for" << total
                   << "samples";
        emit importFinished(false, tr("The RMS data of this file hold one value per block of 64 samples, "
                                      "a format that cannot be imported:\n%1")
                                       .arg(h5FilePath));
        return false;
    }

    // 0 stands for an unknown start. It is set first so that the start of the previous recording
    // does not remain when the text is absent or is not a valid ISO date.
    m_recordingStartMs = 0;
    QString startText;
    if (reader.readStartTime(startText)) {
        const QDateTime start = QDateTime::fromString(startText, Qt::ISODate);
        if (start.isValid()) {
            m_recordingStartMs = start.toMSecsSinceEpoch();
            qDebug() << "[H5Import] 记录起点时刻:" << startText << "→" << m_recordingStartMs;
        }
    }
    if (m_recordingStartMs == 0)
        qWarning() << "[H5Import] 文件未记录 startTime，导出 COMTRADE 的时刻将不具真实日期";

    {
        // A file refused above leaves the path and the pyramids of the loaded recording as they
        // were. From here on they are replaced, and fileReader opens the new path.
        QMutexLocker locker(&m_stateMutex);
        m_filePath = h5FilePath;
    }
    PyramidsOnly(kImportRate);

    QList<float> frequency;
    int frequencyCount = 0;
    if (reader.readFrequency(frequency, frequencyCount)) {
        // The curve has one value per 256 samples, which is 50 per second at 12800 samples per
        // second: 3000 points cover 60 s.
        qDebug() << "[H5Import] 频率序列点数=" << frequencyCount << "≈" << double(frequencyCount) * 256 / kImportRate
                 << "s";
        QMutexLocker locker(&m_storeMutex);
        m_importedFrequency = frequency;
    } else {
        qDebug() << "[H5Import] 无 /freq 数据集（老文件），频率曲线将回退现场重算";
    }

    // The lower bound of 1 keeps the divisions below from dividing by zero.
    const qint64 rawFactor = std::max(m_rawPyr->l1Factor(), 1);
    const qint64 rmsFactor = std::max(m_rmsPyr->l1Factor(), 1);
    // Estimated size of level 1 in bytes, at 48 per raw row and 384 per RMS row. With factors of
    // 64, for example, 6400000 samples give 100000 rows of each kind, so 4800000 + 38400000 bytes,
    // about 41 MB.
    const qint64 estimate = total / rawFactor * 48 + total / rmsFactor * 384;
    const bool l1InRam = estimate <= m_l1RamBudget;

    QList<float> rawL1, rawL2, rmsL1, rmsL2;
    QList<qint64> rmsL1Idx;
    qint64 rawL1Rows = 0, rawL2Rows = 0, rmsL1Rows = 0, rmsL2Rows = 0;
    // Both calls also return the level 1 row counts. When level 1 stays in the file, these counts
    // are all that the pyramids are told about it.
    const bool cached = l1InRam ? reader.readCacheAll(rawL1, rawL2, rmsL1, rmsL1Idx, rmsL2, rawL1Rows, rawL2Rows,
                                                      rmsL1Rows, rmsL2Rows)
                                : reader.readCacheL2(rawL2, rmsL2, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows);
    if (cached) {
        qDebug() << "[H5Import] L1 预估体积" << (estimate >> 20) << "MB"
                 << (l1InRam ? "≤ 预算 → L1/L2 全量驻留 RAM" : "超预算 → 仅常驻 L2，L1 按需从 HDF5 切片读取");
        if (l1InRam) {
            // The lists the cache was read into become the levels themselves.
            m_rawPyr->loadL1(std::move(rawL1), {}, std::move(rawL2), rawL1Rows, rawL2Rows, quint64(total));
            m_rmsPyr->loadL1(std::move(rmsL1), std::move(rmsL1Idx), std::move(rmsL2), rmsL1Rows, rmsL2Rows,
                             quint64(reader.rmsSamples()));
        } else {
            // Level 1 stays in the file and its rows are read by slice when needed, so the cache
            // in the file has to stay readable as long as this recording is loaded.
            m_rawPyr->loadL2(std::move(rawL2), rawL2Rows, quint64(total), rawL1Rows);
            m_rmsPyr->loadL2(std::move(rmsL2), rmsL2Rows, quint64(reader.rmsSamples()), rmsL1Rows);
        }
        loadFileEvents(reader);
        reader.close();
        qDebug() << "[H5Import] 缓存恢复完成! 总耗时=" << clock.elapsed() << "ms rawL1=" << rawL1Rows
                 << "rawL2=" << rawL2Rows << "rmsL1=" << rmsL1Rows << "rmsL2=" << rmsL2Rows;
        // Announced only when levels and events are in place, since a view may start to read at
        // once.
        m_view->announce(m_rawPyr->totalRows());
        emit importFinished(true, tr("Import finished (fast cache recovery)! Elapsed %1 s")
                                      .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
        return true;
    }

    qDebug() << "[H5Import] 无缓存或缓存不完整，走全分辨率重建";
    qint64 rawReadMs = 0, rmsReadMs = 0, rebuildMs = 0;
    QList<float> rows;
    QElapsedTimer step;

    qDebug() << "[H5Import] 开始重建原始数据金字塔...";
    int chunks = 1;
    // The batches needed plus a reserve: 1200000 samples need 3 batches and the limit is 2 + 17 =
    // 19. It only stops a loop that runs on beyond reason.
    const int rawChunkLimit = int(total / kRawChunk) + 17;
    for (qint64 t = 0; t < total; t += kRawChunk) {
        const qint64 end = std::min(t + kRawChunk, total);
        step.start();
        if (!reader.readRawRange(t, end, rows))
            return importFail(QStringLiteral("[H5Import] 读取原始数据失败 offset=%1").arg(t));
        // restart returns the time of the read and starts the clock again, so reading and
        // appending are measured apart.
        const qint64 readMs = step.restart();
        // The row count comes from the values really delivered, at 12 per row, not from the range
        // asked for.
        m_rawPyr->appendRows(rows.constData(), rows.size() / 12);
        const qint64 appendMs = step.elapsed();
        rawReadMs += readMs;
        rebuildMs += appendMs;
        // The raw data fill the first half of the progress and the RMS data the second. 500000 of
        // 2000000 samples give 12, and later 50000 of 200000 RMS rows give 12 + 50 = 62.
        const int percent = int(end * 50 / total);
        qDebug() << "[H5Import] 原始进度:" << percent << "% (" << end << "/" << total << ") 读取=" << readMs
                 << "ms 重建=" << appendMs << "ms";
        emit importProgress(percent, quint64(end));
        if (end < total && ++chunks >= rawChunkLimit)
            return importFail(QStringLiteral("[H5Import] 原始重建批次超上限，疑似损坏文件"));
    }

    qDebug() << "[H5Import] 开始重建RMS数据金字塔...";
    const qint64 rmsRows = reader.rmsSamples();
    chunks = 1;
    const int rmsChunkLimit = int(rmsRows / kRmsChunk) + 17;
    for (qint64 w = 0; w < rmsRows; w += kRmsChunk) {
        const qint64 end = std::min(w + kRmsChunk, rmsRows);
        step.start();
        if (!reader.readRmsRange(w, end, rows))
            return importFail(QStringLiteral("[H5Import] 读取RMS数据失败 offset=%1").arg(w));
        const qint64 readMs = step.restart();
        // An RMS row has 24 values, twice as many as a raw row.
        m_rmsPyr->appendRows(rows.constData(), rows.size() / 24);
        const qint64 appendMs = step.elapsed();
        rmsReadMs += readMs;
        rebuildMs += appendMs;
        const int percent = int(end * 50 / rmsRows + 50);
        qDebug() << "[H5Import] RMS进度:" << percent << "% (" << end << "/" << rmsRows << ") 读取=" << readMs
                 << "ms 重建=" << appendMs << "ms";
        // The second argument counts RMS rows here, so it starts again from the first batch while
        // the percentage goes on rising.
        emit importProgress(percent, quint64(end));
        if (end < rmsRows && ++chunks >= rmsChunkLimit)
            return importFail(QStringLiteral("[H5Import] RMS 重建批次超上限，疑似损坏文件"));
    }

    qDebug() << "[H5Import] 完成! 总耗时=" << clock.elapsed() << "ms 原始读取=" << rawReadMs << "ms RMS读取="
             << rmsReadMs << "ms 重建=" << rebuildMs << "ms raw=" << m_rawPyr->totalRows()
             << "rms=" << m_rmsPyr->totalRows();
    loadFileEvents(reader);
    reader.close();
    m_view->announce(m_rawPyr->totalRows());
    emit importFinished(true, tr("Import finished! Elapsed %1 s\nRaw data: %2 points\nRMS data: %3 points")
                                  .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                                  .arg(m_rawPyr->totalRows())
                                  .arg(m_rmsPyr->totalRows()));
    return true;
}

// Writes the levels in memory back into the cache of the file at path. Only a failure to open the
// file passes on the path and allowSaveAs, so only then can the receiver offer to save elsewhere.
void LvrtStoreWorker::repairCacheToH5(const QString& path, bool allowSaveAs)
{
    if (!m_rawPyr || !m_rmsPyr) {
        emit repairFinished(false, tr("No data loaded"), QString(), false);
        return;
    }
    // The file is opened for writing: not while it is held open for reading, nor read by a view
    // meanwhile (a level 1 kept out of RAM is read from this cache, which the repair rewrites).
    QWriteLocker replacing(&m_replaceLock);
    closeFileReader();
    m_view->forgetKeptRows();
    Hdf5Writer writer;
    if (!writer.openForRepair(path)) {
        emit repairFinished(false, tr("Cannot open file for writing: %1").arg(path), path, allowSaveAs);
        return;
    }
    const bool ok = writer.rewriteCache(m_rawPyr.get(), m_rmsPyr.get());
    // Closed before the signal, so that a receiver no longer finds the file held open by this
    // writer.
    writer.close();
    emit repairFinished(ok,
                        ok ? tr("Cache repaired and written to H5: %1").arg(path)
                           : tr("Failed to write cache to H5 (see log)"),
                        QString(), false);
}

// Returns the kept reader, opening the file on first use and again when the path has changed. The
// caller must hold m_readerLock for the call and for as long as it uses the pointer: m_reader owns
// the object and closeFileReader destroys it. The result is null without a path or when opening
// fails.
Hdf5Reader* LvrtStoreWorker::fileReader()
{
    const QString path = filePath();
    if (path.isEmpty())
        return nullptr;
    if (m_reader && m_readerPath == path && m_reader->isOpen())
        return m_reader.get();
    m_reader = std::make_unique<Hdf5Reader>();
    m_readerPath = path;
    if (!m_reader->open(path)) {
        // Nothing is kept after a failure, so the next call tries to open the file again.
        m_reader.reset();
        m_readerPath.clear();
        return nullptr;
    }
    return m_reader.get();
}

// Waits for a read in progress, as reads hold the same lock. A caller that already holds
// m_readerLock would block itself here.
void LvrtStoreWorker::closeFileReader()
{
    QMutexLocker locker(&m_readerLock);
    m_reader.reset();
    m_readerPath.clear();
}

bool LvrtStoreWorker::readRawFromHdf5(quint64 start, quint64 end, QList<float>& out)
{
    qDebug() << "[readRawFromHdf5] start=" << start << "end=" << end << "diff=" << qint64(end - start);
    bool ok = false;
    // While a recording is being written its file is open in m_writer, so the read goes through
    // that handle instead of opening the file a second time.
    if (m_writer && m_writer->isOpen()) {
        qDebug() << "[readRawFromHdf5] 通讯中，从已打开的HDF5读取";
        ok = m_writer->readRawRange(qint64(start), qint64(end), out);
    } else if (filePath().isEmpty()) {
        qDebug() << "[readRawFromHdf5] 文件路径为空，无法读取";
        return false;
    } else {
        // Held until the read is finished, not just while the reader is fetched, so the reader
        // cannot be closed under it.
        QMutexLocker locker(&m_readerLock);
        if (!m_reader)
            qDebug() << "[readRawFromHdf5] 停止后，以只读模式打开文件:" << filePath();
        Hdf5Reader* reader = fileReader();
        if (!reader) {
            qDebug() << "[readRawFromHdf5] 打开文件失败";
            return false;
        }
        ok = reader->readRawRange(qint64(start), qint64(end), out);
    }
    qDebug() << "[readRawFromHdf5] 完成 ok=" << ok << out.size();
    return ok;
}

// Chooses its source in the same way as readRawFromHdf5, but fills out with RMS rows.
bool LvrtStoreWorker::readRmsFromHdf5(quint64 start, quint64 end, QList<float>& out)
{
    qDebug() << "[readRmsFromHdf5] start=" << start << "end=" << end << "diff=" << qint64(end - start);
    bool ok = false;
    if (m_writer && m_writer->isOpen()) {
        ok = m_writer->readRmsRange(qint64(start), qint64(end), out);
    } else if (filePath().isEmpty()) {
        qDebug() << "[readRmsFromHdf5] 文件路径为空，无法读取";
        return false;
    } else {
        QMutexLocker locker(&m_readerLock);
        Hdf5Reader* reader = fileReader();
        if (!reader) {
            qDebug() << "[readRmsFromHdf5] 打开文件失败";
            return false;
        }
        ok = reader->readRmsRange(qint64(start), qint64(end), out);
    }
    qDebug() << "[readRmsFromHdf5] 完成 ok=" << ok << out.size();
    return ok;
}

namespace {

// A read of the file's level-1 cache: through the open writer while it records, else through the
// store's reader (the caller holds its lock); out is emptied first, an empty range gives false.
template <typename List, typename FromWriter, typename FromReader>
bool readLevel1Cache(Hdf5Writer* writer, QMutex& readerLock, const std::function<Hdf5Reader*()>& reader, qint64 from,
                     qint64 to, List& out, FromWriter fromWriter, FromReader fromReader)
{
    out.clear();
    if (from >= to)
        return false;
    if (writer && writer->isOpen())
        return (writer->*fromWriter)(from, to, out);
    QMutexLocker locker(&readerLock);
    // Called only now, under the lock, because it may open or replace the shared reader. This is
    // why the callers pass a function and not a pointer.
    Hdf5Reader* open = reader();
    return open && (open->*fromReader)(from, to, out);
}

} // namespace

bool LvrtStoreWorker::readRawL1FromHdf5(qint64 from, qint64 to, QList<float>& out)
{
    return readLevel1Cache(m_writer.get(), m_readerLock, [this] { return fileReader(); }, from, to, out,
                           &Hdf5Writer::readRawL1Rows, &Hdf5Reader::readRawL1Rows);
}

bool LvrtStoreWorker::readRmsL1FromHdf5(qint64 from, qint64 to, QList<float>& out)
{
    return readLevel1Cache(m_writer.get(), m_readerLock, [this] { return fileReader(); }, from, to, out,
                           &Hdf5Writer::readRmsL1Rows, &Hdf5Reader::readRmsL1Rows);
}

// Goes the same way as the two reads above, but the values are 64-bit positions, hence the list
// type as a template parameter.
bool LvrtStoreWorker::readRmsL1PositionsFromHdf5(qint64 from, qint64 to, QList<qint64>& out)
{
    return readLevel1Cache(m_writer.get(), m_readerLock, [this] { return fileReader(); }, from, to, out,
                           &Hdf5Writer::readRmsL1Positions, &Hdf5Reader::readRmsL1Positions);
}

// Returns the frequency values for the samples from..to with one extra value on each side, so a
// curve drawn from them reaches the edges. For samples 2560 to 5120 it gives the indices 9 to 21,
// 13 values, and firstIndex is 9.
QList<float> LvrtStoreWorker::frequencySlice(quint64 from, quint64 to, qint64* firstIndex)
{
    QMutexLocker locker(&m_storeMutex);
    qint64 dummy = 0;
    qint64* first = firstIndex ? firstIndex : &dummy;
    *first = 0;
    // An imported curve takes precedence over the live one. It is only a reference, so the lock
    // stays held until mid has copied the slice.
    const QList<float>& curve = m_importedFrequency.isEmpty() ? m_liveFrequency : m_importedFrequency;
    // An empty curve makes hi -1, below any lo, so the result is empty and firstIndex stays 0.
    const qint64 hi = std::min(qint64(to / 256 + 1), qint64(curve.size()) - 1);
    // Below 256 the unsigned subtraction would wrap around, so the start is set to 0 directly.
    const qint64 lo = from < 256 ? 0 : qint64(from / 256 - 1);
    if (hi < lo)
        return {};
    *first = lo;
    return curve.mid(lo, hi - lo + 1);
}
