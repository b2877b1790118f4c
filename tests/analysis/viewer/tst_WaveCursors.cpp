/*
 * Builds small WaveScene objects in memory, changes them with the WaveCursors functions and
 * compares the resulting cursor lists, readout texts and samples with values worked out by hand.
 * The scene carries the state from one call to the next, and each test makes its own, so the tests
 * do not depend on their order. The tests that pass pixel positions run WaveLayout::relayout
 * first, because the rows they aim at come from there. Cursor indices count from 0, while the
 * readouts name the same cursors from C1.
 */
#include "ViewerFixtures.h"

#include "analysis/WaveCursors.h"
#include "analysis/WaveLayout.h"
#include "analysis/WaveScene.h"

#include <QtTest>

using namespace ViewerFixtures;

// Vertical and horizontal cursors: where they are placed, what their readouts show, how removal
// renumbers them and how clipping to two cursors trims the channels.
class TestWaveCursors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot named like a test plus _data first and then the test once per row it
    // adds, so the two names must stay in step.
    void verticalCursorIsKeptWithinTheData_data();
    void verticalCursorIsKeptWithinTheData();
    void readoutShowsTheSampleAtOrBeforeTheCursor();
    void removalRenumbersAndClearsOnlyTheRemovedHighlight();
    void horizontalCursorAtAPointIsInChannelUnits();
    void horizontalCursorPrefersTheAnalogRow();
    void clipToCursorsTrimsEveryChannel();
};

void TestWaveCursors::verticalCursorIsKeptWithinTheData_data()
{
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("stored");

    // View 0 .. 10 s; the channel has 1000 samples at 100 Hz (10 s).
    QTest::newRow("no channel, inside the view") << false << 7.5 << 7.5;
    // Without a channel the end of the view is the limit, so 12.0 is stored as 10.0.
    QTest::newRow("no channel, beyond the view end") << false << 12.0 << 10.0;
    QTest::newRow("inside the data") << true << 7.5 << 7.5;
    QTest::newRow("beyond the data") << true << 12.0 << 10.0;
    QTest::newRow("before the start") << true << -3.0 << 0.0;
}

void TestWaveCursors::verticalCursorIsKeptWithinTheData()
{
    QFETCH(bool, withChannel);
    QFETCH(double, requested);
    QFETCH(double, stored);
    WaveScene scene;
    if (withChannel)
        scene.channels.append(channel("U1", "V", QList<double>(1000, 0.0), 100.0));
    WaveCursors::addVerticalCursor(scene, requested, false);
    QCOMPARE(scene.verticalCursors.size(), 1);
    QCOMPARE(scene.verticalCursors[0].time, stored);
    QVERIFY(scene.verticalCursors[0].visible);
    QCOMPARE(scene.verticalCursors[0].tagY, -1.0);
}

void TestWaveCursors::readoutShowsTheSampleAtOrBeforeTheCursor()
{
    WaveScene scene;
    // The value is half the index, so a readout tells which sample was taken: 7.000 V is sample 14
    // and 25.000 V is sample 50.
    QList<double> ramp(100);
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = i * 0.5;
    scene.channels = {channel("U1", "V", ramp, 1000.0), channel("I1", "A", {7, 8, 9}, 1000.0)};
    WaveChannel hidden = channel("U2", "V", ramp, 1000.0);
    hidden.visible = false;
    scene.channels.append(hidden);

    WaveCursors::addVerticalCursor(scene, 0.0149, false); // sample 14, not 15
    WaveCursors::addVerticalCursor(scene, 0.05, false);   // past the end of I1: its last sample
    // 0.0149 s x 1000 Hz = 14.9 is cut down to sample 14. I1 has three samples, so this cursor too
    // lies past its end and shows its last value, 9.
    QList<WaveCursors::ReadoutLine> first = WaveCursors::readoutLines(scene, 0);
    QCOMPARE(first.size(), 2); // no ΔT row for C1, nothing for the hidden channel
    QCOMPARE(first[0].text, QStringLiteral("C1 U1=7.000V"));
    QCOMPARE(first[1].text, QStringLiteral("C1 I1=9.000A"));

    scene.verticalCursors[0].visible = false; // the ΔT row still counts from C1
    const QList<WaveCursors::ReadoutLine> second = WaveCursors::readoutLines(scene, 1);
    QCOMPARE(second.size(), 3);
    QCOMPARE(second[0].text, QStringLiteral("C2 U1=25.000V"));
    QCOMPARE(second[1].text, QStringLiteral("C2 I1=9.000A"));
    // 0.05 - 0.0149 = 0.0351 s, measured from C1 and written with four decimals.
    QCOMPARE(second[2].text, QStringLiteral("ΔT(C1→C2)=0.0351 s"));
    QVERIFY(second[2].bold);
}

void TestWaveCursors::removalRenumbersAndClearsOnlyTheRemovedHighlight()
{
    WaveScene scene;
    scene.channels = {channel("U1", "V", QList<double>(100, 1.0), 10.0)};
    for (double t : {1.0, 2.0, 4.0})
        WaveCursors::addVerticalCursor(scene, t, false);
    scene.activeVerticalCursor = 2;
    QVERIFY(WaveCursors::removeVerticalCursor(scene, 0));
    QCOMPARE(scene.activeVerticalCursor, 2); // another cursor was removed: index kept as it was
    // The cursors left stand at 2.0 s and 4.0 s and are now C1 and C2, since the name follows from
    // the position in the list: 4.0 - 2.0 = 2.0 s.
    QCOMPARE(WaveCursors::readoutLines(scene, 1).last().text, QStringLiteral("ΔT(C1→C2)=2.0000 s"));
    QVERIFY(WaveCursors::removeVerticalCursor(scene, 1));
    QCOMPARE(scene.verticalCursors.size(), 1);
    // The one cursor left is made the active one, so that its own removal shows the highlight
    // going back to -1.
    scene.activeVerticalCursor = 0;
    QVERIFY(!WaveCursors::removeVerticalCursor(scene, 5));
    QVERIFY(WaveCursors::removeVerticalCursor(scene, 0));
    QCOMPARE(scene.activeVerticalCursor, -1);

    WaveCursors::addHorizontalCursor(scene, 0, 1.0);
    WaveCursors::addHorizontalCursor(scene, 7, 2.0); // index not checked
    // The checked variant refuses channel 7 of a one-channel scene and adds nothing, so the list
    // holds two cursors and index 1 is the one on channel 7.
    QVERIFY(!WaveCursors::addHorizontalCursorChecked(scene, 7, 2.0));
    scene.activeHorizontalCursor = 1;
    QVERIFY(WaveCursors::removeHorizontalCursor(scene, 1));
    QCOMPARE(scene.activeHorizontalCursor, -1);
    QCOMPARE(scene.horizontalCursors.size(), 1);

    // The two entries differ in their time and their last member; the one with true there is the
    // one removeAutoCursors takes out.
    scene.verticalCursors.append({1.0, true, -1, true});
    scene.verticalCursors.append({2.0, true, -1, false});
    WaveCursors::removeAutoCursors(scene);
    QCOMPARE(scene.verticalCursors.size(), 1);
    QCOMPARE(scene.verticalCursors[0].time, 2.0);
}

void TestWaveCursors::horizontalCursorAtAPointIsInChannelUnits()
{
    WaveScene scene;
    scene.size = QSize(700, 398); // plot 10 .. 310
    scene.groupedLayout = false;
    scene.channels = {channel("U1", "V", {-230, 310, 0})};
    // Values are divided by the largest magnitude, 310, so 155 becomes 0.5. The middle of the row,
    // y 160, stands for 0; y 94 is 66 pixels above it, so 1.0 takes 132 pixels and 18 stay free at
    // either end of the row.
    scene.normalized = true;
    WaveLayout::relayout(scene);
    const WaveChannel& ch = scene.channels[0];
    // Row 10 .. 310, normalised range -1 .. 1: y 94 is the normalised value 0.5, 155 V.
    QVERIFY(WaveCursors::addHorizontalCursorAt(scene, QPoint(300, 94)));
    QCOMPARE(scene.horizontalCursors[0].channel, 0);
    QVERIFY(std::abs(scene.horizontalCursors[0].value - 155.0) < 1e-9);
    // Drawn at the same place with or without normalisation of the view.
    QVERIFY(std::abs(scene.valueToY(ch, scene.horizontalCursors[0].value) - 94) < 1e-9);
    QVERIFY(!WaveCursors::addHorizontalCursorAt(scene, QPoint(20, 94))); // left of the plot
}

void TestWaveCursors::horizontalCursorPrefersTheAnalogRow()
{
    WaveScene scene;
    scene.size = QSize(700, 398);
    scene.groupedLayout = false;
    // The digital channel is put first in the list, so taking the first row that contains the
    // point would give index 0 and fail the test.
    WaveChannel d = digital("D1", {0, 1});
    scene.channels = {d, channel("U1", "V", {0, 10})};
    WaveLayout::relayout(scene);
    // Force both rows over the same pixels: the analog channel wins.
    scene.channels[0].rowTop = scene.channels[1].rowTop;
    scene.channels[0].rowBottom = scene.channels[1].rowBottom;
    const int y = (scene.channels[1].rowTop + scene.channels[1].rowBottom) / 2;
    QVERIFY(WaveCursors::addHorizontalCursorAt(scene, QPoint(300, y)));
    QCOMPARE(scene.horizontalCursors[0].channel, 1);
    // A hidden channel no longer counts although its row bounds are unchanged, so the digital
    // channel takes the second cursor.
    scene.channels[1].visible = false;
    QVERIFY(WaveCursors::addHorizontalCursorAt(scene, QPoint(300, y)));
    QCOMPARE(scene.horizontalCursors[1].channel, 0);
}

void TestWaveCursors::clipToCursorsTrimsEveryChannel()
{
    WaveScene scene;
    QList<double> ramp(100);
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = i;
    scene.channels = {channel("U1", "V", ramp, 10.0), channel("I1", "A", {1, 2, 3}, 10.0)};
    scene.faultTimes = {2.0};
    WaveCursors::addHorizontalCursor(scene, 0, 5.0);
    // The later time is added first, so clipToCursors has to order the two itself. 6.05 s x 10 Hz
    // = 60.5 becomes sample 60 and 2.0 s sample 20; both ends are kept, which gives 60 - 20 + 1 =
    // 41 samples.
    WaveCursors::addVerticalCursor(scene, 6.05, false);
    WaveCursors::addVerticalCursor(scene, 2.0, false);
    // Read before the refused clip as well, so the +1 at the end also shows that the refused call
    // did not count as a change of the data.
    const qint64 generation = scene.dataGeneration;

    QVERIFY(WaveCursors::clipToCursors(scene, 0, 3).isEmpty()); // no cursor 3: nothing
    QCOMPARE(scene.channels[0].samples.size(), 100);

    QCOMPARE(WaveCursors::clipToCursors(scene, 0, 1), QStringLiteral("Clipped to 2.000~6.050s"));
    QCOMPARE(scene.channels[0].samples.size(), 41); // samples 20 .. 60
    QCOMPARE(scene.channels[0].samples.first(), 20.0);
    QCOMPARE(scene.channels[0].samples.last(), 60.0);
    QCOMPARE(scene.channels[1].samples.size(), 3); // both ends on its last sample: unchanged
    // Vertical cursors and fault times are positions on the old time axis and are dropped; a
    // horizontal cursor holds a value and stays.
    QVERIFY(scene.verticalCursors.isEmpty());
    QVERIFY(scene.faultTimes.isEmpty());
    QCOMPARE(scene.horizontalCursors.size(), 1);
    QCOMPARE(scene.dataGeneration, generation + 1);
    // The new time axis starts at 0 and ends after the samples of U1: 41 / 10 Hz = 4.1 s.
    QCOMPARE(scene.viewStart, 0.0);
    QCOMPARE(scene.viewEnd, 4.1);
}

// The scene is plain data without a widget, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestWaveCursors)
#include "tst_WaveCursors.moc"
