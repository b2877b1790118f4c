#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/ui/test/shared/RecordingCache.h"

#include "app/services/messgeWindow.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/SamplePyramid.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtRecalculation.h"

#include <hdf5.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr double kSnapshotColumns = 100.0;

// The chart's 36 graphs as drawn, per graph the lowest and highest value in each of 100 equal
// parts of the window. The chart draws a minimum and a maximum per pixel column, so the parts
// hold the recording's extremes whatever the chart's exact width.
using ColumnRange = QPair<double, double>;
struct GraphColumns
{
    int points = 0;  // NaN points count: a dead channel draws NaN and no part
    QMap<int, ColumnRange> columns;
};
using ChartSnapshot = QList<GraphColumns>;

// The range of columns [c - reach, c + reach] of one graph; false when none of them has points.
bool columnsAround(const QMap<int, ColumnRange>& columns, int c, int reach, ColumnRange& out)
{
    bool any = false;
    for (int k = c - reach; k <= c + reach; ++k) {
        const auto it = columns.constFind(k);
        if (it == columns.constEnd())
            continue;
        out = any ? ColumnRange(std::min(out.first, it->first), std::max(out.second, it->second)) : *it;
        any = true;
    }
    return any;
}

QStringList describe(const QList<LvrtEvent>& events)
{
    QStringList out;
    for (const LvrtEvent& e : events)
        out << QStringLiteral("%1 %2 %3 %4 %5").arg(e.t0).arg(e.t1).arg(e.t2).arg(e.t3).arg(e.conditionName);
    return out;
}
}

// Loading recordings into the LVRT page: a fixture recording imported from its cache or rebuilt
// without it (with the repair offer), the refusals, the CSV table load and "Save data as".
class TestLvrtRecordingImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void importGivesTheSameChartAndEvents();
    void removedCacheOffersTheRepair();
    void declinedRepairShowsImportFinished();
    void importRefusals_data();
    void importRefusals();
    void watchdogClosesTheBusyWindow();
    void repairResults();
    void csvLoadSkipsShortLines();
    void csvLoadSkipsTimesOutOfRange_data();
    void csvLoadSkipsTimesOutOfRange();
    void csvLoadRefusedWhileAcquiring();
    void saveAsMakesUniqueCopies();
    void saveAsRefusals();

private:
    ChartSnapshot snapshot(double from, double to);
    void compareCharts(const ChartSnapshot& got, const ChartSnapshot& expected, int reach, double valueTolerance);
    QStringList scanEvents();
    void importAndWait(const QString& path, const QString& lastTitle, int lastCount);

    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    QString m_live;
    ChartSnapshot m_wholeView;
    ChartSnapshot m_dipView;
    QStringList m_events;
    static constexpr qint64 kSamples = 30LL * 12800;
    static constexpr qint64 kDipStart = 12LL * 12800;
};

void TestLvrtRecordingImport::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("import"));
    QVERIFY(QDir::setCurrent(m_dir));
    QVERIFY(QDir().mkpath("data"));
    m_boxes = std::make_unique<BoxAnswerer>();
    m_page = LvrtPageFixture::makePage();
    SyntheticRecording::Dip dip;
    dip.start = kDipStart;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    dip.reactiveCurrent = 20.0;
    dip.responseDelay = 384;
    dip.powerRecovery = 2560;
    m_live = m_dir + "/LVRT.h5";
    // The page's events come from its own scan; the store's event table stays off here. The page
    // is then as after the Stop of the acquisition that made the recording.
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_live, kSamples, {dip}, false));
    m_wholeView = snapshot(0, double(kSamples));
    m_dipView = snapshot(kDipStart - 12800, kDipStart + 12800);
    m_events = scanEvents();
    QCOMPARE(m_events.size(), 1);
}

void TestLvrtRecordingImport::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

void TestLvrtRecordingImport::init()
{
    m_boxes->clear();
    m_boxes->questionAnswer = QMessageBox::No;
}

ChartSnapshot TestLvrtRecordingImport::snapshot(double from, double to)
{
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(from, to);
    m_page->m_redrawTimer->stop();
    m_page->m_plotLevel = -1;
    m_page->refreshPlotFromPyramid();
    const double scale = kSnapshotColumns / (to - from);
    ChartSnapshot shot;
    for (int g = 0; g < plot->graphCount(); ++g) {
        GraphColumns graph;
        graph.points = plot->graph(g)->dataCount();
        QMap<int, ColumnRange>& columns = graph.columns;
        for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it) {
            if (!std::isfinite(it->value))
                continue;
            const int c = int(std::floor((it->key - from) * scale));
            auto found = columns.find(c);
            if (found == columns.end())
                columns.insert(c, ColumnRange(it->value, it->value));
            else
                *found = ColumnRange(std::min(found->first, it->value), std::max(found->second, it->value));
        }
        shot << graph;
    }
    return shot;
}

void TestLvrtRecordingImport::compareCharts(const ChartSnapshot& got, const ChartSnapshot& expected, int reach,
                                            double valueTolerance)
{
    // Each part's range lies within the other chart's range of the parts around it, both ways: the
    // same curves, an extreme possibly a part aside where a pixel column straddles two parts.
    QCOMPARE(got.size(), 36);
    QCOMPARE(got.size(), expected.size());
    for (int g = 0; g < got.size(); ++g) {
        QVERIFY2(expected[g].points > 0 && got[g].points > 0, qPrintable(QString("graph %1 drew nothing").arg(g)));
        QCOMPARE(got[g].columns.isEmpty(), expected[g].columns.isEmpty());
        QVERIFY2(std::abs(got[g].columns.size() - expected[g].columns.size()) <= 2 * reach,
                 qPrintable(QString("graph %1: %2 parts vs %3").arg(g).arg(got[g].columns.size())
                                .arg(expected[g].columns.size())));
        for (const auto* pair : {&got, &expected}) {
            const ChartSnapshot& a = *pair;
            const ChartSnapshot& b = pair == &got ? expected : got;
            for (auto it = a[g].columns.constBegin(); it != a[g].columns.constEnd(); ++it) {
                ColumnRange around;
                const QString where =
                    QString("graph %1 part %2: %3..%4").arg(g).arg(it.key()).arg(it->first).arg(it->second);
                QVERIFY2(columnsAround(b[g].columns, it.key(), reach, around), qPrintable(where + " missing"));
                QVERIFY2(it->first >= around.first - valueTolerance && it->second <= around.second + valueTolerance,
                         qPrintable(where + QString(" outside %1..%2").arg(around.first).arg(around.second)));
            }
        }
    }
}

QStringList TestLvrtRecordingImport::scanEvents()
{
    QList<LvrtCaptureCondition> conditions;
    const auto result = LvrtRecalculation::run(36, {"50", "50", "230", "25", "50"}, conditions,
                                               m_page->store(), {12}, qint64(m_page->session()->sampleCount()));
    return describe(result.events);
}

void TestLvrtRecordingImport::importAndWait(const QString& path, const QString& lastTitle, int lastCount)
{
    m_page->startH5Import(path);
    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->count(lastTitle) >= lastCount, 30000);
    QTest::qWait(150);  // nothing else follows
}

void TestLvrtRecordingImport::importGivesTheSameChartAndEvents()
{
    const QString fixture = m_dir + "/data/LVRT_fixture.h5";
    QVERIFY(QFile::copy(m_live, fixture));
    m_page->session()->setSampleCount(0);
    importAndWait(fixture, "Import finished", 1);

    QCOMPARE(m_boxes->titles, QStringList{"Import finished"});
    QVERIFY2(m_boxes->texts.first().startsWith("Import finished (fast cache recovery)!"),
             qPrintable(m_boxes->texts.first()));
    QVERIFY(!m_page->m_pyramidRebuilt);
    QVERIFY(m_page->m_chartReady);
    QCOMPARE(m_page->session()->sampleCount(), quint64(kSamples));
    QCOMPARE(m_page->session()->recordingPath(), fixture);
    QCOMPARE(m_page->store()->filePath(), fixture);
    QVERIFY(!m_page->findChild<QTimer*>("h5ImportWatchdog", Qt::FindDirectChildrenOnly));
    QVERIFY(!g_processingWindow);
    const QCPRange view = m_page->m_drop->plotQh->plot()->axisRect(0)->axis(QCPAxis::atBottom)->range();
    QCOMPARE(view.lower, 0.0);
    QCOMPARE(view.upper, double(kSamples));

    compareCharts(snapshot(0, double(kSamples)), m_wholeView, 1, 0);
    // Full-rate RMS rows: as recorded they came from the newest-20-s ring, now from the file, which
    // keeps four decimals of a voltage and two of a power (the filter's rounding step of 0.01 plus
    // the float spacing near 2300 W).
    compareCharts(snapshot(kDipStart - 12800, kDipStart + 12800), m_dipView, 1, 0.02);
    QCOMPARE(scanEvents(), m_events);
}

void TestLvrtRecordingImport::removedCacheOffersTheRepair()
{
    const QString copy = m_dir + "/data/LVRT_nocache.h5";
    QVERIFY(QFile::copy(m_live, copy));
    QVERIFY(removeCache(copy));
    m_boxes->questionAnswer = QMessageBox::Yes;
    importAndWait(copy, "Repair cache", 2);

    QCOMPARE(m_boxes->titles, (QStringList{"Repair cache", "Repair cache"}));
    QCOMPARE(m_boxes->texts[0],
             QStringLiteral("The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?"));
    QCOMPARE(m_boxes->texts[1], QStringLiteral("Cache repaired and written to H5: %1").arg(copy));
    QVERIFY(hasCache(copy));
    QVERIFY(m_page->m_chartReady);
    QCOMPARE(m_page->session()->sampleCount(), quint64(kSamples));
    // Rebuilt from the stored rows, which keep four decimals of a voltage (two of a power): the
    // same curves, with the envelope's extremes possibly found on another sample of the bucket.
    compareCharts(snapshot(0, double(kSamples)), m_wholeView, 1, 0.01);
    QCOMPARE(scanEvents(), m_events);

    // The repaired file imports from its cache, without a question.
    m_boxes->clear();
    importAndWait(copy, "Import finished", 1);
    QCOMPARE(m_boxes->titles, QStringList{"Import finished"});
    QVERIFY(m_boxes->texts.first().startsWith("Import finished (fast cache recovery)!"));
    compareCharts(snapshot(0, double(kSamples)), m_wholeView, 1, 0.01);
    compareCharts(snapshot(kDipStart - 12800, kDipStart + 12800), m_dipView, 1, 0.01);
    QCOMPARE(scanEvents(), m_events);
}

void TestLvrtRecordingImport::declinedRepairShowsImportFinished()
{
    const QString copy = m_dir + "/data/LVRT_declined.h5";
    QVERIFY(QFile::copy(m_live, copy));
    QVERIFY(removeCache(copy));
    m_boxes->questionAnswer = QMessageBox::No;
    importAndWait(copy, "Import finished", 1);
    QCOMPARE(m_boxes->titles, (QStringList{"Repair cache", "Import finished"}));
    QVERIFY2(m_boxes->texts[1].startsWith("Import finished! Elapsed"), qPrintable(m_boxes->texts[1]));
    QVERIFY(m_boxes->texts[1].contains(QStringLiteral("Raw data: %1 points").arg(kSamples)));
    QVERIFY(!hasCache(copy));
    QVERIFY(!m_page->m_pyramidRebuilt);
}

void TestLvrtRecordingImport::importRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("not HDF5") << "text" << "Import failed" << "It is not a valid HDF5 file:\n%1";
    QTest::newRow("empty") << "empty" << "Import failed" << "File is empty (0 byte):\n%1";
    QTest::newRow("missing") << "missing" << "Import failed" << "File does not exist:\n%1";
    QTest::newRow("being written") << "busy" << "Cannot load"
                                   << "Data acquisition is in progress. Please stop the running acquisition "
                                      "before loading a file.";
}

void TestLvrtRecordingImport::importRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString path = m_dir + "/data/LVRT_" + kind + ".h5";
    LvrtStoreWorker writer;
    if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Time,U1,I1\n0,1,2\n");
    } else if (kind == "empty") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "busy") {
        QVERIFY(writer.StoreInit(path, 6, 12800));
    }
    const QString shownBefore = m_page->session()->recordingPath();
    const quint64 samplesBefore = m_page->session()->sampleCount();
    m_page->startH5Import(path);
    QCOMPARE(m_boxes->titles, QStringList{title});
    QCOMPARE(m_boxes->texts.first(), text.contains("%1") ? text.arg(path) : text);
    QCOMPARE(m_page->session()->recordingPath(), shownBefore);
    QCOMPARE(m_page->session()->sampleCount(), samplesBefore);
    QVERIFY(m_page->m_chartReady);
    if (kind == "busy")
        writer.stopRecording();
}

void TestLvrtRecordingImport::watchdogClosesTheBusyWindow()
{
    // An import that never reports: the watchdog takes the busy window away with a warning.
    auto* window = new messgeWindow;
    g_processingWindow = window;
    auto* watchdog = new QTimer(m_page.get());
    watchdog->setObjectName("h5ImportWatchdog");
    m_page->onImportWatchdogTimeout(watchdog);
    QCOMPARE(m_boxes->titles, QStringList{"Import failed"});
    QCOMPARE(m_boxes->texts.first(), QStringLiteral("Import timed out. The file may be unreadable or corrupted."));
    QVERIFY(!g_processingWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_page->findChild<QTimer*>("h5ImportWatchdog", Qt::FindDirectChildrenOnly));

    // Without a busy window (already timed out) it says nothing more.
    m_boxes->clear();
    m_page->onImportWatchdogTimeout(nullptr);
    QVERIFY(m_boxes->titles.isEmpty());
}

void TestLvrtRecordingImport::repairResults()
{
    // The store's reports reach the page queued, as from the store thread.
    LvrtStoreWorker* store = m_page->store();
    emit store->repairFinished(true, "Cache repaired and written to H5: x.h5", QString(), false);
    QTRY_COMPARE(m_boxes->count("Repair cache"), 1);
    emit store->repairFinished(false, "No data loaded", QString(), false);
    QTRY_COMPARE(m_boxes->count("Repair cache"), 2);
    QCOMPARE(m_boxes->texts, (QStringList{"Cache repaired and written to H5: x.h5", "No data loaded"}));

    // A file that cannot be written: a copy is offered; No leaves everything as it was.
    m_boxes->clear();
    const QString original = m_dir + "/data/LVRT_readonly.h5";
    emit store->repairFinished(false, "Cannot open file for writing: " + original, original, true);
    QTRY_COMPARE(m_boxes->count("Repair cache"), 1);
    QTest::qWait(100);
    QCOMPARE(m_boxes->titles, QStringList{"Repair cache"});
    QCOMPARE(m_boxes->texts.first(),
             QStringLiteral("Failed to repair cache to original file: %1\n\nSave a copy with cache to a new file?")
                 .arg(original));
    QVERIFY(!QFile::exists(m_dir + "/data/LVRT_readonly_repaired.h5"));
}

void TestLvrtRecordingImport::csvLoadSkipsShortLines()
{
    // With a recording in the store, the next redraw would put it back over the table's values.
    m_page->store()->PyramidsOnly(12800);
    const QString path = m_dir + "/data/LVRT_table.csv";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n"
               "0.078125,1,2,3,4,5,6,7,8,9,10,11,12\n"
               "0.15625,1,2,3\n"
               "0.234375,1,2,3,4,5,6,7,8,9,10,11,oops\n"
               "0.3125,,21,22,23,24,25,26,27,28,29,30,31,32\n"
               "0.390625,41,42,43,44,45,46,47,48,49,50,51,52\n");
    file.close();

    QVERIFY(m_page->loadCsvData(path));
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    QCOMPARE(plot->graphCount(), 36);
    for (int g = 0; g < 12; ++g) {
        QCOMPARE(plot->graph(g)->dataCount(), 3);
        QCOMPARE(plot->graph(g)->data()->constBegin()->key, 1.0);
        QCOMPARE(plot->graph(g)->data()->constBegin()->value, double(g + 1));
        QCOMPARE((plot->graph(g)->data()->constBegin() + 1)->key, 4.0);  // the empty field is dropped
        QCOMPARE((plot->graph(g)->data()->constBegin() + 1)->value, double(g + 21));
        QCOMPARE((plot->graph(g)->data()->constBegin() + 2)->key, 5.0);
    }
    QCOMPARE(m_page->m_firstKey, qint64(1));
    QCOMPARE(m_page->session()->sampleCount(), quint64(5));
    QVERIFY(m_page->m_chartReady);
    QCOMPARE(m_boxes->count("Load data"), 1);
    QCOMPARE(m_boxes->lastText("Load data"), QStringLiteral("2 line(s) with fewer than 13 numeric fields were skipped."));
    QVERIFY(!m_page->loadCsvData(m_dir + "/data/none.csv"));
}

void TestLvrtRecordingImport::csvLoadSkipsTimesOutOfRange_data()
{
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<bool>("loaded");
    // A key is ceil(time / 5 ms × 64) and has to fit an int: the last time that fits and the first
    // that does not, then times that are no numbers.
    QTest::newRow("last key") << QByteArray("167772159.9") << true;
    QTest::newRow("first key past the end") << QByteArray("167772160") << false;
    QTest::newRow("far below") << QByteArray("-1e300") << false;
    QTest::newRow("huge") << QByteArray("1e300") << false;
    QTest::newRow("infinite") << QByteArray("inf") << false;
    QTest::newRow("minus infinite") << QByteArray("-inf") << false;
    QTest::newRow("not a number") << QByteArray("nan") << false;
}

void TestLvrtRecordingImport::csvLoadSkipsTimesOutOfRange()
{
    QFETCH(QByteArray, time);
    QFETCH(bool, loaded);
    m_page->store()->PyramidsOnly(12800);
    const QString path = m_dir + "/data/LVRT_times.csv";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n"
               "0,1,2,3,4,5,6,7,8,9,10,11,12\n" +
               time + ",21,22,23,24,25,26,27,28,29,30,31,32\n"
               "0.390625,41,42,43,44,45,46,47,48,49,50,51,52\n");
    file.close();

    QVERIFY(m_page->loadCsvData(path));
    QList<double> keys;
    QCPGraph* graph = m_page->m_drop->plotQh->plot()->graph(0);
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    QCOMPARE(m_page->m_firstKey, qint64(0));
    QCOMPARE(m_page->session()->sampleCount(), quint64(5));
    if (loaded) {
        QCOMPARE(keys, (QList<double>{0.0, 5.0, double(std::numeric_limits<int>::max())}));
        QCOMPARE(m_boxes->count("Load data"), 0);
    } else {
        QCOMPARE(keys, (QList<double>{0.0, 5.0}));
        QCOMPARE(m_boxes->lastText("Load data"),
                 QStringLiteral("1 line(s) with a time that is not a number or out of range were skipped, the "
                                "first at line 3."));
    }
}

void TestLvrtRecordingImport::csvLoadRefusedWhileAcquiring()
{
    const QString path = m_dir + "/data/LVRT_table2.csv";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("Time,U1\n0,1,2,3,4,5,6,7,8,9,10,11,12\n");
    file.close();
    // A second page that acquires from the fake analyser, recording in a folder of its own.
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    QVERIFY(QDir().mkpath(m_dir + "/acquiring"));
    QVERIFY(QDir::setCurrent(m_dir + "/acquiring"));
    auto page = LvrtPageFixture::makePage();
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    page->comm_start();
    QVERIFY(page->session()->isAcquiring());
    QTRY_VERIFY(page->session()->sampleCount() > 0);
    const quint64 samples = page->session()->sampleCount();
    QVERIFY(!page->loadCsvData(path));
    QCOMPARE(m_boxes->titles, QStringList{"Cannot load"});
    QVERIFY(page->session()->isAcquiring());
    QVERIFY(page->session()->sampleCount() >= samples);
    page->comm_stop();
    // The run had no dip: Stop says so.
    QTRY_COMPARE(m_boxes->lastText(QStringLiteral("Prompt")), QStringLiteral("No LVRT event detected"));
    page.reset();
    QVERIFY(QDir::setCurrent(m_dir));
}

void TestLvrtRecordingImport::saveAsMakesUniqueCopies()
{
    m_page->session()->setRecordingPath(m_live);
    const QStringList before = QDir(m_dir + "/data").entryList({"LVRT_2*.h5"}, QDir::Files);
    // Copies started within one second get the same time in their names: each keeps the name it
    // took while the one before it is still being written.
    constexpr int kCopies = 4;
    for (int i = 0; i < kCopies; ++i)
        m_page->saveDataAs();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->count("Save data as"), kCopies, 30000);
    for (const QString& text : m_boxes->texts)
        QVERIFY2(text.endsWith(" saved successfully!"), qPrintable(text));
    QCOMPARE(QSet<QString>(m_boxes->texts.cbegin(), m_boxes->texts.cend()).size(), kCopies);
    const QStringList after = QDir(m_dir + "/data").entryList({"LVRT_2*.h5"}, QDir::Files);
    QCOMPARE(after.size(), before.size() + kCopies);
    QCOMPARE(QDir(m_dir + "/data").entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
    for (const QString& text : m_boxes->texts) {
        const QString target = text.left(text.size() - QString(" saved successfully!").size());
        QVERIFY(target.startsWith(m_dir + "/data/LVRT_"));
        QCOMPARE(QFileInfo(target).size(), QFileInfo(m_live).size());
    }
}

void TestLvrtRecordingImport::saveAsRefusals()
{
    // Missing source.
    m_page->session()->setRecordingPath(m_dir + "/gone.h5");
    m_page->saveDataAs();
    QCOMPARE(m_boxes->lastText("Save data as"), QStringLiteral("Source H5 file not found."));

    // A recording still open for writing is not copied.
    m_boxes->clear();
    const QString writing = m_dir + "/writing.h5";
    {
        LvrtStoreWorker writer;
        QVERIFY(writer.StoreInit(writing, 6, 12800));
        m_page->session()->setRecordingPath(writing);
        m_page->saveDataAs();
        writer.stopRecording();
    }
    QCOMPARE(m_boxes->lastText("Save data as"),
             QStringLiteral("The recording is still being written. Please stop the acquisition before saving a copy."));

    // A copy that fails leaves no file behind and says so ("data" cannot be made a directory).
    m_boxes->clear();
    const QString other = TestPaths::freshDir(QStringLiteral("nodatadir"));
    {
        QFile blocker(other + "/data");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(other));
    m_page->session()->setRecordingPath(m_live);
    m_page->saveDataAs();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->count("Save data as"), 1, 30000);
    QVERIFY(QDir::setCurrent(m_dir));
    const QString text = m_boxes->lastText("Save data as");
    QVERIFY2(text.startsWith("Save failed, file may be in use.\n"), qPrintable(text));
    QVERIFY2(text.contains("No partial copy was left behind."), qPrintable(text));
    QCOMPARE(QDir(other).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"data"});
}

QTEST_MAIN(TestLvrtRecordingImport)
#include "tst_LvrtRecordingImport.moc"
