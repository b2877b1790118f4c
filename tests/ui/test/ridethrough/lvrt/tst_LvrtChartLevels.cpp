#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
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

#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <memory>

// Which level of detail the chart draws a window from, on a 60-second recording made by the
// synthetic fixture, and how the live view follows the newest samples.
class TestLvrtChartLevels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void levelForWindow_data();
    void levelForWindow();
    void narrowWindowDrawsNothing();
    void recordingOfACycleIsNotDrawn();
    void followsTheNewestSamples();
    void rowFitOfConstantValues();
    void graphsHoldTheViewsCurves();
    void graphMovedToAnotherRowIsFitThere();
    void chartBuiltAnewIsDrawnWhole();

private:
    // Redraws the chart for [lower, upper) and checks that every graph holds exactly the points
    // the store's view gives for that window (asked afresh).
    void redrawAndCompare(double lower, double upper);

    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    static constexpr qint64 kSamples = 60LL * 12800;
};

void TestLvrtChartLevels::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("levels"));
    m_page = LvrtPageFixture::makePage();
    SyntheticRecording::Dip dip;
    dip.start = 30 * 12800;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    dip.reactiveCurrent = 20.0;
    dip.responseDelay = 384;
    dip.powerRecovery = 2560;
    // The chart needs no event table in the file; the store's own detection stays off here.
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + "/LVRT.h5", kSamples, {dip}, false));
    QCOMPARE(qint64(m_page->store()->rawPyramid()->totalRows()), kSamples);
}

void TestLvrtChartLevels::cleanupTestCase()
{
    m_page.reset();
}

void TestLvrtChartLevels::levelForWindow_data()
{
    // Windows in samples per pixel column of the chart: the store draws full-rate rows below 10
    // a column, the first level (means of 10 rows; 128-row extremes) from 10, the second (1280-row
    // buckets) from 1280, and never more than two points a column.
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("perColumn");
    // (While acquiring the file is not read: the store's view test covers that request.)
    QTest::addColumn<int>("level");
    QTest::newRow("5 a column in the ring") << "end" << 5.0 << 0;
    QTest::newRow("5 a column before the ring, stopped: the file") << "10 s" << 5.0 << 0;
    QTest::newRow("100 a column around the dip") << "dip" << 100.0 << 1;
    QTest::newRow("1279 a column") << "start" << 1279.0 << 1;
    QTest::newRow("1280 a column") << "start" << 1280.0 << 2;
}

void TestLvrtChartLevels::levelForWindow()
{
    QFETCH(QString, where);
    QFETCH(double, perColumn);
    QFETCH(int, level);
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    const int pixels = plot->axisRect(0)->width();
    QVERIFY(pixels > 100);
    const double width = perColumn * pixels;
    double lower = 0.0;
    if (where == "end")
        lower = double(kSamples) - width;
    else if (where == "10 s")
        lower = 10 * 12800.0;
    else if (where == "dip")
        lower = 30 * 12800.0 - width / 2;
    m_page->m_plotLevel = -1;
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(lower, lower + width);
    m_page->m_redrawTimer->stop();
    m_page->refreshPlotFromPyramid();
    qInfo().noquote() << QString("window %1 s wide on %2 columns -> level %3, %4 points on U1, %5 on Urms1")
                             .arg(width / 12800.0, 0, 'f', 3)
                             .arg(pixels)
                             .arg(m_page->m_plotLevel)
                             .arg(plot->graph(0)->dataCount())
                             .arg(plot->graph(12)->dataCount());
    QCOMPARE(m_page->m_plotLevel, level);
    for (int g : {0, 12, 30}) {
        QVERIFY(plot->graph(g)->dataCount() > 0);
        QVERIFY2(plot->graph(g)->dataCount() <= 2 * pixels, qPrintable(QString::number(g)));
    }
    // Every redraw fits the rows to what it drew: Urms1 holds 230 V and the 20 % dip where shown,
    // and the dip keeps its depth however far out the window is zoomed.
    const QCPRange urms = plot->graph(12)->valueAxis()->range();
    QVERIFY2(urms.upper > 230.0 && urms.lower < 230.0, qPrintable(QString("%1 %2").arg(urms.lower).arg(urms.upper)));
    if (where == "dip" || where == "start" && lower + width > 30 * 12800.0)
        QVERIFY2(urms.lower < 0.2 * 230.0 + 1.0, qPrintable(QString::number(urms.lower)));
}

void TestLvrtChartLevels::narrowWindowDrawsNothing()
{
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(100, 1100);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(plot->graph(0)->dataCount(), 1000);
    // Narrower than a sample, or entirely after the recording: the old curves and level stay.
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(200.2, 200.9);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(plot->graph(0)->dataCount(), 1000);
    m_page->m_plotLevel = 1;
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(double(kSamples) + 10000, double(kSamples) + 20000);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(m_page->m_plotLevel, 1);
    QCOMPARE(plot->graph(0)->dataCount(), 1000);
}

void TestLvrtChartLevels::recordingOfACycleIsNotDrawn()
{
    // A window within the first cycle of a longer recording is drawn.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    QCOMPARE(m_page->session()->samplesPerCycle(), 256);
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(0, 200);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(plot->graph(0)->dataCount(), 200);

    // A recording of one cycle is not: its graphs stay empty, whatever the window.
    std::unique_ptr<LVRT> page = LvrtPageFixture::makePage();
    QVERIFY(page);
    QVERIFY(LvrtPageFixture::recordAndDraw(page.get(), m_dir + "/cycle.h5", 256, {}, false));
    QCOMPARE(qint64(page->store()->rawPyramid()->totalRows()), 256);
    QCustomPlot* cycle = page->m_drop->plotQh->plot();
    for (const auto& [lower, upper] : {std::pair{0.0, 256.0}, std::pair{0.0, 200.0}, std::pair{100.0, 1000.0}}) {
        cycle->axisRect(0)->axis(QCPAxis::atBottom)->setRange(lower, upper);
        page->m_redrawTimer->stop();
        page->refreshPlotFromPyramid();
        for (int g = 0; g < cycle->graphCount(); ++g)
            QVERIFY2(cycle->graph(g)->dataCount() == 0, qPrintable(QString("graph %1, window %2..%3: %4 points")
                                                                        .arg(g)
                                                                        .arg(lower)
                                                                        .arg(upper)
                                                                        .arg(cycle->graph(g)->dataCount())));
    }
}

void TestLvrtChartLevels::followsTheNewestSamples()
{
    // A real acquisition from the fake analyser: with "Scroll" checked every redraw shows the
    // newest samples in a window of the width the user chose; unchecked, the window stays.
    MessageBoxCatcher boxes;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(TestPaths::freshDir(QStringLiteral("follow"))));
    auto page = LvrtPageFixture::makePage();
    QVERIFY(LvrtPageFixture::connect(page.get(), fake));
    page->m_timingSpin->setValue(30);
    page->comm_start();
    QVERIFY(page->session()->isAcquiring());
    QCPAxis* key = page->m_drop->plotQh->plot()->axisRect(0)->axis(QCPAxis::atBottom);
    key->setRange(0, 6400);  // the user's width; the follow keeps it
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->sampleCount() > 12800, 5000);
    QTRY_VERIFY(key->range().lower > 0);
    QCOMPARE(key->range().size(), 6400.0);
    QVERIFY(key->range().upper <= double(page->session()->sampleCount()));
    QVERIFY(double(page->session()->sampleCount()) - key->range().upper < 12800);

    page->m_drop->m_autoScroll->setChecked(false);
    QTest::qWait(100);
    const QCPRange frozen = key->range();
    const quint64 before = page->session()->sampleCount();
    QTRY_VERIFY(page->session()->sampleCount() > before + 2560);
    QCOMPARE(key->range(), frozen);
    page->m_drop->m_autoScroll->setChecked(true);
    QTRY_VERIFY(key->range().upper > frozen.upper);
    QCOMPARE(key->range().size(), 6400.0);

    page->comm_stop();
    QVERIFY(!page->session()->isAcquiring());
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    page.reset();
    QDir::setCurrent(here);
}

void TestLvrtChartLevels::rowFitOfConstantValues()
{
    // A dead channel (all zero) gets the tiny symmetric range around 0.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    QCPGraph* irms6 = plot->graph(23);  // Irms6, on a row of its own; the fixture has three live channels
    QCPAxisRect* row = irms6->keyAxis()->axisRect();
    irms6->setVisible(true);
    row->setVisible(true);
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(50 * 12800.0, 51 * 12800.0);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(irms6->valueAxis()->range().lower, -1e-6);
    QCOMPARE(irms6->valueAxis()->range().upper, 1e-6);
    irms6->setVisible(false);
    row->setVisible(false);
}

void TestLvrtChartLevels::graphsHoldTheViewsCurves()
{
    // Zoom after zoom, each window with more, fewer or as many points as the one before: every
    // graph holds exactly the points the store's view gives for that window (asked afresh here),
    // none left over from the window before.
    const double dip = 30 * 12800.0;
    const QList<QPair<double, double>> windows = {
        {0, double(kSamples)},          // level 2
        {dip, dip + 128},               // 128 rows: fewer points
        {dip - 64000, dip + 64000},     // level 1: more
        {dip - 63999, dip + 64001},     // a sample on: about as many
        {dip - 63999, dip + 64001},     // the same window again
        {dip - 6400, dip + 6400},       // raw level 1, rms rows
        {20 * 12800.0, 20 * 12800.0 + 640},
        {0, double(kSamples)},
    };
    for (const auto& [lower, upper] : windows) {
        redrawAndCompare(lower, upper);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestLvrtChartLevels::redrawAndCompare(double lower, double upper)
{
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    const int pixels = plot->axisRect(0)->width();
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(lower, upper);
    m_page->m_redrawTimer->stop();
    m_page->refreshPlotFromPyramid();
    RecordingRequest request;
    for (int g = 0; g < plot->graphCount(); ++g)
        request.series.append(g);
    request.from = qint64(lower);
    request.to = qint64(upper);
    request.pixels = pixels;
    RecordingWindow expected;
    QVERIFY(m_page->store()->view()->fetch(request, expected));
    QCOMPARE(expected.curves.size(), plot->graphCount());
    for (const RecordingCurve& curve : std::as_const(expected.curves)) {
        const QSharedPointer<QCPGraphDataContainer> data = plot->graph(curve.series)->data();
        const QString where = QString("window %1..%2, graph %3").arg(lower).arg(upper).arg(curve.series);
        QVERIFY2(data->size() == curve.keys.size(),
                 qPrintable(where + QString(": %1 points, %2 expected").arg(data->size()).arg(curve.keys.size())));
        int j = 0;
        for (auto it = data->constBegin(); it != data->constEnd(); ++it, ++j) {
            const double value = curve.values[j];
            const bool same = it->key == curve.keys[j]
                && (it->value == value || (std::isnan(it->value) && std::isnan(value)));
            QVERIFY2(same, qPrintable(where + QString(", point %1: (%2, %3), expected (%4, %5)")
                                                  .arg(j)
                                                  .arg(it->key)
                                                  .arg(it->value)
                                                  .arg(curve.keys[j])
                                                  .arg(value)));
        }
    }
}

void TestLvrtChartLevels::graphMovedToAnotherRowIsFitThere()
{
    // Between two redraws a graph goes onto another row, as a channel dragged onto another row
    // does: only its axes change, nothing is made or removed. The redraw fits the row it is on
    // now, and its old row no longer counts it.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    QCPGraph* urms = plot->graph(12);   // Urms1, a live channel
    QCPGraph* irms6 = plot->graph(23);  // Irms6, all zero, on a row of its own
    QCPAxis* urmsKey = urms->keyAxis();
    QCPAxis* urmsValue = urms->valueAxis();
    QCPAxisRect* target = irms6->keyAxis()->axisRect();
    QVERIFY(target != urmsKey->axisRect());
    irms6->setVisible(true);
    target->setVisible(true);
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(50 * 12800.0, 51 * 12800.0);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(irms6->valueAxis()->range().upper, 1e-6);

    urms->setKeyAxis(target->axis(QCPAxis::atBottom));
    urms->setValueAxis(target->axis(QCPAxis::atRight));
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(50 * 12800.0 + 1, 51 * 12800.0 + 1);
    m_page->refreshPlotFromPyramid();
    const QCPRange moved = irms6->valueAxis()->range();
    QVERIFY2(moved.lower < 0.0 && moved.upper > 200.0, qPrintable(QString("%1 %2").arg(moved.lower).arg(moved.upper)));

    // Back where it was: the row of Irms6 holds zeros alone again.
    urms->setKeyAxis(urmsKey);
    urms->setValueAxis(urmsValue);
    m_page->refreshPlotFromPyramid();
    QCOMPARE(irms6->valueAxis()->range().upper, 1e-6);
    QVERIFY(urmsValue->range().upper > 200.0);
    irms6->setVisible(false);
    target->setVisible(false);
}

void TestLvrtChartLevels::chartBuiltAnewIsDrawnWhole()
{
    // The chart's rows and graphs made anew (as for the next recording): the redraw fills the new
    // graphs and fits the new rows, none of the old ones kept.
    m_page->clearChart();
    m_page->rebuildChartForRecording();
    QApplication::processEvents();
    const double dip = 30 * 12800.0;
    redrawAndCompare(dip - 64000, dip + 64000);
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    const QCPRange urms = plot->graph(12)->valueAxis()->range();
    QVERIFY2(urms.upper > 230.0 && urms.lower < 0.2 * 230.0 + 1.0,
             qPrintable(QString("%1 %2").arg(urms.lower).arg(urms.upper)));
}

QTEST_MAIN(TestLvrtChartLevels)
#include "tst_LvrtChartLevels.moc"
