/*
 * Checks the LVRT plot panel mostly on its own, without a recording: marks are set and moved
 * through its functions, and drops are delivered as hand-made events, with signals counted by
 * spies. The row layout test builds a whole page instead, because the page creates the 36 graphs
 * the layout works on. Apart from the panel, the tests cover the free function graphValueAtKey and
 * the global processing window, which outlives a single test and must be closed again.
 */
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "app/services/messgeWindow.h"

#include <QLabel>
#include <QProgressBar>

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// The LVRT plot panel: event marks, drops of data sources, the row layout after "Y-Reset" and
// the value of a graph at a key.
class TestLvrtDrop : public QObject
{
    Q_OBJECT

private slots:
    void eventMarksCarryTheirTimes();
    void markKeysFollowMovesAndNothingMovesAfterClear();
    void markLineSpansThePlot();
    void dropEmitsTheSourceText();
    void yResetLaysOutOneRowPerQuantity();
    void graphValueAtKey_data();
    void graphValueAtKey();
    void busyOverlayIsSharedAndForgotten();
};

void TestLvrtDrop::eventMarksCarryTheirTimes()
{
    LVRTdrop drop;
    // Gives the plot a row before the marks are set.
    drop.plotQh->insertRow(0, true);
    drop.setEventMarks(0, 2560, 12800, 25600);
    QVERIFY(drop.hasEventMarks());
    // Keys are sample numbers at 12800 per second, so 2560 reads 2560 / 12.8 = 200.0 ms and 25600
    // reads 2000.0 ms.
    const QStringList expected{"T0 0.0ms", "T1 200.0ms", "T2 1000.0ms", "T3 2000.0ms"};
    const QList<QColor> colours{QColor(0xffaa00), QColor(0x00d0ff), QColor(0x66ff66), QColor(0xff66ff)};
    for (int n = 0; n < 4; ++n) {
        QCOMPARE(drop.eventMarkLabels[n]->text(), expected.at(n));
        QCOMPARE(drop.eventMarkLabels[n]->color(), colours.at(n));
        QCOMPARE(drop.eventMarkLines[n]->pen().color(), colours.at(n));
        QCOMPARE(drop.eventMarkLines[n]->layer()->name(), QStringLiteral("EventMarks"));
    }
    QCOMPARE(drop.eventMarkKey(1), 2560.0);
    // An index outside 0..3 gives 0.0, the same as a mark placed at key 0, so the result alone
    // doesn't tell whether the mark exists.
    QCOMPARE(drop.eventMarkKey(4), 0.0);
    QCOMPARE(drop.eventMarkKey(-1), 0.0);
}

void TestLvrtDrop::markKeysFollowMovesAndNothingMovesAfterClear()
{
    LVRTdrop drop;
    drop.plotQh->insertRow(0, true);
    drop.setEventMarks(0, 2560, 12800, 25600);
    QSignalSpy moved(&drop, &LVRTdrop::eventMarkMoved);
    // Moving a mark in code also emits eventMarkMoved with index and new key, so a slot that sets
    // marks in response must avoid calling itself endlessly. The label follows: 3840 / 12.8 =
    // 300.0 ms.
    drop.setEventMarkKey(1, 3840, false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toInt(), 1);
    QCOMPARE(moved.first().at(1).toDouble(), 3840.0);
    QCOMPARE(drop.eventMarkKey(1), 3840.0);
    QCOMPARE(drop.eventMarkLabels[1]->text(), QStringLiteral("T1 300.0ms"));

    // An index without a mark is ignored and emits nothing. The same holds below for a valid index
    // once the marks are cleared.
    drop.setEventMarkKey(5, 100, false);
    QCOMPARE(moved.count(), 1);
    drop.clearEventMarks();
    QVERIFY(!drop.hasEventMarks());
    drop.setEventMarkKey(0, 100, false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(drop.eventMarkKey(0), 0.0);
}

void TestLvrtDrop::markLineSpansThePlot()
{
    LVRTdrop drop;
    drop.plotQh->insertRow(0, true);
    drop.resize(800, 900);
    // The panel must be on screen first, because the line ends are pixel positions taken from the
    // laid-out height of the plot.
    drop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drop));
    drop.setEventMarks(100, 200, 300, 400);
    const int h = drop.plotQh->plot()->height();
    QCOMPARE(drop.eventMarkLines[0]->start->coords().y(), 2.0);
    // The line keeps 2 pixels from the top and bottom edges, and its lower end never goes above y
    // = 12, even in a very low plot.
    QCOMPARE(drop.eventMarkLines[0]->end->coords().y(), double(std::max(h - 2, 12)));
}

void TestLvrtDrop::dropEmitsTheSourceText()
{
    LVRTdrop drop;
    drop.resize(800, 600);
    drop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drop));
    QSignalSpy dropped(&drop, &LVRTdrop::seleGraph);

    QMimeData plain;
    // Carries the right text but as plain text. Only the panel's own MIME type counts, so text
    // dragged in from elsewhere must not add a curve.
    plain.setText("U1  1 ffff0000 1");
    QDropEvent other(QPointF(100, 100), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    // Straight to the widget: the application only routes drops to the target of a running drag.
    static_cast<QObject*>(&drop)->event(&other);
    QCOMPARE(dropped.count(), 0);

    QMimeData source;
    source.setData(DataSourceMime::kMimeType, DataSourceMime::encode("U1  1 ffff0000 1"));
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
    // QWidget declares event() protected while it is public in QObject, hence the cast; the call
    // is virtual and still reaches the panel.
    static_cast<QObject*>(&drop)->event(&event);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(0).toString(), QStringLiteral("U1  1 ffff0000 1"));
}

void TestLvrtDrop::yResetLaysOutOneRowPerQuantity()
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    LVRT page(QString(), ip, port, nullptr);
    page.rebuildChartForRecording();
    RideThroughDrop* drop = page.m_drop;
    QCustomPlot* plot = drop->plotQh->plot();
    // The 12 raw curves share the first two rows and the other 24 graphs have a row each: 2 + 24 =
    // 26.
    QCOMPARE(plot->graphCount(), 36);
    QCOMPARE(drop->plotQh->rowCount(), 26);

    drop->on_btnReallocate_clicked();
    QCOMPARE(drop->plotQh->rowCount(), 26);
    // Graphs 12.. each on their own row again, in graph order.
    for (int g = 12; g < 36; ++g)
        QCOMPARE(plot->graph(g)->keyAxis()->axisRect(), plot->axisRect(g - 10));
    int visibleRows = 0;
    // A row without a visible graph is hidden and also limited to height 0, so that it takes no
    // space; the others may be 150 pixels high.
    for (int row = 0; row < 26; ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        bool anyVisible = false;
        for (QCPGraph* graph : rect->graphs())
            anyVisible = anyVisible || graph->visible();
        QCOMPARE(rect->visible(), anyVisible);
        QCOMPARE(rect->maximumSize().height(), anyVisible ? 150 : 0);
        visibleRows += anyVisible ? 1 : 0;
    }
    // Default channel choice: all raw curves and the channel-1 RMS quantities.
    QCOMPARE(visibleRows, 6);
    QCOMPARE(drop->plotQh->maximumHeight(), 150 * visibleRows);
}

void TestLvrtDrop::graphValueAtKey_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    // The points are 1, 2, 3, 4 at keys 0, 10, 20, 30. The value comes from the last point
    // strictly before the key, so key 20 gives 2 and key 25 gives 3; before the first point the
    // first value is used.
    QTest::newRow("at the third point: the second") << 20.0 << 2.0;
    QTest::newRow("between points") << 25.0 << 3.0;
    QTest::newRow("before the first point") << -5.0 << 1.0;
}

void TestLvrtDrop::graphValueAtKey()
{
    QFETCH(double, key);
    QFETCH(double, value);
    QCustomPlot plot;
    QCPGraph* graph = plot.addGraph();
    graph->setData({0, 10, 20, 30}, {1, 2, 3, 4});
    // The leading :: is needed because this test method has the same name and would hide the free
    // function. A null graph gives 0.0 but an empty one NaN, so the two cases differ for the
    // caller.
    QCOMPARE(::graphValueAtKey(graph, key), value);
    QCOMPARE(::graphValueAtKey(nullptr, key), 0.0);
    QCPGraph* empty = plot.addGraph();
    QVERIFY(std::isnan(::graphValueAtKey(empty, key)));
}

void TestLvrtDrop::busyOverlayIsSharedAndForgotten()
{
    showProcessingMessage("Data processing...");
    messgeWindow* first = g_processingWindow;
    QVERIFY(first);
    QVERIFY(g_processingShown);
    QCOMPARE(first->label->text(), QStringLiteral("Data processing..."));
    // With its minimum at 0, a maximum of 0 makes the progress bar show endless activity instead
    // of a percentage.
    QCOMPARE(first->progressBar->maximum(), 0);
    showProcessingMessage("Again");
    // A second message changes the text of the open window and opens no other, so a single close
    // ends both.
    QCOMPARE(g_processingWindow, first);
    QCOMPARE(first->label->text(), QStringLiteral("Again"));
    closeProcessingMessage();
    QVERIFY(!g_processingWindow);
    QVERIFY(!g_processingShown);

    // A window deleted behind the global's back is not used again.
    showProcessingMessage("Once more");
    delete g_processingWindow;
    showProcessingMessage("New window");
    QVERIFY(g_processingWindow);
    QCOMPARE(g_processingWindow->label->text(), QStringLiteral("New window"));
    closeProcessingMessage();
}

QTEST_MAIN(TestLvrtDrop)
#include "tst_LvrtDrop.moc"
