/*
 * Checks two helpers that put items into a plot: a tracer with marker, label and arrow, and a
 * trace line with optional vertical and horizontal parts. Both create their items when
 * constructed, move them in updatePosition and remove them when destroyed. Apart from the letter
 * test, the tests fill a small plot with makePlot, drive a helper, then read the items or the
 * plot's item count. A helper is declared after its plot, so it is destroyed first, while the plot
 * still exists.
 */
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"

#include <QtTest>
#include <qcustomplot.h>

class TstTracers : public QObject
{
    Q_OBJECT
private slots:
    // Has to stay first: Qt Test runs the slots in declared order, and other tests also create
    // lines that use up letters.
    void markerLettersRunAcrossThePlots();
    void tracersStartHidden();
    void dataTracerReadsTheNearestPoint_data();
    void dataTracerReadsTheNearestPoint();
    void dataTracerIgnoresKeysOutsideTheAxis();
    void dataTracerOnAnEmptyGraphHidesOnlyItsMarker();
    void valueTracerShowsExtra();
    void removedItemsAreNotTouchedAgain();
    void lineStopsAtTheUpperKey();
    void destructionRemovesTheItems();

private:
    void makePlot(QCustomPlot& plot);
};

// The axis range 0 to 3 ends exactly on the outer points, which the range tests rely on, and
// 1.23456 has enough digits to tell a rounded label from a full one.
void TstTracers::makePlot(QCustomPlot& plot)
{
    QCPGraph* graph = plot.addGraph();
    graph->addData({0, 1, 2, 3}, {0.5, 1.23456, 2.5, 3.5});
    plot.xAxis->setRange(0, 3);
    plot.yAxis->setRange(0, 4);
    plot.resize(400, 300);
    plot.replot();
}

void TstTracers::markerLettersRunAcrossThePlots()
{
    // First test of the process: the letters start at A and never restart.
    QCustomPlot first;
    QCustomPlot second;
    QList<XyTraceLine*> lines;
    for (int i = 0; i < 27; ++i)
        lines.append(new XyTraceLine(i % 2 ? &first : &second, XyTraceLine::VerticalLine));
    QCOMPARE(lines[0]->label()->text(), QString("A"));
    QCOMPARE(lines[1]->label()->text(), QString("B"));
    QCOMPARE(lines[25]->label()->text(), QString("Z"));
    QCOMPARE(lines[26]->label()->text(), QString("Z27"));
    qDeleteAll(lines);
    // A horizontal line has no label and takes no letter. The 27 lines before it are deleted, but
    // their letters are not given back, so the next labelled line is Z28.
    XyTraceLine horizontal(&first, XyTraceLine::HorizontalLine);
    QCOMPARE(horizontal.label(), nullptr);
    QVERIFY(horizontal.horizontalLine());
    XyTraceLine both(&first, XyTraceLine::Both);
    QCOMPARE(both.label()->text(), QString("Z28"));
    XyTraceLine none(nullptr, XyTraceLine::Both);
    none.updatePosition(1, 1);
}

void TstTracers::tracersStartHidden()
{
    QCustomPlot plot;
    makePlot(plot);
    for (int type = 0; type < 3; ++type) {
        XyTracer tracer(&plot, type);
        QVERIFY(!tracer.isVisible());
        QVERIFY(!tracer.tracerItem()->visible());
        QVERIFY(!tracer.labelItem()->visible());
        QVERIFY(!tracer.arrowItem()->visible());
        tracer.updatePosition(1, 1, 0);
        QVERIFY(tracer.isVisible());
        QVERIFY(tracer.arrowItem()->visible());
    }
    XyTracer detached(nullptr, XyTracer::DataTracer);
    detached.updatePosition(1, 1, 0);
    detached.setText("x");
    QCOMPARE(detached.text(), QString());
}

void TstTracers::dataTracerReadsTheNearestPoint_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("precision 3") << 3 << 1.0 << "1.235";
    QTest::newRow("general format") << -1 << 1.0 << "1.23456";
    // Key 1.4 is nearer to 1 than to 2, so the label shows that point's 1.23456; interpolation
    // would give about 1.74.
    QTest::newRow("nearest point, no interpolation") << -1 << 1.4 << "1.23456";
    QTest::newRow("nearest point above") << 2 << 1.6 << "2.50";
}

void TstTracers::dataTracerReadsTheNearestPoint()
{
    QFETCH(int, precision);
    QFETCH(double, key);
    QFETCH(QString, text);
    QCustomPlot plot;
    makePlot(plot);
    XyTracer tracer(&plot, XyTracer::DataTracer);
    tracer.setPrecision(precision);
    tracer.updatePosition(key, 0, 0);
    QCOMPARE(tracer.text(), text);
    QCOMPARE(tracer.tracerItem()->graph(), plot.graph(0));
}

void TstTracers::dataTracerIgnoresKeysOutsideTheAxis()
{
    QCustomPlot plot;
    makePlot(plot);
    XyTracer tracer(&plot, XyTracer::DataTracer);
    tracer.updatePosition(2, 0, 0);
    const QPointF where = tracer.tracerItem()->position->coords();
    // Key 7 is beyond the axis range of 0 to 3, so neither text nor position changes; XyTraceLine,
    // in contrast, moves to the border.
    tracer.updatePosition(7, 0, 0);
    QCOMPARE(tracer.text(), QString("2.5"));
    QCOMPARE(tracer.tracerItem()->position->coords(), where);
    // Bounds count as inside.
    tracer.updatePosition(3, 0, 0);
    QCOMPARE(tracer.text(), QString("3.5"));
    // No such graph: nothing changes.
    tracer.updatePosition(1, 0, 4);
    QCOMPARE(tracer.text(), QString("3.5"));
}

void TstTracers::dataTracerOnAnEmptyGraphHidesOnlyItsMarker()
{
    QCustomPlot plot;
    makePlot(plot);
    plot.addGraph();
    XyTracer tracer(&plot, XyTracer::DataTracer);
    // The text is set first so that a kept label can be told from an empty one.
    tracer.setText("before");
    tracer.updatePosition(1, 0, 1);
    QVERIFY(!tracer.tracerItem()->visible());
    QVERIFY(tracer.labelItem()->visible());
    QVERIFY(tracer.arrowItem()->visible());
    QCOMPARE(tracer.text(), QString("before"));
}

void TstTracers::valueTracerShowsExtra()
{
    QCustomPlot plot;
    makePlot(plot);
    XyTracer tracer(&plot, XyTracer::ValueTracer);
    // The label shows the third argument in six significant digits, while the marker goes to the
    // first two.
    tracer.updatePosition(1, 2, 0.000012345678);
    QCOMPARE(tracer.text(), QString("1.23457e-05"));
    QCOMPARE(tracer.tracerItem()->position->coords(), QPointF(1, 2));

    XyTracer key(&plot, XyTracer::KeyTracer);
    key.updatePosition(1.5, 0, 0);
    QCOMPARE(key.tracerItem()->position->coords(), QPointF(1.5, 0));
}

void TstTracers::removedItemsAreNotTouchedAgain()
{
    QCustomPlot plot;
    makePlot(plot);
    const int before = plot.itemCount();
    XyTracer tracer(&plot, XyTracer::DataTracer);
    QCOMPARE(plot.itemCount(), before + 3);
    // From here the tracer lives on without items. Each later call has to skip them, since the
    // plot no longer holds them, and the final replot would draw anything left behind.
    tracer.removeItems();
    QCOMPARE(plot.itemCount(), before);
    tracer.updatePosition(1, 0, 0);
    tracer.setVisible(true);
    tracer.setPen(QPen(Qt::red));
    tracer.setBrush(QBrush(Qt::red));
    tracer.setStyle(QPen(Qt::red), Qt::black);
    tracer.setText("gone");
    QCOMPARE(tracer.text(), QString());
    QCOMPARE(plot.itemCount(), before);
    plot.replot();
}

void TstTracers::lineStopsAtTheUpperKey()
{
    QCustomPlot plot;
    makePlot(plot);
    XyTraceLine line(&plot, XyTraceLine::Both);
    // Key 10 is cut to the upper end of the range, 3. The vertical line runs from 0 to 4 there,
    // and the horizontal one crosses the whole key range at 2.
    line.updatePosition(10, 2);
    QCOMPARE(line.verticalLine()->point1->coords(), QPointF(3, 0));
    QCOMPARE(line.verticalLine()->point2->coords(), QPointF(3, 4));
    QCOMPARE(line.label()->position->coords(), QPointF(3, 0));
    QCOMPARE(line.horizontalLine()->point1->coords(), QPointF(0, 2));
    QCOMPARE(line.horizontalLine()->point2->coords(), QPointF(3, 2));
    line.updatePosition(1.5, 2);
    QCOMPARE(line.verticalLine()->point1->coords().x(), 1.5);
    QCOMPARE(line.verticalLine()->layer()->name(), QString("background"));
}

void TstTracers::destructionRemovesTheItems()
{
    QCustomPlot plot;
    makePlot(plot);
    const int before = plot.itemCount();
    {
        XyTracer tracer(&plot, XyTracer::ValueTracer);
        XyTraceLine line(&plot, XyTraceLine::Both);
        // Three for the tracer (marker, label, arrow) and three for the line (vertical,
        // horizontal, label).
        QCOMPARE(plot.itemCount(), before + 6);
    }
    QCOMPARE(plot.itemCount(), before);
}

QTEST_MAIN(TstTracers)
#include "tst_Tracers.moc"
