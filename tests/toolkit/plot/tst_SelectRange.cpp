/*
 * Moves a selection band over a two-row time chart with simulated drags and wheel turns, and
 * checks that its pixel edges, its keys and its label texts agree. After setPixelRange or a drag
 * the keys follow from the pixels; after a wheel zoom the pixels follow from the keys. Expected
 * keys are converted through the plot's own axis, so they hold for whatever margins the layout
 * gives. init builds a new chart for each test and data row, and cleanup deletes it.
 */
#include "tests/support/MouseDrag.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QtTest>

namespace {
constexpr double kT0 = 1767225600.0; // seconds since the epoch, as the time charts use
constexpr int kY = 100;

// Expected label text for a key in seconds. The cast drops fractions of a millisecond, so a key of
// kT0 + 1.2345 ends in .234, not .235; the time is local, so the hours depend on the machine's
// zone.
QString clock(double key)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(key * 1000)).toString("hh:mm:ss.zzz");
}
}

class TstSelectRange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setPixelRangeBuildsTheItems();
    void dragMovesEdgeOrBand_data();
    void dragMovesEdgeOrBand();
    void bandStopsAtThePlotBorders();
    void crossedEdgesAreOrderedWithTheirKeys_data();
    void crossedEdgesAreOrderedWithTheirKeys();
    void pressOutsideTheBandGoesToThePlot();
    void wheelZoomKeepsTheBandOnItsKeys();
    void graphDataInRange();

private:
    void drag(int fromX, int toX);

    QCPHighChart* chart = nullptr;
    QCPHighSelectRange* band = nullptr;
    QCPAxis* keyAxis = nullptr;
};

void TstSelectRange::init()
{
    chart = new QCPHighChart;
    chart->appendRow(true);
    chart->appendRow(true);
    chart->resize(900, 450);
    chart->show();
    // The exposed window and the replot come before any pixel work, because pixelToCoord needs a
    // laid-out axis rectangle and the ten-second range set below.
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    keyAxis = chart->plot()->xAxis;
    keyAxis->setRange(kT0, kT0 + 10);
    chart->plot()->replot();
    band = chart->selectRange();
    band->setVisible(true);
}

void TstSelectRange::cleanup()
{
    delete chart;
    chart = nullptr;
}

void TstSelectRange::drag(int fromX, int toX)
{
    mouseDrag(chart->plot(), fromX, toX, kY);
}

void TstSelectRange::setPixelRangeBuildsTheItems()
{
    QSignalSpy resized(band, &QCPHighSelectRange::reSizer);
    band->updateItems();
    QCOMPARE(resized.count(), 0);

    band->setPixelRange(200, 300);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(0).toString(), QString("0k"));
    QCOMPARE(band->leftKey, keyAxis->pixelToCoord(200));
    QCOMPARE(band->rightKey, keyAxis->pixelToCoord(300));
    QVERIFY(band->startLabel && band->endLabel && band->startLine && band->endLine && band->bracketLine
            && band->widthLabel);
    QCOMPARE(band->startLabel->text(), clock(band->leftKey));
    QCOMPARE(band->endLabel->text(), clock(band->rightKey));
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d$").match(band->startLabel->text()).hasMatch());
    QVERIFY(band->widthLabel->text().endsWith("ms"));
    // The width is the key difference in milliseconds in arg's default six-digit form, so 1.25 s
    // reads 1250ms.
    QCOMPARE(band->widthLabel->text(), QString("%0ms").arg((band->rightKey - band->leftKey) * 1000));
    QCOMPARE(band->startLabel->layer()->name(), QString("HighSelectRange"));
    QCOMPARE(band->startLabel->color(), QColor(Qt::green));

    // A page that deletes an item stops the label updates until setPixelRange rebuilds it.
    chart->plot()->removeItem(band->widthLabel);
    // The key still follows the new pixel, but no signal is sent while an item is gone, so the
    // count stays at 1 until the rebuild.
    band->leftPixel = 250;
    band->updateItems();
    QCOMPARE(resized.count(), 1);
    QCOMPARE(band->leftKey, keyAxis->pixelToCoord(250));
    band->setPixelRange(200, 300);
    QVERIFY(band->widthLabel);
    QCOMPARE(resized.count(), 2);
}

// Each row starts from a band at 200 to 400 and drags by 50 px. The grab zone reaches 5 px to
// either side of the left edge. An edge moves by the drag distance and does not jump to the
// pointer: grabbed at 403, the right edge goes from 400 to 450, not to 453.
void TstSelectRange::dragMovesEdgeOrBand_data()
{
    QTest::addColumn<int>("grabX");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("5 px right of the left edge moves that edge") << 205 << 250.0 << 400.0;
    QTest::newRow("5 px left of the left edge moves that edge") << 195 << 250.0 << 400.0;
    QTest::newRow("6 px inside moves the band") << 206 << 250.0 << 450.0;
    QTest::newRow("the right edge") << 403 << 200.0 << 450.0;
}

void TstSelectRange::dragMovesEdgeOrBand()
{
    QFETCH(int, grabX);
    QFETCH(double, left);
    QFETCH(double, right);
    band->setPixelRange(200, 400);
    QSignalSpy resized(band, &QCPHighSelectRange::reSizer);
    drag(grabX, grabX + 50);
    QCOMPARE(band->leftPixel, left);
    QCOMPARE(band->rightPixel, right);
    QCOMPARE(band->leftKey, keyAxis->pixelToCoord(left));
    QCOMPARE(band->rightKey, keyAxis->pixelToCoord(right));
    QCOMPARE(band->startLabel->text(), clock(band->leftKey));
    QVERIFY(resized.count() > 0);
    QVERIFY(!band->dragging && !band->dragStarted && !band->pressed);
}

void TstSelectRange::bandStopsAtThePlotBorders()
{
    band->setPixelRange(200, 400);
    // Moving by -430 px would put the band at -230 to -30; it stops at 0 and keeps its width of
    // 200.
    drag(300, -130);
    QCOMPARE(band->leftPixel, 0.0);
    QCOMPARE(band->rightPixel, 200.0);

    // x = 100 is now the middle of the band, away from both edges, so the whole band moves until
    // its right edge meets the plot's width.
    drag(100, 2000);
    const double width = chart->plot()->width();
    QCOMPARE(band->rightPixel, width);
    QCOMPARE(band->leftPixel, width - 200);
}

// In the first row the right edge goes from 400 to 100, past the left edge at 200, so the band
// must end as 100 to 200. Keys have to swap together with the pixels, or the width label would
// turn negative.
void TstSelectRange::crossedEdgesAreOrderedWithTheirKeys_data()
{
    QTest::addColumn<int>("fromX");
    QTest::addColumn<int>("toX");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("right edge dragged right-to-left past the left edge") << 400 << 100 << 100.0 << 200.0;
    QTest::newRow("left edge dragged past the right edge") << 200 << 600 << 400.0 << 600.0;
}

void TstSelectRange::crossedEdgesAreOrderedWithTheirKeys()
{
    QFETCH(int, fromX);
    QFETCH(int, toX);
    QFETCH(double, left);
    QFETCH(double, right);
    band->setPixelRange(200, 400);
    QSignalSpy resized(band, &QCPHighSelectRange::reSizer);
    drag(fromX, toX);
    QCOMPARE(band->leftPixel, left);
    QCOMPARE(band->rightPixel, right);
    QVERIFY(band->leftKey < band->rightKey);
    QCOMPARE(band->leftKey, keyAxis->pixelToCoord(left));
    QCOMPARE(band->rightKey, keyAxis->pixelToCoord(right));
    QCOMPARE(band->startLabel->text(), clock(band->leftKey));
    QCOMPARE(band->endLabel->text(), clock(band->rightKey));
    QVERIFY(!band->widthLabel->text().startsWith('-'));
    QCOMPARE(resized.last().at(0).toString(), QString("0k"));
    qInfo("band keys after the drag: leftKey %.6f rightKey %.6f (pixels %g..%g)", band->leftKey,
          band->rightKey, band->leftPixel, band->rightPixel);
}

void TstSelectRange::pressOutsideTheBandGoesToThePlot()
{
    band->setPixelRange(200, 400);
    const QCPRange before = keyAxis->range();
    // Outside the band the plot pans the time axis; the band keeps its pixels.
    drag(600, 650);
    QCOMPARE(band->leftPixel, 200.0);
    QCOMPARE(band->rightPixel, 400.0);
    QVERIFY(keyAxis->range() != before);

    band->setVisible(false);
    // x = 300 lies inside the band's pixels, but a hidden band takes no drag.
    drag(300, 350);
    QCOMPARE(band->leftPixel, 200.0);
}

void TstSelectRange::wheelZoomKeepsTheBandOnItsKeys()
{
    band->setPixelRange(200, 400);
    const double left = band->leftKey;
    const double right = band->rightKey;
    // An angle delta of 240 is two wheel steps. x = 700 lies right of the band, and zooming there
    // shifts both of its edges.
    QWheelEvent wheel(QPointF(700, kY), chart->plot()->mapToGlobal(QPointF(700, kY)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart->plot(), &wheel);
    chart->plot()->replot();
    QVERIFY(!band->needUpdate);
    QVERIFY(qAbs(band->leftPixel - 200) > 1);
    QVERIFY(qAbs(band->leftPixel - keyAxis->coordToPixel(left)) < 1e-6);
    QVERIFY(qAbs(band->rightPixel - keyAxis->coordToPixel(right)) < 1e-6);

    band->setVisible(false);
    QCoreApplication::sendEvent(chart->plot(), &wheel);
    QVERIFY(!band->needUpdate);
}

void TstSelectRange::graphDataInRange()
{
    QCPGraph* graph = chart->graph(1, 0);
    for (int i = 0; i <= 100; ++i)
        graph->addData(kT0 + i * 0.1, i);
    // Both ends lie halfway between two points, so small conversion errors cannot change the
    // result. The data reach one point past each end: 2.05 s starts at value 20 and 3.05 s ends at
    // 31.
    band->setPixelRange(keyAxis->coordToPixel(kT0 + 2.05), keyAxis->coordToPixel(kT0 + 3.05));
    const auto [keys, values] = band->graphDataInRange(1, 0);
    QVERIFY(!keys.isEmpty());
    QCOMPARE(values.first(), 20.0);
    QCOMPARE(values.last(), 31.0);
    QCOMPARE(keys.size(), values.size());
    QVERIFY(band->graphDataInRange(1, 3).first.isEmpty());
    QVERIFY(band->graphDataInRange(9, 0).first.isEmpty());
}

QTEST_MAIN(TstSelectRange)
#include "tst_SelectRange.moc"
