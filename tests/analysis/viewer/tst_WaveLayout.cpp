/*
 * Checks the layout pass and the axis tick helpers against pixel positions worked out by hand. The
 * layout tests build a WaveScene with sceneOf, set zooms, offsets or modes on it, and call
 * WaveLayout::relayout, which writes rows, axis records, columns and margin back into the same
 * scene for the test to read. Inputs therefore have to be in place before that call. The tick
 * tests call AxisTicks directly with plain numbers, except the last one, which needs a laid-out
 * channel to compare tick positions with drawn values.
 */
#include "ViewerFixtures.h"

#include "analysis/AxisTicks.h"
#include "analysis/WaveLayout.h"
#include "analysis/WaveScene.h"

#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

// Channel rows, groups, axis records and columns of the layout pass, and the axis ticks.
class TestWaveLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and pairs a test with its table by the
    // _data suffix, so the two names have to change together.
    void rows_data();
    void rows();
    void axisColumnsAndMargin_data();
    void axisColumnsAndMargin();
    void groupAxisModeChangeLaysOutAgain();
    void niceTicks_data();
    void niceTicks();
    void spreadLabels_data();
    void spreadLabels();
    void labelDecimals_data();
    void labelDecimals();
    void normalisedTicksReadInUnitsOfTheExtreme();
};

namespace {

// Input for one channel. The defaults give an analog channel with no row offset, so a test names
// just what it varies.
struct ChannelSpec
{
    QString name;
    QString group;
    bool digital = false;
    double rowOffset = 0;
};

// Builds a scene that has not been laid out yet; the caller runs the layout after its own changes.
WaveScene sceneOf(const QList<ChannelSpec>& specs, int plotHeight, bool grouped)
{
    WaveScene scene;
    // The extra 97 px leave exactly plotHeight pixel rows for the plot: 301 gives 10 .. 310 with
    // both ends counted, a distance of 300 that divides evenly. The margin test relies on the
    // width of 700.
    scene.size = QSize(700, plotHeight + 45 + 52);
    scene.groupedLayout = grouped;
    for (const ChannelSpec& s : specs) {
        // A digital channel takes no group from its spec; an analog one gets samples on both sides
        // of zero.
        WaveChannel ch = s.digital ? digital(s.name, {0, 1, 0, 1}) : channel(s.name, s.group, {-1, 1});
        ch.rowOffset = s.rowOffset;
        scene.channels.append(ch);
    }
    return scene;
}

} // namespace

void TestWaveLayout::rows_data()
{
    QTest::addColumn<QList<QStringList>>("channels"); // name, group, "d" for digital, row offset
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("independentU");
    QTest::addColumn<QList<int>>("rows");           // top, bottom, label centre per channel
    QTest::addColumn<QList<double>>("offsetsAfter"); // row offsets kept afterwards

    const QList<QStringList> two = {{"U1", "waveU"}, {"U2", "waveI"}};
    QTest::newRow("single layout, plot 10 .. 310")
        << two << 301 << false << false << QList<int>{10, 160, 85, 160, 310, 235}
        << QList<double>{0, 0};
    // 10 + 7.5 = 17.5 rounds to 18 and 167.5 to 168, while the stored offset stays 7.5. The second
    // row does not move to make room.
    QTest::newRow("single layout: an offset moves only its row")
        << QList<QStringList>{{"U1", "waveU", "", "7.5"}, {"U2", "waveI"}} << 301 << false
        << false << QList<int>{18, 168, 93, 160, 310, 235} << QList<double>{7.5, 0};
    // 300 px: digital rows of min(28, max(14, 300 / 6)) = 28 px at the bottom.
    QTest::newRow("three analog and two digital rows")
        << QList<QStringList>{{"U1", "a"}, {"D1", "", "d"}, {"U2", "a"}, {"U3", "b"}, {"D2", "", "d"}}
        << 300 << false << false
        << QList<int>{10, 91, 50, 253, 281, 267, 91, 172, 131, 172, 253, 212, 281, 309, 295}
        << QList<double>{0, 0, 0, 0, 0};

    // Analog height 300, two groups: 145 px each; waveU has a 16 px header and 123 px of rows
    // plus one 6 px gap.
    const QList<QStringList> grouped = {{"U1", "waveU"}, {"I1", "waveI"}, {"U2", "waveU"}};
    // Both waveU channels use the whole band 26 .. 155, so their labels would coincide at its
    // middle. They go at thirds instead: 26 + 129 / 3 = 69 and 26 + 2 * 129 / 3 = 112.
    QTest::newRow("grouped, shared axis: one band, labels evenly spaced")
        << grouped << 301 << true << false
        << QList<int>{26, 155, 69, 181, 310, 245, 26, 155, 112} << QList<double>{0, 0, 0};
    QTest::newRow("grouped, independent axes: 62 and 61 px rows")
        << grouped << 301 << true << true
        << QList<int>{26, 88, 57, 181, 310, 245, 94, 155, 124} << QList<double>{0, 0, 0};
    // U1 has room below it, so 20.4 becomes a whole 20 and the row moves from 26 to 46. U2 already
    // ends at the group bottom, 155, so its 100 is cut to 0. The limited values are written back
    // to the channels.
    QTest::newRow("grouped, independent: offsets are clamped to the group and kept")
        << QList<QStringList>{{"U1", "waveU", "", "20.4"}, {"I1", "waveI"}, {"U2", "waveU", "", "100"}}
        << 301 << true << true << QList<int>{46, 108, 77, 181, 310, 245, 94, 155, 124}
        << QList<double>{20, 0, 0};
    QTest::newRow("grouped, shared: offsets are dropped")
        << QList<QStringList>{{"U1", "waveU", "", "20"}, {"I1", "waveI"}, {"U2", "waveU"}} << 301
        << true << false << QList<int>{26, 155, 69, 181, 310, 245, 26, 155, 112}
        << QList<double>{0, 0, 0};
}

void TestWaveLayout::rows()
{
    QFETCH(QList<QStringList>, channels);
    QFETCH(int, plotHeight);
    QFETCH(bool, grouped);
    QFETCH(bool, independentU);
    QFETCH(QList<int>, rows);
    QFETCH(QList<double>, offsetsAfter);
    QList<ChannelSpec> specs;
    // QStringList::value gives an empty string past the end, so short entries mean analog and
    // offset 0.
    for (const QStringList& c : channels)
        specs.append({c.value(0), c.value(1), c.value(2) == "d", c.value(3).toDouble()});
    WaveScene scene = sceneOf(specs, plotHeight, grouped);
    // The mode is put in the map directly, so the first layout pass already has to honour it.
    if (independentU)
        scene.groupAxisModes.insert("waveU", AxisRecord::Independent);
    WaveLayout::relayout(scene);
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        // Top, bottom and label go into one string so that a failure shows all three with the
        // channel name.
        const QString got = QStringLiteral("%1: %2 .. %3, label %4")
                                .arg(ch.name).arg(ch.rowTop).arg(ch.rowBottom).arg(scene.labelCenterY(ch));
        const QString want = QStringLiteral("%1: %2 .. %3, label %4")
                                 .arg(ch.name).arg(rows[3 * i]).arg(rows[3 * i + 1]).arg(rows[3 * i + 2]);
        QCOMPARE(got, want);
        QCOMPARE(ch.rowOffset, offsetsAfter[i]);
        if (ch.isDigital) {
            QCOMPARE(ch.axisIndex, -1);
            QCOMPARE(ch.viewMin, 0.0);
            QCOMPARE(ch.viewMax, 1.0);
        }
    }
    // The grouped tables list U1, I1, U2, so waveU is met first and must own axes[0]. A new
    // grouped entry has to keep these two groups in this order.
    if (grouped) {
        QCOMPARE(scene.axes.size(), 2);
        QCOMPARE(scene.axes[0].key, QStringLiteral("waveU"));
        QCOMPARE(scene.axes[0].top, 10);     // with the header band
        QCOMPARE(scene.axes[0].bottom, 155);
        QCOMPARE(scene.axes[0].mode, independentU ? 1 : 0);
        QCOMPARE(scene.axes[1].top, 165);    // 10 px below the first group
    }
}

void TestWaveLayout::axisColumnsAndMargin_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QList<double>>("zooms");
    QTest::addColumn<QList<double>>("offsets");
    QTest::addColumn<QList<int>>("columns"); // axis column per channel
    QTest::addColumn<int>("margin");

    QTest::newRow("rows one under the other share column 0")
        << false << QList<double>{1, 1, 1} << QList<double>{0, 0, 0} << QList<int>{0, 0, 0} << 90;
    // Unmoved rows are 100 px high, at 10, 110 and 210. The offsets bring them to 13 and 16 for
    // the second and third, so all three overlap and need three columns. The margin grows to 124;
    // one or two columns fit in 90.
    QTest::newRow("rows moved onto each other open columns")
        << false << QList<double>{1, 1, 1} << QList<double>{0, -97, -194} << QList<int>{0, 1, 2}
        << 124;
    QTest::newRow("shared axis: a zoomed member gets its own column")
        << true << QList<double>{2, 1, 1} << QList<double>{0, 0, 0} << QList<int>{1, 0, 0} << 90;
    // The two members at zoom 2 share column 0 and the one at zoom 3 moves out to column 1.
    QTest::newRow("shared axis follows the zoom when no member is unzoomed")
        << true << QList<double>{2, 2, 3} << QList<double>{0, 0, 0} << QList<int>{0, 0, 1} << 90;
}

void TestWaveLayout::axisColumnsAndMargin()
{
    QFETCH(bool, grouped);
    QFETCH(QList<double>, zooms);
    QFETCH(QList<double>, offsets);
    QFETCH(QList<int>, columns);
    QFETCH(int, margin);
    WaveScene scene = sceneOf({{"U1", "V"}, {"U2", "V"}, {"U3", "V"}}, 301, grouped);
    for (int i = 0; i < 3; ++i) {
        scene.channels[i].zoom = zooms[i];
        scene.channels[i].rowOffset = offsets[i];
    }
    WaveLayout::relayout(scene);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(scene.channels[i].axisColumn, columns[i]);
    QCOMPARE(scene.axisMargin, margin);
    // The new margin narrows the plot from the next pass on.
    QCOMPARE(scene.plotRect().width(), 700 - 130 - margin);
}

void TestWaveLayout::groupAxisModeChangeLaysOutAgain()
{
    WaveScene scene = sceneOf({{"U1", "waveU"}, {"U2", "waveU"}}, 301, true);
    WaveLayout::relayout(scene);
    // The return value tells whether anything changed, so asking for the present mode gives false.
    QVERIFY(!WaveLayout::setGroupAxisMode(scene, "waveU", AxisRecord::Shared)); // already shared
    QCOMPARE(scene.channels[1].rowTop, scene.channels[0].rowTop);
    // No relayout call follows: the setter has to update the rows and axis records itself.
    QVERIFY(WaveLayout::setGroupAxisMode(scene, "waveU", AxisRecord::Independent));
    QCOMPARE(scene.axes.first().mode, int(AxisRecord::Independent));
    QVERIFY(scene.channels[1].rowTop > scene.channels[0].rowBottom);
}

void TestWaveLayout::niceTicks_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("px");
    QTest::addColumn<QList<double>>("ticks");

    // Steps of 1 would give 11 ticks, above the limit of 9, so the step becomes 2 with 6 ticks.
    QTest::newRow("steps of 2") << 0.0 << 10.0 << 190.0 << QList<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("under 38 px: the ends") << 0.0 << 10.0 << 30.0 << QList<double>{0, 10};
    QTest::newRow("under 38 px across 0: ends and 0") << -3.0 << 5.0 << 20.0 << QList<double>{-3, 0, 5};
    QTest::newRow("steps of 0.2") << 0.0 << 1.0 << 200.0 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0};
    // Ticks are multiples of the step inside the range, so neither -230 nor 310 appears. Steps of
    // 50 would give 11 ticks.
    QTest::newRow("steps of 100 from a non-round start")
        << -230.0 << 310.0 << 300.0 << QList<double>{-200, -100, 0, 100, 200, 300};
    // Equal ends still give two ticks, so callers get a pair even without a span.
    QTest::newRow("empty range") << 5.0 << 5.0 << 100.0 << QList<double>{5, 5};
    QTest::newRow("no pixels") << 0.0 << 1.0 << 0.0 << QList<double>{0, 1};
}

void TestWaveLayout::niceTicks()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, px);
    QFETCH(QList<double>, ticks);
    const QList<double> got = AxisTicks::niceTicks(lo, hi, px);
    QCOMPARE(got.size(), ticks.size());
    // The tolerance is absolute because QCOMPARE on doubles is relative and would reject a tiny
    // rounding residue where 0 is expected. The count limit below starts at 38 px since the
    // short-axis case across 0 returns 3 ticks at 20 px, where the formula allows 2.
    for (int i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::abs(got[i] - ticks[i]) < 1e-9, qPrintable(QString::number(got[i])));
    // Never more than one tick per 19 px (and 9 at most).
    if (px >= 38)
        QVERIFY(got.size() <= std::min(9, int(px / 19) + 1));
}

void TestWaveLayout::spreadLabels_data()
{
    QTest::addColumn<QList<int>>("ys");
    QTest::addColumn<QList<int>>("spread");
    QTest::addColumn<QList<double>>("values"); // values in the new row order

    // Labels need 14 px between them. The middle one stays at 105 and the others move to 105 - 14
    // = 91 and 105 + 14 = 119.
    QTest::newRow("crowded rows spread around their centre")
        << QList<int>{100, 105, 110} << QList<int>{91, 105, 119} << QList<double>{0, 1, 2};
    // Values travel with their positions: y 100 belongs to value 1, 105 to 2 and 110 to 0, hence
    // 1, 2, 0.
    QTest::newRow("out of order: sorted first")
        << QList<int>{110, 100, 105} << QList<int>{91, 105, 119} << QList<double>{1, 2, 0};
    QTest::newRow("far apart: unchanged")
        << QList<int>{10, 40, 90} << QList<int>{10, 40, 90} << QList<double>{0, 1, 2};
    QTest::newRow("one label: unchanged") << QList<int>{50} << QList<int>{50} << QList<double>{0};
}

void TestWaveLayout::spreadLabels()
{
    QFETCH(QList<int>, ys);
    QFETCH(QList<int>, spread);
    QFETCH(QList<double>, values);
    QList<double> v;
    // Each value is its original index, so the result shows how the labels were reordered.
    for (int i = 0; i < ys.size(); ++i)
        v.append(i);
    // Both lists are changed in place.
    AxisTicks::spreadLabels(v, ys);
    QCOMPARE(ys, spread);
    QCOMPARE(v, values);
}

void TestWaveLayout::labelDecimals_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<int>("decimals");
    QTest::newRow("halves") << QList<double>{0, 0.5, 1.0} << 1;
    QTest::newRow("twenties") << QList<double>{0, 20, 40} << 0;
    QTest::newRow("thousandths") << QList<double>{0, 0.002, 0.004} << 3;
    // A step of 0.00002 would need five decimals; the result stops at 4.
    QTest::newRow("tiny steps") << QList<double>{0, 0.00002} << 4;
    // A single tick has no step to derive decimals from, so 0.25 gives 0.
    QTest::newRow("one tick") << QList<double>{0.25} << 0;
}

void TestWaveLayout::labelDecimals()
{
    QFETCH(QList<double>, ticks);
    QFETCH(int, decimals);
    QCOMPARE(AxisTicks::labelDecimals(ticks), decimals);
}

void TestWaveLayout::normalisedTicksReadInUnitsOfTheExtreme()
{
    WaveScene scene = sceneOf({{"U1", "V"}}, 301, false);
    scene.channels[0].samples = {-230, 310, 0};
    scene.normalized = true;
    WaveLayout::relayout(scene);
    const WaveChannel& ch = scene.channels[0];
    // The divisor is the largest magnitude, 310, not the span of 540.
    QCOMPARE(scene.normDivisor(ch), 310.0);
    QList<double> values;
    QList<int> ys;
    int yTop = 0;
    int yBottom = 0;
    // The range goes in as channel values, -310 .. 310, while the ticks come back divided by 310,
    // within -1 .. 1.
    AxisTicks::computeAxisTicks(scene, ch, -310, 310, ch.rowTop, ch.rowBottom, values, ys, yTop,
                                yBottom);
    // Without this check an empty result would skip the loop and pass.
    QVERIFY(values.size() >= 3);
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY(values[i] >= -1 - 1e-9 && values[i] <= 1 + 1e-9);
        // Each tick sits where the channel value tick x 310 is drawn.
        QCOMPARE(ys[i], int(scene.valueToY(ch, values[i] * 310) + 0.5));
        QVERIFY(ys[i] >= yTop && ys[i] <= yBottom);
    }
}

// Runs with a QCoreApplication, so the tests need no display. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestWaveLayout)
#include "tst_WaveLayout.moc"
