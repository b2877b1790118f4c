/*
 * Drives a shown WavePlotWidget with synthesized input and checks the outcome in its scene and
 * signals. Each test function, and each row of a data-driven one, gets a new viewer from init()
 * and loses it in cleanup(), so no viewer state carries over. The handlers and the pixel helpers
 * read the layout of the last frame, so a test renders one after a change and before it computes
 * positions. Events are handled before the sending call returns, which lets the checks follow
 * directly. MenuDriver walks the context menu, and ModalAnswerer replies to the dialogs that its
 * entries open.
 */
#include "MenuDriver.h"
#include "ModalAnswerer.h"
#include "ViewerFixtures.h"

#include "analysis/WaveHitTests.h"
#include "analysis/WavePlotWidget.h"

#include <QClipboard>
#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

namespace {

// Three constant channels of 10 s at 1280 samples/s: U1 and U2 share the group "waveU", I1 is
// alone in "waveI". A constant curve runs through the middle of its row.
void fill(WavePlotWidget& w)
{
    // 12800 samples at 1280 per second give exactly 10 s, the length that the Home and overview
    // checks count on. Since the values are constant, a curve can be hit at any x of the plot.
    w.clear();
    WaveChannel u1 = channel("U1", "waveU", QList<double>(12800, 10.0), 1280.0);
    WaveChannel u2 = channel("U2", "waveU", QList<double>(12800, -10.0), 1280.0);
    u2.color = QColor(100, 149, 237);
    WaveChannel i1 = channel("I1", "waveI", QList<double>(12800, 2.0), 1280.0);
    i1.color = QColor(255, 100, 100);
    w.addChannel(u1);
    w.addChannel(u2);
    w.addChannel(i1);
    // The pan and cursor-clamp tests compute with this 2 s window: changing it changes their
    // expected numbers.
    w.setViewRange(0, 2);
}

// The tolerance is absolute, which suits seconds and small channel values; pixel results get a
// wider one where they are compared.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// A pointer move without a button (QTest moves the real pointer for that, which arrives later).
void hover(QWidget* w, const QPoint& p)
{
    // The first NoButton is the button that caused the event, the second the buttons held down.
    // With neither, the viewer sees a plain move and not a drag.
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

// The viewer driven by synthesized mouse, wheel and key events and its real context menu.
class TestWaveInteraction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyBindings_data();
    void keyBindings();
    void escapeLeavesLabelFineTuning();
    void menuListsItsEntriesInOrder();
    void menuEntries_data();
    void menuEntries();
    void menuStaysClosedWithoutChannels();

    void dragOnEmptyGroundPansAndAClickDeselects();
    void wheelZoomsAroundThePointer();
    void ctrlWheelZoomsTheSelectedCurve();
    void doubleClicksAddCursors();
    void verticalCursorDragStopsAtTheViewEnd();
    void cursorTagAndHorizontalLabelDrags();
    void horizontalCursorDragKeepsChannelUnits();
    void curveDragMovesItsRowAndRendersTheCurvesAgain();
    void labelFineTuning();
    void readoutBoxStaysInsideTheWidget();
    void overviewPressRecentresAndEdgesKeepAMinimum();
    void anyPressClosesTheTips();

private:
    // A frame, so that the layout the handlers read is the one shown.
    void frame() { m_viewer->grabFramebuffer(); }
    // Pixel at the fractions fx and fy of the plot, (0, 0) being its top left corner. The result
    // is cut to whole pixels, so tests compare with xToTime() of that pixel and not with the
    // fraction.
    QPoint plotPoint(double fx, double fy) const;
    // y of the channel's first sample, which is where the whole curve runs when it is constant.
    // The channel must have samples.
    int rowCentre(int channel) const;

    // Has no parent: init() creates it and cleanup() must delete it.
    WavePlotWidget* m_viewer = nullptr;
    // Messages since init() or the last clear(), oldest first, empty ones included.
    QStringList m_status;
};

// Runs before each test function and each data row. Fixed positions in the tests, such as (60,
// 300) or (990, 300), count on the size of 1000 x 600.
void TestWaveInteraction::init()
{
    m_viewer = new WavePlotWidget;
    m_viewer->resize(1000, 600);
    fill(*m_viewer);
    m_status.clear();
    // Connected after fill(), so anything reported while loading stays out of the list.
    connect(m_viewer, &WavePlotWidget::statusMessage, this, [this](const QString& s) { m_status << s; });
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    frame();
}

// Qt Test calls this after a failed test as well, so a QVERIFY that returns early does not leak
// the viewer.
void TestWaveInteraction::cleanup()
{
    delete m_viewer;
    m_viewer = nullptr;
}

QPoint TestWaveInteraction::plotPoint(double fx, double fy) const
{
    const QRect plot = m_viewer->scene().plotRect();
    return QPoint(plot.left() + int(fx * plot.width()), plot.top() + int(fy * plot.height()));
}

int TestWaveInteraction::rowCentre(int channel) const
{
    const WaveChannel& ch = m_viewer->scene().channels[channel];
    return int(m_viewer->scene().valueToY(ch, ch.samples.first()));
}

// The rows start from the state that keyBindings() prepares: view 2 .. 6, one cursor of each kind
// and U1 zoomed to 1.15. Each row gives view, cursor counts, zooms, ranges and status afterwards,
// so a key with an extra effect on one of them fails too.
void TestWaveInteraction::keyBindings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("mouseInPlot");
    QTest::addColumn<int>("selected");     // channel selected before the key, -1 none
    QTest::addColumn<QPointF>("view");     // view afterwards
    QTest::addColumn<int>("vertical");     // vertical cursors afterwards (one before)
    QTest::addColumn<int>("horizontal");   // horizontal cursors afterwards (one before)
    QTest::addColumn<QList<double>>("zooms");
    QTest::addColumn<QList<bool>>("ranged");
    QTest::addColumn<QString>("status");   // "-": no status message

    const QPointF view(2, 6);
    const QList<double> zoomed{1.15, 1, 1}; // U1 starts zoomed
    const QList<bool> none{false, false, false};
    const int no = int(Qt::NoModifier);
    // Zooming in keeps 0.85 of the 4 s view, 3.4 s about the centre at 4 s. Zooming out multiplies
    // by 1.15, giving 4.6 s, so the two steps do not cancel exactly.
    QTest::newRow("+ zooms in about the centre") << int(Qt::Key_Plus) << no << false << -1 << QPointF(2.3, 5.7) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("= zooms in too") << int(Qt::Key_Equal) << no << false << -1 << QPointF(2.3, 5.7) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("- zooms out") << int(Qt::Key_Minus) << no << false << -1 << QPointF(1.7, 6.3) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("Left moves 10 % earlier") << int(Qt::Key_Left) << no << false << -1 << QPointF(1.6, 5.6) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("Right moves 10 % later") << int(Qt::Key_Right) << no << false << -1 << QPointF(2.4, 6.4) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("Home shows the first channel") << int(Qt::Key_Home) << no << false << -1 << QPointF(0, 10) << 1 << 1 << zoomed << none << "-";
    QTest::newRow("A adds a cursor under the pointer") << int(Qt::Key_A) << no << true << -1 << view << 2 << 1 << zoomed << none << "-";
    QTest::newRow("A outside the plot: at the view centre") << int(Qt::Key_A) << no << false << -1 << view << 2 << 1 << zoomed << none << "-";
    QTest::newRow("C clears every cursor") << int(Qt::Key_C) << no << false << -1 << view << 0 << 0 << zoomed << none << "-";
    QTest::newRow("Ctrl+C copies the picture") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << -1 << view << 1 << 1 << zoomed << none
                                       << "Copied the White background image to the clipboard";
    QTest::newRow("F names the context menu entry") << int(Qt::Key_F) << no << false << -1 << view << 1 << 1 << zoomed << none << "Right-click the plot: FFT analysis (Spectrum)";
    QTest::newRow("M says there is none") << int(Qt::Key_M) << no << false << -1 << view << 1 << 1 << zoomed << none << "No math operations in this viewer: right-click the plot for its analyses";
    QTest::newRow("P names the context menu entry") << int(Qt::Key_P) << no << false << -1 << view << 1 << 1 << zoomed << none << "Right-click the plot: Phasor diagram";
    QTest::newRow("H adds a level cursor under the pointer") << int(Qt::Key_H) << no << true << -1 << view << 1 << 2 << zoomed << none << "-";
    QTest::newRow("H outside the plot: on the overview channel") << int(Qt::Key_H) << no << false << -1 << view << 1 << 2 << zoomed << none << "-";
    // O takes back the vertical zoom along with the offsets: U1 goes from 1.15 to 1.
    QTest::newRow("O resets the offsets") << int(Qt::Key_O) << no << false << -1 << view << 1 << 1 << QList<double>{1, 1, 1} << none << "-";
    QTest::newRow("Shift+R ranges every channel") << int(Qt::Key_R) << int(Qt::ShiftModifier) << false << -1 << view << 1 << 1 << QList<double>{1, 1, 1}
                                          << QList<bool>{true, true, true} << "-";
    // U2 is selected, yet U1 is ranged with it because they share an axis, and loses its zoom of
    // 1.15. I1 in the other group stays as it was.
    QTest::newRow("R ranges the selected channel's shared group") << int(Qt::Key_R) << no << false << 1 << view << 1 << 1 << QList<double>{1, 1, 1}
                                                          << QList<bool>{true, true, false} << "-";
    QTest::newRow("R without a selection does nothing") << int(Qt::Key_R) << no << false << -1 << view << 1 << 1 << zoomed << none << "-";
    // The selected channel's new zoom, 1 * 1.15, is given to the whole group. U1 is set to it and
    // not multiplied, otherwise it would reach 1.15 * 1.15 = 1.3225.
    QTest::newRow("Up zooms the selected shared axis") << int(Qt::Key_Up) << no << false << 1 << view << 1 << 1 << QList<double>{1.15, 1.15, 1} << none << "-";
    QTest::newRow("Down zooms out the selected shared axis") << int(Qt::Key_Down) << no << false << 1 << view << 1 << 1 << QList<double>{1 / 1.15, 1 / 1.15, 1} << none << "-";
    // I1 shares its axis with no other channel, so U1 just keeps the 1.15 of the setup.
    QTest::newRow("Up on a channel alone in its group") << int(Qt::Key_Up) << no << false << 2 << view << 1 << 1 << QList<double>{1.15, 1, 1.15} << none << "-";
    QTest::newRow("Ctrl+S is not a key of the viewer") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << -1 << view << 1 << 1 << zoomed << none << "-";
    QTest::newRow("Esc without export or fine-tuning does nothing") << int(Qt::Key_Escape) << no << false << -1 << view << 1 << 1 << zoomed << none << "-";
}

void TestWaveInteraction::keyBindings()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, mouseInPlot);
    QFETCH(int, selected);
    QFETCH(QPointF, view);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    QFETCH(QList<double>, zooms);
    QFETCH(QList<bool>, ranged);
    QFETCH(QString, status);

    WavePlotWidget& w = *m_viewer;
    // This cursor lies outside the view set below. It still counts, and C has to remove it too.
    w.addVerticalCursor(0.5, false);
    w.addHorizontalCursor(0, 10.0);
    w.setViewRange(2, 6);
    frame();
    // U1 zoomed by one Ctrl+wheel step, as a user would.
    w.selectChannel(0);
    const QPoint inPlot = plotPoint(0.25, 0.3); // in the rows of group waveU
    // An angle delta of 120 is one notch of an ordinary wheel. Ctrl+wheel works on the selected
    // channel, hence selectChannel(0) before it; the row's own selection is set afterwards.
    QWheelEvent wheel(inPlot, w.mapToGlobal(inPlot), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &wheel);
    w.selectChannel(selected);
    // A and H go by the last pointer position. (60, 300) is left of the plot, which makes them
    // fall back to the view centre and the overview channel.
    hover(&w, mouseInPlot ? inPlot : QPoint(60, 300));
    frame();
    // The Ctrl+wheel step above reports its zoom. Clearing the list and the clipboard here makes
    // sure that what is found later came from the key under test.
    m_status.clear();
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const WaveScene& scene = w.scene();
    QVERIFY2(near(scene.viewStart, view.x()) && near(scene.viewEnd, view.y()),
             qPrintable(QStringLiteral("%1 .. %2").arg(scene.viewStart).arg(scene.viewEnd)));
    QCOMPARE(scene.verticalCursors.size(), vertical);
    QCOMPARE(scene.horizontalCursors.size(), horizontal);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(std::abs(scene.channels[i].zoom - zooms[i]) < 1e-9,
                 qPrintable(QStringLiteral("zoom %1: %2").arg(i).arg(scene.channels[i].zoom)));
        QCOMPARE(scene.channels[i].manualRange, ranged[i]);
    }
    if (status == "-")
        QVERIFY2(m_status.isEmpty(), qPrintable(m_status.join('|')));
    else
        QCOMPARE(m_status, QStringList{status});

    if (key == Qt::Key_A && vertical == 2) {
        // The fallback 4.0 is the middle of the view, (2 + 6) / 2.
        const double expected = mouseInPlot ? scene.xToTime(inPlot.x()) : 4.0; // else the view centre
        QVERIFY(near(scene.verticalCursors.last().time, expected));
    }
    if (key == Qt::Key_H && horizontal == 2) {
        const HorizontalCursor& added = scene.horizontalCursors.last();
        if (mouseInPlot) {
            QCOMPARE(added.channel, WaveHitTests::channelAtY(scene, inPlot.y()));
        } else {
            QCOMPARE(added.channel, 0); // the overview channel: the first one with samples
            const WaveChannel& ch = scene.channels[0];
            // With the pointer outside the plot, the level is the middle of the channel's visible
            // range.
            QVERIFY(near(added.value, (ch.viewMax + ch.viewMin) / 2));
        }
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_C) {
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        // The bottom left corner lies outside the plot and shows the plain background. The mask
        // drops the alpha byte of the pixel.
        QCOMPARE(copied.pixel(1, copied.height() - 1) & 0xFFFFFF, 0xFFFFFFu);
    }
}

void TestWaveInteraction::escapeLeavesLabelFineTuning()
{
    WavePlotWidget& w = *m_viewer;
    // The labels stand left of the plot, so x = 60 at the label's centre height hits the one of
    // I1.
    const QPoint label(60, w.scene().labelCenterY(w.scene().channels[2]));
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, label);
    QCOMPARE(w.scene().labelTuneChannel, 2);
    m_status.clear();
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.scene().labelTuneChannel, -1);
    // Leaving sends a single empty message in place of the hint shown on entry.
    QCOMPARE(m_status, QStringList{QString()});
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestWaveInteraction::menuListsItsEntriesInOrder()
{
    WavePlotWidget& w = *m_viewer;
    w.addVerticalCursor(0.5, false);
    frame();
    MenuDriver menu;
    const int x = int(w.scene().timeToX(0.5));
    // An empty path records the menu without choosing an entry. The point lies on the cursor line
    // and in the rows of waveU, which brings up both the entry to delete C1 and the axis-mode
    // submenu.
    QVERIFY(menu.choose(&w, QPoint(x, rowCentre(0) + 3), {}));
    QStringList texts;
    for (const MenuDriver::Entry& e : menu.topLevel)
        texts << e.text;
    const QStringList expected = {
        "Grouped layout", "-", "-", "Y-axis mode within the group - waveU", "Add cursor (A)",
        "Add horizontal cursor (H)", "Clear all cursors (C)", "Delete this cursor (C1)", "-",
        "Auto range (all) (Shift+R)", "Reset vertical offsets (O)", "-", "Export image... (Ctrl+S)",
        "Export image (white background)...", "Copy image to clipboard (Ctrl+C)",
        "Export CSV... (Ctrl+E)", "-", "FFT analysis (Spectrum)", "Phasor diagram (P)", "-",
        "Reset time view (Home)", "Normalize to extrema"};
    QCOMPARE(texts, expected);
    QVERIFY(menu.topLevel[0].checkable && menu.topLevel[0].checked);
    QVERIFY(menu.topLevel.last().checkable && !menu.topLevel.last().checked);
    // Index 17 is the FFT entry; separators count as entries.
    QVERIFY(menu.topLevel[17].enabled);

    // Outside the groups' rows there is no axis-mode submenu; only RMS-level channels: no FFT.
    w.clear();
    WaveChannel rms = channel("Urms1", "V", {1, 2, 3}, 10.0);
    rms.kind = WaveChannel::RmsLevel;
    w.addChannel(rms);
    frame();
    // y = 580 is below all rows. choose() returns false because the entry is disabled, and opened
    // tells this apart from a menu that did not come up.
    QVERIFY(!menu.choose(&w, QPoint(60, 580), {"FFT analysis (Spectrum)"}));
    QVERIFY(menu.opened);
    // The entry moves from index 4 to 2, since the submenu is gone together with one separator.
    QCOMPARE(menu.topLevel[2].text, QStringLiteral("Add cursor (A)"));
    for (const MenuDriver::Entry& e : menu.topLevel)
        if (e.text == "FFT analysis (Spectrum)")
            QVERIFY(!e.enabled);
}

// path holds the entry texts to follow, where says what lies under the click, and check names the
// branch of menuEntries() that judges the outcome. A new check name needs a branch there, or its
// row ends in QFAIL.
void TestWaveInteraction::menuEntries_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("where"); // plot, vcursor, hcursor, outside
    QTest::addColumn<QString>("check");

    QTest::newRow("grouped layout off") << QStringList{"Grouped layout"} << "plot" << "grouped";
    QTest::newRow("independent axes for the group")
        << QStringList{"Y-axis mode within the group - waveU", "Independent Y axes (own axis each, evenly spaced)"}
        << "plot" << "independent";
    QTest::newRow("shared axis again")
        << QStringList{"Y-axis mode within the group - waveU", "Shared Y axis (one common axis)"} << "plot"
        << "shared";
    QTest::newRow("add cursor") << QStringList{"Add cursor (A)"} << "plot" << "addCursor";
    // The entry can still be chosen out here, but it must not add a cursor.
    QTest::newRow("add cursor outside the plot") << QStringList{"Add cursor (A)"} << "outside" << "nothing";
    QTest::newRow("add horizontal cursor") << QStringList{"Add horizontal cursor (H)"} << "plot" << "addLevel";
    QTest::newRow("clear all cursors") << QStringList{"Clear all cursors (C)"} << "plot" << "cleared";
    QTest::newRow("delete the cursor under the pointer") << QStringList{"Delete this cursor (C1)"} << "vcursor" << "deletedV";
    QTest::newRow("delete the level cursor under the pointer")
        << QStringList{"Delete this horizontal cursor (H1)"} << "hcursor" << "deletedH";
    QTest::newRow("auto range all") << QStringList{"Auto range (all) (Shift+R)"} << "plot" << "ranged";
    QTest::newRow("reset vertical offsets") << QStringList{"Reset vertical offsets (O)"} << "plot" << "reset";
    QTest::newRow("export image") << QStringList{"Export image... (Ctrl+S)"} << "plot" << "imageBlack";
    QTest::newRow("export image, white") << QStringList{"Export image (white background)..."} << "plot" << "imageWhite";
    QTest::newRow("copy image") << QStringList{"Copy image to clipboard (Ctrl+C)"} << "plot" << "copied";
    QTest::newRow("export CSV") << QStringList{"Export CSV... (Ctrl+E)"} << "plot" << "csv";
    QTest::newRow("spectrum") << QStringList{"FFT analysis (Spectrum)"} << "plot" << "fft";
    QTest::newRow("phasor diagram") << QStringList{"Phasor diagram (P)"} << "plot" << "phasor";
    QTest::newRow("reset time view") << QStringList{"Reset time view (Home)"} << "plot" << "home";
    QTest::newRow("normalise") << QStringList{"Normalize to extrema"} << "plot" << "normalized";
}

void TestWaveInteraction::menuEntries()
{
    QFETCH(QStringList, path);
    QFETCH(QString, where);
    QFETCH(QString, check);
    WavePlotWidget& w = *m_viewer;
    w.addVerticalCursor(0.5, false);
    w.addHorizontalCursor(0, 10.0);
    w.setViewRange(0.5, 1.5);
    // Choosing the shared axis proves something only if the group was independent before.
    if (check == "shared")
        w.setGroupAxisMode("waveU", AxisRecord::Independent);
    frame();
    w.selectChannel(0);
    // Gives the "reset" and "ranged" rows a zoom to undo, as both expect 1 afterwards. The frame
    // that follows moves the curves to their zoomed places before pixels are computed from them.
    QTest::keyClick(&w, Qt::Key_Up); // U1 and U2 zoomed
    frame();

    const WaveScene& scene = w.scene();
    // The default click lands 20 px below the curve of U1, in the rows of waveU. It keeps clear of
    // both cursors: the vertical one stands at the view's left edge, the level one runs along the
    // curve itself.
    QPoint pos = plotPoint(0.7, 0.0);
    pos.setY(rowCentre(0) + 20);
    // Each cursor is hit at a point away from the other, so that the menu offers to delete the
    // intended one.
    if (where == "vcursor")
        pos = QPoint(int(scene.timeToX(0.5)), rowCentre(2));
    else if (where == "hcursor")
        pos = QPoint(plotPoint(0.8, 0).x(), int(scene.valueToY(scene.channels[0], 10.0)));
    else if (where == "outside")
        pos = QPoint(60, rowCentre(0));

    const QString dir = QDir::current().absoluteFilePath("menu");
    // Emptying the directory first makes sure that a picture or CSV found afterwards was written
    // by this row.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    // Must be ready with its file name before choose(), because the modal dialogs of an entry run
    // while that entry is being handled.
    ModalAnswerer answerer;
    answerer.fileName = dir + (check == "csv" ? "/data.csv" : "/picture.png");
    QSignalSpy analysis(&w, &WavePlotWidget::analysisRequested);
    QGuiApplication::clipboard()->clear();
    // The counts are copied because scene refers to the viewer's live state and changes with the
    // menu choice.
    const int verticalBefore = int(scene.verticalCursors.size());
    const int horizontalBefore = int(scene.horizontalCursors.size());

    MenuDriver menu;
    QVERIFY(menu.choose(&w, pos, path));
    if (path.size() > 1) { // the submenu showed the group's current mode
        // The check marks show the mode before the choice. The first entry is the shared axis, the
        // second the independent one, so the "shared" row, prepared as independent, finds the
        // second checked.
        QCOMPARE(menu.lastLevel.size(), 2);
        QCOMPARE(menu.lastLevel[0].checked, check != "shared");
        QCOMPARE(menu.lastLevel[1].checked, check == "shared");
    }
    frame();

    if (check == "grouped") {
        QVERIFY(!scene.groupedLayout);
    } else if (check == "independent" || check == "shared") {
        // 1 is independent and 0 shared; value() also gives 0 for a group without an entry.
        QCOMPARE(scene.groupAxisModes.value("waveU"), check == "independent" ? 1 : 0);
        // With independent axes the row of U2 begins below the end of U1's row; with a shared axis
        // it does not.
        QCOMPARE(scene.channels[1].rowTop > scene.channels[0].rowBottom, check == "independent");
    } else if (check == "addCursor") {
        QCOMPARE(scene.verticalCursors.size(), verticalBefore + 1);
        // The new cursor belongs at the point of the right click.
        QVERIFY(near(scene.verticalCursors.last().time, scene.xToTime(pos.x())));
    } else if (check == "nothing") {
        QCOMPARE(scene.verticalCursors.size(), verticalBefore);
    } else if (check == "addLevel") {
        QCOMPARE(scene.horizontalCursors.size(), horizontalBefore + 1);
        QCOMPARE(scene.horizontalCursors.last().channel, 0);
    } else if (check == "cleared") {
        QVERIFY(scene.verticalCursors.isEmpty() && scene.horizontalCursors.isEmpty());
    } else if (check == "deletedV") {
        QVERIFY(scene.verticalCursors.isEmpty());
        QCOMPARE(scene.horizontalCursors.size(), 1);
    } else if (check == "deletedH") {
        QVERIFY(scene.horizontalCursors.isEmpty());
        QCOMPARE(scene.verticalCursors.size(), 1);
    } else if (check == "ranged") {
        for (const WaveChannel& ch : scene.channels)
            QVERIFY(ch.manualRange && ch.zoom == 1.0);
    } else if (check == "reset") {
        for (const WaveChannel& ch : scene.channels)
            QCOMPARE(ch.zoom, 1.0);
    } else if (check == "imageBlack" || check == "imageWhite") {
        const bool white = check == "imageWhite";
        QCOMPARE(answerer.fileDialogTitles, QStringList{white ? "Export image (white background)" : "Export image"});
        // The proposed name carries the view, 0.5 .. 1.5 s, with three decimals.
        QCOMPARE(answerer.fileDialogDefaults, QStringList{"Events_0.500_1.500.png"});
        QCOMPARE(answerer.boxTexts, QStringList{"Image saved:\n" + answerer.fileName});
        const QImage saved(answerer.fileName);
        // The picture has device pixels: at a ratio of 2 the 1000 x 600 widget gives 2000 x 1200.
        QCOMPARE(saved.size(), w.size() * w.devicePixelRatioF());
        QCOMPARE(saved.pixel(1, saved.height() - 1) & 0xFFFFFF, white ? 0xFFFFFFu : 0u);
    } else if (check == "copied") {
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QCOMPARE(m_status.last(), QStringLiteral("Copied the White background image to the clipboard"));
    } else if (check == "csv") {
        QCOMPARE(answerer.fileDialogTitles, QStringList{"Export CSV"});
        QCOMPARE(answerer.fileDialogDefaults, QStringList{"Events_0.500_1.500.csv"});
        QCOMPARE(answerer.boxTexts, QStringList{"CSV saved:\n" + answerer.fileName});
        QFile file(answerer.fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Column titles combine name and group, and numbers carry six decimals.
        QCOMPARE(file.readLine(), QByteArray("Time(s),U1(waveU),U2(waveU),I1(waveI)\n"));
        QCOMPARE(file.readLine(), QByteArray("0.000000,10.000000,-10.000000,2.000000\n"));
    } else if (check == "fft" || check == "phasor") {
        QCOMPARE(analysis.size(), 1);
        // The rows reuse the signal's argument, "fft" or "phasor", as their check name.
        QCOMPARE(analysis.first().first().toString(), check);
    } else if (check == "home") {
        QVERIFY(near(scene.viewStart, 0) && near(scene.viewEnd, 10));
    } else if (check == "normalized") {
        QVERIFY(scene.normalized);
        // The visible range is now in normalised units, so its top is 1 although the samples of U1
        // are 10.
        QCOMPARE(scene.channels[0].viewMax, 1.0);
    } else {
        QFAIL("unknown check");
    }
}

void TestWaveInteraction::menuStaysClosedWithoutChannels()
{
    m_viewer->clear();
    MenuDriver menu;
    QVERIFY(!menu.choose(m_viewer, plotPoint(0.5, 0.5), {}));
    // A false from choose() could also come from an entry that cannot be chosen; this shows that
    // no menu appeared at all.
    QVERIFY(!menu.opened);
}

void TestWaveInteraction::dragOnEmptyGroundPansAndAClickDeselects()
{
    WavePlotWidget& w = *m_viewer;
    QSignalSpy selected(&w, &WavePlotWidget::channelSelected);
    const int plotWidth = w.scene().plotRect().width();
    // On the curve: selected, with the signal.
    const QPoint onCurve(plotPoint(0.5, 0).x(), rowCentre(2));
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, onCurve);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.last().first().toInt(), 2);
    QVERIFY(w.scene().channels[2].selected);

    // A click on empty ground deselects, without a signal.
    const QPoint empty(plotPoint(0.5, 0).x(), rowCentre(2) - 30);
    // 30 px above the curve is out of reach of its hit test.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, empty);
    QCOMPARE(selected.size(), 1);
    QVERIFY(!w.scene().channels[2].selected);

    // Dragging right by 100 px shows earlier times: 100 / plot width of the 2 s view.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, empty);
    // The moves make 100 px in total. Adding each one's distance from the press to the last result
    // would give 20 + 40 + 60 + 80 + 100 = 300 px.
    for (int dx = 20; dx <= 100; dx += 20)
        QTest::mouseMove(&w, empty + QPoint(dx, 0));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, empty + QPoint(100, 0));
    // In a plot 750 px wide this is about -0.267 s. The pan may thus take the view to before time
    // 0.
    const double shift = -2.0 * 100 / plotWidth;
    QVERIFY2(near(w.scene().viewStart, shift) && near(w.scene().viewEnd, 2 + shift),
             qPrintable(QString::number(w.scene().viewStart)));
    QCOMPARE(w.scene().dragMode, DragMode::None);
}

void TestWaveInteraction::wheelZoomsAroundThePointer()
{
    WavePlotWidget& w = *m_viewer;
    w.setViewRange(0, 10);
    frame();
    auto wheel = [&](const QPoint& p, int delta) {
        // The lambda tells whether the viewer took the event. A new event counts as accepted, so
        // false means that it was ignored explicitly.
        QWheelEvent event(p, w.mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &event);
        return event.isAccepted();
    };
    const QRect plot = w.scene().plotRect();
    QVERIFY(wheel(QPoint(plot.left() + plot.width() / 2, plot.center().y()), 120));
    // One notch keeps 85 %, 8.5 s about the centre at 5 s. The numbers hold for an even plot
    // width; with an odd one, the pixel at width / 2 is not the exact centre.
    QVERIFY(near(w.scene().viewStart, 0.75) && near(w.scene().viewEnd, 9.25));

    // The time under the pointer stays where it is.
    const QPoint quarter(plot.left() + plot.width() / 4, plot.center().y());
    const double anchor = w.scene().xToTime(quarter.x());
    QVERIFY(wheel(quarter, -120));
    QVERIFY(near(w.scene().xToTime(quarter.x()), anchor));
    QVERIFY(near(w.scene().viewEnd - w.scene().viewStart, 8.5 * 1.15));

    // Outside the plot the wheel is left to others; below 1 ms the view stops shrinking.
    QVERIFY(!wheel(QPoint(60, 100), 120));
    w.setViewRange(1, 1.0011);
    // 1.1 ms * 0.85 = 0.935 ms would be too short. The step is dropped and not cut to 1 ms, so the
    // view keeps its 1.1 ms, yet the event counts as taken.
    QVERIFY(wheel(quarter, 120));
    QVERIFY(near(w.scene().viewEnd - w.scene().viewStart, 0.0011));
}

void TestWaveInteraction::ctrlWheelZoomsTheSelectedCurve()
{
    WavePlotWidget& w = *m_viewer;
    const QPoint p = plotPoint(0.5, 0.5);
    auto ctrlWheel = [&](int delta) {
        QWheelEvent event(p, w.mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &event);
    };
    ctrlWheel(120);
    QCOMPARE(m_status, QStringList{"Select a curve first, then use Ctrl+wheel to zoom it vertically"});
    w.selectChannel(0);
    for (int i = 0; i < 4; ++i)
        ctrlWheel(120);
    // 1.15 to the fourth power is 1.749, shown with two decimals.
    QCOMPARE(m_status.last(), QStringLiteral("U1 vertical zoom x1.75"));
    // The Up key differs here: it zooms the whole group of a shared axis.
    QCOMPARE(w.scene().channels[1].zoom, 1.0); // only that channel, though it shares its axis
    for (int i = 0; i < 60; ++i)
        ctrlWheel(120);
    // 64 steps of 1.15 would exceed 7000; the zoom stops at exactly 100.
    QCOMPARE(w.scene().channels[0].zoom, 100.0);
}

void TestWaveInteraction::doubleClicksAddCursors()
{
    WavePlotWidget& w = *m_viewer;
    const QPoint p(plotPoint(0.3, 0).x(), rowCentre(2) - 25);
    // 25 px above the curve of I1 is empty ground for the left button but still in the row of I1,
    // where the middle button puts its level.
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(w.scene().verticalCursors.size(), 1);
    QVERIFY(near(w.scene().verticalCursors[0].time, w.scene().xToTime(p.x())));
    QTest::mouseDClick(&w, Qt::MiddleButton, Qt::NoModifier, p);
    QCOMPARE(w.scene().horizontalCursors.size(), 1);
    QCOMPARE(w.scene().horizontalCursors[0].channel, 2);
    const WaveChannel& ch = w.scene().channels[2];
    QVERIFY(std::abs(w.scene().valueToY(ch, w.scene().horizontalCursors[0].value) - p.y()) < 1e-6);
    // Outside the plot neither adds anything.
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(990, 300));
    QTest::mouseDClick(&w, Qt::MiddleButton, Qt::NoModifier, QPoint(990, 300));
    QCOMPARE(w.scene().verticalCursors.size(), 1);
    QCOMPARE(w.scene().horizontalCursors.size(), 1);
}

void TestWaveInteraction::verticalCursorDragStopsAtTheViewEnd()
{
    WavePlotWidget& w = *m_viewer;
    w.addVerticalCursor(1.0, false);
    frame();
    // Identifies the cached picture of the curves. If it is unchanged after the drag, the cursor
    // was drawn over that picture, which keeps dragging cheap.
    const QByteArray key = w.cachedLayerKey();
    // On the curve of U1, where the cursor line also lies: the cursor wins.
    const QPoint on(int(w.scene().timeToX(1.0)) + 3, rowCentre(0));
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(w.scene().dragMode, DragMode::VCursor);
    QCOMPARE(w.scene().activeVerticalCursor, 0);
    QTest::mouseMove(&w, on - QPoint(100, 0));
    // The cursor goes exactly to the pointer: the 3 px between press and line are not kept as an
    // offset.
    QVERIFY(near(w.scene().verticalCursors[0].time, w.scene().xToTime(on.x() - 100)));
    QTest::mouseMove(&w, QPoint(995, on.y()));
    frame();
    QCOMPARE(w.cachedLayerKey(), key); // the curves were not drawn again
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(995, on.y()));
    QCOMPARE(w.scene().verticalCursors[0].time, 2.0); // the view end
    // Releasing frees the cursor, and the press must not have counted as a click on the curve
    // beneath.
    QCOMPARE(w.scene().activeVerticalCursor, -1);
    QVERIFY(!w.scene().channels[0].selected);
}

void TestWaveInteraction::cursorTagAndHorizontalLabelDrags()
{
    WavePlotWidget& w = *m_viewer;
    w.addVerticalCursor(1.0, false);
    w.addHorizontalCursor(2, 2.0);
    frame();
    const QRect plot = w.scene().plotRect();
    const int x = int(w.scene().timeToX(1.0));
    const QPoint tag(x + 40, plot.top() + 8);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, tag);
    // A press on the tag, beside the line, starts a drag of the tag's height and not of the
    // cursor's time.
    QCOMPARE(w.scene().dragMode, DragMode::VCursorTag);
    QTest::mouseMove(&w, tag + QPoint(0, 150));
    // tagY follows the pointer: 8 + 150 px below the top of the plot.
    QCOMPARE(w.scene().verticalCursors[0].tagY, double(plot.top() + 158));
    QTest::mouseMove(&w, QPoint(tag.x(), 595));
    // y = 595 is below the plot, so the tag stops 16 px above the plot's last line.
    QCOMPARE(w.scene().verticalCursors[0].tagY, double(plot.bottom() - 16));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(tag.x(), 595));
    frame();
    // The readout box moved with the tag and still grabs the cursor.
    QCOMPARE(WaveHitTests::verticalCursorLabelAt(w.scene(), QPoint(x + 50, plot.bottom() - 16 + 5)), 0);

    const int y = int(w.scene().valueToY(w.scene().channels[2], 2.0));
    const QPoint label(plot.left() + 40, y - 10);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, label);
    QCOMPARE(w.scene().dragMode, DragMode::HCursorLabel);
    QTest::mouseMove(&w, label + QPoint(120, 30));
    // The label takes the horizontal distance from the press; the 30 px downwards are ignored.
    QCOMPARE(w.scene().horizontalCursors[0].labelDx, 120);
    QTest::mouseMove(&w, label + QPoint(2000, 0));
    // However far the pointer goes, the label's shift ends 170 px short of the plot width.
    QCOMPARE(w.scene().horizontalCursors[0].labelDx, plot.width() - 170);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, label);
    QCOMPARE(w.scene().horizontalCursors[0].value, 2.0); // the label moved, not the level
}

void TestWaveInteraction::horizontalCursorDragKeepsChannelUnits()
{
    WavePlotWidget& w = *m_viewer;
    w.clear();
    // The extremes give a divisor of 310, so 155 is drawn at 0.5. A level kept in drawn units
    // would come out near 0.5 instead of 155.
    w.addChannel(channel("U1", "V", {-230, 310, 0, 100}, 2.0));
    w.setNormalized(true);
    w.addHorizontalCursor(0, 0.0);
    frame();
    const WaveScene& scene = w.scene();
    const int y = int(scene.valueToY(scene.channels[0], 0.0));
    const QPoint on(plotPoint(0.6, 0).x(), y);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(scene.dragMode, DragMode::HCursor);
    const int target = int(scene.valueToY(scene.channels[0], 155.0)); // half of 310 up
    QTest::mouseMove(&w, QPoint(on.x(), target));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(on.x(), target));
    const double value = scene.horizontalCursors[0].value;
    // The target was cut to a whole pixel, so the level may differ by 310 / row height, 0.62 in a
    // row of 500 px.
    QVERIFY2(std::abs(value - 155.0) < 310.0 / (scene.channels[0].rowBottom - scene.channels[0].rowTop),
             qPrintable(QString::number(value)));
    // Without normalisation the line stays on the same channel value.
    w.setNormalized(false);
    frame();
    QCOMPARE(scene.horizontalCursors[0].value, value);
}

void TestWaveInteraction::curveDragMovesItsRowAndRendersTheCurvesAgain()
{
    WavePlotWidget& w = *m_viewer;
    w.setGroupedLayout(false);
    frame();
    const QByteArray key = w.cachedLayerKey();
    const int top = w.scene().channels[2].rowTop;
    const QPoint on(plotPoint(0.4, 0).x(), rowCentre(2));
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(w.scene().dragMode, DragMode::Channel);
    QTest::mouseMove(&w, on + QPoint(0, -20));
    frame();
    // Moving a row changes the cached picture itself. With an unchanged key the curve would stay
    // on screen where it was.
    QVERIFY(w.cachedLayerKey() != key);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, on + QPoint(0, -20));
    QCOMPARE(w.scene().channels[2].rowOffset, -20.0);
    frame();
    // rowTop is a result of the layout, so it is read after a frame, whereas rowOffset is the
    // input that the drag sets.
    QCOMPARE(w.scene().channels[2].rowTop, top - 20);
    QVERIFY(w.scene().channels[2].selected);
}

void TestWaveInteraction::labelFineTuning()
{
    WavePlotWidget& w = *m_viewer;
    const int c = w.scene().labelCenterY(w.scene().channels[0]);
    const QPoint label(60, c);
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, label);
    QCOMPARE(w.scene().labelTuneChannel, 0);
    QCOMPARE(m_status.last(),
             QStringLiteral("U1: grabbing a label (drag to fine-tune, click or press Esc to exit)"));
    // Any left press now drags the label, wherever it is.
    const QPoint elsewhere = plotPoint(0.5, 0.9);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QCOMPARE(w.scene().dragMode, DragMode::LabelTune);
    QTest::mouseMove(&w, elsewhere + QPoint(0, 12));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, elsewhere + QPoint(0, 12));
    QCOMPARE(w.scene().channels[0].labelOffset, 12);
    QCOMPARE(w.scene().labelTuneChannel, 0); // moved: fine-tuning goes on
    QCOMPARE(w.cursor().shape(), Qt::OpenHandCursor);
    // A click without moving leaves it.
    m_status.clear();
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QCOMPARE(w.scene().labelTuneChannel, -1);
    QCOMPARE(m_status, QStringList{QString()});
    // Leaving ends the mode without undoing the offset reached before.
    QCOMPARE(w.scene().channels[0].labelOffset, 12);
}

void TestWaveInteraction::readoutBoxStaysInsideTheWidget()
{
    WavePlotWidget& w = *m_viewer;
    // The box is shown while the pointer is over the plot, so its rectangle is read after a hover
    // and a frame.
    hover(&w, plotPoint(0.5, 0.5));
    frame();
    const QRect box = w.scene().readoutRect;
    QVERIFY(box.isValid());
    const QPoint grab = box.center();
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(w.scene().dragMode, DragMode::Readout);
    QTest::mouseMove(&w, QPoint(990, 590));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(990, 590));
    // Shown again once the pointer is back over the plot: in the corner, wholly visible.
    hover(&w, plotPoint(0.5, 0.5));
    frame();
    // QRect::bottomRight() is the last pixel inside, (999, 599) for 1000 x 600. Held by its centre
    // at (990, 590), the box would otherwise stick out.
    QCOMPARE(w.scene().readoutRect.bottomRight(), QPoint(999, 599));
    w.resize(800, 500);
    hover(&w, plotPoint(0.5, 0.5));
    frame();
    // The corner position belongs to the larger widget; in 800 x 500 the box has to be pulled in
    // again.
    QVERIFY(w.rect().contains(w.scene().readoutRect));
}

void TestWaveInteraction::overviewPressRecentresAndEdgesKeepAMinimum()
{
    WavePlotWidget& w = *m_viewer;
    w.setViewRange(0, 0.4);
    frame();
    const QRect strip = w.scene().overviewRect();
    // A press at 7.5 s, outside the window: the window is centred there, then follows.
    const int x = strip.left() + 1 + int(7.5 / 10.0 * (strip.width() - 3));
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(x, strip.center().y()));
    // x was cut to a whole pixel, so the centre is compared with the time of that pixel and not
    // with 7.5 itself.
    QVERIFY(std::abs((w.scene().viewStart + w.scene().viewEnd) / 2 - w.scene().overviewXToTime(x)) < 1e-9);
    QVERIFY(near(w.scene().viewEnd - w.scene().viewStart, 0.4));
    QTest::mouseMove(&w, QPoint(x - 50, strip.center().y()));
    QVERIFY(near(w.scene().viewEnd - w.scene().viewStart, 0.4));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(x - 50, strip.center().y()));
    frame();

    // The left edge dragged past the right one stops 1/10000 of the recording before it.
    const QRect window = w.scene().overviewWindowRect();
    const QPoint left(window.left(), strip.center().y());
    // 2 stands for the window's left edge. A press that missed it would not resize the window, and
    // its length would stay 0.4 s.
    QCOMPARE(WaveHitTests::overviewHitTest(w.scene(), left), 2);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, left);
    QTest::mouseMove(&w, QPoint(strip.right() - 2, strip.center().y()));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(strip.right() - 2, strip.center().y()));
    // Without a minimum the edges could meet or cross, and an empty or reversed view cannot be
    // spread over the plot.
    QVERIFY(near(w.scene().viewEnd - w.scene().viewStart, 1.0e-3)); // 1/10000 of 10 s
}

void TestWaveInteraction::anyPressClosesTheTips()
{
    WavePlotWidget& w = *m_viewer;
    w.showOperationTips(5000);
    QVERIFY(w.scene().tipsVisible);
    const QPoint p = plotPoint(0.3, 0.2);
    QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, p);
    QVERIFY(!w.scene().tipsVisible);
    // The press did nothing else: no pan, no selection change, no cursor.
    QCOMPARE(w.scene().dragMode, DragMode::None);
    QVERIFY(w.scene().verticalCursors.isEmpty());
}

// The viewer is a widget and needs the full application object that QTEST_MAIN creates here.
QTEST_MAIN(TestWaveInteraction)
#include "tst_WaveInteraction.moc"
