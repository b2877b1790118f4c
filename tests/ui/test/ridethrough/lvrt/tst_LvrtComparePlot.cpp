/*
 * Drives one LVRT page, recorded once and shared by the whole class, through its comparison plot
 * and checks the result by reading graphs, axes, items and check boxes directly. Curves go from
 * the chart to the comparison plot by seeding or by selecting a chart graph and adding it, and
 * each remembers the chart index and the sample window it was read for. Changing the visible range
 * leads to a new read at pixel resolution, and in per-unit mode also moves the standard profile
 * and its reference line. The tests pass the state of the plot on to one another, so their order
 * matters.
 */
#include "tests/ui/test/shared/BoxAnswerer.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/SamplePyramid.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/PuTicker.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/GbStandardCurve.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>

// The comparison plot of the LVRT page and its per-unit view, on a 30-second synthetic recording
// with one dip to 20 % at 10 s, drawn as after the Stop of an acquisition.
class TestLvrtComparePlot : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, which the tests depend on. The seeding
    // test expects exactly two curves and must run before the dead-channel test adds a third, and
    // the hidden-curve test then clears the plot and seeds it again for the tests after it.
    void initTestCase();
    void cleanupTestCase();

    void standardCurvePoints_data();
    void standardCurvePoints();
    void seededWithUrms1AndIq1();
    void windowReadsChooseRowsOrEnvelope();
    void refreshFollowsTheVisibleWindow();
    void deadChannelSharesTheChartData();
    void hiddenCurveStaysHiddenAfterClearing();
    void zoomMarkTexts();
    void chartValueAtKey();
    void perUnitTickersAndRanges_data();
    void perUnitTickersAndRanges();
    void perUnitOverlayWithStandardCurve();
    void perUnitWithOnlyCurrentsAddsAVoltageAxis();

private:
    QCustomPlot* chart() const { return m_page->m_drop->plotQh->plot(); }
    QCPCompareZoomPlot* zoom() const { return m_page->m_drop->plotM; }
    QStringList checkBoxTexts() const;
    // Adds one chart graph the way a user would, by selecting it and calling the panel's add
    // function, to a left axis or, with right set, a right one.
    void addFromChart(int graph, bool right = false);
    // Pixel columns the comparison plot reads the recording for.
    int zoomColumns() const { return std::max(zoom()->axisRect(0)->width(), 200); }

    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<LVRT> m_page;
    // The recording has 12800 samples per second and plot keys are sample numbers, so 30 s end at
    // key 384000 and the dip begins at key 128000. Every time below converts the same way: 2560
    // samples are 200 ms.
    static constexpr qint64 kSamples = 30LL * 12800;
    static constexpr qint64 kDipStart = 10LL * 12800;
};

// Records and draws first and shows the page last. The window width set here matters later,
// because the number of points read for the comparison plot depends on its pixel width.
void TestLvrtComparePlot::initTestCase()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("compare"));
    m_page = LvrtPageFixture::makePage(QSize(1600, 1000));
    // The dip covers keys 128000 to 134400, that is 0.5 s. The delay of 384 samples is 30 ms and
    // the recovery of 2560 samples is 200 ms.
    SyntheticRecording::Dip dip;
    dip.start = kDipStart;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    dip.reactiveCurrent = 20.0;
    dip.responseDelay = 384;
    dip.powerRecovery = 2560;
    // The page's events come from its own scan; the store's event table stays off here.
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), dir + "/LVRT.h5", kSamples, {dip}, false));
    m_boxes = std::make_unique<BoxAnswerer>();
    // Shown only now: a redraw while the store thread still writes would read the file alongside.
    m_page->show();
}

void TestLvrtComparePlot::cleanupTestCase()
{
    // The page is destroyed first, while m_boxes still exists.
    m_page.reset();
    m_boxes.reset();
}

// Lists the labels of the current boxes. Boxes replaced by a rebuild stay children of the panel
// until their deferred deletion is carried out, so this is forced first; otherwise old and new
// boxes would both be listed.
QStringList TestLvrtComparePlot::checkBoxTexts() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    const QList<QCheckBox*> boxes = m_page->m_drop->visPanel->findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
        texts << box->text();
    return texts;
}

void TestLvrtComparePlot::addFromChart(int graph, bool right)
{
    // Selecting the single data point 0 (the range end is exclusive) is enough for the graph to
    // count as selected, which is what the add functions go by.
    chart()->graph(graph)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    if (right)
        m_page->m_drop->addToComparisonRight();
    else
        m_page->m_drop->addToComparison();
}

void TestLvrtComparePlot::standardCurvePoints_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QList<QPointF>>("points");
    // The profile for t0 = 10000 and 230 V. The voltage falls to 0 one sample after t0, stays
    // there until 1920 samples (150 ms), steps to 0.2 * 230 = 46 V until 8000 samples (625 ms) and
    // rises to 0.9 * 230 = 207 V at 25600 samples (2 s).
    const QList<QPointF> middle{{10000, 230}, {10001, 0}, {11920, 0}, {11921, 46}, {18000, 46}, {35600, 207}};
    QTest::newRow("view 0..50000") << 0.0 << 50000.0
                                   << (QList<QPointF>{{0, 230}} + middle + QList<QPointF>{{50000, 207}});
    // The first point lies at the smaller of view start and t0, and the last at the larger of view
    // end and t0 + 25600. A view from 20000 therefore still begins at 10000, and one ending at
    // 30000 repeats key 35600, so keys never run backwards.
    QTest::newRow("view starting after t0") << 20000.0 << 50000.0
                                            << (QList<QPointF>{{10000, 230}} + middle + QList<QPointF>{{50000, 207}});
    QTest::newRow("view ending before 2 s") << 0.0 << 30000.0
                                            << (QList<QPointF>{{0, 230}} + middle + QList<QPointF>{{35600, 207}});
}

void TestLvrtComparePlot::standardCurvePoints()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QList<QPointF>, points);
    // The list starts with an unrelated point to show that the function replaces the contents
    // instead of appending to them.
    QList<QCPGraphData> data{QCPGraphData(1, 2)};
    fillGbStandardCurve(data, 10000, 230, start, end);
    QList<QPointF> got;
    for (const QCPGraphData& p : data)
        got << QPointF(p.key, p.value);
    QCOMPARE(got.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(got[i].x(), points[i].x());
        QVERIFY2(std::abs(got[i].y() - points[i].y()) < 1e-9, qPrintable(QString::number(i)));
    }
}

void TestLvrtComparePlot::seededWithUrms1AndIq1()
{
    // The page seeded the plot when it drew the recording; the "Events" tab stayed in front.
    RideThroughDrop* drop = m_page->m_drop;
    QCOMPARE(zoom()->graphCount(), 2);
    QCOMPARE(zoom()->graph(0)->name(), QStringLiteral("Urms1"));
    QCOMPARE(zoom()->graph(1)->name(), QStringLiteral("Iq1"));
    // srcGraphIndex ties a comparison curve to its graph in the chart: 12 is Urms1 and 30 is Iq1.
    // The same indices are used by the window reads and the selection helper.
    QCOMPARE(zoom()->graph(0)->property("srcGraphIndex").toInt(), 12);
    QCOMPARE(zoom()->graph(1)->property("srcGraphIndex").toInt(), 30);
    // The end of the loaded window is exclusive, so a curve covering the whole recording carries
    // the sample count itself, 384000.
    QCOMPARE(zoom()->graph(0)->property("lodEnd").toLongLong(), kSamples);
    QCPAxis* urmsAxis = zoom()->graph(0)->valueAxis();
    QCPAxis* iqAxis = zoom()->graph(1)->valueAxis();
    QVERIFY(urmsAxis != iqAxis);
    QCOMPARE(urmsAxis->axisType(), QCPAxis::atLeft);
    QCOMPARE(iqAxis->axisType(), QCPAxis::atLeft);
    // The plot's own left axis stays and each of the two curves gets another one, which makes
    // three. After clearing, only the plot's own axis is left.
    QCOMPARE(zoom()->axisRect(0)->axisCount(QCPAxis::atLeft), 3);
    QCOMPARE(urmsAxis->label(), QStringLiteral("Urms1"));
    QCOMPARE(urmsAxis->tickLabelColor(), chart()->graph(12)->pen().color());
    QCOMPARE(drop->tabpg->currentIndex(), 2);
    QCOMPARE(checkBoxTexts(), (QStringList{"Urms1", "Iq1"}));
    QCOMPARE(drop->curveNames, (QStringList{"Urms1", "Iq1"}));
    // The whole 30 s at the plot's width: at most a minimum and a maximum per pixel column.
    QVERIFY(zoom()->graph(0)->dataCount() > 0);
    QVERIFY(zoom()->graph(0)->dataCount() <= 2 * zoomColumns());
    // The dip shows as the minimum of the buckets in it: about 20 % of 230 V.
    double lowest = 1e9;
    for (auto it = zoom()->graph(0)->data()->constBegin(); it != zoom()->graph(0)->data()->constEnd(); ++it)
        if (it->key > kDipStart + 512 && it->key < kDipStart + 7000)
            lowest = std::min(lowest, it->value);
    QVERIFY2(lowest > 40 && lowest < 52, qPrintable(QString::number(lowest)));

    // The "Zoom" tab seeded, for the notes.
    drop->tabpg->setCurrentIndex(1);
    zoom()->xAxis->setRange(0, double(kSamples));
    zoom()->replot();
    QCoreApplication::processEvents();
    drop->tabpg->grab().save(QDir::currentPath() + "/lvrt-compare-seeded.png");
    // Goes back to the "Events" tab, since the picture needed the "Zoom" tab in front.
    drop->tabpg->setCurrentIndex(2);
}

void TestLvrtComparePlot::windowReadsChooseRowsOrEnvelope()
{
    RideThroughDrop* drop = m_page->m_drop;
    QVERIFY(!drop->readLodWindow(11, 0, 1000));  // raw curves have no window read
    // Graph indices end at 35, so 36 is out of range. The next read has a start equal to its end
    // and is empty. Both must give a null result rather than an empty container.
    QVERIFY(!drop->readLodWindow(36, 0, 1000));
    QVERIFY(!drop->readLodWindow(12, 5000, 5000));

    // A window with a pixel column for every sample is read row by row.
    const int columns = zoomColumns();
    // The window is half open: reading from 1000 to 1000 + columns gives exactly columns points,
    // the last one at 1000 + columns - 1.
    auto exact = drop->readLodWindow(12, 1000, 1000 + columns);
    QVERIFY(exact);
    QCOMPARE(exact->size(), columns);
    QCOMPARE(exact->constBegin()->key, 1000.0);
    QCOMPARE((exact->constEnd() - 1)->key, double(1000 + columns - 1));
    // A wide one gives the extremes of each column at the samples where they were found.
    auto envelope = drop->readLodWindow(12, 1000, 1000 + 256001);
    QVERIFY(envelope);
    QVERIFY2(envelope->size() <= 2 * columns, qPrintable(QString::number(envelope->size())));
    QVERIFY(envelope->size() >= columns / 2);
    for (auto it = envelope->constBegin(); it != envelope->constEnd(); ++it)
        QVERIFY(it->key >= 896 && it->key < 257024);

    // The whole recording of a raw curve: the 10-sample means, a column's extremes each.
    auto raw = drop->readLodOverview(0);
    QVERIFY(raw);
    QVERIFY(raw->size() > columns / 2 && raw->size() <= 2 * columns);
    QVERIFY(raw->constBegin()->key >= 0.0 && (raw->constEnd() - 1)->key < double(kSamples));
}

void TestLvrtComparePlot::refreshFollowsTheVisibleWindow()
{
    QCPGraph* urms = zoom()->graph(0);
    const int columns = zoomColumns();
    zoom()->xAxis->setRange(100000, 110000);
    // Setting the range has started the reload timer. It is stopped so that the direct call below
    // is the only reload and the result doesn't depend on timing.
    m_page->m_drop->lodRefreshTimer->stop();
    m_page->m_drop->refreshLodGraphs();
    QCOMPARE(urms->property("lodStart").toLongLong(), qint64(100000));
    QCOMPARE(urms->property("lodEnd").toLongLong(), qint64(110000));
    const int windowPoints = urms->dataCount();
    QVERIFY(windowPoints > 0 && windowPoints <= 2 * columns);
    // The first key may lie before the window start, by less than one block of 128 samples.
    QVERIFY(urms->data()->constBegin()->key >= 100000.0 - 128);

    // A window of a single sample reloads nothing.
    zoom()->xAxis->setRange(105000.2, 105000.9);
    m_page->m_drop->refreshLodGraphs();
    QCOMPARE(urms->dataCount(), windowPoints);
    QCOMPARE(urms->property("lodStart").toLongLong(), qint64(100000));

    // The range-change handler restarts the 120 ms timer, which reloads on its own.
    zoom()->xAxis->setRange(0, double(kSamples));
    QVERIFY(m_page->m_drop->lodRefreshTimer->isActive());
    // Runs the event loop until the timer has fired, which a plain comparison would not do.
    QTRY_COMPARE(urms->property("lodStart").toLongLong(), qint64(0));
    QCOMPARE(urms->property("lodEnd").toLongLong(), kSamples);
    QVERIFY(urms->dataCount() <= 2 * columns);
}

void TestLvrtComparePlot::deadChannelSharesTheChartData()
{
    // Channel 6 is not wired in the fixture: its RMS voltage is zero everywhere.
    RideThroughDrop* drop = m_page->m_drop;
    // A channel that is zero throughout gives no overview, so the comparison curve cannot get
    // points of its own from the store and has to take those of the chart.
    QVERIFY(!drop->readLodOverview(22));
    QCPGraph* source = chart()->graph(22);
    // Graph and row are made visible and the remembered level is reset before the refresh, because
    // the chart graph must hold data before it is added: the comparison curve will use this very
    // container.
    source->setVisible(true);
    source->keyAxis()->axisRect()->setVisible(true);
    m_page->m_plotLevel = -1;
    m_page->refreshPlotFromPyramid();
    QVERIFY(!source->data()->isEmpty());
    const int before = zoom()->graphCount();
    addFromChart(22, true);
    QCOMPARE(zoom()->graphCount(), before + 1);
    QCPGraph* added = zoom()->graph(before);
    QCOMPARE(added->name(), QStringLiteral("Urms6"));
    // Compares the container addresses, not the values. Both graphs share one container, so a
    // change made in place to the chart's data also shows in the comparison plot.
    QCOMPARE(added->data().data(), chart()->graph(22)->data().data());
    QCOMPARE(added->valueAxis()->axisType(), QCPAxis::atRight);
    QCOMPARE(drop->tabpg->currentIndex(), 1);
    // Adding clears the chart selection. The next step relies on that, as it calls the add
    // function with nothing selected.
    QVERIFY(chart()->selectedGraphs().isEmpty());

    // Adding without a selected graph adds neither axis nor curve but shows the "Zoom" tab.
    drop->tabpg->setCurrentIndex(0);
    const int axes = zoom()->axisRect(0)->axes().size();
    drop->addToComparison();
    QCOMPARE(zoom()->graphCount(), before + 1);
    QCOMPARE(zoom()->axisRect(0)->axes().size(), axes);
    QCOMPARE(drop->tabpg->currentIndex(), 1);
}

void TestLvrtComparePlot::hiddenCurveStaysHiddenAfterClearing()
{
    RideThroughDrop* drop = m_page->m_drop;
    QCheckBox* iq = nullptr;
    checkBoxTexts();  // flushes the boxes of earlier rebuilds
    for (QCheckBox* box : drop->visPanel->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Iq1"))
            iq = box;
    QVERIFY(iq);
    // Unchecking the box hides the curve without removing it, and the choice must outlive the
    // graph: clearing deletes the graph, and seeding creates a new one that has to start hidden.
    iq->setChecked(false);
    QVERIFY(!zoom()->graph(1)->visible());

    drop->clearZoomPlot();
    QCOMPARE(zoom()->graphCount(), 0);
    QCOMPARE(zoom()->itemCount(), 0);
    QCOMPARE(zoom()->axisRect(0)->axisCount(QCPAxis::atLeft), 1);
    QCOMPARE(zoom()->axisRect(0)->axisCount(QCPAxis::atRight), 1);
    QVERIFY(drop->curveNames.isEmpty());

    drop->seedZoomPlot(false);
    QCOMPARE(zoom()->graphCount(), 2);
    QVERIFY(zoom()->graph(0)->visible());
    QVERIFY(!zoom()->graph(1)->visible());
    // Without this flush the boxes from before the rebuild would still be found and could add
    // further entries to the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList unchecked;
    for (QCheckBox* box : drop->visPanel->findChildren<QCheckBox*>())
        if (!box->isChecked())
            unchecked << box->text();
    QCOMPARE(unchecked, QStringList{"Iq1"});
    // Seeding only when empty leaves a filled plot alone.
    drop->seedZoomPlot(true);
    QCOMPARE(zoom()->graphCount(), 2);
    // Shows the curves again, since the choice is remembered and would carry over into the
    // following tests.
    for (QCheckBox* box : drop->visPanel->findChildren<QCheckBox*>())
        box->setChecked(true);
}

void TestLvrtComparePlot::zoomMarkTexts()
{
    RideThroughDrop* drop = m_page->m_drop;
    QVERIFY(zoom()->graphCount() > 0);
    QVERIFY(drop->zoomMarkLabels[0]);
    // The four keys are T0 to T3. Labels show milliseconds, so key 2560 reads 2560 / 12800 * 1000
    // = 200.0, and the interval from T1 to T2 reads 1000 - 200 = 800.0 with its label centred at
    // key 7680. T3 is 0 here, not after T2, so its label, tick and interval stay hidden.
    drop->updateZoomMarks(zoom(), 0, 2560, 12800, 0);
    QCOMPARE(drop->zoomMarkLabels[0]->text(), QStringLiteral("0.0\n  T0 ms"));
    QCOMPARE(drop->zoomMarkLabels[1]->text(), QStringLiteral("200.0\n  T1 ms"));
    QCOMPARE(drop->zoomMarkLabels[2]->text(), QStringLiteral("1000.0\n  T2 ms"));
    QCOMPARE(drop->zoomIntervalLabels[0]->text(), QStringLiteral("200.0"));
    QCOMPARE(drop->zoomIntervalLabels[1]->text(), QStringLiteral("800.0"));
    QCOMPARE(drop->zoomIntervalLabels[1]->position->key(), (2560.0 + 12800.0) / 2);
    QCOMPARE(drop->zoomMarkTicks[2]->start->key(), 12800.0);
    QCOMPARE(drop->zoomMarkTicks[2]->start->value(), 28.0);
    QCOMPARE(drop->zoomMarkTicks[2]->end->value(), 38.0);
    // The parts are text, line and arrow items of different types; the casts to their common base
    // allow one loop to check them.
    for (QCPLayerable* part : {static_cast<QCPLayerable*>(drop->zoomMarkLabels[3]),
                               static_cast<QCPLayerable*>(drop->zoomMarkTicks[3]),
                               static_cast<QCPLayerable*>(drop->zoomIntervalLabels[2]),
                               static_cast<QCPLayerable*>(drop->zoomIntervalArrows[2])})
        QVERIFY(!part->visible());

    drop->updateZoomMarks(zoom(), 0, 2560, 12800, 12800);  // T3 equal to T2: still hidden
    QVERIFY(!drop->zoomMarkLabels[3]->visible());
    // T3 is now later than T2: 25600 samples give 2000.0 ms, and the last interval is 2000 - 1000
    // = 1000.0 ms.
    drop->updateZoomMarks(zoom(), 0, 2560, 12800, 25600);
    QVERIFY(drop->zoomMarkLabels[3]->visible());
    QVERIFY(drop->zoomIntervalArrows[2]->visible());
    QCOMPARE(drop->zoomMarkLabels[3]->text(), QStringLiteral("2000.0\n  T3 ms"));
    QCOMPARE(drop->zoomIntervalLabels[2]->text(), QStringLiteral("1000.0"));
}

void TestLvrtComparePlot::chartValueAtKey()
{
    QCustomPlot* plot = chart();
    QCPGraph* graph = plot->graph(35);
    // Keeps a copy of the points, since the graph belongs to the shared page and is overwritten
    // below. The copy is put back at the end.
    const auto saved = QSharedPointer<QCPGraphDataContainer>::create(*graph->data());
    graph->setData({100, 200, 300, 400}, {1, 2, 3, 4}, true);
    // A key that hits a point exactly still gives the one before it: at 300 the result is 2, the
    // value at 200, not 3. An invalid index or an empty graph gives NaN, so callers have to check
    // for that.
    QCOMPARE(m_page->chartGraphValueAt(35, 300), 2.0);   // the point before the key
    QCOMPARE(m_page->chartGraphValueAt(35, 250), 2.0);
    QCOMPARE(m_page->chartGraphValueAt(35, 50), 1.0);    // before the first point: the first
    QCOMPARE(m_page->chartGraphValueAt(35, 1000), 4.0);  // past the end: the last
    QVERIFY(std::isnan(m_page->chartGraphValueAt(-1, 300)));
    QVERIFY(std::isnan(m_page->chartGraphValueAt(36, 300)));
    graph->data()->clear();
    QVERIFY(std::isnan(m_page->chartGraphValueAt(35, 300)));
    graph->setData(saved);
}

void TestLvrtComparePlot::perUnitTickersAndRanges_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("fitLower");
    QTest::addColumn<double>("fitUpper");
    // A widened range starts at 0 and ends 5 % above the larger of its old upper limit and the
    // base voltage: 240 * 1.05 = 252, and 400 * 1.05 = 420 where the old limit was only 300. The
    // range 0..300 already starts at 0 and reaches past 230, so it is kept.
    QTest::newRow("230 V, 50..240 V widened") << 230.0 << 50.0 << 240.0 << 0.0 << 252.0;
    QTest::newRow("230 V, 0..300 V kept") << 230.0 << 0.0 << 300.0 << 0.0 << 300.0;
    QTest::newRow("400 V, 100..300 V widened") << 400.0 << 100.0 << 300.0 << 0.0 << 420.0;
}

void TestLvrtComparePlot::perUnitTickersAndRanges()
{
    QFETCH(double, base);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, fitLower);
    QFETCH(double, fitUpper);
    RideThroughDrop* drop = m_page->m_drop;
    drop->puBaseVoltage = base;
    // Sets the mode directly instead of through the check box, so that tickers and ranges are
    // tested by themselves.
    drop->puMode = true;
    QCPAxis* axis = zoom()->graph(0)->valueAxis();
    axis->setRange(lower, upper);
    // Only the axis of Urms1 counts as a voltage axis; the one of Iq1 must not be relabelled or
    // refitted.
    QCOMPARE(drop->collectVoltageAxes(), QList<QCPAxis*>{axis});
    drop->applyPuTickers();
    auto ticker = axis->ticker().dynamicCast<PuTicker>();
    QVERIFY(ticker);
    QCOMPARE(ticker->baseValue, base);
    // The axis keeps its values in volts and only the labels change: 0.9 * 230 = 207 V is shown as
    // 0.900 p.u.
    QCOMPARE(ticker->getTickLabel(0.9 * base, QLocale::c(), QLatin1Char('g'), 3), QStringLiteral("0.900 p.u."));
    drop->fitPuAxisRanges();
    QCOMPARE(axis->range().lower, fitLower);
    QVERIFY2(std::abs(axis->range().upper - fitUpper) < 1e-9, qPrintable(QString::number(axis->range().upper)));

    drop->puMode = false;
    drop->applyPuTickers();
    QVERIFY(!axis->ticker().dynamicCast<PuTicker>());
    // Restores the base voltage, because the overlay test expects 0.9 * 230 = 207 V.
    drop->puBaseVoltage = 230.0;
}

void TestLvrtComparePlot::perUnitOverlayWithStandardCurve()
{
    RideThroughDrop* drop = m_page->m_drop;
    const double t0 = double(kDipStart);
    // The marks must be set before the mode is switched on, since the profile starts at mark 0. T1
    // to T3 lie 30, 625 and 825 ms after it.
    drop->setEventMarks(t0, t0 + 384, t0 + 8000, t0 + 10560);
    QCOMPARE(drop->eventMarkKey(0), t0);
    drop->createZoomMarkItems(zoom());
    drop->updateZoomMarks(zoom(), t0, t0 + 384, t0 + 8000, t0 + 10560);
    zoom()->xAxis->setRange(t0 - 6400, t0 + 32000);
    zoom()->graph(0)->valueAxis()->setRange(0, 250);
    zoom()->graph(1)->valueAxis()->setRange(-5, 25);
    drop->chkPunit->setChecked(true);
    QVERIFY(drop->puMode);

    QCPGraph* standard = nullptr;
    QCPGraph* reference = nullptr;
    // The overlay curves are graphs of the same plot with no fixed index, so they are recognised
    // by their dynamic properties.
    for (int i = 0; i < zoom()->graphCount(); ++i) {
        if (zoom()->graph(i)->property("stdCurve").toBool())
            standard = zoom()->graph(i);
        if (zoom()->graph(i)->property("puRef").toBool())
            reference = zoom()->graph(i);
    }
    QVERIFY(standard && reference);
    QCOMPARE(standard->valueAxis(), zoom()->graph(0)->valueAxis());
    QCOMPARE(standard->dataCount(), 8);
    // Point 6 of the eight is where the profile reaches 0.9 of nominal, 25600 samples or 2 s after
    // t0. The reference line lies at the same 207 V.
    QCOMPARE((standard->data()->constBegin() + 6)->key, t0 + 25600);
    QCOMPARE((standard->data()->constBegin() + 6)->value, 207.0);
    QCOMPARE(reference->data()->constBegin()->value, 207.0);
    QVERIFY(drop->puRefLabel);
    QCOMPARE(drop->puRefLabel->text(), QStringLiteral("0.9"));
    QStringList marks;
    for (int i = 0; i < zoom()->itemCount(); ++i)
        if (zoom()->item(i)->property("stdCurveMark").toBool())
            marks << static_cast<QCPItemText*>(zoom()->item(i))->text();
    // The texts are the corner times in seconds: 1920, 8000 and 25600 samples divided by 12800.
    QCOMPARE(marks, (QStringList{"0.15", "0.625", "2.0"}));
    QVERIFY(zoom()->graph(0)->valueAxis()->ticker().dynamicCast<PuTicker>());
    QVERIFY(!zoom()->graph(1)->valueAxis()->ticker().dynamicCast<PuTicker>());
    QCOMPARE(checkBoxTexts().last(), QObject::tr("GB profile"));

    // The overlay follows the view: the line spans it, the profile ends at its right edge.
    zoom()->xAxis->setRange(t0 - 3200, t0 + 40000);
    QCOMPARE(reference->data()->constBegin()->key, t0 - 3200);
    QCOMPARE((reference->data()->constEnd() - 1)->key, t0 + 40000);
    QCOMPARE((standard->data()->constEnd() - 1)->key, t0 + 40000);
    QCOMPARE(drop->puRefLabel->position->key(), t0 + 40000);

    drop->tabpg->setCurrentIndex(1);
    zoom()->xAxis->setRange(t0 - 6400, t0 + 32000);
    zoom()->replot();
    QCoreApplication::processEvents();
    QVERIFY(drop->tabpg->grab().save(QDir::currentPath() + "/lvrt-perunit.png"));

    // Off again: overlay gone, default tick labels, ranges kept.
    const QCPRange kept = zoom()->graph(0)->valueAxis()->range();
    drop->chkPunit->setChecked(false);
    for (int i = 0; i < zoom()->graphCount(); ++i) {
        QVERIFY(!zoom()->graph(i)->property("stdCurve").toBool());
        QVERIFY(!zoom()->graph(i)->property("puRef").toBool());
    }
    QVERIFY(!drop->puRefLabel);
    QVERIFY(!zoom()->graph(0)->valueAxis()->ticker().dynamicCast<PuTicker>());
    QCOMPARE(zoom()->graph(0)->valueAxis()->range(), kept);
    QVERIFY(!checkBoxTexts().contains(QObject::tr("GB profile")));
}

void TestLvrtComparePlot::perUnitWithOnlyCurrentsAddsAVoltageAxis()
{
    RideThroughDrop* drop = m_page->m_drop;
    drop->clearZoomPlot();
    // The mode may be on while the plot is empty. Nothing is drawn then, and the curve added next
    // has to bring up the overlay.
    drop->chkPunit->setChecked(true);  // empty plot: nothing drawn
    QCOMPARE(zoom()->graphCount(), 0);
    QCOMPARE(zoom()->itemCount(), 0);

    addFromChart(31);  // Iq2
    QCPGraph* standard = nullptr;
    for (int i = 0; i < zoom()->graphCount(); ++i)
        if (zoom()->graph(i)->property("stdCurve").toBool())
            standard = zoom()->graph(i);
    QVERIFY(standard);
    // With only a current in the plot there is no voltage axis to draw the profile on, so it gets
    // a left axis of its own labelled "U", with per-unit ticks, instead of sharing the current's
    // scale.
    QCOMPARE(standard->valueAxis()->label(), QStringLiteral("U"));
    QCOMPARE(standard->valueAxis()->axisType(), QCPAxis::atLeft);
    QVERIFY(standard->valueAxis() != zoom()->graph(0)->valueAxis());
    QVERIFY(standard->valueAxis()->ticker().dynamicCast<PuTicker>());
    drop->chkPunit->setChecked(false);
}

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class.
QTEST_MAIN(TestLvrtComparePlot)
#include "tst_LvrtComparePlot.moc"
