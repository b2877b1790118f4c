/*
 * Exercises the column of channel chips that stands beside a chart's rows: one bar per row, one
 * chip per graph. A fresh four-row chart is built before each test, and the tests change graphs or
 * send mouse events to chips, then read the chips, the plot and the column's bookkeeping. Chips
 * follow the plot at column->refresh(), so a test that changes graphs directly calls it before it
 * reads chip texts. Moving a chip takes two steps: a press, which the bar remembers, and then
 * takeChipFrom on the receiving bar.
 */
#include "toolkit/plot/ChannelBar.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"

#include <QtTest>

namespace {
// Walks the layout in display order. The stretches at both ends have no widget, so the cast yields
// null for them and they drop out: a layout of five items with two stretches gives three chips.
QList<QLabel*> chipsOf(ChannelBar* bar)
{
    QList<QLabel*> chips;
    for (int i = 0; i < bar->layout->count(); ++i) {
        if (auto* chip = qobject_cast<QLabel*>(bar->layout->itemAt(i)->widget()))
            chips.append(chip);
    }
    return chips;
}

QStringList chipTexts(ChannelBar* bar)
{
    QStringList texts;
    for (QLabel* chip : chipsOf(bar))
        texts.append(chip->text());
    return texts;
}

// Delivers the event synchronously, so its accepted flag can be read right after. The event holds
// only a pointer to the mime data, which therefore has to live until the event is done.
bool acceptsDrag(ChannelBar* bar, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent event(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &event);
    return event.isAccepted();
}
}

// The tests share one fixture: row 0 without a graph, row 1 with the graphs 1_1, 1_2 and 1_3, row
// 2 with 2_1 and row 3 with 3_1. Counts and names in the tests rest on it.
class TstChannelColumn : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void chipsFollowTheGraphs();
    void chipStyleFollowsSelection();
    void pressingAChipSelectsOnlyItsGraph();
    void doubleClickAsksForDeletion();
    void chipDragBetweenRowsRemovesTheEmptiedRow();
    void dragOutOfRowZeroKeepsRowZero();
    void dropsThatAreRefused();
    void onlyTheExactDragTextIsAccepted_data();
    void onlyTheExactDragTextIsAccepted();
    void rowHeightsAndVisibility();
    void survivesDeletedGraphsAndFlatPreviews();

private:
    QCPHighChart* chart = nullptr;
    QCPHighTitle* column = nullptr;
};

// The chart starts with row 0, so three appended rows make four. Each appended row brings one
// graph, and two more go to row 1.
void TstChannelColumn::init()
{
    chart = new QCPHighChart;
    for (int i = 0; i < 3; ++i)
        chart->appendRow(true);
    chart->addGraph(1);
    chart->addGraph(1);
    for (int i = 0; i < chart->plot()->graphCount(); ++i) {
        QCPGraph* graph = chart->plot()->graph(i);
        for (int k = 0; k < 50; ++k)
            graph->addData(k, (i + 1) * std::sin(k * 0.2));
    }
    // The style test expects this red as #ff0000 in the chip's style sheet, so the pen is set
    // before refresh() builds the chips.
    chart->graph(1, 0)->setPen(QPen(QColor(255, 0, 0)));
    column = chart->title();
    column->refresh();
    chart->resize(700, 600);
    chart->show();
    // Presses and row geometry need a laid-out window. When this check fails, QtTest skips the
    // test function and still runs cleanup().
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->plot()->rescaleAxes();
    chart->plot()->replot();
}

// Deletes the chart alone; column was obtained from it and gets a new value in the next init().
void TstChannelColumn::cleanup()
{
    delete chart;
    chart = nullptr;
}

// Checks that chips mirror the graphs of their row in number, order, name and visibility.
void TstChannelColumn::chipsFollowTheGraphs()
{
    QCOMPARE(column->barCount(), 4);
    ChannelBar* row1 = column->bar(1);
    QCOMPARE(row1->layout->count(), 5); // stretch, three chips, stretch
    QVERIFY(row1->layout->itemAt(0)->spacerItem());
    QVERIFY(row1->layout->itemAt(4)->spacerItem());
    QCOMPARE(chipTexts(row1), (QStringList {"1_1", "1_2", "1_3"}));
    QCOMPARE(chipTexts(column->bar(0)), QStringList());
    QCOMPARE(column->rowLabels.size(), 4);
    QCOMPARE(column->rowLabels[1].size(), 3);

    // Graph 1_2 goes, yet the label watched is the third one: two graphs need two chips, the first
    // two show 1_1 and 1_3, and the surplus label at the end is dropped.
    QPointer<QLabel> last = chipsOf(row1).last();
    chart->plot()->removeGraph(chart->graph(1, 1));
    column->refresh();
    QCOMPARE(chipTexts(row1), (QStringList {"1_1", "1_3"}));
    QTest::qWait(0);
    // Deferred deletions are flushed explicitly, so that the check of the QPointer does not depend
    // on when the event loop would get to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(last.isNull());

    chart->graph(2, 0)->setVisible(false);
    column->refresh();
    QVERIFY(chipsOf(column->bar(2)).first()->isHidden());
}

// The chip's text takes the pen's colour and its border shows the selection. The border stays one
// pixel wide and turns transparent when nothing is selected, so selecting does not change the
// chip's size.
void TstChannelColumn::chipStyleFollowsSelection()
{
    QLabel* chip = chipsOf(column->bar(1)).first();
    QCOMPARE(chip->styleSheet(), QString("color:#ff0000;border:1px solid transparent;"));
    // Setting a selection in code is followed by an explicit OnGraphSelectedChanged(), which
    // restyles the existing chips without rebuilding them.
    chart->graph(1, 0)->setSelection(QCPDataSelection(QCPDataRange(1, 2)));
    column->OnGraphSelectedChanged();
    QCOMPARE(chip->styleSheet(), QString("color:#ff0000;border:1px solid #666666;"));
    QCOMPARE(chip->property("selected").toBool(), false);
    chart->graph(1, 0)->setSelection(QCPDataSelection());
    column->OnGraphSelectedChanged();
    QCOMPARE(chip->styleSheet(), QString("color:#ff0000;border:1px solid transparent;"));

    QColor teal(0, 128, 128);
    column->setBackgroundColor(teal);
    QVERIFY(column->styleSheet().contains("background-color:#008080;"));
}

void TstChannelColumn::pressingAChipSelectsOnlyItsGraph()
{
    // A graph in another row is selected first, so the test also shows that the press clears
    // selections across rows and not just within row 1.
    chart->graph(2, 0)->setSelection(QCPDataSelection(QCPDataRange(0, 3)));
    QLabel* chip = chipsOf(column->bar(1)).at(1);
    QTest::mouseClick(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    QCOMPARE(column->bar(1)->pressedLabel.data(), chip);
    for (int row = 0; row < chart->rowCount(); ++row) {
        for (int k = 0; k < chart->graphCount(row); ++k) {
            const bool expected = row == 1 && k == 1;
            QCOMPARE(!chart->graph(row, k)->selection().isEmpty(), expected);
        }
    }
    QVERIFY(chip->styleSheet().contains("#666666"));
    QVERIFY(chipsOf(column->bar(2)).first()->styleSheet().contains("transparent"));

    // A press beside the chips clears the pressed chip.
    QTest::mouseClick(column->bar(1), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(column->bar(1)->pressedLabel.isNull());
}

// GraphDelete is emitted for a left double click; the right one leaves the count at 1.
void TstChannelColumn::doubleClickAsksForDeletion()
{
    QSignalSpy deleting(column, &QCPHighTitle::GraphDelete);
    QLabel* chip = chipsOf(column->bar(3)).first();
    QTest::mouseDClick(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    QCOMPARE(deleting.count(), 1);
    QTest::mouseDClick(chip, Qt::RightButton, Qt::NoModifier, chip->rect().center());
    QCOMPARE(deleting.count(), 1);
}

// Follows one move through plot, column and signal. Row 2 holds a single graph, so moving it to
// row 1 empties row 2, which is then removed: four rows become three, and the old row 3 becomes
// row 2.
void TstChannelColumn::chipDragBetweenRowsRemovesTheEmptiedRow()
{
    QSignalSpy deleting(column, &QCPHighTitle::GraphDelete);
    QPointer<ChannelBar> source = column->bar(2);
    QCPGraph* moved = chart->graph(2, 0);
    QPointer<QCPAxisRect> emptied = chart->plot()->axisRect(2);
    QCPGraph* row3Graph = chart->graph(3, 0);
    moved->setSelection(QCPDataSelection(QCPDataRange(1, 2)));

    QLabel* chip = chipsOf(source).first();
    QTest::mousePress(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    // The release does not forget the pressed chip: takeChipFrom still finds it on the source bar
    // afterwards.
    QTest::mouseRelease(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    QVERIFY(column->bar(1)->takeChipFrom(source));

    QCOMPARE(chart->rowCount(), 3);
    QVERIFY(emptied.isNull());
    // Row 1 had three graphs and gains one. The graph object itself is kept and only changes its
    // axes, its legend and its selection.
    QCOMPARE(chart->graphCount(1), 4);
    QCOMPARE(moved->keyAxis(), chart->plot()->axisRect(1)->axis(QCPAxis::atBottom));
    QCOMPARE(moved->valueAxis(), chart->plot()->axisRect(1)->axis(QCPAxis::atRight));
    QVERIFY(moved->selection().isEmpty());
    auto* legend1 = qobject_cast<QCPLegend*>(chart->plot()->axisRect(1)->insetLayout()->elementAt(0));
    QVERIFY(legend1->hasItemWithPlottable(moved));
    QCOMPARE(deleting.count(), 1);
    QCOMPARE(column->barCount(), 3);
    // Bars behind the removed one are renumbered, and count follows the number of rows.
    QCOMPARE(column->bar(2)->index, 2);
    QCOMPARE(column->bar(2)->count, 3);
    QCOMPARE(chart->graph(2, 0), row3Graph);
    // Names are not rewritten by a move: 2_1 keeps its name in row 1, and 3_1 keeps its own
    // although its row is now number 2.
    QCOMPARE(chipTexts(column->bar(1)), (QStringList {"1_1", "1_2", "1_3", "2_1"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(source.isNull());

    column->refresh();
    QCOMPARE(chipTexts(column->bar(2)), QStringList {"3_1"});
    chart->plot()->replot();
    qInfo("after the move: %d rows, %d bars, row 1 chips %s", chart->rowCount(), column->barCount(),
          qPrintable(chipTexts(column->bar(1)).join(' ')));
}

// Row 0 is the exception to the removal of emptied rows: its last graph leaves, and the chart
// still has four rows and four bars.
void TstChannelColumn::dragOutOfRowZeroKeepsRowZero()
{
    QSignalSpy deleting(column, &QCPHighTitle::GraphDelete);
    QCPGraph* graph = chart->addGraph(0);
    // The new graph has no chip until the column is refreshed, and the press below needs one.
    column->refresh();
    QLabel* chip = chipsOf(column->bar(0)).first();
    QTest::mousePress(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    QVERIFY(column->bar(3)->takeChipFrom(column->bar(0)));
    QCOMPARE(chart->rowCount(), 4);
    QCOMPARE(chart->graphCount(0), 0);
    QCOMPARE(graph->valueAxis(), chart->plot()->axisRect(3)->axis(QCPAxis::atRight));
    QCOMPARE(deleting.count(), 1);
    QCOMPARE(column->barCount(), 4);
}

// A refused drop returns false and emits no GraphChannelMoved. Three reasons are covered: no
// pressed chip on the source, source and target being the same bar, and no source bar at all.
void TstChannelColumn::dropsThatAreRefused()
{
    QSignalSpy moved(column->bar(1), &ChannelBar::GraphChannelMoved);
    // No chip pressed yet.
    QVERIFY(!column->bar(1)->takeChipFrom(column->bar(2)));
    QLabel* chip = chipsOf(column->bar(2)).first();
    QTest::mousePress(chip, Qt::LeftButton, Qt::NoModifier, chip->rect().center());
    // Onto its own bar, or from outside the column.
    QVERIFY(!column->bar(2)->takeChipFrom(column->bar(2)));
    QVERIFY(!column->bar(1)->takeChipFrom(nullptr));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(chart->rowCount(), 4);

    // A chip whose graph was renamed meanwhile moves nothing.
    chart->graph(2, 0)->setName("renamed");
    // True here means that the drop was taken, not that a graph moved. The chip still stands for
    // 2_1, the column not having been refreshed since the renaming.
    QVERIFY(column->bar(1)->takeChipFrom(column->bar(2)));
    QCOMPARE(chart->rowCount(), 4);
    QCOMPARE(chart->graphCount(2), 1);
}

// The text must match in full: a trailing blank is enough for a refusal, as is the text of a
// different kind of drag.
void TstChannelColumn::onlyTheExactDragTextIsAccepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("dragGraph") << "dragGraph" << true;
    QTest::newRow("trailing blank") << "dragGraph " << false;
    QTest::newRow("data source") << "U1 3 #ff0000" << false;
    QTest::newRow("empty") << "" << false;
}

void TstChannelColumn::onlyTheExactDragTextIsAccepted()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsDrag(column->bar(1), text), accepted);
}

// A bar takes its height from the "height" property of its row's axis rectangle, cut to whole
// pixels: 120.7 gives 120 as both minimum and maximum, which fixes it. Zero collapses the bar.
void TstChannelColumn::rowHeightsAndVisibility()
{
    chart->plot()->axisRect(1)->setProperty("height", 120.7);
    chart->plot()->axisRect(2)->setProperty("height", 0);
    column->applyRowHeights();
    QCOMPARE(column->bar(1)->minimumHeight(), 120);
    QCOMPARE(column->bar(1)->maximumHeight(), 120);
    QCOMPARE(column->bar(2)->maximumHeight(), 0);

    column->setRowVisible(3, false);
    QVERIFY(column->bar(3)->isHidden());
    // Row 9 does not exist; both calls have to leave the four bars alone.
    column->setRowVisible(9, false);
    column->removeBar(9);
    QCOMPARE(column->barCount(), 4);
}

// The column must bear a graph that vanished without a refresh, while its chip is still there, and
// must give previews for awkward data.
void TstChannelColumn::survivesDeletedGraphsAndFlatPreviews()
{
    // The page deletes a graph without refreshing the column.
    chart->plot()->removeGraph(chart->graph(1, 0));
    column->OnGraphSelectedChanged();
    QLabel* chip = chipsOf(column->bar(2)).first();
    column->OnGraphChannelSelected(chip);
    QVERIFY(!chart->graph(2, 0)->selection().isEmpty());

    // removeRow takes the row's chips with its bar; the next row's chips stay its own.
    chart->removeRow(2);
    // Four lists become three, and index 2 now holds the chip of the old row 3.
    QCOMPARE(column->rowLabels.size(), 3);
    QCOMPARE(column->rowLabels[2].size(), 1);
    QCOMPARE(column->rowLabels[2].first().graph.data(), chart->graph(2, 0));

    // A curve with no height above zero still gives a preview, and an empty one gives none.
    QCPGraph* flat = chart->graph(2, 0);
    flat->data()->clear();
    for (int k = 0; k < 50; ++k)
        flat->addData(k, -5);
    // The whole curve lies at -5, inside a range that ends at 0, so a scale taken from the part
    // above zero would have no height to work with.
    flat->valueAxis()->setRange(-10, 0);
    const QPixmap preview = column->graphPreviewPixmap(2, flat->name());
    QCOMPARE(preview.height(), 30);
    QVERIFY(preview.width() > 0 && preview.width() <= 100);
    flat->data()->clear();
    // A null pixmap is the answer for a graph without points, for an unknown name and for a row
    // beyond the last.
    QVERIFY(column->graphPreviewPixmap(2, flat->name()).isNull());
    QVERIFY(column->graphPreviewPixmap(2, "nobody").isNull());
    QVERIFY(column->graphPreviewPixmap(8, "2_1").isNull());
}

QTEST_MAIN(TstChannelColumn)
#include "tst_ChannelColumn.moc"
