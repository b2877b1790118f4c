#include "MessageBoxCatcher.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "store/SamplePyramid.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/LVRT.h"
#include "ui/test/LVRTdrop.h"

#include <QCheckBox>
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
    void followsTheNewestSamples();
    void rowFitOfConstantValues();

private:
    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    static constexpr qint64 kSamples = 60LL * 12800;
};

void TestLvrtChartLevels::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("levels"));
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    m_page = std::make_unique<LVRT>(QString(), ip, port, nullptr);
    m_page->resize(1400, 900);

    SyntheticRecording recording;
    SyntheticRecording::Dip dip;
    dip.start = 30 * 12800;
    dip.end = dip.start + 6400;
    dip.residual = 0.2;
    dip.reactiveCurrent = 20.0;
    dip.responseDelay = 384;
    dip.powerRecovery = 2560;
    recording.dips << dip;
    // The chart needs no event table in the file; the store's own detection stays off here.
    LvrtStoreWorker* store = m_page->m_storeThread->worker();
    QMetaObject::invokeMethod(store, [store] {
        PqCaptureConfig config = store->captureConfig();
        config.enabled = false;
        store->setCaptureConfig(config);
    }, Qt::BlockingQueuedConnection);
    QVERIFY(recording.recordInto(store, m_dir + "/LVRT.h5", kSamples));
    QCOMPARE(qint64(m_page->m_storeThread->worker()->rawPyramid()->totalRows()), kSamples);

    // The page as after the Stop of a 60-second acquisition.
    m_page->clearChart();
    m_page->rebuildChartForRecording();
    m_page->m_chartReady = true;
    m_page->lID = quint64(kSamples);
    m_page->initLVRT();
    QCOMPARE(m_page->m_drop->plotQh->plot()->graphCount(), 36);
}

void TestLvrtChartLevels::cleanupTestCase()
{
    m_page.reset();
}

void TestLvrtChartLevels::levelForWindow_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("acquiring");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rawPoints");
    QTest::addColumn<int>("rmsPoints");
    const double s = 12800.0;
    // 10 s among the newest 20 s: the ring, one point per sample.
    QTest::newRow("10 s in the ring") << 50 * s << 60 * s << false << 0 << 128000 << 128000;
    // 10 s further back, stopped: read from the file at full detail.
    QTest::newRow("10 s before the ring, stopped") << 10 * s << 20 * s << false << 0 << 128000 << 128000;
    // The same window while acquiring never reads the file: first level.
    QTest::newRow("10 s before the ring, acquiring") << 10 * s << 20 * s << true << 1 << 12800 << 2000;
    // The whole minute: wider than the ring, first level (means of 10 rows; 128-row min/max pairs).
    QTest::newRow("60 s") << 0.0 << 60 * s << false << 1 << 76800 << 12000;
    // Exactly 500 s still draws the first level, one sample more the second.
    QTest::newRow("500 s") << 0.0 << 6400000.0 << false << 1 << 76800 << 12000;
    QTest::newRow("500 s and a sample") << 0.0 << 6400001.0 << false << 2 << 1200 << 1200;
}

void TestLvrtChartLevels::levelForWindow()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, acquiring);
    QFETCH(int, level);
    QFETCH(int, rawPoints);
    QFETCH(int, rmsPoints);
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    m_page->m_acquiring = acquiring;
    m_page->m_plotLevel = -1;
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(lower, upper);
    m_page->m_redrawTimer->stop();
    m_page->refreshPlotFromPyramid();
    m_page->m_acquiring = false;
    qInfo().noquote() << QString("window %1 s wide -> level %2, %3 points on U1, %4 on Urms1")
                             .arg((upper - lower) / 12800.0, 0, 'f', 3)
                             .arg(m_page->m_plotLevel)
                             .arg(plot->graph(0)->dataCount())
                             .arg(plot->graph(12)->dataCount());
    QCOMPARE(m_page->m_plotLevel, level);
    QCOMPARE(plot->graph(0)->dataCount(), rawPoints);
    QCOMPARE(plot->graph(12)->dataCount(), rmsPoints);
    // Every redraw fits the rows to what it drew: Urms1 holds 230 V and the 20 % dip where shown.
    const QCPRange urms = plot->graph(12)->valueAxis()->range();
    QVERIFY2(urms.upper > 230.0 && urms.lower < 230.0, qPrintable(QString("%1 %2").arg(urms.lower).arg(urms.upper)));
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

void TestLvrtChartLevels::followsTheNewestSamples()
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    LVRT page(QString(), ip, port, nullptr);
    page.rebuildChartForRecording();
    page.m_acquiring = true;
    page.m_followWidth = 9600.0;
    QCPAxis* key = page.m_drop->plotQh->plot()->axisRect(0)->axis(QCPAxis::atBottom);
    key->setRange(0, 9600);
    for (int i = 0; i < 40; ++i)
        page.onBlockReady();
    QCOMPARE(page.lID, quint64(2560));
    QCOMPARE(key->range().lower, -7040.0);
    QCOMPARE(key->range().upper, 2560.0);

    // Unchecking "Scroll" freezes the window; checking it again jumps at the next 2560 samples.
    page.m_drop->m_autoScroll->setChecked(false);
    for (int i = 0; i < 40; ++i)
        page.onBlockReady();
    QCOMPARE(key->range().upper, 2560.0);
    page.m_drop->m_autoScroll->setChecked(true);
    for (int i = 0; i < 39; ++i)
        page.onBlockReady();
    QCOMPARE(key->range().upper, 2560.0);
    page.onBlockReady();
    QCOMPARE(key->range().upper, 7680.0);
    page.m_acquiring = false;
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

QTEST_MAIN(TestLvrtChartLevels)
#include "tst_LvrtChartLevels.moc"
