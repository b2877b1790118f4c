/*
 * Checks the viewer's pixel arithmetic and automatic value ranges on plain WaveScene objects, with
 * no widget involved. Each _data function declares typed columns and fills rows; the function of
 * the same name then runs once per row on a fresh scene. Expected numbers stand in the rows and
 * are not computed with the code under test, so a changed margin, padding or clamp shows up as a
 * failing row. The range test has to run WaveLayout::relayout() before WaveRanges, while the
 * geometry tests call the scene directly.
 */
#include "ViewerFixtures.h"

#include "analysis/WaveLayout.h"
#include "analysis/WaveRanges.h"
#include "analysis/WaveScene.h"

#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

// Pixel geometry and automatic value ranges of the viewer, on numbers.
class TestWaveGeometry : public QObject
{
    Q_OBJECT

private slots:
    void plotAndOverviewRectangles_data();
    void plotAndOverviewRectangles();
    void timeAndPixelRoundTrip_data();
    void timeAndPixelRoundTrip();
    void valueAndPixelRoundTrip_data();
    void valueAndPixelRoundTrip();
    void overviewStripTimes_data();
    void overviewStripTimes();
    void automaticRange_data();
    void automaticRange();
};

// The plot starts at (130, 10). Its width is the widget's less 130 and the axis margin, 700 - 130
// - 90 = 480, and its height the widget's less 97, 450 - 97 = 353. The strip is 44 px high and
// starts 8 px below the plot: 10 + 353 + 8 = 371.
void TestWaveGeometry::plotAndOverviewRectangles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("axisMargin");
    QTest::addColumn<bool>("imageRender");
    QTest::addColumn<QRect>("plot");
    QTest::addColumn<QRect>("overview");

    QTest::newRow("minimum size") << QSize(700, 450) << 90 << false << QRect(130, 10, 480, 353)
                                  << QRect(130, 371, 480, 44);
    // The plot also takes the space of gap and strip, 353 + 8 + 44 = 405. The strip's rectangle is
    // still defined and begins right where the plot ends.
    QTest::newRow("image: no strip, taller plot")
        << QSize(700, 450) << 90 << true << QRect(130, 10, 480, 405) << QRect(130, 415, 480, 44);
    QTest::newRow("three axis columns") << QSize(1000, 600) << 124 << false
                                        << QRect(130, 10, 746, 503) << QRect(130, 521, 746, 44);
    // 100 - 130 - 90 and 40 - 97 are negative, so width and height are held at 1, and the strip
    // follows at 10 + 1 + 8 = 19.
    QTest::newRow("too small keeps one pixel")
        << QSize(100, 40) << 90 << false << QRect(130, 10, 1, 1) << QRect(130, 19, 1, 44);
}

void TestWaveGeometry::plotAndOverviewRectangles()
{
    QFETCH(QSize, size);
    QFETCH(int, axisMargin);
    QFETCH(bool, imageRender);
    QFETCH(QRect, plot);
    QFETCH(QRect, overview);
    WaveScene scene;
    scene.size = size;
    scene.axisMargin = axisMargin;
    scene.imageRender = imageRender;
    QCOMPARE(scene.plotRect(), plot);
    QCOMPARE(scene.overviewRect(), overview);
}

// Time is linear in x: in the shifted window, 120 of 480 px into 4 s that start at 2 s gives 3 s.
void TestWaveGeometry::timeAndPixelRoundTrip_data()
{
    QTest::addColumn<double>("viewStart");
    QTest::addColumn<double>("viewEnd");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("time");

    // Plot 130 .. 609 (480 px wide) on a 700 x 450 widget.
    QTest::newRow("left edge") << 0.0 << 10.0 << 130 << 0.0;
    QTest::newRow("middle") << 0.0 << 10.0 << 370 << 5.0;
    // The window's end maps to left + width, 610, which is one past the last plot column, 609.
    QTest::newRow("right end of the plot") << 0.0 << 10.0 << 610 << 10.0;
    QTest::newRow("shifted window") << 2.0 << 6.0 << 250 << 3.0;
    QTest::newRow("window of 1 ms") << 1.0 << 1.001 << 178 << 1.0001;
    QTest::newRow("negative times") << -4.0 << -2.0 << 370 << -3.0;
    QTest::newRow("left of the plot") << 0.0 << 4.8 << 30 << -1.0;
}

void TestWaveGeometry::timeAndPixelRoundTrip()
{
    QFETCH(double, viewStart);
    QFETCH(double, viewEnd);
    QFETCH(int, x);
    QFETCH(double, time);
    // Size and axis margin keep their defaults, which have to give the plot 130 .. 609 that the
    // rows assume.
    WaveScene scene;
    scene.viewStart = viewStart;
    scene.viewEnd = viewEnd;
    QVERIFY(std::abs(scene.xToTime(x) - time) < 1e-9);
    // A time error is multiplied by width / window length, 480 000 px per second in the 1 ms
    // window, so pixels get the wider tolerance.
    QVERIFY(std::abs(scene.timeToX(time) - x) < 1e-6);

    // An empty or reversed window maps every time to the plot's left edge.
    scene.viewEnd = scene.viewStart;
    QCOMPARE(scene.timeToX(time), 130.0);
}

// y = centre - (value - middle of the range) / span * 88 * zoom, growing downwards and not clamped
// to the row. Offset range: 250 - 50 / 200 * 88 = 228. A value of 2 in -1 .. 1 lands at 60 - 88 =
// -28.
void TestWaveGeometry::valueAndPixelRoundTrip_data()
{
    QTest::addColumn<int>("rowTop");
    QTest::addColumn<int>("rowBottom");
    QTest::addColumn<double>("viewMin");
    QTest::addColumn<double>("viewMax");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("valueBack"); // yToValue(y): in normalised units when normalised

    // Row 10 .. 110: centre 60, the range fills 88 px.
    QTest::newRow("range top") << 10 << 110 << -1.0 << 1.0 << 1.0 << false << 1.0 << 16 << 1.0;
    QTest::newRow("range bottom") << 10 << 110 << -1.0 << 1.0 << 1.0 << false << -1.0 << 104 << -1.0;
    QTest::newRow("mid value") << 10 << 110 << -1.0 << 1.0 << 1.0 << false << 0.5 << 38 << 0.5;
    QTest::newRow("zoom 2") << 10 << 110 << -1.0 << 1.0 << 2.0 << false << 0.5 << 16 << 0.5;
    QTest::newRow("offset range") << 200 << 300 << 100.0 << 300.0 << 1.0 << false << 250.0 << 228
                                  << 250.0;
    // A span of 0 could not be divided by; with 1 in its place, 3.5 lies half a span above the
    // middle: 60 - 44 = 16.
    QTest::newRow("flat range counts as span 1")
        << 10 << 110 << 3.0 << 3.0 << 1.0 << false << 3.5 << 16 << 3.5;
    // Extremes -3 and 2: values are divided by 3 before mapping, 1.5 maps as 0.5.
    QTest::newRow("normalised") << 10 << 110 << -1.0 << 1.0 << 1.0 << true << 1.5 << 38 << 0.5;
    QTest::newRow("value beyond the row") << 10 << 110 << -1.0 << 1.0 << 1.0 << false << 2.0 << -28
                                          << 2.0;
}

void TestWaveGeometry::valueAndPixelRoundTrip()
{
    QFETCH(int, rowTop);
    QFETCH(int, rowBottom);
    QFETCH(double, value);
    QFETCH(int, y);
    QFETCH(double, valueBack);
    WaveScene scene;
    QFETCH(bool, normalized);
    scene.normalized = normalized;
    WaveChannel ch = channel("U1", "V", {-3, 2});
    // The normalising divisor is the larger magnitude of these two, 3. They are set by hand as no
    // layout pass runs here.
    ch.dataMin = -3;
    ch.dataMax = 2;
    ch.rowTop = rowTop;
    ch.rowBottom = rowBottom;
    QFETCH(double, viewMin);
    QFETCH(double, viewMax);
    QFETCH(double, zoom);
    ch.viewMin = viewMin;
    ch.viewMax = viewMax;
    ch.zoom = zoom;
    QVERIFY2(std::abs(scene.valueToY(ch, value) - y) < 1e-9,
             qPrintable(QString::number(scene.valueToY(ch, value))));
    QVERIFY2(std::abs(scene.yToValue(ch, y) - valueBack) < 1e-9,
             qPrintable(QString::number(scene.yToValue(ch, y))));

    // A digital channel is never normalised.
    ch.isDigital = true;
    QCOMPARE(scene.normDivisor(ch), 1.0);
}

void TestWaveGeometry::overviewStripTimes_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("time");

    // Strip 130 .. 609 on a 700 x 450 widget, 8 s of samples: 477 px between its inner edges.
    QTest::newRow("left of the strip") << 20 << 0.0;
    QTest::newRow("inner left edge") << 131 << 0.0;
    // 477 / 2 is integer division, 238: pixel 369 and 8 * 238 / 477, about 3.99 s.
    QTest::newRow("middle") << 131 + 477 / 2 << 8.0 * (477 / 2) / 477.0;
    QTest::newRow("inner right edge") << 608 << 8.0;
    QTest::newRow("right of the strip") << 690 << 8.0;
}

void TestWaveGeometry::overviewStripTimes()
{
    QFETCH(int, x);
    QFETCH(double, time);
    WaveScene scene;
    QCOMPARE(scene.overviewXToTime(x), 0.0); // nothing recorded yet
    scene.channels = {channel("U1", "V", QList<double>(80, 1.0), 10.0),
                      channel("I1", "A", QList<double>(40, 1.0), 10.0)};
    // The longest channel counts: 80 samples at 10 per second make 8 s, while the other one ends
    // after 4 s.
    QCOMPARE(scene.maxDuration(), 8.0);
    QVERIFY(std::abs(scene.overviewXToTime(x) - time) < 1e-9);

    // Centring a 2 s view on a time keeps the view inside the recording.
    scene.viewStart = 0;
    scene.viewEnd = 2;
    // Near an end the view is shifted, not shortened: time 0 gives 0 .. 2 and time 8 gives 6 .. 8.
    scene.centerViewOn(time);
    QVERIFY(scene.viewStart >= 0 && scene.viewEnd <= 8.0 + 1e-12);
    QVERIFY(std::abs(scene.viewEnd - scene.viewStart - 2) < 1e-12);
    // The exact centre can be met while half the view, 1 s, fits on both sides.
    if (time > 1 && time < 7)
        QVERIFY(std::abs((scene.viewStart + scene.viewEnd) / 2 - time) < 1e-9);
    // A view wider than the recording shows all of it.
    scene.viewEnd = 20;
    scene.centerViewOn(time);
    QCOMPARE(scene.viewStart, 0.0);
    QCOMPARE(scene.viewEnd, 8.0);
}

// Each side is padded by 5 % of the span. The voltages together span -20 .. 30, so 2.5 is added:
// -22.5 .. 32.5. U2 alone spans -20 .. 5 and gets 1.25: -21.25 .. 6.25.
void TestWaveGeometry::automaticRange_data()
{
    QTest::addColumn<QList<WaveChannel>>("channels");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("independentV");
    QTest::addColumn<double>("viewStart");
    QTest::addColumn<double>("viewEnd");
    QTest::addColumn<int>("which"); // -1: every channel, else that one
    QTest::addColumn<QList<double>>("expected"); // min, max per channel; NaN: no manual range

    // Marks a channel that must stay without a manual range. NaN compares unequal even to itself,
    // so the test has to ask std::isnan().
    const double none = std::nan("");
    const QList<WaveChannel> voltages = {channel("U1", "V", {-10, 10, 0}),
                                         channel("U2", "V", {-20, 5, 0}),
                                         channel("U3", "V", {0, 30, 10})};

    // The zero span first becomes 1.5 .. 3.5; 5 % of the new span of 2 then adds 0.1 on each side.
    QTest::newRow("flat channel widened by 1, then 5 %")
        << QList<WaveChannel>{channel("U1", "V", {2.5, 2.5, 2.5})} << true << false << 0.0
        << 10.0 << -1 << QList<double>{1.4, 3.6};
    QTest::newRow("grouped, shared axis: one range for the group")
        << voltages << true << false << 0.0 << 10.0 << -1
        << QList<double>{-22.5, 32.5, -22.5, 32.5, -22.5, 32.5};
    QTest::newRow("grouped, independent axes: each its own")
        << voltages << true << true << 0.0 << 10.0 << -1
        << QList<double>{-11, 11, -21.25, 6.25, -1.5, 31.5};
    QTest::newRow("single layout: each its own")
        << voltages << false << false << 0.0 << 10.0 << -1
        << QList<double>{-11, 11, -21.25, 6.25, -1.5, 31.5};
    QTest::newRow("one channel of a shared group ranges the group")
        << voltages << true << false << 0.0 << 10.0 << 1
        << QList<double>{-22.5, 32.5, -22.5, 32.5, -22.5, 32.5};
    QTest::newRow("one channel of an independent group ranges itself")
        << voltages << true << true << 0.0 << 10.0 << 1
        << QList<double>{none, none, -21.25, 6.25, none, none};

    WaveChannel envelope = channel("E", "A", {0, 4, 2});
    envelope.kind = WaveChannel::Envelope;
    WaveChannel rms = channel("R", "A", {1, 2});
    rms.kind = WaveChannel::RmsLevel;
    QTest::newRow("envelope and RMS-level channels range like waveforms")
        << QList<WaveChannel>{envelope, rms} << true << false << 0.0 << 10.0 << -1
        << QList<double>{-0.2, 4.2, -0.2, 4.2};

    QTest::newRow("a digital channel is never ranged")
        << QList<WaveChannel>{digital("D1", {0, 1, 0}), channel("U1", "", {0, 2})} << true
        << false << 0.0 << 10.0 << -1 << QList<double>{none, none, -0.1, 2.1};
    QTest::newRow("ranging a digital channel alone does nothing")
        << QList<WaveChannel>{digital("D1", {0, 1, 0}), channel("U1", "", {0, 2})} << true
        << false << 0.0 << 10.0 << 0 << QList<double>{none, none, none, none};

    QList<double> ramp(100);
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = i;
    // 10 samples/s, view 1 .. 2 s: samples 9 .. 21, one beyond each end of the view.
    QTest::newRow("only the view window counts")
        << QList<WaveChannel>{channel("U1", "V", ramp, 10.0)} << true << false << 1.0 << 2.0
        << -1 << QList<double>{8.4, 21.6};
    // The last sample, 99, is a flat range: 98 .. 100 after widening, then 0.1 more on each side.
    QTest::newRow("a window after the samples takes the last one")
        << QList<WaveChannel>{channel("U1", "V", ramp, 10.0)} << true << false << 20.0 << 30.0
        << -1 << QList<double>{97.9, 100.1};

    WaveChannel hidden = channel("U9", "V", {-1000, 1000});
    hidden.visible = false;
    QTest::newRow("a hidden channel neither widens nor gets a range")
        << QList<WaveChannel>{channel("U1", "V", {0, 10}), hidden} << true << false << 0.0
        << 10.0 << -1 << QList<double>{-0.5, 10.5, none, none};
}

void TestWaveGeometry::automaticRange()
{
    QFETCH(QList<WaveChannel>, channels);
    QFETCH(QList<double>, expected);
    QFETCH(int, which);
    QFETCH(bool, grouped);
    QFETCH(bool, independentV);
    QFETCH(double, viewStart);
    QFETCH(double, viewEnd);
    WaveScene scene;
    scene.channels = channels;
    scene.groupedLayout = grouped;
    // A group without an entry has a shared axis, so the other rows leave the map empty.
    if (independentV)
        scene.groupAxisModes.insert("V", AxisRecord::Independent);
    scene.viewStart = viewStart;
    scene.viewEnd = viewEnd;
    WaveLayout::relayout(scene); // fills the extremes as a frame would

    if (which < 0)
        QVERIFY(WaveRanges::autoRangeAll(scene));
    else
        WaveRanges::autoRangeChannel(scene, which);

    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        const double lo = expected[2 * i];
        const double hi = expected[2 * i + 1];
        if (std::isnan(lo)) {
            QVERIFY2(!ch.manualRange, qPrintable(ch.name));
            continue;
        }
        QVERIFY2(ch.manualRange, qPrintable(ch.name));
        QVERIFY2(std::abs(ch.manualMin - lo) < 1e-9 && std::abs(ch.manualMax - hi) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2 .. %3").arg(ch.name).arg(ch.manualMin).arg(ch.manualMax)));
        // Ranging leaves the zoom at 1 and the full span in baseValue, 55 for -22.5 .. 32.5.
        QCOMPARE(ch.zoom, 1.0);
        QVERIFY(std::abs(ch.baseValue - (hi - lo)) < 1e-9);
    }
}

// Runs without a GUI application, so no widget may be created here. The .moc include is needed
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestWaveGeometry)
#include "tst_WaveGeometry.moc"
