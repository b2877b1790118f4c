/*
 * Tests the plot panel without a page around it, calling its functions directly or sending it
 * made-up mouse and drop events. Curves come from addRows, which fills the panel's chart with
 * simple ramps, and the effects are read from the chart, the strip below the panel's time axis,
 * the comparison plot and the panel's item pointers. Most tests build a shown Panel first, then
 * curves, then a replot where pixel positions matter, and only then send events.
 */
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// The test pages' plot panel on its own: the time read-out under the pointer, the comparison
// plot, the zoom marks, the strip's marks and the drop of a curve item.
class TstTestPageDrop : public QObject
{
    Q_OBJECT

private slots:
    void readoutShowsTheTimeUnderThePointer_data();
    void readoutShowsTheTimeUnderThePointer();
    void chartReadoutWaitsForTheTwelveChannels();
    void readoutAfterClearingIsDrawnInItsOwnStyle();
    void comparisonAreaSharesTheChartCurves();
    void deleteCurveLeavesTheBarePlot();
    void zoomMarksAtZeroStayHidden();
    void markOnTheStripIsClearedFromItsMenu();
    void dropOfACurveItemAsksForTheCurve();
};

namespace {
// Sends a move without buttons at half the widget's height. sendEvent returns after the handlers
// have run, so the read-out can be checked straight away.
void movePointer(QWidget* widget, double x)
{
    const QPointF at(x, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A row per graph with a ramp of 20000 samples.
void addRows(QCPHighChart* chart, int count)
{
    // Numbering restarts at each call: adding 11 rows and then 1 more gives a second C0. The hue
    // of 30 * i stays valid up to i = 11, because hues end at 359.
    for (int i = 0; i < count; ++i) {
        chart->insertRow(chart->rowCount(), true);
        // The new row's graph is the last one in the plot, whatever was there before.
        QCPGraph* graph = chart->plot()->graph(chart->plot()->graphCount() - 1);
        graph->setName(QStringLiteral("C%1").arg(i));
        graph->setPen(QPen(QColor::fromHsv(30 * i, 255, 255)));
        // Only three points are stored, at keys 0, 10000 and 20000. The curve named C0 is flat at
        // zero.
        graph->setData({0, 10000, 20000}, {0, double(i), 2.0 * i});
    }
}

// The panel is shown at a fixed size and waited for, because the tests turn axis keys into pixels
// and need widgets that have been laid out.
struct Panel
{
    Panel()
    {
        drop.resize(1200, 900);
        drop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drop));
    }
    fftTestdrop drop;
};
}

void TstTestPageDrop::readoutShowsTheTimeUnderThePointer_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("text");
    // 12800 keys make a second, so key 64 is 64 / 12800 = 0.005 s.
    QTest::newRow("one second") << 12800.0 << "1.000s";
    QTest::newRow("one frame") << 64.0 << "0.005s";
}

void TstTestPageDrop::readoutShowsTheTimeUnderThePointer()
{
    QFETCH(double, key);
    QFETCH(QString, text);
    Panel p;
    addRows(p.drop.plotQh, 1);
    QCustomPlot* strip = p.drop.widget_axis;
    strip->xAxis->setRange(key - 100, key + 100); // several pixels per key
    // The replot updates the layout of the axis rect, from which coordToPixel works out the
    // pointer position.
    strip->replot();
    movePointer(strip, strip->xAxis->coordToPixel(key));
    QVERIFY(p.drop.readoutLabel);
    QCOMPARE(p.drop.readoutLabel->text(), text);
    // Half a key is allowed for, since the pointer position may not fall exactly on the key.
    QVERIFY(std::abs(p.drop.readoutLabel->position->key() - key) < 0.5);
}

// The label exists from the start, so its text tells whether the panel has handled the move: with
// eleven graphs the text stays untouched, with the twelfth it becomes a time.
void TstTestPageDrop::chartReadoutWaitsForTheTwelveChannels()
{
    Panel p;
    addRows(p.drop.plotQh, 11);
    QCustomPlot* chart = p.drop.plotQh->plot();
    chart->replot();
    movePointer(chart, chart->width() / 2.0);
    QCOMPARE(p.drop.readoutLabel->text(), QStringLiteral("text")); // the library's untouched default

    addRows(p.drop.plotQh, 1);
    chart->replot();
    movePointer(chart, chart->width() / 2.0);
    QVERIFY(p.drop.readoutLabel->text().endsWith('s'));
}

// Clearing the marks removes the read-out too, leaving its pointer null while the cursor switch
// stays on. The next pointer move has to create label and arrow again with their full styling.
void TstTestPageDrop::readoutAfterClearingIsDrawnInItsOwnStyle()
{
    Panel p;
    addRows(p.drop.plotQh, 1);
    p.drop.clearAllMarks();
    QVERIFY(!p.drop.readoutLabel);
    QVERIFY(p.drop.chkTrack->isChecked());
    QCustomPlot* strip = p.drop.widget_axis;
    strip->xAxis->setRange(0, 20000);
    strip->replot();
    movePointer(strip, strip->width() / 2.0);
    QVERIFY(p.drop.readoutLabel && p.drop.readoutArrow);
    QCOMPARE(p.drop.readoutLabel->color(), QColor(0xffaa00));
    QCOMPARE(p.drop.readoutLabel->font().family(), QStringLiteral("Arial"));
    QCOMPARE(p.drop.readoutLabel->font().pointSize(), 10);
    QCOMPARE(p.drop.readoutArrow->head().style(), QCPLineEnding::esSpikeArrow);
    // The arrow's end hangs on the label's top anchor, so it follows when the label moves.
    QCOMPARE(p.drop.readoutArrow->end->parentAnchor(), p.drop.readoutLabel->top);

    // The cursor switch hides and shows the read-out.
    p.drop.chkTrack->setChecked(false);
    QVERIFY(!p.drop.readoutLabel->visible() && !p.drop.readoutArrow->visible());
    p.drop.chkTrack->setChecked(true);
    QVERIFY(p.drop.readoutLabel->visible());
}

void TstTestPageDrop::comparisonAreaSharesTheChartCurves()
{
    Panel p;
    addRows(p.drop.plotQh, 3);
    QCustomPlot* chart = p.drop.plotQh->plot();
    // Selecting the first point alone is enough for the graph to count as selected.
    chart->graph(0)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    chart->graph(2)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    p.drop.addCompare();

    QCustomPlot* plotM = p.drop.plotM;
    QCOMPARE(plotM->graphCount(), 2);
    const QList<QCPAxis*> left = plotM->axisRect(0)->axes(QCPAxis::atLeft);
    QCOMPARE(left.size(), 2);
    QCOMPARE(plotM->graph(0)->valueAxis(), left.last());
    // Both selected curves share the one axis that was added; the plot's first left axis stays in
    // place beside it.
    QCOMPARE(plotM->graph(1)->valueAxis(), left.last());
    // The new axis is dressed in the last curve's name and colour.
    QCOMPARE(left.last()->label(), QStringLiteral("C2"));
    QCOMPARE(left.last()->tickLabelColor(), chart->graph(2)->pen().color());
    QCOMPARE(plotM->graph(1)->name(), QStringLiteral("C2"));
    // The selection has to be empty afterwards, or the next call would add these curves a second
    // time.
    QVERIFY(chart->selectedGraphs().isEmpty());
    QCOMPARE(p.drop.tabpg->currentIndex(), 1);

    // Shared, not copied: points the chart curve gets later are the comparison curve's too.
    chart->graph(0)->addData(30000, 9);
    // Three points from addRows and the one just added.
    QCOMPARE(plotM->graph(0)->data()->size(), 4);

    chart->graph(1)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
    p.drop.addCompareR();
    QCOMPARE(plotM->axisRect(0)->axes(QCPAxis::atRight).size(), 2);
    // Curve 1 is the third graph of the comparison plot and sits on a newly added right axis.
    QCOMPARE(plotM->graph(2)->valueAxis(), plotM->axisRect(0)->axes(QCPAxis::atRight).last());
}

void TstTestPageDrop::deleteCurveLeavesTheBarePlot()
{
    Panel p;
    addRows(p.drop.plotQh, 2);
    QCustomPlot* chart = p.drop.plotQh->plot();
    // One curve goes to the left side and one to the right, so both sides have an extra axis that
    // the deletion must remove.
    for (int i = 0; i < 2; ++i) {
        chart->graph(i)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
        i == 0 ? p.drop.addCompare() : p.drop.addCompareR();
    }
    p.drop.createZoomMarkItems(p.drop.plotM);
    QVERIFY(p.drop.plotM->itemCount() > 0);
    QTest::mouseClick(p.drop.delALL, Qt::LeftButton);
    QCOMPARE(p.drop.plotM->graphCount(), 0);
    QCOMPARE(p.drop.plotM->axisRect(0)->axes(QCPAxis::atLeft).size(), 1);
    QCOMPARE(p.drop.plotM->axisRect(0)->axes(QCPAxis::atRight).size(), 1);
    QCOMPARE(p.drop.plotM->itemCount(), 0);
    QVERIFY(!p.drop.labelT0); // the marks went with the plot's items
    p.drop.updateZoomMarks(p.drop.plotM, 1, 2, 3); // and are skipped, not touched
}

// A time of zero counts as not placed: it hides its own label and line as well as the span and
// arrow that lead from it to the next mark.
void TstTestPageDrop::zoomMarksAtZeroStayHidden()
{
    Panel p;
    QCustomPlot* plotM = p.drop.plotM;
    p.drop.createZoomMarkItems(plotM);
    QCOMPARE(plotM->itemCount(), 0); // nothing on a plot without curves
    plotM->addGraph()->setData({0, 1000}, {0, 1});
    p.drop.createZoomMarkItems(plotM);
    QCOMPARE(plotM->itemCount(), 10);

    p.drop.updateZoomMarks(plotM, 0, 100, 200);
    // The items are of different classes, and the braces need one common element type.
    for (QCPAbstractItem* item : {(QCPAbstractItem*)p.drop.labelT0, (QCPAbstractItem*)p.drop.lineT0,
                                  (QCPAbstractItem*)p.drop.spanT01, (QCPAbstractItem*)p.drop.arrowT01})
        QVERIFY(!item->visible());
    QVERIFY(p.drop.labelT1->visible() && p.drop.labelT2->visible() && p.drop.arrowT12->visible());
    // 100 keys * 0.078125 ms = 7.8125, shown with one decimal. The span from T1 to T2 is also 100
    // keys and so reads the same.
    QCOMPARE(p.drop.labelT1->text(), QStringLiteral("7.8\n  T1 ms"));
    QCOMPARE(p.drop.spanT12->text(), QStringLiteral("7.8"));
    QCOMPARE(p.drop.lineT2->start->coords(), QPointF(200, 28));

    // Placing T0 later does not bring its hidden items back.
    p.drop.updateZoomMarks(plotM, 100, 200, 300);
    QVERIFY(!p.drop.labelT0->visible());
    // The text is still brought up to date while the label is hidden.
    QCOMPARE(p.drop.labelT0->text(), QStringLiteral("7.8\n  T0 ms"));
}

void TstTestPageDrop::markOnTheStripIsClearedFromItsMenu()
{
    Panel p;
    addRows(p.drop.plotQh, 1);
    QCustomPlot* strip = p.drop.widget_axis;
    strip->xAxis->setRange(0, 20000);
    strip->replot();
    // The mark copies the read-out's text, so the read-out has to exist before the double click.
    movePointer(strip, strip->width() / 2.0);
    // Counted after the read-out was created, so the items at this index and the next are the
    // mark's text and its companion.
    const int before = strip->itemCount();
    const QPointF at(strip->width() / 2.0, 20);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    p.drop.mydbClicked(&dbl, strip);
    QCOMPARE(strip->itemCount(), before + 2);
    auto* mark = qobject_cast<QCPItemText*>(strip->item(before));
    QVERIFY(mark);
    QCOMPARE(mark->text(), p.drop.readoutLabel->text());
    QCOMPARE(mark->color(), QColor(Qt::yellow));

    QMouseEvent right(QEvent::MouseButtonPress, at, strip->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    p.drop.mousePressItem(mark, &right);
    QCOMPARE(p.drop.currentMark, mark);
    QMenu* menu = nullptr;
    // The menu is not expected to be open as soon as the press returns, so the search is repeated
    // while events are processed.
    QTRY_VERIFY((menu = p.drop.findChild<QMenu*>()) && menu->isVisible());
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().at(0)->trigger(); // "Clear this mark"
    // Clearing hides the two items but leaves them in the plot, which is why the index and the
    // pointer can still be used here.
    QVERIFY(!mark->visible());
    QVERIFY(!strip->item(before + 1)->visible());
    QVERIFY(!p.drop.currentMark);
    menu->close();
}

void TstTestPageDrop::dropOfACurveItemAsksForTheCurve()
{
    Panel p;
    QTreeWidget tree;
    auto* item = new QTreeWidgetItem(&tree, {"U2"}, 2);
    // The item carries number, colour and number; the encoded source puts the item's name and two
    // spaces in front.
    item->setWhatsThis(0, "3 ff12ab34 3");
    QSignalSpy asked(&p.drop, &TestPageDrop::seleGraph);

    const QPointF at(100, 100);
    // QDropEvent keeps only a plain pointer to the mime data, so the owner has to live until the
    // event has been handled.
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // Straight to the widget: the application routes drops only to the target of a running drag.
    static_cast<QObject*>(&p.drop)->event(&drop);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("U2  3 ff12ab34 3"));

    // The same words as plain text lack the panel's own mime format, so the drop must not ask for
    // a curve and the count stays at one.
    QMimeData text;
    text.setText("U2  3 ff12ab34 3");
    QDropEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(&p.drop)->event(&other);
    QCOMPARE(asked.size(), 1);
}

QTEST_MAIN(TstTestPageDrop)
#include "tst_TestPageDrop.moc"
