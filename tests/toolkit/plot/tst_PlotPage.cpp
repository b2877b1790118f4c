/*
 * Drives a real, shown plot page through its widgets and public calls, then checks the resulting
 * graphs, axes and read-out items. Qt Test runs init before and cleanup after each test function
 * and each data row, so no page state carries over between cases. The file helpers feed CSV text
 * to the page's loader, while synthetic mouse moves and direct tracer updates exercise the cursor
 * read-out. Expected positions are derived from the live axes by pixel and coordinate conversion,
 * which is why tests that depend on them set ranges and replot first.
 */
#include "toolkit/plot/PlotSecTicker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "toolkit/plot/plot.h"
#include "toolkit/plot/PlotPageForm.h"

#include "tests/support/TestPaths.h"

#include <QtTest>

namespace {
QString writeCsv(const QString& name, const QStringList& lines)
{
    // The file object is closed, and so flushed, when the function returns, which means the caller
    // can hand the path straight to the loader.
    const QString path = TestPaths::freshDir("csv") + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(lines.join('\n').toUtf8() + '\n');
    return path;
}

// x and y are in the target's own coordinates. sendEvent delivers synchronously, so the page's
// reaction to the move is complete when this returns. No button is held, so it counts as hovering
// and not as a drag.
void moveMouse(QWidget* target, int x, int y)
{
    const QPointF pos(x, y);
    QMouseEvent event(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A NaN value makes QCustomPlot interrupt the line, so this counts the breaks stored in a graph.
int nanCount(QCPGraph* graph)
{
    int n = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        n += std::isnan(it->value) ? 1 : 0;
    return n;
}
}

class TstPlotPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formIsBuilt();
    void loadCsvBreaksCurvesAtGaps();
    void loadCsvSkipsShortLinesAndSpareColumns();
    void loadCsvWithoutValueColumns();
    void yResetGivesOneGraphPerRow_data();
    void yResetGivesOneGraphPerRow();
    void refreshRequestsFollowOnlyAnUnmovedMouse();
    void trackerOffHidesTheReadOut();
    void cursorTimeAlignment_data();
    void cursorTimeAlignment();
    void autoScaleYFitsTheVisibleWindow();
    void readOutFollowsOnlyPointsOfGraphZero();
    void selectedValueAxisTakesDragAndZoom();

private:
    // Both pointers are valid only between init and cleanup; chart is taken from the page's form
    // and is assigned again for the next case.
    plot* page = nullptr;
    QCPHighChart* chart = nullptr;
};

void TstPlotPage::init()
{
    page = new plot;
    chart = page->ui->plotQh;
    // These two rows join the one the chart starts with, giving rows 0 to 2. The CSV and axis
    // tests rely on this, and on there being exactly two graphs.
    chart->appendRow(true);
    chart->appendRow(true);
    chart->title()->refresh();
    page->resize(900, 600);
    page->show();
    // Layout sizes are needed by the tests that turn keys into pixels, so the window has to be on
    // screen before they run.
    QVERIFY(QTest::qWaitForWindowExposed(page));
}

void TstPlotPage::cleanup()
{
    delete page;
    page = nullptr;
}

void TstPlotPage::formIsBuilt()
{
    QVERIFY(page->ui->chkLegend->isHidden());
    QVERIFY(page->ui->chkTracker->isChecked());
    QVERIFY(page->m_tracker);
    QVERIFY(!page->m_autoY);
    QCOMPARE(page->ui->btnSpacer->maximumWidth(), 7);
    QCOMPARE(page->ui->btnReallocate->text(), QString("Y-Reset"));
    QCOMPARE(page->ui->widget_axis->plotLayout()->margins().left(), 136);
    // The check box is hidden but still wired: setting it from code has to show the legend of row
    // 1.
    page->ui->chkLegend->setChecked(true);
    QVERIFY(chart->plot()->axisRect(1)->insetLayout()->elementAt(0)->visible());
}

void TstPlotPage::loadCsvBreaksCurvesAtGaps()
{
    QStringList lines {"time,step,U1,U2", "2026-01-01 00:00:00:000,0,1,10"};
    // The timestamps are all equal, so only the running sum of steps separates the samples: 0,
    // 0.1, 0.2, 0.3, 0.8, 0.9, 1.2 and 1.3 s after t0.
    const QList<double> steps {0.1, 0.1, 0.1, 0.5, 0.1, 0.3, 0.1};
    for (int i = 0; i < steps.size(); ++i)
        lines.append(QString("2026-01-01 00:00:00:000,%1,%2,%3").arg(steps[i]).arg(i + 2).arg(i + 20));
    page->loadCsv(writeCsv("gaps.csv", lines));

    QCPGraph* u1 = chart->plot()->graph(0);
    QCPGraph* u2 = chart->plot()->graph(1);
    // 8 samples, one break after the 0.5 s step (0.3 s is no gap), one break before live data.
    QCOMPARE(u1->data()->size(), 10);
    QCOMPARE(nanCount(u1), 2);
    QCOMPARE(nanCount(u2), 2);
    // Keys are seconds since the epoch, and the CSV timestamp is read as local time, hence
    // milliseconds times 0.001.
    const double t0 = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 0.001;
    QCOMPARE(u1->data()->at(0)->key, t0);
    QCOMPARE(u1->data()->at(0)->value, 1.0);
    // Index 4 is the inserted break, placed 0.1 s after the last sample before the gap (0.3 +
    // 0.1). The sample that ended the gap moves to index 5 at 0.8 s; it was written with i = 3, so
    // U2 holds 23 there.
    QVERIFY(std::isnan(u1->data()->at(4)->value));
    QVERIFY(qAbs(u1->data()->at(4)->key - (t0 + 0.4)) < 1e-6);
    QVERIFY(qAbs(u1->data()->at(5)->key - (t0 + 0.8)) < 1e-6);
    QCOMPARE(u2->data()->at(5)->value, 23.0);
    QVERIFY(std::isnan((u1->data()->constEnd() - 1)->value));
    // The closing break is keyed more than 1e6 s, about eleven and a half days, after the first
    // sample, so it does not simply follow the last row.
    QVERIFY((u1->data()->constEnd() - 1)->key > t0 + 1e6);
    QCOMPARE(page->ui->widget_axis->yAxis2->range(), chart->plot()->yAxis2->range());
}

void TstPlotPage::loadCsvSkipsShortLinesAndSpareColumns()
{
    const QStringList lines {"time,step,U1,U2,U3",
                             "2026-01-01 00:00:00:000,0,1,10,100",
                             "2026-01-01 00:00:00:000,0.1,2",
                             "2026-01-01 00:00:00:000,0.1,3,30,300",
                             "2026-01-01 00:00:00:000"};
    page->loadCsv(writeCsv("short.csv", lines));
    QCPGraph* u1 = chart->plot()->graph(0);
    // Two complete rows plus the closing break make 3. The row with three fields is dropped along
    // with its step, so the next sample sits 0.1 s after the first and not 0.2 s.
    QCOMPARE(u1->data()->size(), 3);
    QCOMPARE(u1->data()->at(1)->value, 3.0);
    QVERIFY(qAbs(u1->data()->at(1)->key - u1->data()->at(0)->key - 0.1) < 1e-6);
    QCOMPARE(chart->plot()->graph(1)->data()->at(1)->value, 30.0);
    // The third value column has no graph to go to and must not create one.
    QCOMPARE(chart->plot()->graphCount(), 2);

    // A path that cannot be opened must leave the curves already loaded untouched.
    page->loadCsv(TestPaths::freshDir("nothing") + "/missing.csv");
    QCOMPARE(u1->data()->size(), 3);
}

void TstPlotPage::loadCsvWithoutValueColumns()
{
    page->loadCsv(writeCsv("two.csv", {"time,step", "2026-01-01 00:00:00:000,0", "2026-01-01 00:00:00:000,0.1"}));
    for (int g = 0; g < 2; ++g) {
        QCPGraph* graph = chart->plot()->graph(g);
        // Without value columns no sample is stored, and the closing break is all each graph
        // receives.
        QCOMPARE(graph->data()->size(), 1);
        QVERIFY(std::isnan(graph->data()->at(0)->value));
    }
}

void TstPlotPage::yResetGivesOneGraphPerRow_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("four graphs in row 0") << 0;
    QTest::newRow("four graphs in row 1, graph 0 not in row 0") << 1;
}

void TstPlotPage::yResetGivesOneGraphPerRow()
{
    QFETCH(int, row);
    // Drops the rows added by init, so the four graphs added below are the only ones and their
    // plot indices run from 0 to 3.
    while (chart->rowCount() > 1)
        chart->removeRow(1);
    if (row == 1)
        chart->appendRow(false);
    QList<QCPGraph*> graphs;
    for (int i = 0; i < 4; ++i) {
        graphs.append(chart->addGraph(row));
        for (int k = 0; k < 20; ++k)
            graphs.last()->addData(k, (i + 1) * 10 + k);
    }
    chart->title()->refresh();
    page->ui->btnReallocate->click();

    QCOMPARE(chart->rowCount(), 4);
    QCOMPARE(chart->height(), 520);
    for (int i = 0; i < 4; ++i) {
        // Comparing pointers shows that the same graph objects were moved to new rows in their old
        // order, not recreated.
        QCOMPARE(chart->plot()->graph(i), graphs[i]);
        QCOMPARE(graphs[i]->valueAxis(), chart->plot()->axisRect(i)->axis(QCPAxis::atRight));
        QCOMPARE(chart->graphCount(i), 1);
    }
    // Graph 2 holds 30 + k for k from 0 to 19, so its row must be scaled to exactly 30..49, with
    // no margin.
    QCOMPARE(chart->plot()->axisRect(2)->axis(QCPAxis::atRight)->range(), QCPRange(30, 49));
    // The bottom row shares its ticker object with the separate axis strip, so both label time
    // alike.
    QCOMPARE(chart->plot()->axisRect(3)->axis(QCPAxis::atBottom)->ticker(), page->ui->widget_axis->xAxis->ticker());
    QCOMPARE(chart->title()->barCount(), 4);
    QCOMPARE(chart->plot()->axisRect(0)->maximumSize().height(), 300);
    // Row 0 is still laid out inside the plot.
    QVERIFY(chart->plot()->axisRect(0)->outerRect().width() <= chart->plot()->width());
}

void TstPlotPage::refreshRequestsFollowOnlyAnUnmovedMouse()
{
    for (int k = 0; k < 100; ++k)
        chart->graph(1, 0)->addData(k, k);
    chart->plot()->xAxis->setRange(0, 100);
    chart->plot()->replot();

    moveMouse(chart->plot(), 3, 200);
    QCOMPARE(page->mousePos(), QPoint(3, 200));
    page->updateTracers(true);
    QVERIFY(page->valueTracer());
    QVERIFY(page->cursorLine());
    // Both graphs get a tracer, although only one of them was given points.
    QCOMPARE(page->graphTracers().size(), 2);
    QVERIFY(!page->cursorLine()->label()->visible());

    page->clearTracers();
    moveMouse(chart->plot(), 200, 200);
    // With true, the call builds nothing at the new position; the same position with false does.
    // The move alone builds nothing either, otherwise the next check would fail.
    page->updateTracers(true);
    QVERIFY(!page->valueTracer());
    page->updateTracers(false);
    QVERIFY(page->valueTracer());
    QVERIFY(page->valueTracer()->isVisible());
}

void TstPlotPage::trackerOffHidesTheReadOut()
{
    auto ticker = QSharedPointer<PlotSecTicker>::create();
    ticker->hasStart = true;
    chart->plot()->axisRect(0)->axis(QCPAxis::atTop)->setTicker(ticker);
    page->ui->widget_axis->xAxis->setRange(0, 100);
    chart->plot()->xAxis->setRange(0, 100);
    chart->plot()->replot();

    page->ui->chkTracker->setChecked(false);
    QVERIFY(!page->m_tracker);
    moveMouse(chart->plot(), 300, 200);
    page->updateTracers(false);
    QVERIFY(page->valueTracer());
    // With the tracker off, the items are still created and the time text is still filled in; only
    // their visibility is suppressed. That is why checking the box again can show them without
    // another mouse move.
    QVERIFY(!page->valueTracer()->isVisible());
    QVERIFY(!page->valueTracer()->tracerItem()->visible());
    QVERIFY(!page->cursorLine()->verticalLine()->visible());
    QVERIFY(page->timeLabel());
    QVERIFY(!page->timeLabel()->visible());
    QVERIFY(!page->timeLabel()->text().isEmpty());

    page->ui->chkTracker->setChecked(true);
    QVERIFY(page->valueTracer()->isVisible());
    QVERIFY(page->timeLabel()->visible());
    QVERIFY(!page->cursorLine()->label()->visible());
}

void TstPlotPage::cursorTimeAlignment_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("alignment");
    QTest::newRow("85 % is right-aligned") << 0.85 << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("50 % is centred") << 0.5 << int(Qt::AlignHCenter | Qt::AlignTop);
}

void TstPlotPage::cursorTimeAlignment()
{
    QFETCH(double, fraction);
    QFETCH(int, alignment);
    auto ticker = QSharedPointer<PlotSecTicker>::create();
    ticker->hasStart = true;
    ticker->start = 10;
    chart->plot()->axisRect(0)->axis(QCPAxis::atTop)->setTicker(ticker);
    QCustomPlot* strip = page->ui->widget_axis;
    strip->xAxis->setRange(0, 100);
    chart->plot()->xAxis->setRange(0, 100);
    strip->replot();
    chart->plot()->replot();

    QCPAxisRect* rect = strip->axisRect();
    // The strip and the chart may place the same key at different pixels, so the wanted fraction
    // is turned into a key on the strip and then into a pixel on the chart.
    const double key = strip->xAxis->pixelToCoord(rect->left() + fraction * rect->width());
    moveMouse(chart->plot(), int(chart->plot()->xAxis->coordToPixel(key)), 100);
    page->updateTracers(false);
    QVERIFY(page->timeLabel());
    QCOMPARE(int(page->timeLabel()->positionAlignment()), alignment);
    // The pixel was truncated to an integer, so the expected text is computed from the stored
    // mouse position and not from key. With start at 10, a cursor near 85 reads about 75, with
    // three decimals and an s.
    const double shown = chart->plot()->xAxis->pixelToCoord(page->mousePos().x());
    QCOMPARE(page->timeLabel()->text(), QString("%1s").arg(shown - 10, 0, 'f', 3));
}

void TstPlotPage::autoScaleYFitsTheVisibleWindow()
{
    QCPGraph* graph = chart->graph(1, 0);
    for (int k = 0; k < 100; ++k)
        graph->addData(k, k);
    chart->plot()->xAxis->setRange(10, 20);
    page->ui->chkAutoY->setChecked(true);
    QVERIFY(page->m_autoY);
    const QCPRange range = graph->valueAxis()->range();
    // Values equal keys, so the window 10..20 must give about 10..20, with up to one unit of slack
    // on each side. Scaling to all the data would give 0..99 and fail.
    QVERIFY(range.lower >= 9 && range.upper <= 21);
}

void TstPlotPage::readOutFollowsOnlyPointsOfGraphZero()
{
    chart->plot()->xAxis->setRange(0, 100);
    chart->plot()->replot();
    const QCPAxis* keys = chart->plot()->xAxis;
    // Graph 0 has points exactly under pixels 100 and 300 only.
    QCPGraph* first = chart->plot()->graph(0);
    // The keys come from the pixels themselves, so a move to x = 100 or 300 lands exactly on a
    // point, while x = 200 has none and must leave the read-out absent.
    first->addData(keys->pixelToCoord(100), 1.5);
    first->addData(keys->pixelToCoord(300), 2.5);

    moveMouse(chart->plot(), 200, 100);
    QCOMPARE(page->mousePos(), QPoint(200, 100));
    QVERIFY(!page->valueTracer());
    moveMouse(chart->plot(), 300, 100);
    QVERIFY(page->valueTracer());
    QCOMPARE(page->graphTracers().first()->text(), QString("2.5"));

    // A NaN at the point stops it as well.
    page->clearTracers();
    first->data()->clear();
    first->addData(keys->pixelToCoord(100), std::numeric_limits<double>::quiet_NaN());
    moveMouse(chart->plot(), 100, 100);
    QVERIFY(!page->valueTracer());
}

void TstPlotPage::selectedValueAxisTakesDragAndZoom()
{
    QCustomPlot* p = chart->plot();
    QCPAxis* right2 = p->axisRect(2)->axis(QCPAxis::atRight);
    right2->setSelectedParts(QCPAxis::spTickLabels);
    // Called directly because QCustomPlot emits its user selection signal only for real mouse
    // interaction, not for setSelectedParts.
    page->selectionChangedByUser();
    // Selecting the tick labels alone must be widened to include the axis line.
    QCOMPARE(right2->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spAxis | QCPAxis::spTickLabels));
    QCOMPARE(p->axisRect(2)->rangeZoomAxis(Qt::Vertical), right2);
    // The row of the selected axis zooms vertically only, while row 0 keeps horizontal zoom on the
    // shared key axis and has no vertical one. A null axis means that direction is off.
    QCOMPARE(p->axisRect(2)->rangeZoomAxis(Qt::Horizontal), nullptr);
    QCOMPARE(p->axisRect(2)->rangeDragAxis(Qt::Vertical), right2);
    QCOMPARE(p->axisRect(0)->rangeZoomAxis(Qt::Horizontal), p->xAxis);
    QCOMPARE(p->axisRect(0)->rangeZoomAxis(Qt::Vertical), nullptr);
}

QTEST_MAIN(TstPlotPage)
#include "tst_PlotPage.moc"
