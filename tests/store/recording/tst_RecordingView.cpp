#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PixelEnvelope.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "store/SamplePyramid.h"
#include "stream/PowerResult.h"
#include "tests/store/recording/PositionedBucket.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

// The store's recording view on a 60-second synthetic recording with a dip at 30 s: which level
// it reads for a window at a pixel width, that one pixel column keeps its extremes, that the ring
// is read whole while blocks arrive, how often it announces new samples, and the exact level-1
// points of a raw column from memory or from the file; every curve is what one PixelEnvelope fed
// that series' points one by one gives.
class TestRecordingView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelFollowsSamplesPerColumn_data();
    void levelFollowsSamplesPerColumn();
    void columnsKeepTheExtremes_data();
    void columnsKeepTheExtremes();
    void windowOutsideTheRecording();
    void rowsComeWholeOrNotAtAll();
    void ringReadsStayWholeWhileBlocksArrive();
    void announcementsAreCoalesced();
    void curvesAreEachSeriesOwnEnvelope_data();
    void curvesAreEachSeriesOwnEnvelope();
    void levelOneOnFileGivesTheCurvesOfRam_data() { curvesAreEachSeriesOwnEnvelope_data(); }
    void levelOneOnFileGivesTheCurvesOfRam();
    void levelOneOutOfRamWhileRecording();
    void rawLevelOneFromMemoryOrFile();
    // The same once both levels 1 are released from RAM (the raw one by the test before): read from
    // the file.
    void curvesOfAReleasedLevelOne_data() { curvesAreEachSeriesOwnEnvelope_data(); }
    void curvesOfAReleasedLevelOne();
    void positionedBucketsGoInOneByOne_data();
    void positionedBucketsGoInOneByOne();

private:
    static RecordingRequest request(QList<int> series, qint64 from, qint64 to, int pixels, bool fromFile = true);
    static RecordingWindow fetch(RecordingView* view, QList<int> series, qint64 from, qint64 to, int pixels,
                                 bool fromFile = true);
    // Every series `times` times, in order or the other way round.
    static QList<int> everySeries(int times, bool backwards = false);
    // Every series' curves of the window (and of it shifted) against referenceCurve's.
    void compareWithReferences();

    std::unique_ptr<LvrtStoreWorker> m_store;
    SyntheticRecording m_recording;
    QString m_dir;
    static constexpr qint64 kSamples = 60LL * 12800;
    static constexpr qint64 kDipStart = 30LL * 12800;
};

RecordingRequest TestRecordingView::request(QList<int> series, qint64 from, qint64 to, int pixels, bool fromFile)
{
    RecordingRequest request;
    request.series = series;
    request.from = from;
    request.to = to;
    request.pixels = pixels;
    request.rowsFromFile = fromFile;
    return request;
}

RecordingWindow TestRecordingView::fetch(RecordingView* view, QList<int> series, qint64 from, qint64 to, int pixels,
                                         bool fromFile)
{
    RecordingWindow window;
    view->fetch(request(series, from, to, pixels, fromFile), window);
    return window;
}

QList<int> TestRecordingView::everySeries(int times, bool backwards)
{
    QList<int> series;
    for (int t = 0; t < times; ++t)
        for (int s = 0; s < RecordingLayout::kSeriesCount; ++s)
            series.append(backwards ? RecordingLayout::kSeriesCount - 1 - s : s);
    return series;
}

void TestRecordingView::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("view"));
    SyntheticRecording::Dip dip;
    dip.start = kDipStart;
    dip.end = kDipStart + 6400;
    dip.residual = 0.2;
    m_recording.dips << dip;
    m_store = std::make_unique<LvrtStoreWorker>();
    QVERIFY(m_recording.recordInto(m_store.get(), m_dir + "/LVRT.h5", kSamples));
    QCOMPARE(m_store->view()->sampleCount(), quint64(kSamples));
}

void TestRecordingView::levelFollowsSamplesPerColumn_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("rawLevel");
    QTest::addColumn<int>("rmsLevel");
    // The ring holds the newest 20 s: samples 512000 to 768000.
    QTest::newRow("a sample a column, ring") << qint64(700000) << qint64(701000) << 1000 << true << 0 << 0;
    QTest::newRow("9 a column, ring") << qint64(700000) << qint64(709000) << 1000 << true << 0 << 0;
    QTest::newRow("10 a column: raw means") << qint64(700000) << qint64(710000) << 1000 << true << 1 << 0;
    QTest::newRow("32 a column: rms buckets") << qint64(700000) << qint64(732000) << 1000 << true << 1 << 1;
    QTest::newRow("1279 a column") << qint64(0) << qint64(767400) << 600 << true << 1 << 1;
    QTest::newRow("1280 a column: second level") << qint64(0) << qint64(768000) << 600 << true << 2 << 2;
    QTest::newRow("before the ring, from the file") << qint64(100000) << qint64(105000) << 1000 << true << 0 << 0;
    QTest::newRow("before the ring, file not allowed") << qint64(100000) << qint64(105000) << 1000 << false << 1 << 1;
}

void TestRecordingView::levelFollowsSamplesPerColumn()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, pixels);
    QFETCH(bool, fromFile);
    QFETCH(int, rawLevel);
    QFETCH(int, rmsLevel);
    const RecordingWindow window = fetch(m_store->view(), {0, 12, 30}, from, to, pixels, fromFile);
    QCOMPARE(window.curves.size(), 3);
    QCOMPARE(window.level, rawLevel);
    QCOMPARE(window.curves[0].level, rawLevel);
    QCOMPARE(window.curves[1].level, rmsLevel);
    QCOMPARE(window.curves[2].level, rmsLevel);
    for (const RecordingCurve& curve : window.curves) {
        QVERIFY(!curve.keys.isEmpty());
        QCOMPARE(curve.keys.size(), curve.values.size());
        QVERIFY2(curve.keys.size() <= 2 * pixels, qPrintable(QString::number(curve.keys.size())));
        QVERIFY(std::is_sorted(curve.keys.begin(), curve.keys.end()));
        // A bucket that the window cuts is drawn whole.
        QVERIFY(curve.keys.first() >= double(from - 1280) && curve.keys.last() < double(to + 1280));
    }
}

void TestRecordingView::columnsKeepTheExtremes_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole minute, 300 columns") << qint64(0) << kSamples << 300;
    QTest::newRow("ten seconds, 1600 columns") << kDipStart - 5 * 12800 << kDipStart + 5 * 12800 << 1600;
    QTest::newRow("the dip, 1000 columns") << kDipStart - 1280 << kDipStart + 7680 << 1000;
}

void TestRecordingView::columnsKeepTheExtremes()
{
    // Whatever the level, the lowest Urms1 and the highest U1 of the window are among the points:
    // the dip's depth and the wave's crest never shrink when zooming out.
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, pixels);
    QList<float> raw;
    QList<float> rms;
    QVERIFY(m_store->view()->readRows(RecordingView::RawRows, from, to, raw));
    QVERIFY(m_store->view()->readRows(RecordingView::RmsRows, from, to, rms));
    double urmsMin = 1e9;
    double uMax = -1e9;
    for (qint64 r = 0; r < to - from; ++r) {
        const float urms = rms[r * RecordingLayout::kRmsRowWidth];
        if (std::isfinite(urms))
            urmsMin = std::min(urmsMin, double(urms));
        uMax = std::max(uMax, double(raw[r * RecordingLayout::kRawRowWidth]));
    }
    const RecordingWindow window = fetch(m_store->view(), {0, 12}, from, to, pixels);
    QCOMPARE(window.curves.size(), 2);
    const auto extreme = [](const QVector<double>& values, bool lowest) {
        double best = lowest ? 1e9 : -1e9;
        for (double v : values)
            if (std::isfinite(v))
                best = lowest ? std::min(best, v) : std::max(best, v);
        return best;
    };
    QVERIFY2(std::abs(extreme(window.curves[1].values, true) - urmsMin) < 0.01,
             qPrintable(QString("%1 vs %2").arg(extreme(window.curves[1].values, true)).arg(urmsMin)));
    // Raw level 1 holds means of ten samples: the crest of a 50 Hz wave loses at most 0.3 %.
    const double crest = extreme(window.curves[0].values, false);
    QVERIFY2(crest <= uMax + 0.01 && crest >= uMax * 0.997, qPrintable(QString("%1 vs %2").arg(crest).arg(uMax)));
}

void TestRecordingView::windowOutsideTheRecording()
{
    RecordingView* view = m_store->view();
    const QList<std::pair<qint64, qint64>> windows{
        {kSamples, kSamples + 1000}, {-5000, 0}, {500, 500}, {600, 500}};
    for (const auto& [from, to] : windows) {
        RecordingRequest request;
        request.series = {0, 12};
        request.from = from;
        request.to = to;
        request.pixels = 800;
        RecordingWindow window;
        QVERIFY(!view->fetch(request, window));
        QVERIFY(window.curves.isEmpty());
        QCOMPARE(window.level, -1);
    }
    // A window reaching before the first sample is cut to it.
    const RecordingWindow cut = fetch(view, {0}, -100, 1000, 2000);
    QCOMPARE(cut.from, qint64(0));
    QCOMPARE(cut.curves[0].keys.size(), 1000);
    QCOMPARE(cut.curves[0].keys.first(), 0.0);
    // Without pyramids there is nothing to read.
    LvrtStoreWorker empty;
    RecordingWindow none;
    RecordingRequest request;
    request.series = {0};
    request.to = 100;
    QVERIFY(!empty.view()->fetch(request, none));
    QCOMPARE(empty.view()->sampleCount(), quint64(0));
}

void TestRecordingView::rowsComeWholeOrNotAtAll()
{
    RecordingView* view = m_store->view();
    QList<float> ring;
    QList<float> file;
    // From the ring, and the same rows from the file (which keeps four decimals of a voltage).
    QVERIFY(view->readRows(RecordingView::RawRows, kSamples - 100, kSamples, ring));
    QCOMPARE(ring.size(), 100 * RecordingLayout::kRawRowWidth);
    QVERIFY(m_store->readRawFromHdf5(quint64(kSamples - 100), quint64(kSamples), file));
    for (qsizetype k = 0; k < ring.size(); ++k)
        QVERIFY(std::abs(ring[k] - file[k]) < 1e-3);
    QVERIFY(view->readRows(RecordingView::RmsRows, 1000, 1100, file));
    QCOMPARE(file.size(), 100 * RecordingLayout::kRmsRowWidth);
    // Past the end, empty or negative: nothing, not a part.
    QVERIFY(!view->readRows(RecordingView::RawRows, kSamples - 10, kSamples + 1, ring));
    QVERIFY(ring.isEmpty());
    QVERIFY(!view->readRows(RecordingView::RawRows, 10, 10, ring));
    QVERIFY(!view->readRows(RecordingView::RmsRows, -1, 10, ring));
}

void TestRecordingView::ringReadsStayWholeWhileBlocksArrive()
{
    // The store thread appends while this thread reads the newest samples from the ring: every
    // point drawn must be the sample recorded at its key, never a row the ring moved over.
    LvrtStoreThread thread;
    LvrtStoreWorker* store = thread.worker();
    QVERIFY(store);
    bool created = false;
    const QString path = m_dir + "/moving.h5";
    QMetaObject::invokeMethod(store, [&] { created = store->StoreInit(path, 6, 12800); }, Qt::BlockingQueuedConnection);
    QVERIFY(created);
    SyntheticRecording source;
    std::atomic<bool> done{false};
    std::thread feeder([&] {
        auto block = std::make_unique<PowerResult>();
        for (int b = 0; b < 8000; ++b) {
            source.nextBlock(*block);
            const PowerResult copy = *block;
            QMetaObject::invokeMethod(store, [store, copy] { store->onStoreBlock(copy); }, Qt::QueuedConnection);
        }
        done = true;
    });
    SyntheticRecording expected;
    int reads = 0;
    QString mismatch;
    while ((!done || reads < 50) && mismatch.isEmpty()) {
        const qint64 total = qint64(store->view()->sampleCount());
        if (total < 4000)
            continue;
        const RecordingWindow window = fetch(store->view(), {0}, total - 3000, total, 4000, false);
        if (window.curves.isEmpty() || window.curves[0].level != 0)
            continue;
        const RecordingCurve& curve = window.curves[0];
        if (curve.keys.size() != 3000)
            mismatch = QString("%1 points").arg(curve.keys.size());
        for (qsizetype j = 0; j < curve.keys.size() && mismatch.isEmpty(); j += 7) {
            const qint64 k = qint64(curve.keys[j]);
            if (std::abs(curve.values[j] - expected.voltageAt(0, k)) >= 1e-3)
                mismatch = QString("sample %1: %2").arg(k).arg(curve.values[j]);
        }
        ++reads;
    }
    feeder.join();
    QMetaObject::invokeMethod(store, [store] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(reads >= 50);
}

void TestRecordingView::announcementsAreCoalesced()
{
    // Blocks come as fast as the store takes them; the view announces at most every 40 ms, and
    // the end of the recording announces the last sample.
    LvrtStoreWorker store;
    QSignalSpy spy(store.view(), &RecordingView::samplesRecorded);
    QVERIFY(store.StoreInit(m_dir + "/announce.h5", 6, 12800));
    SyntheticRecording source;
    PowerResult block;
    QElapsedTimer clock;
    clock.start();
    constexpr int kBlocks = 6000;
    for (int b = 0; b < kBlocks; ++b) {
        source.nextBlock(block);
        store.onStoreBlock(block);
    }
    const qint64 elapsed = clock.elapsed();
    store.stopRecording();
    QVERIFY(spy.size() >= 2);
    QVERIFY2(spy.size() <= elapsed / RecordingView::kNotifyIntervalMs + 2,
             qPrintable(QString("%1 announcements in %2 ms").arg(spy.size()).arg(elapsed)));
    QCOMPARE(spy.last().at(0).toULongLong(), quint64(kBlocks) * 64);
    QCOMPARE(spy.first().at(0).toULongLong(), quint64(64));
}

void TestRecordingView::rawLevelOneFromMemoryOrFile()
{
    RecordingView* view = m_store->view();
    QList<float> rows;
    QVERIFY(m_store->readRawFromHdf5(12800, 25600, rows));
    for (const bool released : {false, true}) {
        // Once level 1 has left memory, the file's cache serves it (last: the other cases want it resident).
        if (released)
            m_store->rawPyramid()->releaseL1();
        QList<float> points;
        qint64 first = -1;
        int factor = 0;
        bool fromFile = !released;
        // A window from inside a point takes the whole point.
        QVERIFY(view->readRawLevel1(2, 12805, 25600, points, &first, &factor, &fromFile));
        QCOMPARE(fromFile, released);
        QCOMPARE(first, qint64(12800));
        QCOMPARE(factor, 10);
        QCOMPARE(points.size(), 1280);
        // Each point is the mean of its ten rows of U2 (column 2).
        for (int p = 0; p < points.size(); ++p) {
            double sum = 0;
            for (int r = 0; r < 10; ++r)
                sum += rows[(p * 10 + r) * RecordingLayout::kRawRowWidth + 2];
            QVERIFY2(std::abs(points[p] - sum / 10) < 1e-3, qPrintable(QString::number(p)));
        }
    }
    QList<float> none;
    QVERIFY(!view->readRawLevel1(12, 0, 100, none, nullptr, nullptr, nullptr));
    QVERIFY(!view->readRawLevel1(0, kSamples, kSamples + 100, none, nullptr, nullptr, nullptr));
    QVERIFY(none.isEmpty());
}

namespace {

// One series' curve as the view has always made it: its level's points copied out of the
// pyramid (or its rows read), each fed to the series' own PixelEnvelope in key order.
RecordingCurve referenceCurve(LvrtStoreWorker* store, int series, int level, const RecordingRequest& request)
{
    const bool raw = series < RecordingLayout::kRawRowWidth;
    const int c = raw ? series : series - RecordingLayout::kRawRowWidth;
    const SamplePyramid* pyr = raw ? store->rawPyramid() : store->rmsPyramid();
    const qint64 from = std::max<qint64>(0, request.from);
    const qint64 to = std::min<qint64>(qint64(pyr->totalRows()), request.to);
    RecordingCurve curve;
    curve.level = level;
    if (level == 0) {
        QList<float> rows;
        const auto kind = raw ? RecordingView::RawRows : RecordingView::RmsRows;
        if (!store->view()->readRows(kind, from, to, rows))
            return curve;
        const int width = raw ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsRowWidth;
        PixelEnvelope envelope(double(request.from), double(request.to), request.pixels, to - from);
        for (qint64 j = 0; j < to - from; ++j)
            envelope.add(double(from + j), rows[j * width + c]);
        envelope.take(curve.keys, curve.values);
        return curve;
    }
    SamplePyramid::LevelWindow window;
    if (!pyr->levelWindow(level, from, to, window))
        return curve;
    const qint64 factor = window.factor;
    const qint64 i0 = window.first;
    const qint64 i1 = window.end;
    QList<float> values;
    QList<qint64> positions;
    bool positioned = !raw && level == 1;
    if (!pyr->readLevelColumns(level, i0, i1, {c}, values, positioned ? &positions : nullptr)) {
        // Level 1 released from RAM: the file's cache, the rms extremes at their rows.
        QList<float> rows;
        QList<qint64> rowsOfExtremes;
        const bool read = level == 1
            && (raw ? store->readRawL1FromHdf5(i0, i1, rows)
                    : store->readRmsL1FromHdf5(i0, i1, rows)
                          && store->readRmsL1PositionsFromHdf5(i0, i1, rowsOfExtremes));
        if (!read)
            return curve;
        const int width = raw ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsL1RowWidth;
        for (qint64 p = 0; p < i1 - i0; ++p) {
            values.append(raw ? rows[p * width + c] : rows[p * width + 2 * c]);
            values.append(raw ? rows[p * width + c] : rows[p * width + 2 * c + 1]);
            if (!raw) {
                positions.append(rowsOfExtremes[p * width + 2 * c]);
                positions.append(rowsOfExtremes[p * width + 2 * c + 1]);
            }
        }
    }
    const qint64 n = values.size() / 2;
    const bool means = raw && level == 1;
    PixelEnvelope envelope(double(request.from), double(request.to), request.pixels, means ? n : 2 * n);
    for (qint64 p = 0; p < n; ++p) {
        const qint64 start = window.firstRow + p * factor;
        const double lo = values[2 * p];
        const double hi = values[2 * p + 1];
        if (means) {
            envelope.add(double(start), lo);
        } else if (level == 2) {
            envelope.addBucket(double(start), lo, hi);
        } else if (!positioned) {
            envelope.add(double(start), lo);
            envelope.add(double(start + factor / 2), hi);
        } else {
            addPositionedBucket(envelope, start, factor, positions[2 * p], values[2 * p], positions[2 * p + 1],
                                values[2 * p + 1]);
        }
    }
    envelope.take(curve.keys, curve.values);
    return curve;
}

bool sameCurve(const RecordingCurve& a, const RecordingCurve& b, QString* where)
{
    if (a.keys.size() != b.keys.size() || a.values.size() != b.values.size()) {
        *where = QStringLiteral("%1 points against %2").arg(a.keys.size()).arg(b.keys.size());
        return false;
    }
    for (qsizetype i = 0; i < a.keys.size(); ++i) {
        const bool same = a.keys[i] == b.keys[i]
            && (a.values[i] == b.values[i] || (std::isnan(a.values[i]) && std::isnan(b.values[i])));
        if (!same) {
            *where = QStringLiteral("point %1: (%2, %3) against (%4, %5)")
                         .arg(i)
                         .arg(a.keys[i])
                         .arg(a.values[i])
                         .arg(b.keys[i])
                         .arg(b.values[i]);
            return false;
        }
    }
    return true;
}

} // namespace

void TestRecordingView::curvesAreEachSeriesOwnEnvelope_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qint64>("shift"); // a second fetch this many samples on, for rows kept from the last
    QTest::addColumn<int>("times");    // every series asked for this many times
    QTest::newRow("whole minute, level 2") << qint64(0) << kSamples << 300 << qint64(0) << 1;
    QTest::newRow("whole minute, 2000 columns") << qint64(0) << kSamples << 2000 << qint64(0) << 1;
    // Many buckets a column: level 2's tiers.
    QTest::newRow("whole minute, 8 columns") << qint64(0) << kSamples << 8 << qint64(1) << 1;
    QTest::newRow("the second half, 3 columns, twice") << kSamples / 2 + 7 << kSamples << 3 << qint64(-3000) << 2;
    QTest::newRow("the dip, level 1") << kDipStart - 12800 << kDipStart + 3 * 12800 << 792 << qint64(0) << 1;
    QTest::newRow("one second, level 1 and rows") << kDipStart - 6400 << kDipStart + 6400 << 792 << qint64(3) << 1;
    QTest::newRow("one second, a wider pan") << kDipStart - 6400 << kDipStart + 6400 << 792 << qint64(7000) << 1;
    QTest::newRow("a cut window, rows") << qint64(-500) << qint64(1000) << 700 << qint64(-200) << 1;
    QTest::newRow("ten ms, every point kept") << kDipStart << kDipStart + 128 << 792 << qint64(1) << 1;
    QTest::newRow("in the ring") << kSamples - 12800 << kSamples << 792 << qint64(0) << 1;
    // More series than a fetch keeps on the stack.
    QTest::newRow("every series twice, level 1") << kDipStart - 12800 << kDipStart + 3 * 12800 << 792 << qint64(5)
                                                 << 2;
    QTest::newRow("every series three times, rows") << kDipStart - 640 << kDipStart + 640 << 792 << qint64(9) << 3;
}

void TestRecordingView::curvesAreEachSeriesOwnEnvelope()
{
    QVERIFY(m_store->rmsPyramid()->isL1Resident());
    compareWithReferences();
}

void TestRecordingView::compareWithReferences()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, pixels);
    QFETCH(qint64, shift);
    QFETCH(int, times);
    const QList<int> series = everySeries(times);
    // One answer for both fetches: the second writes where the first one's points were.
    RecordingWindow window;
    for (const qint64 offset : {qint64(0), shift}) {
        const RecordingRequest asked = request(series, from + offset, to + offset, pixels);
        QVERIFY(m_store->view()->fetch(asked, window));
        QCOMPARE(window.curves.size(), series.size());
        for (const RecordingCurve& curve : std::as_const(window.curves)) {
            const RecordingCurve expected = referenceCurve(m_store.get(), curve.series, curve.level, asked);
            QString where;
            QVERIFY2(sameCurve(curve, expected, &where),
                     qPrintable(QStringLiteral("series %1, level %2, offset %3: %4")
                                    .arg(curve.series)
                                    .arg(curve.level)
                                    .arg(offset)
                                    .arg(where)));
        }
    }
}

void TestRecordingView::curvesOfAReleasedLevelOne()
{
    QVERIFY(!m_store->rawPyramid()->isL1Resident());
    m_store->rmsPyramid()->releaseL1();
    compareWithReferences();
}

// A recording whose level 1 is larger than the store's budget is imported without it: each window
// reads the level-1 points it shows from the file's cache, the rows of the rms extremes with them,
// and gives the curves of the same recording imported with level 1 in RAM.
void TestRecordingView::levelOneOnFileGivesTheCurvesOfRam()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, pixels);
    QFETCH(qint64, shift);
    QFETCH(int, times);
    const QString path = m_dir + "/LVRT.h5";
    LvrtStoreWorker inRam;
    LvrtStoreWorker onFile;
    onFile.setL1RamBudget(0);
    QVERIFY(inRam.importFromH5(path));
    QVERIFY(onFile.importFromH5(path));
    QVERIFY(inRam.rawPyramid()->isL1Resident() && inRam.rmsPyramid()->isL1Resident());
    QVERIFY(!onFile.rawPyramid()->isL1Resident() && !onFile.rmsPyramid()->isL1Resident());
    QCOMPARE(onFile.rawPyramid()->l1MemoryBytes() + onFile.rmsPyramid()->l1MemoryBytes(), qint64(0));
    const QList<int> series = everySeries(times, true);
    RecordingWindow kept;
    for (const qint64 offset : {qint64(0), shift}) {
        const RecordingRequest asked = request(series, from + offset, to + offset, pixels);
        RecordingWindow want;
        QVERIFY(inRam.view()->fetch(asked, want));
        // One answer for both fetches, as a page keeps it.
        QVERIFY(onFile.view()->fetch(asked, kept));
        QCOMPARE(kept.level, want.level);
        QCOMPARE(kept.curves.size(), want.curves.size());
        for (qsizetype k = 0; k < want.curves.size(); ++k) {
            QCOMPARE(kept.curves[k].series, want.curves[k].series);
            QCOMPARE(kept.curves[k].level, want.curves[k].level);
            QString where;
            QVERIFY2(sameCurve(kept.curves[k], want.curves[k], &where),
                     qPrintable(QStringLiteral("series %1, level %2, offset %3: %4")
                                    .arg(want.curves[k].series)
                                    .arg(want.curves[k].level)
                                    .arg(offset)
                                    .arg(where)));
        }
    }
}

// A recording whose level 1 leaves RAM at once: while it goes on, a window's level-1 points come
// from the file's cache and, the newest ones, from the staging area, and give the curves of the
// same recording kept in RAM, at the live edge, over both and in the past.
void TestRecordingView::levelOneOutOfRamWhileRecording()
{
    LvrtStoreWorker inRam;
    LvrtStoreWorker outOfRam;
    outOfRam.setL1RamBudget(0);
    QVERIFY(inRam.StoreInit(m_dir + "/inram.h5", 6, 12800));
    QVERIFY(outOfRam.StoreInit(m_dir + "/outofram.h5", 6, 12800));
    SyntheticRecording source;
    source.dips = m_recording.dips;
    auto block = std::make_unique<PowerResult>();
    const auto record = [&](qint64 blocks) {
        for (qint64 b = 0; b < blocks; ++b) {
            source.nextBlock(*block);
            inRam.onStoreBlock(*block);
            outOfRam.onStoreBlock(*block);
        }
    };
    const auto compare = [&](const QString& when) {
        const qint64 total = qint64(inRam.view()->sampleCount());
        QCOMPARE(qint64(outOfRam.view()->sampleCount()), total);
        QVERIFY(!outOfRam.rawPyramid()->isL1Resident() && !outOfRam.rmsPyramid()->isL1Resident());
        QVERIFY(outOfRam.rawPyramid()->l1StagedFrom() < outOfRam.rawPyramid()->l1Count());
        // The last 10 s, the last minute, a minute from the start (all from the file) and ten
        // seconds over the newest points the file has (rows from the file not allowed, as a page
        // that acquires asks).
        const qint64 staged = outOfRam.rawPyramid()->l1StagedFrom() * 10;
        const QList<std::pair<qint64, qint64>> windows{
            {total - 128000, total}, {total - 768000, total}, {1000, 769000}, {staged - 64000, staged + 64000}};
        for (const auto& [from, to] : windows) {
            const RecordingWindow want = fetch(inRam.view(), {0, 3, 11, 12, 20, 35}, from, to, 792, false);
            const RecordingWindow got = fetch(outOfRam.view(), {0, 3, 11, 12, 20, 35}, from, to, 792, false);
            QCOMPARE(got.curves.size(), want.curves.size());
            for (qsizetype k = 0; k < want.curves.size(); ++k) {
                QCOMPARE(want.curves[k].level, 1);
                QCOMPARE(got.curves[k].level, 1);
                QString where;
                QVERIFY2(sameCurve(got.curves[k], want.curves[k], &where),
                         qPrintable(QStringLiteral("%1, samples %2 to %3, series %4: %5")
                                        .arg(when)
                                        .arg(from)
                                        .arg(to)
                                        .arg(want.curves[k].series)
                                        .arg(where)));
            }
        }
    };
    // 72.5 s: the file's cache takes the points every 2000 blocks (10 s); 500 blocks wait.
    record(14500);
    compare(QStringLiteral("after 72.5 s"));
    record(1300);
    compare(QStringLiteral("after 79 s"));
    inRam.stopRecording();
    outOfRam.stopRecording();
}

void TestRecordingView::positionedBucketsGoInOneByOne_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("piece"); // buckets handed over at a time
    QTest::addColumn<bool>("shared"); // the buckets' columns worked out once, for every series
    QTest::newRow("buckets over two columns") << 792 << 1000 << true;
    QTest::newRow("over two columns, in pieces") << 792 << 5 << true;
    QTest::newRow("over two columns, a column each") << 999 << 64 << true;
    QTest::newRow("runs of buckets in a column") << 79 << 1000 << false;
    QTest::newRow("runs, in pieces") << 79 << 7 << false;
    QTest::newRow("many buckets a column") << 13 << 64 << false;
    QTest::newRow("every point kept") << 1200 << 100 << false;
}

// Buckets of 128 rows whose extremes lie anywhere in them, or outside (none recorded), with NaN
// and infinities among the values: fed in pieces, the envelope gives what add() gives for each
// extreme at its row, in key order.
void TestRecordingView::positionedBucketsGoInOneByOne()
{
    QFETCH(int, pixels);
    QFETCH(int, piece);
    QFETCH(bool, shared);
    constexpr qint64 kBuckets = 1000;
    constexpr qint64 kFactor = 128;
    constexpr qint64 kFirstRow = 5000;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Per bucket: lowest, highest (stride 2), and their rows counted from its first (stride 2).
    std::vector<float> values;
    std::vector<quint16> rows;
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (qint64 p = 0; p < kBuckets; ++p) {
        // Few distinct values, so that extremes tie within a column.
        float low = float(next() % 40) - 20.0f;
        float high = low + float(next() % 8);
        switch (next() % 16) {
        case 0: low = nan; break;
        case 1: high = nan; break;
        case 2: low = high = nan; break;
        case 3: high = inf; break;
        case 4: low = -inf; break;
        case 5: high = low; break; // a flat bucket
        default: break;
        }
        if (p >= 400 && p < 700)
            low = high = nan; // columns without a finite value
        values.push_back(low);
        values.push_back(high);
        quint16 lowAt = quint16(next() % kFactor);
        quint16 highAt = quint16(next() % kFactor);
        if (next() % 10 == 0)
            lowAt = 0xFFFF; // none recorded
        if (next() % 10 == 0)
            highAt = quint16(kFactor + 3); // beyond the bucket
        if (next() % 8 == 0)
            highAt = lowAt; // both at one row
        rows.push_back(lowAt);
        rows.push_back(highAt);
    }
    const double from = double(kFirstRow + 300);
    const double to = double(kFirstRow + kBuckets * kFactor - 500);

    PixelEnvelope expected(from, to, pixels, 2 * kBuckets);
    for (qint64 p = 0; p < kBuckets; ++p)
        addPositionedBucket(expected, kFirstRow + p * kFactor, kFactor, kFirstRow + p * kFactor + rows[size_t(2 * p)],
                            values[size_t(2 * p)], kFirstRow + p * kFactor + rows[size_t(2 * p + 1)],
                            values[size_t(2 * p + 1)]);
    RecordingCurve want;
    expected.take(want.keys, want.values);

    QVERIFY(want.keys.size() > std::min(pixels, 200));
    // Each series working out its columns, and the columns given.
    for (const bool given : {false, true}) {
        PixelEnvelope envelope(from, to, pixels, 2 * kBuckets);
        bool sharedOnce = false;
        for (qint64 p = 0; p < kBuckets; p += piece) {
            const qint64 count = std::min<qint64>(piece, kBuckets - p);
            std::vector<int> columns(static_cast<size_t>(count));
            std::vector<qint64> nextFrom(static_cast<size_t>(count));
            const bool known = given
                && envelope.bucketColumns(kFirstRow + p * kFactor, kFactor, count, columns.data(), nextFrom.data());
            sharedOnce = sharedOnce || known;
            envelope.addPositionedBuckets(kFirstRow + p * kFactor, kFactor, count, values.data() + 2 * p,
                                          values.data() + 2 * p + 1, 2, rows.data() + 2 * p, rows.data() + 2 * p + 1,
                                          2, known ? columns.data() : nullptr, known ? nextFrom.data() : nullptr);
        }
        QCOMPARE(sharedOnce, given && shared);
        RecordingCurve got;
        envelope.take(got.keys, got.values);
        QString where;
        QVERIFY2(sameCurve(got, want, &where), qPrintable(QString("%1 %2").arg(given ? "given" : "own", where)));
    }
}

QTEST_GUILESS_MAIN(TestRecordingView)
#include "tst_RecordingView.moc"
