/*
 * Drives the waveform pane through its actions and methods and reads the outcome from its signals,
 * its axes, the registry and exported files. Before each test, init() installs a message box
 * handler that answers Ok and notes the text in m_boxes; cleanup() takes it away again. Most tests
 * build a bare pane and fill the chart by hand, with showWithACurve where a laid-out window
 * matters. The last one uses a connected page and saves a picture of the pane.
 */
#include "../page/PageFixture.h"

#include "app/services/OutputDirectory.h"
#include "instrument/PageDialogs.h"
#include "instrument/UiEquipWave.h"
#include "platform/Registry.h"
#include "tests/support/PlotKeys.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <limits>

// The waveform pane: timed acquisition with its registry value, the view tools and the CSV export
// of the zoom window; and a screenshot of the pane with values polled from the fake analyser.
class TestUiEquipWave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OutputDirectory::instance().setPath(QDir::currentPath()); } // exports stay here
    void init();
    void cleanup() { PageDialogs::setHandler({}); }
    void timingValueFromRegistry_data();
    void timingValueFromRegistry();
    void countdownStopsTheRun();
    void xZoomKeepsTheCentre();
    void rowHeightSteps();
    void adaptXYWithOnlyNaN();
    void zoomWindowToggles();
    void zoomWindowCsvRows();
    void exportCurveShowsLegendsOnlyInTheImage();
    void exportCurveLeavesTheBandOnItsKeys();
    void paneWithPolledValues();

private:
    // The pane shown with one curve of `points` samples over the time 100 to 200.
    static bool showWithACurve(UiEquipWave& pane, int points);

    // Message boxes of the running test as "title|text", in the order they appeared.
    QStringList m_boxes;
};

// Gives false when the window does not appear in time. The samples are spread evenly with both
// ends included, so `points` must be at least 2: 2 samples lie at 100 and 200, 101 samples one
// unit apart. The values run from 1 to 7 and start over.
bool TestUiEquipWave::showWithACurve(UiEquipWave& pane, int points)
{
    pane.resize(1000, 500);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return false;
    pane.chart()->insertRow(0, true);
    for (int i = 0; i < points; ++i)
        pane.chart()->graph(0, 0)->addData(100 + 100.0 * i / (points - 1), 1 + i % 7);
    pane.chartPlot()->xAxis->setRange(100, 200);
    // Brings the axis rectangles and the pixel positions up to date with the new range before a
    // test measures them.
    pane.chartPlot()->replot();
    return true;
}

void TestUiEquipWave::init()
{
    // Emptied for each test and each data row, so the counts below never include boxes of an
    // earlier one.
    m_boxes.clear();
    PageDialogs::setHandler([this](QMessageBox::Icon, const QString& title, const QString& text) {
        m_boxes << title + '|' + text;
        return QMessageBox::Ok;
    });
}

void TestUiEquipWave::timingValueFromRegistry_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    // An invalid QVariant stands for a value that is not in the registry. Missing, zero, negative
    // and non-numeric entries fall back to 60, whereas a value that is too large is cut to 60000.
    QTest::newRow("missing") << QVariant() << 60;
    QTest::newRow("zero") << QVariant(0) << 60;
    QTest::newRow("negative") << QVariant(-5) << 60;
    QTest::newRow("text") << QVariant("abc") << 60;
    QTest::newRow("too large") << QVariant(100000) << 60000;
    QTest::newRow("plain") << QVariant(90) << 90;
}

void TestUiEquipWave::timingValueFromRegistry()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    // The missing case must remove the entry, since an earlier row or run may have left one
    // behind.
    if (stored.isValid())
        Registry::setValue("EquipWaveTimingSec", stored);
    else
        Registry::remove("EquipWaveTimingSec");
    UiEquipWave pane;
    QCOMPARE(pane.spinTiming->value(), shown);
    QCOMPARE(Registry::value("EquipWaveTimingSec"), stored); // construction writes nothing back
    // A change made after construction is stored at once.
    pane.spinTiming->setValue(42);
    QCOMPARE(Registry::value("EquipWaveTimingSec").toInt(), 42);
}

void TestUiEquipWave::countdownStopsTheRun()
{
    UiEquipWave pane;
    QSignalSpy start(&pane, &UiEquipWave::cmdStart);
    QSignalSpy stop(&pane, &UiEquipWave::cmdStop);
    pane.chkTiming->setChecked(true);
    // One second is the whole countdown, which keeps the wait below short.
    pane.spinTiming->setValue(1);
    QCOMPARE(pane.timingBtn->text(), QStringLiteral("Timing 1s"));
    // An action that was explicitly disabled ignores trigger(), so Start is enabled by hand on
    // this pane without a page.
    pane.actStart->setEnabled(true);
    pane.actStart->trigger();
    QCOMPARE(start.size(), 1);
    QCOMPARE(start.first().first().toBool(), false);
    QCOMPARE(pane.actStart->text(), QStringLiteral("00:00:01"));
    // The stop comes from the pane's own timer, so the event loop has to run; by then the button
    // is unchecked and shows "Start" again instead of the remaining time.
    QTRY_COMPARE_WITH_TIMEOUT(stop.size(), 1, 3000);
    QCOMPARE(stop.first().first().toBool(), false);
    QVERIFY(!pane.actStart->isChecked());
    QCOMPARE(pane.actStart->text(), QStringLiteral("Start"));
    QCOMPARE(m_boxes, QStringList {"Prompt|The set duration has elapsed, acquisition stopped automatically."});

    // Switching timing off during a countdown keeps the run going without a limit.
    pane.spinTiming->setValue(100);
    pane.actStart->trigger();
    pane.chkTiming->setChecked(false);
    QVERIFY(pane.actStart->isChecked());
    QCOMPARE(pane.actStart->text(), QStringLiteral("Start"));
    QVERIFY(!pane.countdownActive);
    // Still the one stop from the first run: dropping the time limit does not end the second one.
    QCOMPARE(stop.size(), 1);
    pane.actStop->trigger(); // Stop always emits and resets
    QCOMPARE(stop.size(), 2);
    QVERIFY(!pane.actStart->isChecked());
}

void TestUiEquipWave::xZoomKeepsTheCentre()
{
    UiEquipWave pane;
    QCPAxis* axis = pane.timeStrip()->xAxis;
    axis->setRange(1000, 1100);
    // A tenth of the width goes from each side: 1000 to 1100 is 100 wide, so the range becomes
    // 1010 to 1090 around the same centre 1050.
    pane.zoomInX();
    QCOMPARE(axis->range().lower, 1010.0);
    QCOMPARE(axis->range().upper, 1090.0);
    QVERIFY(pane.viewHeld);
    // Zooming out starts from the same range as zooming in did and adds what the other took away:
    // 100 + 20 = 120.
    axis->setRange(1000, 1100);
    pane.zoomOutX();
    QCOMPARE(axis->range().size(), 120.0);
}

void TestUiEquipWave::rowHeightSteps()
{
    UiEquipWave pane;
    pane.chart()->insertRow(0, true);
    pane.chart()->insertRow(1, true);
    const int rows = pane.chartPlot()->axisRectCount();
    pane.growRows();
    // 143 is 130 grown by a tenth; 117 further down is 130 cut by a tenth. The widget height must
    // follow as the row height times the number of rows.
    QCOMPARE(pane.chartPlot()->axisRect(0)->property("height").toDouble(), 143.0);
    QCOMPARE(pane.chart()->height(), 143 * rows);
    // Dropping the stored heights lets the shrinking start from the default again; from 143 it
    // would give 128.7 and not 117.
    for (int i = 0; i < rows; ++i)
        pane.chartPlot()->axisRect(i)->setProperty("height", QVariant());
    pane.shrinkRows();
    QCOMPARE(pane.chartPlot()->axisRect(1)->property("height").toDouble(), 117.0);
    QCOMPARE(pane.chart()->height(), 117 * rows);
    pane.growRows(); // from 117: 128.7 per row
    // The 128.7 becomes a whole pixel height by cutting the fraction, so 128 and not 129.
    QCOMPARE(pane.chartPlot()->axisRect(0)->minimumSize().height(), 128);
}

void TestUiEquipWave::adaptXYWithOnlyNaN()
{
    UiEquipWave pane;
    pane.chart()->insertRow(0, true);
    QCPGraph* g = pane.chart()->graph(0, 0);
    pane.chartPlot()->xAxis->setRange(0, 10);
    // The only point in view has no usable value. The axis must then take the plain range of -1.02
    // to 1.02 and not one built from NaN.
    g->addData(5, std::numeric_limits<double>::quiet_NaN());
    pane.adaptXY();
    QCOMPARE(g->valueAxis()->range().lower, -1.02);
    QCOMPARE(g->valueAxis()->range().upper, 1.02);
}

void TestUiEquipWave::zoomWindowToggles()
{
    UiEquipWave pane;
    QVERIFY(showWithACurve(pane, 2));
    QSignalSpy shown(&pane, &UiEquipWave::rangDis);
    QSignalSpy cleared(&pane, &UiEquipWave::curveCleared);
    // Opening the window swaps the export tools: the data export appears and the curve export
    // goes.
    pane.toggleZoomWindow();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.last().at(0).toBool(), true);
    QVERIFY(pane.actExportData->isVisible());
    QVERIFY(!pane.actExportCurve->isVisible());
    pane.clearCurves(); // hides the band first
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last().at(0).toBool(), false);
    QCOMPARE(cleared.size(), 1);
    QVERIFY(!pane.actExportData->isVisible());
    // The graph itself survives the clearing and only its points go, so new samples can be added
    // to the same curve.
    QCOMPARE(pane.chart()->graph(0, 0)->dataCount(), 0);
    QVERIFY(!pane.viewHeld);
}

void TestUiEquipWave::zoomWindowCsvRows()
{
    UiEquipWave pane;
    pane.chart()->insertRow(0, true);
    pane.chart()->insertRow(1, true);
    QCPGraph* g0 = pane.chart()->graph(0, 0);
    QCPGraph* g1 = pane.chart()->graph(1, 0);
    g0->setName("U1");
    g1->setName("I1");
    // The band set below spans 100 to 200. The export also takes one point beyond each end, here
    // 90 and 210, while 220 stays out. Rows follow the keys of U1; the points of I1 at 95 and 160
    // add none.
    for (double k : {90, 100, 150, 200, 210, 220})
        g0->addData(k, k / 10);
    g1->addData(95, 1);
    g1->addData(160, 2);
    pane.selectRange->leftKey = 100;
    pane.selectRange->rightKey = 200;
    QVERIFY(pane.writeZoomWindowCsv(QStringLiteral("zoom.csv")));
    QFile file(QStringLiteral("zoom.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Time,U1,I1"));
    QCOMPARE(lines.size(), 6);
    QStringList values;
    for (int i = 1; i < lines.size(); ++i)
        values << lines.at(i).section(',', 1);
    // Row keys 90, 100, 150, 200, 210; I1 gives its last point not after the key (its first before all).
    QCOMPARE(values, QStringList({"9,1", "10,1", "15,1", "20,2", "21,2"}));
    // Keys are seconds since the epoch, so 90 becomes 90000 ms. The expected text is formatted in
    // local time on the same machine, which makes the check independent of the time zone.
    QCOMPARE(lines.at(1).section(',', 0, 0),
             QDateTime::fromMSecsSinceEpoch(90000).toString("yyyy-MM-dd hh:mm:ss:zzz"));
}

void TestUiEquipWave::exportCurveShowsLegendsOnlyInTheImage()
{
    UiEquipWave pane;
    pane.chart()->insertRow(0, true);
    pane.chart()->graph(0, 0)->addData(1, 1);
    QCustomPlot* p = pane.chartPlot();
    QCPAxis* bottom = p->axisRect(p->axisRectCount() - 1)->axis(QCPAxis::atBottom);
    const bool labels = bottom->tickLabels();
    QList<QCPLegend*> legends;
    for (int i = 0; i < p->axisRectCount(); ++i) {
        auto* legend = qobject_cast<QCPLegend*>(p->axisRect(i)->insetLayout()->elementAt(0));
        QVERIFY(legend);
        // Hidden beforehand, so a legend that the export leaves switched on shows up in the check
        // after it.
        legend->setVisible(false);
        legends << legend;
    }
    pane.resize(1000, 600);
    // Lays the plot out at the pane's size; the rectangle read next is the one the export has to
    // bring back.
    p->replot();
    const QRect onScreen = p->axisRect(0)->rect();
    pane.exportCurve();
    // The picture is laid out at its own size, the pane keeps its layout.
    QCOMPARE(p->axisRect(0)->rect(), onScreen);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().startsWith(QStringLiteral("Export out curve|")));
    const QString path = m_boxes.first().section('|', 1).section(QStringLiteral(" Export succeeded!"), 0, 0);
    QImage image(path);
    // The picture has a fixed size that does not depend on the 1000 by 600 of the pane.
    QCOMPARE(image.size(), QSize(1920, 1080));
    QFile::remove(path);
    for (QCPLegend* legend : legends)
        QVERIFY(!legend->visible());
    // Tick labels and the bottom margin must also be back at their values from before the export.
    QCOMPARE(bottom->tickLabels(), labels);
    QCOMPARE(p->plotLayout()->minimumMargins().bottom(), 0);
}

void TestUiEquipWave::exportCurveLeavesTheBandOnItsKeys()
{
    UiEquipWave pane;
    QVERIFY(showWithACurve(pane, 101));
    QCustomPlot* p = pane.chartPlot();
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(p);
    // Finds a tool by its tooltip, so the test goes through the same action as a user. The cast
    // gives both returns one type, as the lambda's deduced return type requires.
    const auto tool = [&pane](const QString& tip) {
        for (QAction* action : pane.findChildren<QAction*>())
            if (action->toolTip() == tip)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    // The export comes first on purpose: the band placed afterwards would be off its keys if the
    // export had left the plot in the layout of the picture.
    tool(QStringLiteral("Export out curve"))->trigger();
    QCOMPARE(m_boxes.size(), 1);
    QFile::remove(m_boxes.first().section('|', 1).section(QStringLiteral(" Export succeeded!"), 0, 0));
    const QString moved = PlotKeys::layoutChange(onScreen, p);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    // The page's read-out tables take the keys the pane reports with the band.
    QSignalSpy reported(&pane, &UiEquipWave::rangDis);
    tool(QStringLiteral("Zoom window"))->trigger();
    QCOMPARE(reported.size(), 1);
    const QString off = PlotKeys::bandOffItsKeys(pane.selectRange);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // After the visibility flag, the signal carries the left and the right key of the band.
    QCOMPARE(reported.first().at(1).toDouble(), pane.selectRange->leftKey);
    QCOMPARE(reported.first().at(2).toDouble(), pane.selectRange->rightKey);
}

void TestUiEquipWave::paneWithPolledValues()
{
    PageFixture f(QStringLiteral("T573A1"));
    QVERIFY(f.connect());
    f.settle();
    f.page->resize(1300, 850);
    f.page->show();
    f.page->comm_start(false);
    QTRY_VERIFY_WITH_TIMEOUT(f.page->m_wave->chartPlot()->graph(0)->dataCount() > 20, 15000);
    f.page->comm_stop();
    // The picture is taken only once the window is on screen, so it shows a pane that is laid out.
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    f.page->m_wave->grab().save(notesPath(QStringLiteral("instrument-waveform-pane.png")));
}

QTEST_MAIN(TestUiEquipWave)
#include "tst_UiEquipWave.moc"
