/*
 * Checks the multi-row chart: its rows and their graphs, the shared time axis, the side column's
 * bars, and the drawing shortcuts of its plot. The row tests change a chart through its own calls,
 * or through the plot behind its back, and read axes, legends and bars afterwards. The drawing
 * tests compare pictures: batched drawing against the graphs' own, and the chart's plot against a
 * plain QCustomPlot given the same steps. Such a comparison is worth something only if both sides
 * are exposed and replotted in the same way, which is why the setup is shared in helpers.
 */
#include "toolkit/plot/ChannelBar.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighGraph.h"
#include "toolkit/plot/QCPHighLegend.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"

#include <QtTest>

namespace {
// A row's legend is the first element of the axis rectangle's inset layout. The result is null if
// the inset is empty or holds something else first.
QCPLegend* legendOf(QCPAxisRect* rect)
{
    if (rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}

// The plot replotted with its rows drawn in batches or by each graph itself, as the screen shows it.
QImage renderedPlot(QCPHighPlot* plot, bool batched)
{
    // The mode stays set on the plot after the call, so later replots go on using it until it is
    // changed again.
    plot->setBatchRendering(batched);
    plot->replot();
    // A common format without alpha lets two images be compared pixel by pixel.
    return plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Three rows of one graph each: `points` points from key `first` on, `step` apart, on sines of
// the given amplitude and of a frequency that grows with the row.
QCPHighPlot* threeRows(QCPHighChart& chart, int points, double first, double step, double amplitude, double frequency)
{
    // The chart begins with row 0, so there are four axis rectangles afterwards. Row 0 stays
    // without a graph, and graph g lies in row g + 1.
    for (int i = 0; i < 3; ++i)
        chart.appendRow(true);
    QCPHighPlot* plot = chart.plot();
    for (int g = 0; g < plot->graphCount(); ++g) {
        plot->graph(g)->setPen(QPen(QColor::fromHsv(g * 70, 255, 200), 1));
        for (int k = 0; k < points; ++k) {
            const double key = first + k * step;
            plot->graph(g)->addData(key, amplitude * std::sin(key * frequency * (g + 1)));
        }
    }
    return plot;
}

// Three rows of 200 points each, all keys in view, values from -1 to 1, the chart shown.
QCPHighPlot* threeShownRows(QCPHighChart& chart)
{
    // Returns without waiting for the window; a caller that needs pixels or geometry waits for the
    // exposure itself.
    QCPHighPlot* plot = threeRows(chart, 200, 0, 1, 1.0, 0.05);
    plot->xAxis->setRange(0, 200);
    for (QCPAxisRect* rect : plot->axisRects())
        rect->axis(chart.valueAxisType())->setRange(-1, 1);
    chart.resize(700, 600);
    chart.show();
    return plot;
}

// One wheel notch at a position in the widget. The modifiers matter because Ctrl decides which
// axis the chart zooms.
void sendWheel(QWidget* target, const QPointF& pos, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}
}

// Each test builds its own chart on the stack, so no state passes from one to the next.
class TstHighChart : public QObject
{
    Q_OBJECT
private slots:
    void freshChartHasOneStyledRow();
    void insertedRowsNameTheirGraphs();
    void keyRangesStayEqualAcrossRows();
    void wheelPicksTheRowUnderTheCursor();
    void removeRowDropsGraphsBarAndHeight();
    void removeRowOfLastRowAndBeyond();
    void graphRemovedByThePageLeavesNoLegendItem();
    void layerHelpers();
    void rowBatchesDrawLikeTheGraphsThemselves_data();
    void rowBatchesDrawLikeTheGraphsThemselves();
    void rowBatchesClipWhatLeavesTheRow();
    void rowsShareMarginsAndShowTheirLegendAgain();
    void axisShownLaterDrawsAsOneShownThroughout();
    void rowLegendLaysOutAsALegendAfterEveryChange_data();
    void paintsAsQCustomPlotDoes_data();
    void linePixelsSumTheSegmentsInView();
    void paintsAsQCustomPlotDoes();
    void showsWhatQCustomPlotShowsAfterEachStep_data();
    void showsWhatQCustomPlotShowsAfterEachStep();
    void rowLegendLaysOutAsALegendAfterEveryChange();
};

void TstHighChart::freshChartHasOneStyledRow()
{
    QCPHighChart chart;
    // The values are those of QCPAxis: 8 is the bottom axis for keys and 2 the right axis for
    // values. The tests below look up the axes by these sides.
    QCOMPARE(int(chart.keyAxisType()), 8);
    QCOMPARE(int(chart.valueAxisType()), 2);
    QCOMPARE(chart.rowCount(), 1);
    QCOMPARE(chart.title()->width(), 150);
    QCOMPARE(chart.plot()->selectRange, chart.selectRange());
    QVERIFY(!chart.isSelectRangeVisible());
    QCPAxisRect* row0 = chart.plot()->axisRect(0);
    QVERIFY(!row0->axis(QCPAxis::atLeft)->visible());
    QVERIFY(row0->axis(QCPAxis::atRight)->visible());
    // Row 0 hides its time labels by colour and keeps them switched on, whereas an inserted row
    // has them switched off.
    QCOMPARE(row0->axis(QCPAxis::atBottom)->tickLabelColor(), QColor(Qt::transparent));
    QCOMPARE(row0->axis(QCPAxis::atBottom)->padding(), -18);
    // Row 0 has no legend of its own; its inset holds the plot's legend, hidden.
    QCOMPARE(legendOf(row0), chart.plot()->legend);
    QVERIFY(!chart.plot()->legend->visible());
    // 11 is 1 + 2 + 8: range drag, range zoom and selectable plottables. Multi-selection, which is
    // 4, is not among them.
    QCOMPARE(int(chart.plot()->interactions()), 11);
    // The band's layer sits right above "main".
    QCPLayer* band = chart.plot()->layer("HighSelectRange");
    QVERIFY(band);
    QCOMPARE(band->index(), chart.plot()->layer("main")->index() + 1);
}

// A graph is named after its row and its place in it, counted from 1: the first of row 2 is 2_1,
// the next 2_2.
void TstHighChart::insertedRowsNameTheirGraphs()
{
    QCPHighChart chart;
    chart.insertRow(chart.rowCount(), true);
    QCOMPARE(chart.rowCount(), 2);
    QCOMPARE(chart.graphCount(0), 0);
    QCOMPARE(chart.graph(1, 0)->name(), QString("1_1"));
    QCPLegend* legend1 = legendOf(chart.plot()->axisRect(1));
    QVERIFY(legend1);
    QVERIFY(legend1->hasItemWithPlottable(chart.graph(1, 0)));
    QCOMPARE(legend1->textColor(), QColor(Qt::lightGray));
    QVERIFY(!chart.plot()->axisRect(1)->axis(QCPAxis::atBottom)->tickLabels());

    chart.insertRow(2, true);
    QCOMPARE(chart.graph(2, 0)->name(), QString("2_1"));
    QCPGraph* second = chart.addGraph(2);
    QCOMPARE(second->name(), QString("2_2"));
    QCOMPARE(chart.graphCount(2), 2);
    QCOMPARE(chart.graph(2, 1), second);
    QCOMPARE(second->keyAxis(), chart.plot()->axisRect(2)->axis(QCPAxis::atBottom));
    QCOMPARE(second->valueAxis(), chart.plot()->axisRect(2)->axis(QCPAxis::atRight));
    // The graph that comes with a row is entered in the row's legend; one added later through
    // addGraph is not, and a caller who wants it there adds it.
    QVERIFY(!legendOf(chart.plot()->axisRect(2))->hasItemWithPlottable(second));

    // Invalid places give nothing rather than crashing.
    QCOMPARE(chart.graph(7, 0), nullptr);
    QCOMPARE(chart.graph(2, 5), nullptr);
    QCOMPARE(chart.graphCount(-1), 0);
    QCOMPARE(chart.addGraph(9), nullptr);

    // An index beyond the end appends.
    chart.insertRow(99, true);
    // Index 99 is brought down to the end: row 3 is created, and its graph is named after that row
    // and not after the index given.
    QCOMPARE(chart.rowCount(), 4);
    QCOMPARE(chart.graph(3, 0)->name(), QString("3_1"));
}

// The time range is shared in both directions. A new row takes over the range in force, and a
// change to any row's key axis reaches the others.
void TstHighChart::keyRangesStayEqualAcrossRows()
{
    QCPHighChart chart;
    chart.plot()->xAxis->setRange(10, 20);
    for (int i = 0; i < 3; ++i)
        chart.appendRow(true);
    QCOMPARE(chart.plot()->axisRect(2)->axis(QCPAxis::atBottom)->range(), QCPRange(10, 20));

    // The change starts at row 2, so row 0 has to follow a row below it; the second part goes the
    // other way, from the plot's xAxis.
    chart.plot()->axisRect(2)->axis(QCPAxis::atBottom)->setRange(5, 6);
    for (int i = 0; i < chart.rowCount(); ++i)
        QCOMPARE(chart.plot()->axisRect(i)->axis(QCPAxis::atBottom)->range(), QCPRange(5, 6));

    chart.plot()->xAxis->setRange(-1, 1);
    for (int i = 0; i < chart.rowCount(); ++i)
        QCOMPARE(chart.plot()->axisRect(i)->axis(QCPAxis::atBottom)->range(), QCPRange(-1, 1));
}

// With Ctrl the wheel zooms the value axis of the row under the cursor; without it, it zooms the
// shared time axis. The event also sets that row's drag and zoom axes.
void TstHighChart::wheelPicksTheRowUnderTheCursor()
{
    QCPHighChart chart;
    for (int i = 0; i < 3; ++i)
        chart.appendRow(true);
    chart.resize(800, 600);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCPHighPlot* plot = chart.plot();
    // Replotted before the row's centre is read, so that the rectangles have their final places.
    plot->replot();
    QCPAxisRect* row2 = plot->axisRect(2);
    QCPAxis* right2 = row2->axis(QCPAxis::atRight);
    const QPointF inside(row2->center());

    right2->setRange(0, 10);
    const QCPRange keys = plot->xAxis->range();
    sendWheel(plot, inside, Qt::ControlModifier);
    // No horizontal zoom axis may be left on the row, or the Ctrl turn would change the time range
    // too.
    QCOMPARE(row2->rangeZoomAxes(Qt::Horizontal).size(), 0);
    QCOMPARE(row2->rangeZoomAxis(Qt::Vertical), right2);
    QCOMPARE(row2->rangeDragAxis(Qt::Horizontal), plot->xAxis);
    QCOMPARE(row2->rangeDragAxis(Qt::Vertical), right2);
    QVERIFY(right2->range() != QCPRange(0, 10));
    QCOMPARE(plot->xAxis->range(), keys);

    const QCPRange values = right2->range();
    // The same place without Ctrl: the row's own value axis goes back to being untouched, since
    // the vertical axes set on the row are now those of row 0's yAxis.
    sendWheel(plot, inside, Qt::NoModifier);
    QCOMPARE(row2->rangeDragAxis(Qt::Horizontal), plot->xAxis);
    QCOMPARE(row2->rangeDragAxis(Qt::Vertical), plot->yAxis);
    QCOMPARE(row2->rangeZoomAxis(Qt::Vertical), plot->yAxis);
    QCOMPARE(right2->range(), values);
    QVERIFY(plot->xAxis->range() != keys);
    QCOMPARE(row2->axis(QCPAxis::atBottom)->range(), plot->xAxis->range());

    // Exactly on a row's top pixel row counts as over no row, hence row 0.
    QCPAxisRect* row0 = plot->axisRect(0);
    QCPAxisRect* row3 = plot->axisRect(3);
    // Row 0's zoom axes are cleared first, so that finding its right axis there afterwards proves
    // that this very event set it.
    row0->setRangeZoomAxes(nullptr, nullptr);
    sendWheel(plot, QPointF(row3->center().x(), row3->top()), Qt::ControlModifier);
    QCOMPARE(row0->rangeZoomAxis(Qt::Vertical), row0->axis(QCPAxis::atRight));
}

// Removing a middle row deletes its graph and its bar and moves the rows below it up by one.
void TstHighChart::removeRowDropsGraphsBarAndHeight()
{
    QCPHighChart chart;
    chart.appendRow(true);
    chart.appendRow(true);
    chart.title()->refresh();
    QCOMPARE(chart.title()->barCount(), 3);
    // The QPointers tell a deleted graph from one that merely left the row.
    QPointer<QCPGraph> gone = chart.graph(1, 0);
    QPointer<QCPGraph> kept = chart.graph(2, 0);

    chart.removeRow(1);
    QCOMPARE(chart.rowCount(), 2);
    QVERIFY(gone.isNull());
    QVERIFY(!kept.isNull());
    QCOMPARE(chart.graph(1, 0), kept.data());
    QCOMPARE(chart.title()->barCount(), 2);
    // The bar of the old row 2 must carry the new number and the new total, since it is found by
    // row from now on.
    QCOMPARE(chart.title()->bar(1)->index, 1);
    QCOMPARE(chart.title()->bar(1)->count, 2);
    // The chart's height follows the number of rows: 300 with two, 0 once none is left, as the
    // next test shows.
    QCOMPARE(chart.height(), 300);
    // Row 2's graph keeps following the shared time axis after its neighbour went.
    chart.plot()->xAxis->setRange(3, 4);
    QCOMPARE(kept->keyAxis()->range(), QCPRange(3, 4));
}

// Rows out of range are ignored, row 0 may be removed like any other, and a chart without rows has
// to stay usable.
void TstHighChart::removeRowOfLastRowAndBeyond()
{
    QCPHighChart chart;
    chart.appendRow(true);
    chart.removeRow(5);
    chart.removeRow(-1);
    QCOMPARE(chart.rowCount(), 2);

    // Removing row 0 points the default axes at the new row 0.
    chart.removeRow(0);
    QCOMPARE(chart.rowCount(), 1);
    // The plot's default axes belonged to the deleted rectangle. They have to be set to the new
    // row 0, or they would dangle.
    QCOMPARE(chart.plot()->xAxis, chart.plot()->axisRect(0)->axis(QCPAxis::atBottom));
    QCOMPARE(chart.plot()->yAxis2, chart.plot()->axisRect(0)->axis(QCPAxis::atRight));

    chart.removeRow(0);
    QCOMPARE(chart.rowCount(), 0);
    QCOMPARE(chart.height(), 0);
    // With no row left the default axes are null, so code that uses xAxis has to allow for that.
    QCOMPARE(chart.plot()->xAxis, nullptr);
    // The band finds no key axis and leaves everything but its pixels alone.
    QSignalSpy resized(chart.selectRange(), &QCPHighSelectRange::reSizer);
    // The pixel positions are stored, but without a key axis they cannot be turned into times: no
    // signal and no label follow.
    chart.selectRange()->setPixelRange(10, 20);
    QCOMPARE(chart.selectRange()->leftPixel, 10.0);
    QCOMPARE(resized.count(), 0);
    QVERIFY(!chart.selectRange()->startLabel);
    // An empty layout has to survive a replot as well.
    chart.plot()->replot();
}

// QCustomPlot takes a removed graph off its own default legend only. An item left in a row's
// legend would point to a deleted graph at the next replot.
void TstHighChart::graphRemovedByThePageLeavesNoLegendItem()
{
    QCPHighChart chart;
    chart.appendRow(true);
    chart.addGraph(1)->addToLegend(legendOf(chart.plot()->axisRect(1)));
    QCPLegend* legend = legendOf(chart.plot()->axisRect(1));
    QCOMPARE(legend->itemCount(), 2);
    // Removed on the plot itself and not through the chart, so the legend has to notice it without
    // the chart's help.
    chart.plot()->removeGraph(chart.graph(1, 0));
    QCOMPARE(legend->itemCount(), 1);
    chart.resize(400, 300);
    chart.plot()->replot();
    QCOMPARE(QString(static_cast<QCPPlottableLegendItem*>(legend->item(0))->plottable()->name()), QString("1_2"));
}

// layer() creates a layer at the first request and returns the same one for the name afterwards.
void TstHighChart::layerHelpers()
{
    QCPHighChart chart;
    QCPLayer* marks = chart.layer("marks");
    QVERIFY(marks);
    QCOMPARE(chart.layer("marks"), marks);
    chart.lowerLayer(marks);
    QCOMPARE(marks->index(), 1);
    // A null layer is accepted and changes nothing.
    chart.lowerLayer(nullptr);
    chart.setSelectRangeVisible(true);
    QVERIFY(chart.isSelectRangeVisible());
    chart.appendRow(true);
    chart.enableAdaptiveSampling(chart.graph(1, 0));
    QVERIFY(chart.graph(1, 0)->adaptiveSampling());
}

void TstHighChart::rowBatchesDrawLikeTheGraphsThemselves_data()
{
    // A replot with little to draw draws every graph itself, one with many points or many pixels
    // of line draws the rows in batches; either must look like the graphs' own drawing.
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("penWidth");
    // Off as on the test pages: antialiased lines that overlap many times blend a little
    // differently on a row's image than on the plot.
    QTest::addColumn<bool>("antialiased");
    // More graphs on one row: a row with more than its share of the points is drawn in pieces
    // by several tasks, put together over each other in the graphs' order.
    QTest::addColumn<int>("rowGraphs");
    // The table varies what decides between the two ways of drawing, the number of points and the
    // pixel length of the lines, and adds wide, dashed and overlapping graphs. The expected result
    // is the same throughout: no differing pixel.
    QTest::newRow("few points") << 500 << 0.01 << 1.5 << true << 2;
    QTest::newRow("few points in tall steep lines") << 3000 << 1.3 << 1.0 << false << 2;
    QTest::newRow("many points") << 40000 << 0.01 << 1.5 << true << 2;
    QTest::newRow("a row of many overlapping graphs") << 6000 << 0.02 << 1.0 << false << 8;
    QTest::newRow("a row of many dashed and wide graphs") << 6000 << 0.2 << 3.0 << false << 8;
}

// Draws one and the same chart both ways and counts the differing pixels, then makes sure that
// exports neither use nor disturb the batches.
void TstHighChart::rowBatchesDrawLikeTheGraphsThemselves()
{
    QFETCH(int, points);
    QFETCH(double, frequency);
    QFETCH(double, penWidth);
    QFETCH(bool, antialiased);
    QFETCH(int, rowGraphs);
    QCPHighChart chart;
    for (int i = 0; i < 3; ++i)
        chart.appendRow(true);
    // Row 2 already has one graph, so the loop brings it to rowGraphs: 8 means seven more.
    for (int g = 1; g < rowGraphs; ++g)
        chart.addGraph(2);
    // Scatter symbols in row 3 make sure that points as well as lines are compared.
    QCPGraph* dotted = chart.addGraph(3);
    dotted->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
    QCPHighPlot* plot = chart.plot();
    for (int g = 0; g < plot->graphCount(); ++g) {
        // Every third graph is dashed if the pen is wider than 2, which just the last row of the
        // table reaches with 3.0.
        plot->graph(g)->setPen(QPen(QColor::fromHsv(g * 37 % 360, 255, 200), penWidth, g % 3 == 2 && penWidth > 2 ? Qt::DashLine : Qt::SolidLine));
        // The keys span 0 to 5000 whatever the count: 500 points lie 10 apart, 40000 lie 0.125
        // apart.
        const double step = 5000.0 / points;
        for (int k = 0; k < points; ++k)
            plot->graph(g)->addData(k * step, std::sin(k * step * frequency * (g + 1)) * (g + 1));
        // This fits the axis to the one graph, so the last graph of a row sets the range. The
        // amplitude grows with g, hence the earlier graphs of the row fit in too.
        plot->graph(g)->rescaleValueAxis();
    }
    // Part of one curve is selected, since selected stretches are drawn with another pen. For 500
    // points this covers the indices 10 to 100.
    plot->graph(1)->setSelection(QCPDataSelection(QCPDataRange(points / 50, points / 5)));
    plot->xAxis->setRange(0, 5000);
    if (!antialiased)
        plot->setNotAntialiasedElements(QCP::aeAll);
    chart.resize(700, 600);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    const auto render = [plot](bool batched) { return renderedPlot(plot, batched); };
    // The per-graph drawing is the reference and the batched image is measured against it.
    const QImage serial = render(false);
    const QImage batched = render(true);
    QCOMPARE(batched.size(), serial.size());
    // With this environment variable set, both images are saved to the current folder for a look
    // at a difference.
    if (qEnvironmentVariableIsSet("PLOT_DUMP")) {
        serial.save("serial.png");
        batched.save("batched.png");
    }
    int differing = 0;
    for (int y = 0; y < serial.height(); ++y)
        for (int x = 0; x < serial.width(); ++x)
            differing += serial.pixel(x, y) != batched.pixel(x, y) ? 1 : 0;
    qInfo("pixels differing between batched and per-graph drawing: %d", differing);
    QCOMPARE(differing, 0);

    // Exported pictures take the graphs' own vector drawing.
    QPicture picture;
    QCPPainter painter(&picture);
    // A QPicture records drawing commands, so the export runs without any screen buffer to take
    // pixels from.
    plot->toPainter(&painter, 700, 600);
    painter.end();
    QVERIFY(picture.size() > 0);

    // An export asked for while a replot starts leaves that replot's rows intact.
    QImage during;
    // The export runs inside the replot, at its very start, and lays the plot out and draws it a
    // second time before the outer replot goes on.
    auto exportNow = connect(plot, &QCustomPlot::beforeReplot, plot,
                             [plot, &during] { during = plot->toPixmap(700, 600).toImage(); });
    const QImage withExport = render(true);
    // Disconnected at once, since the handler writes to a local image.
    disconnect(exportNow);
    QVERIFY(!during.isNull());
    QCOMPARE(withExport, batched);
}

void TstHighChart::rowBatchesClipWhatLeavesTheRow()
{
    // Lines that run far past their row (values beyond the value range, keys beyond the time
    // range) end at the row's edge in a batch as in the graph's own drawing: nothing is drawn
    // outside the row, and inside it the two differ at most in the smoothing of a steep line
    // where it is cut (the cut is worked out in the batch image's coordinates).
    QCPHighChart chart;
    // 4 points a key: enough in view for the rows to be drawn in batches.
    QCPHighPlot* plot = threeRows(chart, 36000, -2000, 0.25, 30.0, 0.003);
    // Amplitude 30 in a range of -4 to 4 lets the curves leave their rows steeply, above and
    // below.
    for (int g = 0; g < plot->graphCount(); ++g)
        plot->graph(g)->valueAxis()->setRange(-4, 4);
    // Keys run from -2000 to 6999.75, so about 20000 of the 36000 points of each graph are in view
    // and lines are cut at both sides.
    plot->xAxis->setRange(0, 5000);
    chart.resize(700, 600);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage serial = renderedPlot(plot, false);
    const QImage batched = renderedPlot(plot, true);
    QCOMPARE(batched.size(), serial.size());
    QRegion rows;
    // Each rectangle is taken one pixel higher, so the pixel row just above it counts as inside
    // and its lowest one as outside.
    for (QCPAxisRect* rect : plot->axisRects())
        rows += rect->rect().translated(0, -1);
    int outside = 0;
    int largest = 0;
    for (int y = 0; y < serial.height(); ++y) {
        for (int x = 0; x < serial.width(); ++x) {
            const QRgb a = serial.pixel(x, y);
            const QRgb b = batched.pixel(x, y);
            if (a == b)
                continue;
            if (!rows.contains(QPoint(x, y)))
                ++outside;
            // Keeps the largest difference of any single channel over the whole image; outside the
            // rows even a difference of 1 is counted above.
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    qInfo("largest difference of a colour channel: %d", largest);
    QCOMPARE(outside, 0);
    // 16 of 255 leaves room for the smoothing of a cut line, but not for a line that is missing or
    // out of place.
    QVERIFY(largest <= 16);
}

void TstHighChart::rowsShareMarginsAndShowTheirLegendAgain()
{
    // Rows whose value labels differ in width still line up, and a row hidden while its legend
    // changed shows the new legend in the first replot that finds it shown.
    QCPHighChart chart;
    QCPHighPlot* plot = threeShownRows(chart);
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    plot->replot();
    // Taken from row 0, while the wide labels come to row 2: the margin of a row that did not
    // change itself has to grow with them.
    const int narrow = plot->axisRect(0)->margins().right();
    // Wider labels in one row widen every row's margin at the next replot.
    plot->axisRect(2)->axis(chart.valueAxisType())->setRange(-123456, 123456);
    plot->replot();
    QVERIFY(plot->axisRect(0)->margins().right() > narrow);
    for (QCPAxisRect* rect : plot->axisRects()) {
        // Equal left and right edges in every row keep the same time at the same x position down
        // the chart.
        QCOMPARE(rect->left(), plot->axisRect(0)->left());
        QCOMPARE(rect->right(), plot->axisRect(0)->right());
    }

    QCPAxisRect* row = plot->axisRect(1);
    QCPLegend* legend = legendOf(row);
    QVERIFY(legend && legend->itemCount() == 1);
    const QRect before = legend->outerRect();
    row->setVisible(false);
    // This replot passes while the row is hidden. The name changes only after it, so nothing has
    // measured the new text when the row is shown again.
    plot->replot();
    chart.graph(1, 0)->setName(QStringLiteral("a much longer name than before"));
    row->setVisible(true);
    const QImage shown = renderedPlot(plot, true);
    QVERIFY(legend->outerRect().width() > before.width());
    // A second replot changes nothing, which shows that the first one had already settled the
    // layout.
    QCOMPARE(renderedPlot(plot, true), shown);
}

void TstHighChart::axisShownLaterDrawsAsOneShownThroughout()
{
    // A hidden axis works out no ticks; shown, and its range changed while hidden, it draws its
    // ticks, labels and grid (and takes its margin) as an axis that was shown all along.
    QCPHighChart late;
    QCPHighPlot* latePlot = threeShownRows(late);
    QVERIFY(QTest::qWaitForWindowExposed(&late));
    QCPAxis* lateLeft = latePlot->axisRect(1)->axis(QCPAxis::atLeft);
    lateLeft->setRange(-5, 5);
    // The replot takes place with the axis hidden, so any ticks kept from here would belong to the
    // range -5 to 5 and be wrong later.
    latePlot->replot();
    lateLeft->setRange(-1234, 1234);
    lateLeft->setVisible(true);
    const QImage shownLate = renderedPlot(latePlot, true);

    // The reference chart has the same data and size, and its axis has the final range before the
    // first replot.
    QCPHighChart throughout;
    QCPHighPlot* plot = threeShownRows(throughout);
    QCPAxis* left = plot->axisRect(1)->axis(QCPAxis::atLeft);
    left->setRange(-1234, 1234);
    left->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&throughout));
    plot->replot();
    // Without this check two empty lists of labels would compare as equal and prove nothing.
    QVERIFY(!left->tickVectorLabels().isEmpty());
    QCOMPARE(lateLeft->tickVectorLabels(), left->tickVectorLabels());
    QCOMPARE(latePlot->axisRect(1)->margins(), plot->axisRect(1)->margins());
    QCOMPARE(shownLate, renderedPlot(plot, true));
}

using LegendChange = std::function<void(QCPLegend*, QCPGraph*)>;
// Makes the function type known to Qt's meta-type system, by which addColumn and QFETCH carry
// values of the test table.
Q_DECLARE_METATYPE(LegendChange)

void TstHighChart::rowLegendLaysOutAsALegendAfterEveryChange_data()
{
    // The row legend keeps its items' sizes and places between replots; after any change that
    // moves or resizes them it lays them out as QCPLegend does.
    QTest::addColumn<LegendChange>("change");
    // The case without a change shows that kept sizes stay right over further replots. The others
    // each touch something that an item's size or place depends on.
    QTest::newRow("nothing") << LegendChange([](QCPLegend*, QCPGraph*) {});
    QTest::newRow("a longer name") << LegendChange([](QCPLegend*, QCPGraph* graph) {
        graph->setName(QStringLiteral("a much longer name than before"));
    });
    QTest::newRow("a larger legend font") << LegendChange([](QCPLegend* legend, QCPGraph*) {
        QFont font = legend->font();
        font.setPointSize(16);
        legend->setFont(font);
    });
    QTest::newRow("a larger item font") << LegendChange([](QCPLegend* legend, QCPGraph*) {
        QFont font = legend->item(0)->font();
        font.setPointSize(15);
        legend->item(0)->setFont(font);
    });
    QTest::newRow("an item selected, in a larger font") << LegendChange([](QCPLegend* legend, QCPGraph*) {
        QFont font = legend->item(0)->font();
        font.setPointSize(18);
        // The larger font takes effect only while the item is selected, so the item is made
        // selectable and selected afterwards.
        legend->item(0)->setSelectedFont(font);
        legend->setSelectableParts(QCPLegend::spItems);
        legend->item(0)->setSelectable(true);
        legend->item(0)->setSelected(true);
    });
    QTest::newRow("a larger icon") << LegendChange([](QCPLegend* legend, QCPGraph*) { legend->setIconSize(60, 30); });
    QTest::newRow("more icon padding") << LegendChange([](QCPLegend* legend, QCPGraph*) { legend->setIconTextPadding(25); });
    QTest::newRow("item margins") << LegendChange([](QCPLegend* legend, QCPGraph*) {
        legend->item(0)->setMargins(QMargins(9, 8, 7, 6));
    });
    QTest::newRow("legend margins") << LegendChange([](QCPLegend* legend, QCPGraph*) {
        legend->setMargins(QMargins(12, 10, 8, 6));
    });
    // The new graph registers itself with the plot of its axes, which then owns it. Row spacing
    // shows only between two items, hence the second one.
    QTest::newRow("a second item, spaced") << LegendChange([](QCPLegend* legend, QCPGraph* graph) {
        auto* other = new QCPGraph(graph->keyAxis(), graph->valueAxis());
        other->setName(QStringLiteral("second"));
        other->addToLegend(legend);
        legend->setRowSpacing(9);
    });
    QTest::newRow("two items side by side") << LegendChange([](QCPLegend* legend, QCPGraph* graph) {
        auto* other = new QCPGraph(graph->keyAxis(), graph->valueAxis());
        other->setName(QStringLiteral("second"));
        other->addToLegend(legend);
        // By default a legend stacks its items; filling columns first puts them next to each
        // other, so that the column spacing counts.
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        legend->setColumnSpacing(14);
    });
    // Leaves the legend empty, so no size of the removed item may be used any more.
    QTest::newRow("item removed") << LegendChange([](QCPLegend* legend, QCPGraph*) { legend->removeItem(0); });
}

void TstHighChart::rowLegendLaysOutAsALegendAfterEveryChange()
{
    // The plain QCPLegend is the measure: whatever it makes of a change, the row legend has to
    // arrive at the same rectangles.
    QFETCH(LegendChange, change);
    // Two rows, one with a QCPLegend, one with the row legend; the same change to both.
    QCustomPlot plot;
    // Otherwise each graph would also be entered in the plot's default legend, which goes away
    // with the default axis rectangle when the layout is cleared.
    plot.setAutoAddPlottableToLegend(false);
    plot.plotLayout()->clear();
    QCPLegend* legends[2] = {new QCPLegend, new QCPHighLegend};
    QCPGraph* graphs[2] = {};
    for (int r = 0; r < 2; ++r) {
        auto* rect = new QCPAxisRect(&plot);
        plot.plotLayout()->addElement(r, 0, rect);
        rect->insetLayout()->addElement(legends[r], Qt::AlignTop | Qt::AlignRight);
        graphs[r] = plot.addGraph(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        graphs[r]->setName(QStringLiteral("1_0"));
        graphs[r]->addToLegend(legends[r]);
    }
    plot.resize(600, 500);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.replot();
    // Lists the legend's outer rectangle and then each item's, relative to the legend's corner, so
    // that the items compare equal although the legends lie in different rows.
    const auto places = [](QCPLegend* legend) {
        QList<QRect> rects{legend->outerRect()};
        for (int i = 0; i < legend->itemCount(); ++i)
            rects.append(legend->item(i)->outerRect().translated(-legend->outerRect().topLeft()));
        return rects;
    };
    // Works on a copy of the list, so the places kept in "before" stay as measured.
    const auto row = [](QList<QRect> rects) {
        // The two rows differ in their tops only.
        rects[0].moveTop(0);
        return rects;
    };
    QCOMPARE(row(places(legends[1])), row(places(legends[0])));
    const QList<QRect> before = places(legends[1]);
    for (int r = 0; r < 2; ++r)
        change(legends[r], graphs[r]);
    plot.replot();
    QCOMPARE(row(places(legends[1])), row(places(legends[0])));
    // Guards against a change that has no effect: both legends would then agree trivially.
    if (QTest::currentDataTag() != QLatin1String("nothing"))
        QVERIFY(places(legends[1]) != before);
    // Replots once more with nothing changed, when the row legend can use what it has kept; the
    // result must still be that of QCPLegend.
    plot.replot();
    QCOMPARE(row(places(legends[1])), row(places(legends[0])));
}

using PlotSetup = std::function<void(QCustomPlot*)>;
Q_DECLARE_METATYPE(PlotSetup)

void TstHighChart::paintsAsQCustomPlotDoes_data()
{
    // The chart's plot leaves out of its paint the buffers that nothing drew on; what shows is
    // what QCustomPlot shows, with drawn and clear buffers in any order.
    QTest::addColumn<PlotSetup>("setup");
    QTest::addColumn<bool>("drag");
    // Draws a falling or rising line across the view on the named layer: with y = 0.5 it runs from
    // (1, 0.5) to (9, -0.5). The plot owns the item.
    const auto line = [](QCustomPlot* plot, const QString& layer, double y, const QColor& colour) {
        auto* item = new QCPItemLine(plot);
        item->setLayer(layer);
        item->setPen(QPen(colour, 3));
        item->start->setCoords(1, y);
        item->end->setCoords(9, -y);
        return item;
    };
    QTest::newRow("nothing on the overlay") << PlotSetup([](QCustomPlot*) {}) << false;
    QTest::newRow("a line on the overlay") << PlotSetup([line](QCustomPlot* plot) {
        line(plot, QStringLiteral("overlay"), 0.5, Qt::red);
    }) << false;
    // An item exists on the overlay but draws nothing, so its buffer stays clear in spite of it.
    QTest::newRow("a hidden line on the overlay") << PlotSetup([line](QCustomPlot* plot) {
        line(plot, QStringLiteral("overlay"), 0.5, Qt::red)->setVisible(false);
    }) << false;
    // A buffered layer has a paint buffer of its own, while neighbouring logical layers share one.
    // This stacks a drawn buffer, a clear one and further drawn ones, so that leaving one out must
    // not upset the order of the rest.
    QTest::newRow("buffered layers between logical ones") << PlotSetup([line](QCustomPlot* plot) {
        plot->addLayer(QStringLiteral("below"), plot->layer(QStringLiteral("grid")), QCustomPlot::limAbove);
        plot->layer(QStringLiteral("below"))->setMode(QCPLayer::lmBuffered);
        line(plot, QStringLiteral("below"), 0.8, Qt::blue);
        plot->addLayer(QStringLiteral("empty"), plot->layer(QStringLiteral("below")), QCustomPlot::limAbove);
        plot->layer(QStringLiteral("empty"))->setMode(QCPLayer::lmBuffered);
        plot->addLayer(QStringLiteral("top"), plot->layer(QStringLiteral("overlay")), QCustomPlot::limAbove);
        line(plot, QStringLiteral("top"), -0.3, Qt::darkGreen);
        line(plot, QStringLiteral("main"), 0.1, Qt::magenta);
    }) << false;
    // The band is drawn on the overlay during the drag, outside a full replot.
    QTest::newRow("the selection band dragged") << PlotSetup([](QCustomPlot* plot) {
        plot->setSelectionRectMode(QCP::srmZoom);
    }) << true;
}

void TstHighChart::paintsAsQCustomPlotDoes()
{
    QFETCH(PlotSetup, setup);
    QFETCH(bool, drag);
    QCustomPlot bare;
    QCPHighPlot plot;
    QList<QImage> shown;
    for (QCustomPlot* p : {static_cast<QCustomPlot*>(&bare), static_cast<QCustomPlot*>(&plot)}) {
        // Both plots get the same interactions, so that differing defaults cannot cause a
        // difference in the picture.
        p->setInteractions(QCP::Interactions());
        p->addGraph()->setData({0, 2, 4, 6, 8, 10}, {0, 1, -1, 1, -1, 0});
        p->xAxis->setRange(0, 10);
        p->yAxis->setRange(-1, 1);
        setup(p);
        p->resize(400, 300);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        p->replot();
        if (drag) {
            QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
            QTest::mouseMove(p, QPoint(250, 200));
            // Makes sure that the band is there when the image is taken; two plots without it
            // would match as well.
            QVERIFY(p->selectionRect()->isActive());
        }
        shown.append(p->grab().toImage().convertToFormat(QImage::Format_RGB32));
        // Released after the image, because the release ends the band and, in this mode, zooms.
        if (drag)
            QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
    }
    QCOMPARE(shown[1], shown[0]);
}

using PlotStep = std::function<void(QCustomPlot*)>;
// The table stores whole sequences of steps, so it is the list type that is declared.
Q_DECLARE_METATYPE(QList<PlotStep>)

void TstHighChart::showsWhatQCustomPlotShowsAfterEachStep_data()
{
    // The chart's plot clears no buffer that holds nothing and on which nothing draws: whatever
    // came and went on a buffer, after each step it shows what QCustomPlot shows.
    QTest::addColumn<QList<PlotStep>>("steps");
    // Returns the first line item of the plot and creates a red one on the overlay if there is
    // none. Steps can thus be repeated and put in any order without adding lines.
    const auto overlayLine = [](QCustomPlot* plot) -> QCPItemLine* {
        for (int i = 0; i < plot->itemCount(); ++i) {
            if (auto* line = qobject_cast<QCPItemLine*>(plot->item(i)))
                return line;
        }
        auto* line = new QCPItemLine(plot);
        line->setLayer(QStringLiteral("overlay"));
        line->setPen(QPen(Qt::red, 3));
        line->start->setCoords(1, 0.5);
        line->end->setCoords(9, -0.5);
        return line;
    };
    const PlotStep replot = [](QCustomPlot* plot) { plot->replot(); };
    const PlotStep showLine = [overlayLine](QCustomPlot* plot) {
        overlayLine(plot)->setVisible(true);
        plot->replot();
    };
    const PlotStep hideLine = [overlayLine](QCustomPlot* plot) {
        overlayLine(plot)->setVisible(false);
        plot->replot();
    };
    // Leaves the button down and calls no replot itself, so that the band appears through the
    // plot's own handling of the mouse.
    const PlotStep dragBand = [](QCustomPlot* plot) {
        plot->setSelectionRectMode(QCP::srmSelect);
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
        QTest::mouseMove(plot, QPoint(250, 200));
        QVERIFY(plot->selectionRect()->isActive());
    };
    const PlotStep releaseBand = [](QCustomPlot* plot) {
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
    };
    // Grows in width and shrinks in height, from 400 by 300 to 460 by 260, so the buffers have to
    // take a new size in both directions.
    const PlotStep resize = [](QCustomPlot* plot) {
        plot->resize(plot->width() + 60, plot->height() - 40);
        plot->replot();
    };
    const PlotStep newLayerOnTop = [](QCustomPlot* plot) {
        plot->addLayer(QStringLiteral("top"), plot->layer(QStringLiteral("overlay")), QCustomPlot::limAbove);
        plot->layer(QStringLiteral("top"))->setMode(QCPLayer::lmBuffered);
        auto* line = new QCPItemLine(plot);
        line->setLayer(QStringLiteral("top"));
        line->setPen(QPen(Qt::darkGreen, 2));
        line->start->setCoords(2, -0.8);
        line->end->setCoords(8, 0.8);
        plot->replot();
    };
    // Two replots follow the hiding: the first has to wipe the line off the overlay, the second
    // finds the buffer clear already, and then the line has to come back.
    QTest::newRow("a line on the overlay, hidden, shown again")
        << QList<PlotStep>{replot, showLine, replot, hideLine, replot, replot, showLine, hideLine};
    // The first band is released before a full replot, the second stays through one, so the
    // overlay is wiped at different moments.
    QTest::newRow("a band dragged and released between replots")
        << QList<PlotStep>{replot, replot, dragBand, releaseBand, replot, dragBand, replot, releaseBand, replot};
    // The overlay is clear when its buffer changes size, and the line drawn last shows whether
    // stale content came with it.
    QTest::newRow("resized while the overlay is clear") << QList<PlotStep>{replot, replot, resize, replot, showLine};
    // No overlay line exists in this sequence, so hideLine finds the line of the new top layer and
    // hides that one. The new buffer is drawn on first and then has to be cleared.
    QTest::newRow("a buffered layer added") << QList<PlotStep>{replot, newLayerOnTop, replot, hideLine, replot};
}

void TstHighChart::showsWhatQCustomPlotShowsAfterEachStep()
{
    QFETCH(QList<PlotStep>, steps);
    QCustomPlot bare;
    QCPHighPlot plot;
    const QList<QCustomPlot*> plots{&bare, &plot};
    for (QCustomPlot* p : plots) {
        p->setInteractions(QCP::Interactions());
        p->addGraph()->setData({0, 2, 4, 6, 8, 10}, {0, 1, -1, 1, -1, 0});
        p->xAxis->setRange(0, 10);
        p->yAxis->setRange(-1, 1);
        p->resize(400, 300);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
    }
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QList<QImage> shown;
        for (QCustomPlot* p : plots) {
            // Both plots go through the same step before they are compared. Comparing after each
            // step catches a picture that a later replot would put right.
            steps[i](p);
            shown.append(p->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
        // The message counts from 1, so it names the position in the list of the table row.
        QVERIFY2(shown[1] == shown[0], qPrintable(QStringLiteral("after step %1").arg(i + 1)));
    }
}

// Compares linePixels() with a plain sum over the segments, computed here from the keys and
// values.
void TstHighChart::linePixelsSumTheSegmentsInView()
{
    // Per segment in the key range the longer of its two extents in pixels, for odd and even
    // counts of points; asked to stop at a sum, it stops no lower.
    QCPHighChart chart;
    chart.appendRow(true);
    auto* graph = static_cast<QCPHighGraph*>(chart.graph(1, 0));
    chart.resize(700, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    graph->keyAxis()->setRange(10, 90);
    graph->valueAxis()->setRange(-2, 2);
    // Lays the axis rectangle out, so that the pixel scales below are taken from its final size.
    chart.plot()->replot();
    // Pixels per unit: the ranges 10 to 90 and -2 to 2 are 80 and 4 units wide.
    const double keyScale = graph->keyAxis()->axisRect()->width() / 80.0;
    const double valueScale = graph->valueAxis()->axisRect()->height() / 4.0;
    // 0 and 1 have no segment and must sum to zero; the pairs of neighbouring counts cover odd and
    // even numbers, small and large.
    for (int points : {0, 1, 2, 3, 4, 5, 100, 2051, 2052}) {
        QVector<double> keys, values;
        for (int k = 0; k < points; ++k) {
            // Spreads the points over the whole range, for 5 points 10, 30, 50, 70 and 90. The
            // max() avoids a division by zero for a single point.
            keys.append(10.0 + 80.0 * k / std::max(1, points - 1));
            values.append(std::sin(k * 1.7) * (k % 3));
        }
        // The last argument says that the keys are already sorted, which they are by construction.
        graph->setData(keys, values, true);
        double expected = 0;
        for (int k = 1; k < points; ++k)
            expected += std::max(std::abs(keys[k] - keys[k - 1]) * keyScale,
                                 std::abs(values[k] - values[k - 1]) * valueScale);
        // The tolerance is relative for long sums and absolute below 1, so that an expected sum of
        // zero can be met too.
        QVERIFY2(std::abs(graph->linePixels() - expected) <= 1e-9 * std::max(1.0, expected),
                 qPrintable(QString::number(points)));
        // With a limit the sum may stop early, but what it returns has to reach the limit.
        if (expected > 10)
            QVERIFY(graph->linePixels(expected / 2) >= expected / 2);
    }
}

QTEST_MAIN(TstHighChart)
#include "tst_HighChart.moc"
