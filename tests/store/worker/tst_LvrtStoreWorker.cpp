/*
 * Records synthetic power blocks through the store worker, then checks the HDF5 file, the pyramids
 * and the detected voltage events. Most tests call the worker directly in the test thread, so a
 * call has done its work when it returns; the last one drives it through its own thread. The usual
 * path is StoreInit, feed, stopRecording, then reading back through Hdf5Reader or importing the
 * file again. Damaged or oversized files are made from copies of one shared recording. Other tests
 * break a dataset during recording, or take RAM away from level 1, and check that results stay
 * complete.
 */
#include "SyntheticBlocks.h"

#include "store/H5FileCheck.h"
#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/LvrtStoreThread.h"
#include "store/LevelReader.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqEventDetection.h"
#include "store/PyramidBucket.h"
#include "store/RecordingExtents.h"
#include "store/SamplePyramid.h"
#include "tests/support/H5Faults.h"
#include "tests/support/TestPaths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include <hdf5.h>

#include <cmath>
#include <vector>

namespace {

// Feeds blocks [from, to) of gen straight into the worker (in the calling thread).
void feed(LvrtStoreWorker& w, const SyntheticBlocks& gen, qint64 from, qint64 to)
{
    // One block is filled again on each pass, so the worker must have taken what it needs when
    // onStoreBlock returns.
    auto block = std::make_unique<PowerResult>();
    for (qint64 b = from; b < to; ++b) {
        gen.fill(*block, b);
        w.onStoreBlock(*block);
    }
}

// Records 1000 blocks (64000 samples) with one dip into a closed recording at path.
bool recordOneDip(const QString& path)
{
    LvrtStoreWorker rec;
    if (!rec.StoreInit(path, 6, 12800))
        return false;
    SyntheticBlocks gen;
    // 2560 samples at 12800 a second: a dip of 200 ms that starts 2 s into the recording.
    gen.dips = {{25600, 28160}};
    feed(rec, gen, 0, 1000);
    rec.stopRecording();
    return true;
}

QList<qint64> readTimestamps(const QString& path)
{
    // An empty list means either that the file did not open or that no stamps are stored; callers
    // tell them apart by the size they expect.
    QList<qint64> out;
    const hid_t file = H5Fopen(path.toLocal8Bit().constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return out;
    const hid_t ds = H5Dopen2(file, "timestamps", H5P_DEFAULT);
    const hid_t space = H5Dget_space(ds);
    hsize_t n = 0;
    H5Sget_simple_extent_dims(space, &n, nullptr);
    // The list gets its size before the read because H5Dread writes straight into its memory. An
    // empty dataset is not read at all.
    out.resize(qsizetype(n));
    if (n > 0)
        H5Dread(ds, H5T_NATIVE_INT64, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data());
    H5Sclose(space);
    H5Dclose(ds);
    H5Fclose(file);
    return out;
}

// H5Lexists gives a negative value on failure, for example when a group on the way to the name is
// missing. Testing for > 0 turns that into "not there".
bool hasLink(const QString& path, const char* name)
{
    const hid_t file = H5Fopen(path.toLocal8Bit().constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return false;
    const bool found = H5Lexists(file, name, H5P_DEFAULT) > 0;
    H5Fclose(file);
    return found;
}

// Removing the link of a group takes away the whole tree below it, so "cache" drops all the cached
// levels at once.
bool deleteLink(const QString& path, const char* name)
{
    const hid_t file = H5Fopen(path.toLocal8Bit().constData(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (file < 0)
        return false;
    const bool ok = H5Ldelete(file, name, H5P_DEFAULT) >= 0;
    H5Fclose(file);
    return ok;
}

// Every level of a pyramid, for comparing two imports.
struct PyramidImage
{
    quint64 total = 0;
    qint64 l1Count = 0;
    qint64 l2Count = 0;
    QList<float> l1;
    QList<qint64> l1Positions;
    QList<float> l2;
};

// Copies the levels out of the pyramid, so that an image stays valid when the worker imports
// another file into it.
PyramidImage image(const SamplePyramid& pyr)
{
    PyramidImage img;
    img.total = pyr.totalRows();
    img.l1Count = pyr.l1Count();
    img.l2Count = pyr.l2Count();
    pyr.readL1L2(0, img.l1Count, 0, img.l2Count, img.l1, img.l1Positions, img.l2);
    return img;
}

// NaN must meet NaN. With NaN on one side alone the difference is NaN, the <= below is false and
// its negation reports a mismatch. The allowance grows with the value: about 5.3e-4 at 325.
bool sameValues(const QList<float>& a, const QList<float>& b, QString* where)
{
    if (a.size() != b.size()) {
        *where = QStringLiteral("size %1 vs %2").arg(a.size()).arg(b.size());
        return false;
    }
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (std::isnan(a[k]) && std::isnan(b[k]))
            continue;
        // The samples are stored with four decimals: a rebuilt level may differ by that much.
        if (!(std::abs(a[k] - b[k]) <= 2e-4 + 1e-6 * std::abs(a[k]))) {
            *where = QStringLiteral("index %1: %2 vs %3").arg(k).arg(a[k]).arg(b[k]);
            return false;
        }
    }
    return true;
}


// Replaces (or adds) the 2-D float dataset `name` of the file at path by one that declares
// rows x cols, chunked chunkRows x chunkCols, and holds nothing: a few hundred bytes of metadata
// that claim any size.
bool declareDataset(const QString& path, const char* name, hsize_t rows, hsize_t cols, hsize_t chunkRows,
                    hsize_t chunkCols)
{
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (file < 0)
        return false;
    const QByteArray full(name);
    // The group is what stands before the last slash: "cache/raw_l1" gives "cache", and a plain
    // name gives no group.
    const QByteArray group = full.contains('/') ? full.left(full.lastIndexOf('/')) : QByteArray();
    // A missing group is made first, because the dataset is created with default link properties,
    // which do not add groups on the way.
    if (!group.isEmpty() && H5Lexists(file, group.constData(), H5P_DEFAULT) <= 0)
        H5Gclose(H5Gcreate2(file, group.constData(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    // HDF5 does not create a dataset under a name in use, so the old link has to go first.
    if (H5Lexists(file, name, H5P_DEFAULT) > 0)
        H5Ldelete(file, name, H5P_DEFAULT);
    const hsize_t dims[2] = {rows, cols};
    // Unlimited dimensions need a chunked layout. Chunks get space in the file when they are
    // written, which keeps the file small whatever size is declared.
    const hsize_t maxDims[2] = {H5S_UNLIMITED, H5S_UNLIMITED};
    const hsize_t chunk[2] = {chunkRows, chunkCols};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    const hid_t dataset = H5Dcreate2(file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    const bool ok = dataset >= 0;
    if (ok)
        H5Dclose(dataset);
    H5Pclose(dcpl);
    H5Sclose(space);
    // Closing writes out the pending metadata, so a failed close counts as a failure too.
    return H5Fclose(file) >= 0 && ok;
}

// Flips the bits of the byte at offset.
bool flipByte(const QString& path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset))
        return false;
    // Inverting all eight bits changes the byte whatever it was: 0x4F becomes 0xB0.
    char byte = 0;
    // Reading moves the position one byte on, so it is set back before the write. Without that the
    // next byte would be overwritten.
    if (!file.getChar(&byte) || !file.seek(offset))
        return false;
    return file.putChar(char(~byte));
}

// Where the object header of `name` starts in the file.
qint64 objectHeaderAddress(const QString& path, const char* name)
{
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return -1;
    H5O_info_t info;
    // The basic field set includes the address, so nothing more is asked for. -1 tells the caller
    // that the file or the object could not be read.
    const bool ok = H5Oget_info_by_name2(file, name, &info, H5O_INFO_BASIC, H5P_DEFAULT) >= 0;
    H5Fclose(file);
    return ok ? qint64(info.addr) : -1;
}

// One line per event, every field the store detects.
QStringList describe(const QList<PqEvent>& events)
{
    // 17 significant digits tell any two different doubles apart, so equal lines mean equal
    // values. The absolute start time is left out, since runs recorded at different moments are
    // compared.
    QStringList out;
    for (const PqEvent& e : events)
        out << QStringLiteral("type=%1 mask=%2 samples=%3..%4 %5 ms magnitude=%6 deviation=%7 severity=%8 at %9 ms")
                   .arg(e.type)
                   .arg(e.channelMask)
                   .arg(e.startSample)
                   .arg(e.endSample)
                   .arg(e.durationMs, 0, 'g', 17)
                   .arg(e.magnitude, 0, 'g', 17)
                   .arg(e.deviationPct, 0, 'g', 17)
                   .arg(e.severity)
                   .arg(e.startMs, 0, 'g', 17);
    return out;
}

// Dips of a 20 s recording (4000 blocks) whose edges lie inside level-2 buckets: the second spans
// block 1500, the third lies in the staging area of a level 1 released there until the cache
// increment of block 2000, the fourth until the stop, when the last is still open.
SyntheticBlocks twentySecondsOfDips()
{
    // 4000 blocks are 256000 samples. Block 1500 starts at sample 96000, inside the second dip;
    // block 2000 starts at 128000, after the third; the last dip ends with the recording.
    SyntheticBlocks gen;
    gen.dips = {{38500, 45000}, {94000, 99500}, {110000, 125000}, {150000, 160000}, {250000, 256000}};
    return gen;
}

// A live recording of gen, blocks [0, blocks): what the live scan published (with it on), the
// events at the stop and those of a full pass after it. releaseAt > 0: from that block on level 1
// may take no RAM, so that the store releases it there.
struct LiveRun
{
    // The three lists hold text lines from describe, so a failed comparison can print the event
    // that differs.
    QStringList published;
    QStringList atStop;
    QStringList fullPass;
    bool released = false;
};

// With releaseAt 0 all blocks are fed in one go and level 1 stays under the normal budget. Tests
// compare such a run with one that releases level 1.
LiveRun recordLive(const QString& path, const SyntheticBlocks& gen, qint64 blocks, qint64 releaseAt, bool liveScan)
{
    LiveRun run;
    LvrtStoreWorker w;
    // The spy is connected before recording starts, so it sees the first publication.
    QSignalSpy live(&w, &LvrtStoreWorker::liveEventsAppended);
    if (!w.StoreInit(path, 6, 12800))
        return run;
    w.setLiveEventScan(liveScan);
    feed(w, gen, 0, releaseAt > 0 ? releaseAt : blocks);
    if (releaseAt > 0) {
        w.setL1RamBudget(0);
        feed(w, gen, releaseAt, blocks);
    }
    // Read before the stop, while the pyramids are still those of the live recording. Both must
    // have given up level 1 to count as released.
    run.released = !w.rawPyramid()->isL1Resident() && !w.rmsPyramid()->isL1Resident();
    w.stopRecording();
    QList<PqEvent> published;
    // The live scan may publish several times. Joining the lists in signal order gives one
    // sequence to compare.
    for (const QList<QVariant>& args : std::as_const(live))
        published += args.at(0).value<QList<PqEvent>>();
    run.published = describe(published);
    run.atStop = describe(w.events());
    // Called directly, the pass has finished on return, so events() already holds its result.
    w.detectEventsAsync();
    run.fullPass = describe(w.events());
    return run;
}

} // namespace

class TestLvrtStoreWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordingCycleWritesFile();
    void blocksOutsideRecordingAreDropped();
    void fileThatCannotBeCreatedIsReported();
    void captureOffWritesNoEvents();
    void importByCacheAndByRebuildGiveSamePyramid();
    void perBlockRmsFileIsRefused();
    void importFailures();
    void damagedMetadataFailsAtOnce_data();
    void damagedMetadataFailsAtOnce();
    void sizesTheFileCannotHoldAreRefused_data();
    void sizesTheFileCannotHoldAreRefused();
    void repairWithoutData();
    void repairWithLevelOneOnFile();
    void frequencySlice();
    void checkFile_data();
    void checkFile();
    void paddingKeepsDatasetsAligned();
    void failedDatasetIsPaddedAndReported();
    void failedCacheIncrementWritesNoRowTwice();
    void liveScanPublishesEachEventOnce();
    void liveScanOffLeavesFullPass();
    void liveScanKeepsToLevelOneAcrossItsRelease_data();
    void liveScanKeepsToLevelOneAcrossItsRelease();
    void importedEventsDoNotDependOnWhereLevelOneIs();
    void detectEventsAsyncWithCaptureOff();
    void storeThreadRunsWorker();

private:
    // Gives the path of the shared recording, or an empty string when it could not be made. Tests
    // must damage copies, not this file.
    QString recording();

    // Set in initTestCase, which Qt Test runs before the other tests; the file paths below are
    // built on it.
    QString m_dir;
    QString m_recording;
};

void TestLvrtStoreWorker::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("storeworker"));
}

void TestLvrtStoreWorker::recordingCycleWritesFile()
{
    const QString path = m_dir + "/LVRT.h5";
    SyntheticBlocks gen;
    gen.dips = {{12800, 15360}};  // 200 ms at half voltage on U1
    LvrtStoreWorker w;
    // One progress signal per block with the running sample total: 603 signals, the last with 603
    // * 64 = 38592.
    QSignalSpy progress(&w, &LvrtStoreWorker::storeProgress);
    QVERIFY(w.StoreInit(path, 6, 12800));
    QVERIFY(w.isWritingFile());
    const qint64 start = w.recordingStartMs();
    QVERIFY(start > 0);
    feed(w, gen, 0, 603);  // 60 full batches and 3 blocks pending at the stop
    QCOMPARE(progress.size(), 603);
    QCOMPARE(progress.last().at(0).toULongLong(), quint64(603 * 64));
    w.stopRecording();
    QVERIFY(!w.isWritingFile());

    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.rawSamples(), qint64(603 * 64));
    QCOMPARE(reader.rmsSamples(), qint64(603 * 64));
    QList<float> freq;
    int freqCount = 0;
    QVERIFY(reader.readFrequency(freq, freqCount));
    // 38592 samples with one point per 256 make 150 full steps and the point at 0, so 151.
    QCOMPARE(freqCount, 151);  // samples 0, 256, ..., 38400
    QVERIFY(std::isnan(freq[0]));  // sample 0: RMS not ready yet
    // Point 2 is sample 512, for which the generator gives 50 + 0.512 Hz. Point 1 would be the
    // first one ready, at sample 256.
    QVERIFY(std::abs(freq[2] - float(50.0 + 0.001 * 512)) < 1e-4);

    // The last, partial batch: every channel's samples in its own row.
    QList<float> raw;
    // The range starts at block 600, so row 64 + 5 is sample 5 of block 601, from the batch that
    // was still partial at the stop.
    QVERIFY(reader.readRawRange(600 * 64, 603 * 64, raw));
    auto expected = gen.block(601);
    for (int c = 0; c < 6; ++c) {
        // A raw row has 12 values, voltage and current in turn for six channels. The allowance
        // covers the rounding in the file.
        QVERIFY(std::abs(raw[(64 + 5) * 12 + 2 * c] - float(expected->u[c][5])) < 2e-4);
        QVERIFY(std::abs(raw[(64 + 5) * 12 + 2 * c + 1] - float(expected->i[c][5])) < 2e-4);
    }
    QList<float> rms;
    QVERIFY(reader.readRmsRange(0, 300, rms));
    QVERIFY(std::isnan(rms[0]));
    // An RMS row has 24 values. Sample 299 is past the 255 that start as NaN; value 0 is U1 and
    // value 18 the reactive current of channel 1.
    QVERIFY(std::abs(rms[299 * 24 + 0] - 230.0f) < 1e-3);
    QVERIFY(std::abs(rms[299 * 24 + 18] - 2.955f) < 1e-3);

    // The pyramid cache holds every level row produced.
    QList<float> rawL1, rawL2, rmsL1, rmsL2;
    QList<qint64> idx;
    qint64 rawL1Rows = 0, rawL2Rows = 0, rmsL1Rows = 0, rmsL2Rows = 0;
    QVERIFY(reader.readCacheAll(rawL1, rawL2, rmsL1, idx, rmsL2, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows));
    // Whole points alone are stored: 38592 / 10 gives 3859 raw points, 38592 / 128 gives 301 RMS
    // points, and buckets of 1280 samples give 30.
    QCOMPARE(rawL1Rows, qint64(603 * 64 / 10));
    QCOMPARE(rmsL1Rows, qint64(603 * 64 / 128));
    QCOMPARE(rawL2Rows, qint64(30));
    QCOMPARE(rmsL2Rows, qint64(30));

    // One dip of the right start, end and depth, with its absolute time.
    QList<PqEvent> events;
    QVERIFY(reader.readEvents(events));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, 1);
    QCOMPARE(events[0].channelMask, 1);
    // Both edges are multiples of 128 and of 1280 samples, so they come out exact. A dip that
    // starts inside a point would be reported from the edge of that point.
    QCOMPARE(events[0].startSample, qint64(12800));
    QCOMPARE(events[0].endSample, qint64(15360));
    QCOMPARE(events[0].durationMs, 200.0);
    // The magnitude is the residual voltage in percent: half of nominal gives 50.
    QVERIFY(std::abs(events[0].magnitude - 50.0) < 1e-3);
    QCOMPARE(events[0].severity, 2);
    // Sample 12800 is 1000 ms after the start.
    QCOMPARE(events[0].startEpochMs, start + 1000);
    QCOMPARE(w.events().size(), 1);
    reader.close();

    // Sample k is stamped k * 0.078125 ms after the start, truncated.
    const QList<qint64> stamps = readTimestamps(path);
    QCOMPARE(stamps.size(), qsizetype(603 * 64));
    QCOMPARE(stamps[0], start);
    // Sample 12 lies at 0.94 ms and is cut to 0, sample 13 at 1.02 ms and is cut to 1. Rounding
    // would move sample 12 to the next millisecond.
    QCOMPARE(stamps[12], start);
    QCOMPARE(stamps[13], start + 1);
    // 5 / 64 is 0.078125, kept in whole numbers: 38591 * 5 / 64 gives 3014. Multiplying first
    // matters, as 5 / 64 alone would be 0.
    QCOMPARE(stamps.last(), start + (603 * 64 - 1) * 5 / 64);

    // The stopped recording stays readable through the worker.
    QList<float> window;
    QVERIFY(w.readRawFromHdf5(100, 200, window));
    QCOMPARE(window.size(), qsizetype(100 * 12));
    QVERIFY(w.readRmsL1FromHdf5(0, 10, window));
    // A level-1 RMS row is 48 wide: a min and a max for each of the 24 values.
    QCOMPARE(window.size(), qsizetype(10 * 48));
}

void TestLvrtStoreWorker::blocksOutsideRecordingAreDropped()
{
    SyntheticBlocks gen;
    LvrtStoreWorker w;
    QSignalSpy progress(&w, &LvrtStoreWorker::storeProgress);
    // No recording is open yet, so these five blocks must leave the total at 0.
    feed(w, gen, 0, 5);
    QCOMPARE(w.storeTotal(), quint64(0));
    QVERIFY(w.StoreInit(m_dir + "/dropped.h5", 6, 12800));
    feed(w, gen, 0, 5);
    w.stopRecording();
    // Blocks 5 to 9 come after the stop. The total, the progress count and the file must all stay
    // at the first five.
    feed(w, gen, 5, 10);
    QCOMPARE(w.storeTotal(), quint64(5 * 64));
    QCOMPARE(progress.size(), 5);
    Hdf5Reader reader;
    QVERIFY(reader.open(m_dir + "/dropped.h5"));
    QCOMPARE(reader.rawSamples(), qint64(5 * 64));
}

void TestLvrtStoreWorker::fileThatCannotBeCreatedIsReported()
{
    LvrtStoreWorker w;
    QSignalSpy failed(&w, &LvrtStoreWorker::storeFailed);
    // The folder does not exist and must not be made on the way: the call fails, and one signal
    // carries the path.
    QVERIFY(!w.StoreInit(m_dir + "/no-such-folder/LVRT.h5", 6, 12800));
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().at(0).toString().contains("no-such-folder"));
    QVERIFY(!w.isWritingFile());
    // Nothing is recorded "in memory" behind the user's back.
    SyntheticBlocks gen;
    feed(w, gen, 0, 3);
    QCOMPARE(w.storeTotal(), quint64(0));
    // A stop without an open recording has to be accepted, since the caller may send it after a
    // failed start.
    w.stopRecording();
}

void TestLvrtStoreWorker::captureOffWritesNoEvents()
{
    const QString path = m_dir + "/capture-off.h5";
    SyntheticBlocks gen;
    // This dip is an event when capture is on, so an empty list shows that the setting had an
    // effect.
    gen.dips = {{12800, 15360}};
    LvrtStoreWorker w;
    PqCaptureConfig config;
    config.enabled = false;
    w.setCaptureConfig(config);
    QVERIFY(w.StoreInit(path, 6, 12800));
    feed(w, gen, 0, 405);
    w.stopRecording();
    QVERIFY(w.events().isEmpty());
    // The cache is written whether capture is on or off, so the file can still be imported
    // quickly.
    QVERIFY(hasLink(path, "cache"));
    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QList<PqEvent> stored;
    QVERIFY(!reader.readEvents(stored)); // the table laid out at create stays empty
    QVERIFY(stored.isEmpty());
    QCOMPARE(reader.rawSamples(), qint64(405 * 64));
}

void TestLvrtStoreWorker::importByCacheAndByRebuildGiveSamePyramid()
{
    const QString path = m_dir + "/import.h5";
    const QString bare = m_dir + "/import-nocache.h5";
    QVERIFY(recordOneDip(path));
    // QFile::copy does not overwrite, so a copy left by an earlier run would make the next step
    // fail.
    QFile::remove(bare);
    QVERIFY(QFile::copy(path, bare));
    // The samples stay and the cached levels go, which forces the import to rebuild them.
    QVERIFY(deleteLink(bare, "cache"));

    LvrtStoreWorker w;
    QSignalSpy progress(&w, &LvrtStoreWorker::importProgress);
    QSignalSpy finished(&w, &LvrtStoreWorker::importFinished);

    w.PyramidsOnly(12800);
    QVERIFY(w.importFromH5(path));
    // Progress is reported by the slow rebuild alone. Its absence is how these tests tell that the
    // cache was used.
    QCOMPARE(progress.size(), 0);  // fast recovery from the cache
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.last().at(0).toBool());
    QVERIFY(finished.last().at(1).toString().startsWith("Import finished (fast cache recovery)!"));
    QCOMPARE(w.filePath(), path);
    QVERIFY(w.recordingStartMs() > 0);
    QCOMPARE(w.events().size(), 1);
    // Copied now, because the second import fills the same pyramids.
    const PyramidImage cachedRaw = image(*w.rawPyramid());
    const PyramidImage cachedRms = image(*w.rmsPyramid());
    const QList<PqEvent> cachedEvents = w.events();

    w.PyramidsOnly(12800);
    QVERIFY(w.importFromH5(bare));
    QVERIFY(progress.size() >= 2);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QVERIFY(finished.last().at(0).toBool());
    QVERIFY(finished.last().at(1).toString().contains("Raw data: 64000 points"));
    const PyramidImage rebuiltRaw = image(*w.rawPyramid());
    const PyramidImage rebuiltRms = image(*w.rmsPyramid());

    QString where;
    // Counts have to match before the values do; a missing point would otherwise show up as a
    // difference in size without saying which level is short.
    for (const auto& [a, b] : {std::pair{&cachedRaw, &rebuiltRaw}, std::pair{&cachedRms, &rebuiltRms}}) {
        QCOMPARE(a->total, b->total);
        QCOMPARE(a->l1Count, b->l1Count);
        QCOMPARE(a->l2Count, b->l2Count);
        QVERIFY2(sameValues(a->l1, b->l1, &where), qPrintable("L1 " + where));
        QVERIFY2(sameValues(a->l2, b->l2, &where), qPrintable("L2 " + where));
    }
    // Positions are whole numbers and must agree exactly, although the values may differ by the
    // rounding of the stored samples.
    QCOMPARE(cachedRms.l1Positions, rebuiltRms.l1Positions);
    QCOMPARE(w.events().size(), cachedEvents.size());
    QCOMPARE(w.events()[0].startSample, cachedEvents[0].startSample);

    // Writing the rebuilt cache back makes the next import a fast one with the same pyramid.
    QSignalSpy repaired(&w, &LvrtStoreWorker::repairFinished);
    // Writes the levels just rebuilt into the copy that lost its cache. It needs the import above
    // to have filled the pyramids.
    w.repairCacheToH5(bare, true);
    QCOMPARE(repaired.size(), 1);
    QVERIFY2(repaired.first().at(0).toBool(), qPrintable(repaired.first().at(1).toString()));
    // Clears the signals of the rebuild, so that a count of 0 below speaks for the third import
    // alone.
    progress.clear();
    w.PyramidsOnly(12800);
    QVERIFY(w.importFromH5(bare));
    QCOMPARE(progress.size(), 0);
    const PyramidImage again = image(*w.rmsPyramid());
    QVERIFY2(sameValues(again.l2, rebuiltRms.l2, &where), qPrintable(where));
    QCOMPARE(again.l1Positions, rebuiltRms.l1Positions);
}

void TestLvrtStoreWorker::perBlockRmsFileIsRefused()
{
    // An older layout with one RMS column per block of 64 samples.
    const QString path = m_dir + "/per-block.h5";
    {
        // The writer sits in its own scope and is closed before the worker opens the file.
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        QList<float> samples(6 * 640, 1.0f);
        // 640 samples of raw data against 10 RMS columns below: 640 / 64 = 10, one per block.
        QVERIFY(writer.appendRaw(samples.constData(), samples.constData(), 640));
        QVERIFY(writer.appendRms(samples.constData(), samples.constData(), samples.constData(), samples.constData(),
                                 10));
        writer.close();
    }
    LvrtStoreWorker w;
    QSignalSpy finished(&w, &LvrtStoreWorker::importFinished);
    w.PyramidsOnly(12800);
    QVERIFY(!w.importFromH5(path));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished.first().at(0).toBool());
    QVERIFY(finished.first().at(1).toString().contains("one value per block of 64 samples"));
}

void TestLvrtStoreWorker::importFailures()
{
    LvrtStoreWorker w;
    QSignalSpy finished(&w, &LvrtStoreWorker::importFinished);
    QFile junk(m_dir + "/junk.h5");
    // Plain text without an HDF5 signature, so opening fails before any layout is looked at.
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a recording");
    junk.close();
    QVERIFY(!w.importFromH5(junk.fileName()));

    const QString empty = m_dir + "/empty-rec.h5";
    {
        LvrtStoreWorker rec;
        QVERIFY(rec.StoreInit(empty, 6, 12800));
        // Stopped without a block: a well-formed file that holds no samples.
        rec.stopRecording();
    }
    QVERIFY(!w.importFromH5(empty));  // 0 samples: refused by the layout check
    QCOMPARE(finished.size(), 2);
    // The two files fail for different reasons but must give the user the same message, and one
    // finished signal each.
    for (const auto& args : finished) {
        QVERIFY(!args.at(0).toBool());
        QCOMPARE(args.at(1).toString(), QStringLiteral("The file is corrupted or is not a valid H5 file"));
    }
}

// A closed recording of 1000 blocks (64000 samples) with its cache, events and frequency curve,
// made once; tests damage copies of it.
QString TestLvrtStoreWorker::recording()
{
    // Made by the first test that asks. After a failed recording the path stays empty, so the next
    // caller tries again and callers check for an empty result.
    if (m_recording.isEmpty()) {
        const QString path = m_dir + "/whole.h5";
        if (!recordOneDip(path))
            return {};
        m_recording = path;
    }
    return m_recording;
}

void TestLvrtStoreWorker::damagedMetadataFailsAtOnce_data()
{
    // An empty object name means that the offset counts from the start of the file; otherwise it
    // counts from the object's header.
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<int>("offset");
    QTest::newRow("superblock") << QByteArray() << 20;
    QTest::newRow("header of a sample dataset") << QByteArray("raw/voltage") << 6;
    QTest::newRow("header of the RMS group") << QByteArray("rms") << 6;
}

void TestLvrtStoreWorker::damagedMetadataFailsAtOnce()
{
    QFETCH(QByteArray, object);
    QFETCH(int, offset);
    const QString source = recording();
    QVERIFY(!source.isEmpty());
    const QString path = m_dir + "/damaged-metadata.h5";
    QFile::remove(path);
    QVERIFY(QFile::copy(source, path));
    // The address is taken from the copy while it is still intact. After the flip the lookup
    // itself could fail.
    const qint64 base = object.isEmpty() ? 0 : objectHeaderAddress(path, object.constData());
    QVERIFY(base >= 0);
    QVERIFY(flipByte(path, base + offset));

    // A finished file's metadata is read once: a checksum that does not match ends the import at
    // once. The library used to retry it for minutes with growing pauses, holding the store thread.
    LvrtStoreWorker w;
    QSignalSpy finished(&w, &LvrtStoreWorker::importFinished);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!w.importFromH5(path));
    // The limit is generous for a slow machine and still far below minutes of retries.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("The file is corrupted or is not a valid H5 file"));

    // The worker is free for the next import.
    QVERIFY(w.importFromH5(source));
    QVERIFY(finished.last().at(0).toBool());
}

void TestLvrtStoreWorker::sizesTheFileCannotHoldAreRefused_data()
{
    // A dataset declared far larger than its file, with nothing written: the reads used to size
    // their buffers (gigabytes) or the rebuild loop (days) by the declaration.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qulonglong>("rows");
    QTest::addColumn<qulonglong>("cols");
    // Three forms: "rebuilt" for levels made from the samples, a text starting with "cache" for
    // levels taken from the cache, and otherwise the exact error message.
    QTest::addColumn<QString>("outcome");
    // 12800 samples a second * 86400 * 10 days = 11059200000 columns.
    QTest::newRow("sample datasets of 10 days") << QByteArray("raw/voltage") << 6ULL << 11059200000ULL
                                                << "The file is corrupted or is not a valid H5 file";
    QTest::newRow("sample datasets of 10 days, no cache")
        << QByteArray("raw/voltage without cache") << 6ULL << 11059200000ULL
        << "The file is corrupted or is not a valid H5 file";
    // The samples themselves are untouched here, so the import is expected to drop the cache and
    // rebuild.
    QTest::newRow("pyramid cache level of 12 G values")
        << QByteArray("cache/raw_l1") << 1000000000ULL << 12ULL << "rebuilt";
    // A bad event table must cost the events alone, not the cached levels.
    QTest::newRow("event table of 100 million events") << QByteArray("events/events") << 100000000ULL << 12ULL
                                                        << "cache, no events";
    QTest::newRow("frequency curve of a billion points") << QByteArray("freq/f1") << 1000000000ULL << 1ULL
                                                         << "cache";
}

void TestLvrtStoreWorker::sizesTheFileCannotHoldAreRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(qulonglong, rows);
    QFETCH(qulonglong, cols);
    QFETCH(QString, outcome);
    const QString source = recording();
    QVERIFY(!source.isEmpty());
    const QString path = m_dir + "/declared.h5";
    QFile::remove(path);
    QVERIFY(QFile::copy(source, path));
    // All six sample datasets get the same false length, so they agree with each other and the
    // refusal has to come from comparing the claim with the file.
    if (name.startsWith("raw/")) {
        for (const char* sample :
             {"raw/voltage", "raw/current", "rms/voltage", "rms/current", "rms/activePower", "rms/reactivecurrent"})
            QVERIFY(declareDataset(path, sample, rows, cols, 6, 64));
        // The name is a dataset path and a switch in one: this ending also removes the cache, so
        // the refusal cannot depend on it.
        if (name.endsWith("without cache"))
            QVERIFY(deleteLink(path, "cache"));
    } else {
        // One chunk is as wide as the table, which gives the datasets of 12 columns and of 1
        // column a valid chunk shape.
        QVERIFY(declareDataset(path, name.constData(), rows, cols, 1000, cols));
    }
    // The shift binds tighter than the comparison, so the limit is 4 MiB. It proves that the file
    // is small while it claims gigabytes.
    QVERIFY(QFileInfo(path).size() < 4 << 20);

    LvrtStoreWorker w;
    QSignalSpy finished(&w, &LvrtStoreWorker::importFinished);
    QSignalSpy progress(&w, &LvrtStoreWorker::importProgress);
    const bool ok = w.importFromH5(path);
    QCOMPARE(finished.size(), 1);
    if (!outcome.startsWith("cache") && outcome != "rebuilt") {
        QVERIFY(!ok);
        QCOMPARE(finished.first().at(1).toString(), outcome);
        return;
    }
    QVERIFY2(ok, qPrintable(finished.first().at(1).toString()));
    // The total comes from the real samples, 1000 * 64, and not from the inflated declaration.
    QCOMPARE(w.rawPyramid()->totalRows(), quint64(64000));
    // No progress signal means that the cache was used; a rebuild sends at least one.
    QCOMPARE(progress.isEmpty(), outcome.startsWith("cache"));
    if (outcome.endsWith("no events"))
        QVERIFY(w.events().isEmpty());
}

void TestLvrtStoreWorker::repairWithoutData()
{
    LvrtStoreWorker w;
    QSignalSpy repaired(&w, &LvrtStoreWorker::repairFinished);
    w.repairCacheToH5(m_dir + "/whatever.h5");
    QCOMPARE(repaired.size(), 1);
    QVERIFY(!repaired.first().at(0).toBool());
    // Nothing was imported or prepared, so the repair stops before it touches the file, which does
    // not even exist.
    QCOMPARE(repaired.first().at(1).toString(), QStringLiteral("No data loaded"));

    // A file that cannot be opened for writing: the page may offer a copy.
    w.PyramidsOnly(12800);
    QFile junk(m_dir + "/junk-repair.h5");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    junk.close();
    // After PyramidsOnly the worker counts as loaded, so this failure comes from the file. The
    // signal then also carries the path and a flag that a copy may be offered.
    w.repairCacheToH5(junk.fileName(), true);
    QCOMPARE(repaired.size(), 2);
    QVERIFY(!repaired.last().at(0).toBool());
    QCOMPARE(repaired.last().at(2).toString(), junk.fileName());
    QVERIFY(repaired.last().at(3).toBool());
}

void TestLvrtStoreWorker::repairWithLevelOneOnFile()
{
    const QString path = m_dir + "/repair-on-file.h5";
    QVERIFY(recordOneDip(path));
    LvrtStoreWorker inRam;
    QVERIFY(inRam.importFromH5(path));
    const PyramidImage raw = image(*inRam.rawPyramid());
    const PyramidImage rms = image(*inRam.rmsPyramid());

    // Level 1 left in the file is the file's cache: the repair copies it into the cache it writes.
    LvrtStoreWorker onFile;
    // The budget has to be set before the import, which decides where level 1 goes.
    onFile.setL1RamBudget(0);
    QVERIFY(onFile.importFromH5(path));
    QVERIFY(!onFile.rmsPyramid()->isL1Resident());
    QSignalSpy repaired(&onFile, &LvrtStoreWorker::repairFinished);
    // Source and target are the same file: level 1 is read from the old cache while the new one is
    // written, so the old one must last until the new one is whole.
    onFile.repairCacheToH5(path, true);
    QCOMPARE(repaired.size(), 1);
    QVERIFY2(repaired.last().at(0).toBool(), qPrintable(repaired.last().at(1).toString()));
    // The new cache is built under this name. It must be gone after a success, and after the
    // failed repair below too.
    QVERIFY(!hasLink(path, "cache_rewritten"));
    QVERIFY(inRam.importFromH5(path));
    QString where;
    // The images were copied before the repair, while inRam has just read the repaired file into
    // its pyramids, so this compares before with after.
    for (const auto& [before, pyr] : {std::pair{&raw, inRam.rawPyramid()}, std::pair{&rms, inRam.rmsPyramid()}}) {
        const PyramidImage after = image(*pyr);
        QCOMPARE(after.l1Count, before->l1Count);
        QCOMPARE(after.l2Count, before->l2Count);
        QVERIFY2(sameValues(after.l1, before->l1, &where), qPrintable("L1 " + where));
        QVERIFY2(sameValues(after.l2, before->l2, &where), qPrintable("L2 " + where));
        QCOMPARE(after.l1Positions, before->l1Positions);
    }

    // A cache whose level 1 does not hold the recording's points cannot give them: the repair
    // fails and leaves the cache as it was.
    QVERIFY(onFile.importFromH5(path));
    // 6395 rows where the recording has 6400 points, so the copy comes up short.
    QVERIFY(declareDataset(path, "cache/raw_l1", hsize_t(raw.l1Count - 5), 12, 1000, 12));
    onFile.repairCacheToH5(path, true);
    QCOMPARE(repaired.size(), 2);
    QVERIFY(!repaired.last().at(0).toBool());
    // Other parts of the old cache are still in place, which shows that the failed repair did not
    // remove it.
    QVERIFY(hasLink(path, "cache/raw_l2") && hasLink(path, "cache/rms_l1_idx"));
    QVERIFY(!hasLink(path, "cache_rewritten"));
}

void TestLvrtStoreWorker::frequencySlice()
{
    LvrtStoreWorker w;
    // Starts at -1 to show that the call sets it even when it returns nothing.
    qint64 first = -1;
    QVERIFY(w.frequencySlice(0, 1000, &first).isEmpty());
    QCOMPARE(first, qint64(0));

    QVERIFY(w.StoreInit(m_dir + "/freq.h5", 6, 12800));
    SyntheticBlocks gen;
    feed(w, gen, 0, 40);  // 10 frequency points
    QList<float> slice = w.frequencySlice(0, 1000, &first);
    // Points lie 256 samples apart. 0 to 1000 covers 0, 256, 512 and 768, and the point at 1024 is
    // added so that a curve reaches past the right edge.
    QCOMPARE(slice.size(), qsizetype(5));
    QCOMPARE(first, qint64(0));
    slice = w.frequencySlice(1024, 1800, &first);
    // Sample 1024 is point 4, and the slice starts one earlier. On the right, 1800 / 256 is just
    // over 7, so it ends with point 8.
    QCOMPARE(first, qint64(3));
    QCOMPARE(slice.size(), qsizetype(6));  // points 3..8
    // 40 blocks end at sample 2560, so the range lies wholly behind the data.
    QVERIFY(w.frequencySlice(5000, 6000, &first).isEmpty());
    w.stopRecording();
}

void TestLvrtStoreWorker::checkFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("no path") << QString() << QByteArray() << "No file selected.";
    QTest::newRow("missing") << "missing.h5" << QByteArray() << "File does not exist:\n%1";
    // "." resolves to the test folder itself: it exists but is no file.
    QTest::newRow("folder") << "." << QByteArray() << "Not a regular file:\n%1";
    // An empty but non-null array makes an empty file; the null array of the rows above makes
    // none.
    QTest::newRow("empty") << "empty.h5" << QByteArray("") << "File is empty (0 byte):\n%1";
    // The length is given by hand: seven bytes, one short of the eight that an HDF5 signature has.
    QTest::newRow("seven bytes") << "seven.h5" << QByteArray("\x89HDF\r\n\x1a", 7) << "It is not a valid HDF5 file:\n%1";
    // A full signature with text after it passes, so this check does not promise that the file can
    // be read.
    QTest::newRow("hdf5") << "sig.h5" << QByteArray("\x89HDF\r\n\x1a\n rest", 13) << QString();
}

void TestLvrtStoreWorker::checkFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QString path;
    if (!name.isEmpty()) {
        path = QDir(m_dir).filePath(name);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file object ends with this block, which writes the bytes out and closes the file
            // before the check.
            f.write(content);
        }
    }
    // Old text in the output shows that a successful check clears it.
    QString error = QStringLiteral("stale");
    QCOMPARE(checkH5File(path, &error), message.isEmpty());
    QCOMPARE(error, message.isEmpty() ? QString() : (message.contains("%1") ? message.arg(path) : message));
}

void TestLvrtStoreWorker::paddingKeepsDatasetsAligned()
{
    // A batch that reached the raw datasets but not the others.
    const QString path = m_dir + "/pad.h5";
    Hdf5Writer writer;
    QVERIFY(writer.create(path, 6, 12800));
    QList<float> samples(6 * 640, 3.5f);
    QVERIFY(writer.appendRaw(samples.constData(), samples.constData(), 640));
    QList<qint64> lengths;
    QVERIFY(RecordingExtents::lengths(path, RecordingExtents::sampleDatasets(), lengths));
    // The first two lengths are the raw voltage and current; the other five datasets have not
    // received the batch.
    QCOMPARE(lengths, (QList<qint64>{640, 640, 0, 0, 0, 0, 0}));
    // Padding works on the file the writer still has open, so the writer must go on from the new
    // length in the next append.
    QVERIFY(RecordingExtents::padTo(path, RecordingExtents::sampleDatasets(), 640));
    QVERIFY(RecordingExtents::lengths(path, RecordingExtents::sampleDatasets(), lengths));
    QCOMPARE(lengths, (QList<qint64>(7, 640)));
    // Later batches land in the right columns.
    QVERIFY(writer.appendRms(samples.constData(), samples.constData(), samples.constData(), samples.constData(), 640));
    writer.close();
    QVERIFY(!RecordingExtents::lengths(path, RecordingExtents::sampleDatasets(), lengths));  // no longer open

    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QList<float> rms;
    QVERIFY(reader.readRmsRange(0, 1280, rms));
    QVERIFY(std::isnan(rms[0]));               // padded: missing
    // Row 640 is the first of the second batch. Without the padding these values would sit in
    // columns 0 to 639, beside the wrong raw samples.
    QCOMPARE(rms[640 * 24], 3.5f);             // the next batch
}

void TestLvrtStoreWorker::failedDatasetIsPaddedAndReported()
{
    const QString path = m_dir + "/broken-rms.h5";
    SyntheticBlocks gen;
    LvrtStoreWorker w;
    QSignalSpy failed(&w, &LvrtStoreWorker::storeFailed);
    QVERIFY(w.StoreInit(path, 6, 12800));
    // Ten blocks make one full batch of 640 samples, so the first batch is written before the
    // fault is set.
    feed(w, gen, 0, 10);
    QVERIFY(H5Faults::breakOpenDataset("/rms/voltage"));
    feed(w, gen, 10, 35);  // two more full batches and a partial one at the stop
    w.stopRecording();
    // Three writes hit the broken dataset, but the user gets one message and the recording goes
    // on.
    QCOMPARE(failed.size(), 1);  // reported once per recording

    // Every dataset still holds one column per stored sample; the lost ones read as missing.
    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.rawSamples(), qint64(35 * 64));
    QCOMPARE(reader.rmsSamples(), qint64(35 * 64));
    QVERIFY(reader.checkSampleCount(35 * 64));
    QCOMPARE(readTimestamps(path).size(), qsizetype(35 * 64));
    QList<float> rms;
    QVERIFY(reader.readRmsRange(0, 35 * 64, rms));
    // Sample 300 is in the first batch and past the NaN start, so it must be intact.
    QCOMPARE(rms[300 * 24], 230.0f);                 // U1 RMS of the first batch
    // Sample 1000 is in the second batch, columns 640 to 1279, the first one after the fault. The
    // neighbouring current column shows that the loss stays within one dataset.
    QVERIFY(std::isnan(rms[1000 * 24]));              // U1 RMS after the failure: missing
    QVERIFY(std::abs(rms[1000 * 24 + 1] - 10.0f) < 1e-3);  // I1 RMS went on
}

void TestLvrtStoreWorker::failedCacheIncrementWritesNoRowTwice()
{
    const QString path = m_dir + "/broken-cache.h5";
    SyntheticBlocks gen;
    LvrtStoreWorker w;
    QVERIFY(w.StoreInit(path, 6, 12800));
    feed(w, gen, 0, 2000);  // the first cache increment creates the cache datasets
    // The fault waits for the first increment, since the dataset must exist before it can be
    // broken.
    QVERIFY(H5Faults::breakOpenDataset("/cache/raw_l2"));
    feed(w, gen, 2000, 6000);  // two more increments fail on raw_l2 only
    // Counted before the stop, because the stop ends the live recording these pyramids belong to.
    const qint64 rawL1 = w.rawPyramid()->l1Count();
    const qint64 rmsL1 = w.rmsPyramid()->l1Count();
    w.stopRecording();

    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QList<float> rows;
    // Asks for 100 rows more than expected. The read returns what is there, so rows appended twice
    // would show up as a larger size.
    QVERIFY(reader.readRawL1Rows(0, rawL1 + 100, rows));
    QCOMPARE(rows.size(), qsizetype(rawL1 * 12));  // every row once, none twice
    QVERIFY(reader.readRmsL1Rows(0, rmsL1 + 100, rows));
    QCOMPARE(rows.size(), qsizetype(rmsL1 * 48));
}

void TestLvrtStoreWorker::liveScanPublishesEachEventOnce()
{
    const QString path = m_dir + "/live.h5";
    SyntheticBlocks gen;
    // Scans run at 12800, 25600 and 38400 samples. The first dip spans the second scan; the
    // second is still open when the recording stops.
    gen.dips = {{19200, 32000}, {39680, 41000}};
    LvrtStoreWorker w;
    QSignalSpy live(&w, &LvrtStoreWorker::liveEventsAppended);
    QVERIFY(w.StoreInit(path, 6, 12800));
    w.setLiveEventScan(true);
    feed(w, gen, 0, 640);
    // At the scan of sample 25600 the first dip is still open and is held back; the scan at 38400
    // finds it closed and publishes it.
    QCOMPARE(live.size(), 1);
    const QList<PqEvent> published = live.first().at(0).value<QList<PqEvent>>();
    QCOMPARE(published.size(), 1);
    QCOMPARE(published[0].startSample, qint64(19200));
    QCOMPARE(published[0].endSample, qint64(32000));
    // 19200 samples at 12.8 a millisecond are 1500 ms.
    QCOMPARE(published[0].startEpochMs, w.recordingStartMs() + 1500);
    QCOMPARE(w.events().size(), 1);

    w.stopRecording();  // scan still on: the open dip closes at the last point
    const QList<PqEvent> events = w.events();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[1].startSample, qint64(39680));
    // The dip would last until 41000, but 640 blocks end at 40960, so the recording's end closes
    // it.
    QCOMPARE(events[1].endSample, qint64(640 * 64));
    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    QList<PqEvent> stored;
    QVERIFY(reader.readEvents(stored));
    // The file holds both events, the one published live and the one closed at the stop.
    QCOMPARE(stored.size(), 2);
}

void TestLvrtStoreWorker::liveScanOffLeavesFullPass()
{
    SyntheticBlocks gen;
    gen.dips = {{39680, 40320}};  // after the last live scan
    LvrtStoreWorker w;
    QSignalSpy live(&w, &LvrtStoreWorker::liveEventsAppended);
    QVERIFY(w.StoreInit(m_dir + "/live-off.h5", 6, 12800));
    w.setLiveEventScan(true);
    feed(w, gen, 0, 640);
    // With the scan off at the stop, the events come from a pass over the whole recording. The dip
    // began after the scan at 38400, so the live scan had not seen it.
    w.setLiveEventScan(false);  // the fault recorder switches it off before it stops
    w.stopRecording();
    QCOMPARE(live.size(), 0);
    const QList<PqEvent> events = w.events();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].startSample, qint64(39680));
    QCOMPARE(events[0].endSample, qint64(40320));
}

void TestLvrtStoreWorker::liveScanKeepsToLevelOneAcrossItsRelease_data()
{
    QTest::addColumn<bool>("liveScan");
    QTest::newRow("live scan, closed at the stop") << true;
    QTest::newRow("full pass at the stop") << false;
}

void TestLvrtStoreWorker::liveScanKeepsToLevelOneAcrossItsRelease()
{
    QFETCH(bool, liveScan);
    const SyntheticBlocks gen = twentySecondsOfDips();
    // The two runs get the same signal and differ only in whether level 1 is released at block
    // 1500.
    const LiveRun inRam = recordLive(m_dir + "/release-ram.h5", gen, 4000, 0, liveScan);
    const LiveRun released = recordLive(m_dir + "/release-file.h5", gen, 4000, 1500, liveScan);
    QVERIFY(!inRam.released);
    QVERIFY(released.released);
    // The second dip, 94000 to 99500, widens to whole points of 128 samples: 734 * 128 = 93952 and
    // 778 * 128 = 99584.
    QCOMPARE(inRam.atStop.size(), 5);
    // On level 1 a dip's edges are those of its 10 ms points, not of its 100 ms buckets.
    QVERIFY2(inRam.atStop[1].contains("samples=93952..99584"), qPrintable(inRam.atStop[1]));
    QCOMPARE(released.published, inRam.published);
    QCOMPARE(released.atStop, inRam.atStop);
    QCOMPARE(released.fullPass, inRam.fullPass);
    // Five dips but four published: the last is open until the recording ends, so it is added at
    // the stop.
    QCOMPARE(inRam.published.size(), liveScan ? 4 : 0);
}

void TestLvrtStoreWorker::importedEventsDoNotDependOnWhereLevelOneIs()
{
    const QString path = m_dir + "/levels.h5";
    const LiveRun recorded = recordLive(path, twentySecondsOfDips(), 4000, 0, false);
    QCOMPARE(recorded.atStop.size(), 5);

    LvrtStoreWorker inRam;
    LvrtStoreWorker onFile;
    // Two workers import the same file, one with level 1 in RAM and one that reads it from the
    // file when needed.
    onFile.setL1RamBudget(0);
    QVERIFY(inRam.importFromH5(path));
    QVERIFY(onFile.importFromH5(path));
    QVERIFY(inRam.rmsPyramid()->isL1Resident());
    QVERIFY(!onFile.rmsPyramid()->isL1Resident());
    // An import takes the events from the file's table. The fresh passes below have to find them
    // again from the levels.
    QCOMPARE(describe(onFile.events()), recorded.atStop);  // as stored

    inRam.detectEventsAsync();
    onFile.detectEventsAsync();
    QCOMPARE(describe(inRam.events()), recorded.fullPass);
    QCOMPARE(describe(onFile.events()), recorded.fullPass);
    // The channels' baselines, which an export gives as their nominal values.
    const QList<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The worker is handed over as the source for level 1 on file. Without it the medians of a
    // non-resident level 1 come from level 2.
    QCOMPARE(LevelReader(onFile.rmsPyramid(), &onFile).channelMedians(columns),
             LevelReader(inRam.rmsPyramid(), &inRam).channelMedians(columns));
    // Without the file the pass falls to level 2, whose 100 ms buckets move the dips' edges.
    const PqCaptureConfig config = onFile.captureConfig();
    // No file source is passed here, which makes the pass use the coarser level and shows that the
    // equal results above do depend on level 1.
    QVERIFY(describe(detectPqEvents(onFile.rawPyramid(), onFile.rmsPyramid(), &config)) != recorded.fullPass);
}

void TestLvrtStoreWorker::detectEventsAsyncWithCaptureOff()
{
    SyntheticBlocks gen;
    gen.dips = {{12800, 15360}};
    LvrtStoreWorker w;
    QVERIFY(w.StoreInit(m_dir + "/async.h5", 6, 12800));
    feed(w, gen, 0, 400);
    w.stopRecording();
    QCOMPARE(w.events().size(), 1);

    QSignalSpy ready(&w, &LvrtStoreWorker::eventsReady);
    PqCaptureConfig config;
    // The limit is the residual voltage in percent: a dip to 50 is above 40 and is dropped.
    config.sagPct = 40.0;  // the 50 % dip no longer counts
    w.setCaptureConfig(config);
    w.detectEventsAsync();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(w.events().size(), 0);

    config.enabled = false;
    // At 90 the dip would count again, so the list staying empty shows that no detection ran while
    // capture was off. The ready signal comes all the same, so a waiting page is not left hanging.
    config.sagPct = 90.0;
    w.setCaptureConfig(config);
    w.detectEventsAsync();
    QCOMPARE(ready.size(), 2);
    QCOMPARE(w.events().size(), 0);  // unchanged
}

void TestLvrtStoreWorker::storeThreadRunsWorker()
{
    const QString path = m_dir + "/thread.h5";
    auto thread = std::make_unique<LvrtStoreThread>();
    LvrtStoreWorker* w = thread->worker();
    QVERIFY(thread->isRunning());
    // Queued calls to the worker run in its own thread because it lives there.
    QCOMPARE(w->thread(), thread.get());
    bool ok = false;
    // Blocking makes it valid to capture local variables by reference: ok is written before this
    // thread goes on to read it.
    QMetaObject::invokeMethod(w, [&] { ok = w->StoreInit(path, 6, 12800); }, Qt::BlockingQueuedConnection);
    QVERIFY(ok);
    SyntheticBlocks gen;
    for (qint64 b = 0; b < 50; ++b) {
        auto block = gen.block(b);
        // Q_ARG copies the block into the queued call, so the local one may be freed at the end of
        // the pass.
        QMetaObject::invokeMethod(w, "onStoreBlock", Qt::QueuedConnection, Q_ARG(PowerResult, *block));
    }
    // Calls queued to one object from the same thread run in order, so the stop comes after the 50
    // blocks.
    QMetaObject::invokeMethod(w, [&] { w->stopRecording(); }, Qt::BlockingQueuedConnection);
    QCOMPARE(w->storeTotal(), quint64(50 * 64));
    // A recording left running is closed by the thread's destruction.
    QMetaObject::invokeMethod(w, [&] { ok = w->StoreInit(path, 6, 12800); }, Qt::BlockingQueuedConnection);
    for (qint64 b = 0; b < 7; ++b) {
        auto block = gen.block(b);
        QMetaObject::invokeMethod(w, "onStoreBlock", Qt::QueuedConnection, Q_ARG(PowerResult, *block));
    }
    QMetaObject::invokeMethod(w, [] {}, Qt::BlockingQueuedConnection);  // the queued blocks are in
    // Destroys the thread while a recording is open. The file can be read below because this
    // returns after the worker has closed it.
    thread.reset();
    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    // Seven blocks and not 57: starting again on the same path replaced the first recording.
    QCOMPARE(reader.rawSamples(), qint64(7 * 64));
}

// Runs the slots with a core application and no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestLvrtStoreWorker)
#include "tst_LvrtStoreWorker.moc"
