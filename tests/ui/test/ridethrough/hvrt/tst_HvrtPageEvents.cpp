/*
 * Runs the HVRT page against a fresh synthetic recording for every test function and data row:
 * init() builds the page, records, and presses "Scan events", and cleanup() takes the page down
 * again. The tests then act through simulated mouse input, aimed with cell() and dragMark(), and
 * compare three views of the same events: the session's event state, the rows of the tree and the
 * marks on the chart. Positions are sample numbers at 12800 samples per second, so dividing by
 * 12800 gives seconds.
 */
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "platform/Registry.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The HVRT page's event list as the user works it: "Scan events" over a recording with three
// rises, marks dragged on the chart with the mouse, rows deleted by their cross and ticked.
class TestHvrtPageEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scanListsTheRises();
    void draggedMarksStayInOrder();
    void deletingKeepsSelectionAndTicks_data();
    void deletingKeepsSelectionAndTicks();

private:
    std::unique_ptr<HVRT> m_page;
    // Created in init() and deleted by hand in cleanup(), after the page, so the catcher is still
    // there while the page is torn down.
    MessageBoxCatcher* m_boxes = nullptr;

    QTreeWidget* tree() const { return m_page->m_eventTree; }
    const RideThroughEventState& state() const { return m_page->session()->eventState(); }
    // Centre of a cell in viewport coordinates, which is what clicks on tree()->viewport() expect.
    // The x comes from the header and the y from the item; a section at 200 that is 40 wide gives
    // x = 220. The row must exist.
    QPoint cell(int row, int column) const
    {
        const QRect r = tree()->visualItemRect(tree()->topLevelItem(row));
        const QHeaderView* header = tree()->header();
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, r.center().y());
    }
    // Presses on mark k of the main chart, moves to key `to` and lets go.
    void dragMark(int k, double to)
    {
        QCustomPlot* plot = m_page->m_drop->plotQh->plot();
        QCPAxis* key = plot->axisRect(0)->axis(QCPAxis::atBottom);
        const int y = plot->axisRect(0)->rect().center().y();
        // Rounded to the nearest pixel, so the press lands at most half a pixel from the mark. The
        // mark has to be inside the visible key range, or the point falls outside the axis rect.
        const QPoint from(int(std::lround(key->coordToPixel(m_page->m_drop->eventMarkKey(k)))), y);
        const QPoint target(int(std::lround(key->coordToPixel(to))), y);
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        // A stop half way makes this a drag in steps instead of a single jump.
        QTest::mouseMove(plot, (from + target) / 2);
        QTest::mouseMove(plot, target);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, target);
    }
};

void TestHvrtPageEvents::init()
{
    Registry::setValue(QStringLiteral("HVRTEvents"), QStringLiteral("Rise|253.0,230.0,0.0,0.0,50.00,100.0,1"));
    m_boxes = new MessageBoxCatcher(this);
    m_page = LvrtPageFixture::showHvrtPage();
    QVERIFY(m_page);
    QList<SyntheticRecording::Rise> rises;
    // Onsets at samples 12800, 38400 and 64000. The last rise ends at 66560, well inside the 89600
    // recorded samples.
    for (int s : {1, 3, 5}) {
        SyntheticRecording::Rise rise;
        rise.start = qint64(s) * 12800;
        rise.end = rise.start + 2560;  // 200 ms
        rise.level = 1.3;
        rises << rise;
    }
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), QDir::currentPath() + "/HVRT.h5", 7 * 12800, {}, true,
                                           rises));
    QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Scan events")));
    QCOMPARE(state().events.size(), 3);
}

void TestHvrtPageEvents::cleanup()
{
    m_page.reset();
    delete m_boxes;
    m_boxes = nullptr;
}

void TestHvrtPageEvents::scanListsTheRises()
{
    QCOMPARE(tree()->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const RideThroughEvent& e = state().events[i];
        // The tolerance of 256 samples is 20 ms, one cycle at 50 Hz. For i = 2 the expected onset
        // is 5 * 12800 = 64000.
        QVERIFY2(qAbs(e.t0 - (1 + 2 * i) * 12800.0) <= 256, qPrintable(QString::number(e.t0)));
        QVERIFY(e.t2 > e.t0);
        // Fourteen characters are exactly "[Rise] Event 1", so whatever follows the number in the
        // row is not compared.
        QCOMPARE(tree()->topLevelItem(i)->text(1).left(14), QStringLiteral("[Rise] Event %1").arg(i + 1).left(14));
        QCOMPARE(tree()->topLevelItem(i)->checkState(0), Qt::Checked);
    }
    // The first rise is selected, its marks on the chart in order.
    QCOMPARE(state().currentEvent, 0);
    QVERIFY(m_page->m_drop->hasEventMarks());
    for (int k = 0; k < 3; ++k)
        QVERIFY(m_page->m_drop->eventMarkKey(k) < m_page->m_drop->eventMarkKey(k + 1));
}

void TestHvrtPageEvents::draggedMarksStayInOrder()
{
    // Copied before dragging, because these neighbours are the limits T2 is checked against.
    const double t1 = state().editMarks[1];
    const double t3 = state().editMarks[3];
    // The chart shows the event, its marks pixels apart.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    // The margin of 1280 samples on both sides keeps the drag targets, 640 samples beyond T3 and
    // before T0, on the visible axis.
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(state().editMarks[0] - 1280, t3 + 1280);
    plot->replot();

    // T2 dragged beyond T3 stops one sample before it; the event and its row follow.
    dragMark(2, t3 + 640);
    // The comparison can be exact although the mouse works in whole pixels: the limit, not the
    // release point, decides the value.
    QCOMPARE(state().events[0].t2, t3 - 1);
    QCOMPARE(state().editMarks[2], t3 - 1);
    QCOMPARE(m_page->m_drop->eventMarkKey(2), t3 - 1);
    // The row is polled because its text may follow later than the state. Sample 15360 would read
    // "t2 1.200s".
    QTRY_COMPARE(tree()->topLevelItem(0)->text(4), QStringLiteral("t2 %1s").arg((t3 - 1) / 12800.0, 0, 'f', 3));
    // Dragged left of T1 it stops one sample after T1.
    dragMark(2, state().editMarks[0] - 640);
    // T2 started this drag one sample from T3, so the press had to pick T2 and not its neighbour.
    // The target was even left of T0, yet T1 is the limit that counts.
    QCOMPARE(state().events[0].t2, t1 + 1);
    QCOMPARE(m_page->m_drop->eventMarkKey(2), t1 + 1);
    QTRY_COMPARE(tree()->topLevelItem(0)->text(4), QStringLiteral("t2 %1s").arg((t1 + 1) / 12800.0, 0, 'f', 3));
    const RideThroughEvent& e = state().events[0];
    QVERIFY(e.t0 < e.t1 && e.t1 < e.t2 && e.t2 < e.t3);
    QVERIFY(e.complete);
}

void TestHvrtPageEvents::deletingKeepsSelectionAndTicks_data()
{
    QTest::addColumn<int>("select");
    QTest::addColumn<QList<int>>("untick");
    QTest::addColumn<int>("remove");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("ticked");
    // Row 0 goes, so the selected event slides from row 2 to row 1.
    QTest::newRow("row above the selected one") << 2 << QList<int>{} << 0 << 1 << QList<int>{0, 1};
    // The tick has to travel with its event: unticked row 2 becomes row 1, which leaves row 0 as
    // the ticked one.
    QTest::newRow("unticked row moves up unticked") << 1 << QList<int>{2} << 0 << 0 << QList<int>{0};
    // Deleting the selected event selects no neighbour; -1 means no current event. Old row 2
    // arrives at row 1 still ticked.
    QTest::newRow("the selected row") << 1 << QList<int>{0} << 1 << -1 << QList<int>{1};
    QTest::newRow("row below the selected one") << 0 << QList<int>{} << 2 << 0 << QList<int>{0, 1};
}

void TestHvrtPageEvents::deletingKeepsSelectionAndTicks()
{
    QFETCH(int, select);
    QFETCH(QList<int>, untick);
    QFETCH(int, remove);
    QFETCH(int, current);
    QFETCH(QList<int>, ticked);
    // Column 2 lies away from the check box in column 0, so the click selects without changing a
    // tick.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cell(select, 2));
    QCOMPARE(state().currentEvent, select);
    for (int row : untick)
        tree()->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    // Row numbers shift on deletion, so the event is recognised by its onset. With current = -1
    // the event is gone and the value is not used.
    const double keptT0 = current >= 0 ? state().events[select].t0 : 0.0;

    // Column 6 holds the row's delete cross.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cell(remove, 6));
    QCOMPARE(state().events.size(), 2);
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QCOMPARE(state().currentEvent, current);
    QCOMPARE(m_page->tickedEventIndexes(), ticked);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(tree()->topLevelItem(row)->checkState(0) == Qt::Checked, ticked.contains(row));
    if (current >= 0) {
        QCOMPARE(state().events[current].t0, keptT0);
        QVERIFY(tree()->topLevelItem(current)->isSelected());
        QCOMPARE(m_page->m_drop->eventMarkKey(0), keptT0);
    } else {
        // With no current event the chart must not keep the marks of the deleted one.
        QVERIFY(!m_page->m_drop->hasEventMarks());
    }
}

QTEST_MAIN(TestHvrtPageEvents)
#include "tst_HvrtPageEvents.moc"
